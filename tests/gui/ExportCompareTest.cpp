// SPDX-License-Identifier: GPL-3.0-or-later
// File > Export Channel List... writes what `tpq482e-cli export` writes;
// File > Compare With... lists every differing byte of the document and a
// configuration file with its fields, as `tpq482e-cli diff` does.
#include "GuiTestSupport.h"

#include "Commands.h"
#include "SampleDocuments.h"
#include "TestSupport.h"
#include "eeprom/Image.h"
#include "eeprom/ImageCompare.h"
#include "model/ChannelCsv.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

namespace {
// Saves a document with one edited channel to a scratch folder and starts the application on that
// file, so the tests work through real menu actions. Each test queues the file dialog's answer,
// and for Compare a handler for the modal window, before it triggers the action. Expected rows,
// bytes and counts are computed from the same documents with the export and compare functions,
// then held against what the window, the file and the message boxes show.
class ExportCompareTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        Document doc = NewDocument(3);
        doc.m_channel[2].m_rxFreq = doc.m_channel[2].m_txFreq = 460.0125;
        doc.m_channel[2].m_step = ChannelStep::Khz6_25;
        // Saved before Start, which gets this path as its command-line argument.
        ASSERT_TRUE(doc.OnSaveDocument(m_scratch.File("site.dat")));
        Start({QString::fromStdString(m_scratch.File("site.dat"))});
    }
    ScratchDir m_scratch;
};
} // namespace

TEST_F(ExportCompareTest, ExportWritesTheChannelsAsTheCommandLineDoes) {
    // The answer has no extension, yet the result is read from channels.csv: the export must add
    // it.
    FileDialogSeam::SetNextAnswer(QString::fromStdString(m_scratch.File("channels")));
    Frame().Action(Cmd::FileExportChannels)->trigger();
    const std::vector<uint8_t> written = ReadBytes(m_scratch.File("channels.csv"));
    EXPECT_EQ(ExportChannelCsv(Doc()), std::string(written.begin(), written.end()));
    EXPECT_TRUE(MessageBoxSeam::ShownTexts().empty());

    // A folder that is not there: the reason, and no file.
    FileDialogSeam::SetNextAnswer(QString::fromStdString(m_scratch.File("gone/list.csv")));
    Frame().Action(Cmd::FileExportChannels)->trigger();
    EXPECT_EQ((std::vector<std::string>{"Cannot Save File!"}), MessageBoxSeam::ShownTexts());
}

TEST_F(ExportCompareTest, CompareListsEveryDifferenceByField) {
    // A copy, so the open document keeps 460.0125 while only the saved one gets 460.025.
    Document other = Doc();
    other.m_channel[2].m_rxFreq = 460.025;
    ASSERT_TRUE(other.OnSaveDocument(m_scratch.File("other.dat")));
    const std::vector<ByteDifference> expected =
        CompareImages(EncodeImage(Doc()), EncodeImage(other), kImageSize - 1);
    ASSERT_FALSE(expected.empty());

    FileDialogSeam::SetNextAnswer(QString::fromStdString(m_scratch.File("other.dat")));
    QStringList lines;
    QString summary;
    // Runs inside trigger() below while the window is up, so the texts are copied out for the
    // checks that follow.
    ModalSeam::SetNextHandler("Compare", [&](QDialog& dialog) {
        EXPECT_EQ("Compare With other.dat", dialog.windowTitle());
        auto* list = dialog.findChild<QListWidget*>("Differences");
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        summary = dialog.findChild<QLabel*>("Summary")->text();
        // No READ yet: nothing else to compare with.
        EXPECT_FALSE(dialog.findChild<QComboBox*>("Against")->isEnabled());
    });
    Frame().Action(Cmd::FileCompare)->trigger();
    const std::vector<FieldDifference> changes =
        CompareImageFields(EncodeImage(Doc()), EncodeImage(other), kImageSize - 1);
    // Rows count changed fields while the summary counts bytes, so the two are checked against
    // different lists. Unequal sizes stop the test before the loop can index past the end of
    // lines.
    ASSERT_EQ(static_cast<int>(changes.size()), lines.size());
    for (size_t i = 0; i < changes.size(); ++i)
        EXPECT_EQ(QString::fromStdString(changes[i].text), lines[static_cast<int>(i)]);
    // Channels are numbered from 1 in the text: m_channel[2] is "Channel 3".
    EXPECT_TRUE(lines[0].startsWith("Channel 3: ")) << lines[0].toStdString();
    EXPECT_EQ(QString::fromStdString(DifferenceCountText(expected.size())), summary);
}

TEST_F(ExportCompareTest, AFileThatCannotBeOpenedIsAnsweredAndNoWindowShows) {
    FileDialogSeam::SetNextAnswer(QString::fromStdString(m_scratch.File("gone.dat")));
    bool shown = false;
    // Queued although it must not run: the flag shows whether the window was opened.
    ModalSeam::SetNextHandler("Compare", [&](QDialog&) { shown = true; });
    Frame().Action(Cmd::FileCompare)->trigger();
    EXPECT_FALSE(shown);
    EXPECT_EQ((std::vector<std::string>{"Cannot Open File!"}), MessageBoxSeam::ShownTexts());
}
