// SPDX-License-Identifier: GPL-3.0-or-later
// File > Import Channel List: the rows to choose from, a refused row greyed
// with its reason, only the ticked rows imported, one undo step.
#include "GuiTestSupport.h"

#include "Commands.h"
#include "TestSupport.h"
#include "app/DocumentTracker.h"

#include <QListWidget>

namespace {
class ImportChannelsTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        Start();
        ChooseModel(2); // WQ610, VHF
        const std::string list = "Location,Name,Frequency,Mode,Power\r\n"
                                 "1,Yard,150.0125,NFM,5W\r\n"
                                 "2,Tower,121.5,AM,50W\r\n"
                                 "3,Gate,151.0,FM,1W\r\n"
                                 "4,Dock,152.0,FM,1W\r\n";
        WriteBytes(m_scratch.File("list.csv"), std::vector<uint8_t>(list.begin(), list.end()));
        FileDialogSeam::SetNextAnswer(QString::fromStdString(m_scratch.File("list.csv")));
    }
    ScratchDir m_scratch;
};

TEST_F(ImportChannelsTest, OnlyTheTickedRowsThatFitAreImported) {
    QStringList texts;
    std::vector<bool> enabled, ticked;
    ModalSeam::SetNextHandler("CsvRows", [&](QDialog& dialog) {
        auto* rows = dialog.findChild<QListWidget*>("Rows");
        ASSERT_NE(nullptr, rows);
        for (int i = 0; i < rows->count(); ++i) {
            texts << rows->item(i)->text();
            enabled.push_back(rows->item(i)->flags() & Qt::ItemIsEnabled);
            ticked.push_back(rows->item(i)->checkState() == Qt::Checked);
        }
        rows->item(2)->setCheckState(Qt::Unchecked); // Gate stays out
        dialog.findChild<QAbstractButton*>("Ok")->click();
    });
    Frame().Action(Cmd::FileImportChannels)->trigger();
    ASSERT_EQ(4, texts.size());
    EXPECT_EQ((std::vector<bool>{true, false, true, true}), enabled);
    EXPECT_EQ((std::vector<bool>{true, false, true, true}), ticked);
    EXPECT_TRUE(texts[1].startsWith("line 3  Location 2  Tower  121.5  -  Frequency 121.500000 "))
        << texts[1].toStdString();
    EXPECT_DOUBLE_EQ(150.0125, Doc().m_Channel[0].m_dRxFreq);
    EXPECT_EQ(1, Doc().m_Channel[0].m_bPowerHigh);
    EXPECT_EQ(0.0, Doc().m_Channel[1].m_dRxFreq);
    EXPECT_EQ(0.0, Doc().m_Channel[2].m_dRxFreq);
    EXPECT_DOUBLE_EQ(152.0, Doc().m_Channel[3].m_dRxFreq);
    EXPECT_EQ(MessageBoxSeam::ShownTexts(), std::vector<std::string>{"2 channels filled"});
    EXPECT_EQ("Import channel list", Frame().Tracker().UndoName());
}

TEST_F(ImportChannelsTest, CancelImportsNothing) {
    ModalSeam::SetNextHandler(
        "CsvRows", [](QDialog& dialog) { dialog.findChild<QAbstractButton*>("Cancel")->click(); });
    Frame().Action(Cmd::FileImportChannels)->trigger();
    EXPECT_TRUE(ModalSeam::Opened().contains("CsvRows"));
    for (const CChannel& ch : Doc().m_Channel)
        EXPECT_EQ(0.0, ch.m_dRxFreq);
    EXPECT_TRUE(MessageBoxSeam::ShownTexts().empty());
    EXPECT_FALSE(Frame().Tracker().CanUndo());
}
} // namespace
