// SPDX-License-Identifier: GPL-3.0-or-later
// The window's paths to a radio against the radio simulator on a pty: a file
// that is no whole configuration a radio can take opens with one notice,
// and WRITE and Write to Several Radios refuse it with every reason before
// a byte goes out; the good files are written, the one with a channel
// outside its band after its warning.
#include "CommTemplate.h"
#include "GateFiles.h"
#include "GuiTestSupport.h"
#include "SimulatorHarness.h"

#include "Commands.h"
#include "SampleDocuments.h"
#include "TestSupport.h"
#include "app/DocumentTracker.h"
#include "app/FleetDialog.h"
#include "app/FormView.h"
#include "eeprom/Image.h"
#include "model/ConfigFileBytes.h"
#include "ui/FileDialogs.h"
#include "ui/GuiMessageSink.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

using Bytes = std::vector<uint8_t>;

// Compared as a whole, so the spaces on both sides of the line break count.
const std::string kTurnRadioOffAndOn =
    "You should turn off the radio, \n and then turn on the radio again";
const std::string kNotice = "Not a complete configuration:";

// With a start position of 0, rfind can match only at the very beginning, so the rest of a long
// text is not searched.
bool StartsWith(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

// The simulated radio starts with the memory image RadioBeforeTheWrite(). Comparing its memory
// with that image afterwards tells whether a write reached it: equal after a refusal, different
// after a write.
class WriteGateFixture : public RadioFixture {
protected:
    // Hides the base version so that every test here starts from the same known memory image.
    void StartWithRadio() { RadioFixture::StartWithRadio({}, RadioBeforeTheWrite()); }
    // Opens the file as File>Open does, and gives the boxes it showed.
    std::vector<std::string> Open(const std::string& name, const Bytes& bytes) {
        const std::string path = m_dir.File(name);
        WriteBytes(path, bytes);
        // Goes straight to the path, so no file dialog needs an answer.
        EXPECT_TRUE(View().OpenPath(QString::fromStdString(path)));
        // Notices only: an OK button each.
        for (const MessageBoxSeam::Shown& box : MessageBoxSeam::ShownBoxes())
            EXPECT_EQ(box.buttons, MsgButtons::Ok) << box.text;
        std::vector<std::string> shown = MessageBoxSeam::ShownTexts();
        // Forgets the notices of the opening, so that a test's later look at the shown boxes finds
        // only those of the write.
        MessageBoxSeam::Reset();
        return shown;
    }
};

class WriteGateTest : public WriteGateFixture, public ::testing::WithParamInterface<GateFile> {};

TEST_P(WriteGateTest, WriteSendsOnlyAWholeConfigurationTheRadioCanTake) {
    const GateFile& file = GetParam();
    StartWithRadio();
    const std::vector<std::string> opened = Open(file.name, file.bytes);
    if (file.writable) {
        // A writable file opens in silence even when it has a reason; that text is a warning and
        // comes up only at the write.
        EXPECT_TRUE(opened.empty()) << opened.front();
    } else {
        // One notice with OK, its first reasons named.
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_TRUE(StartsWith(opened[0], kNotice + "\n")) << opened[0];
        EXPECT_NE(opened[0].find(file.reason), std::string::npos) << opened[0];
    }

    // Set before the command is triggered, because the dialog is modal and the handler has to
    // press its buttons while it is up.
    ModalSeam::SetNextHandler("150", [](QDialog& dialog) {
        ClickButton(dialog, CommDlgId::Write);
        ClickButton(dialog, CommDlgId::Close);
    });
    Frame().Action(Cmd::WriteRead)->trigger();
    Settle();
    const std::vector<std::string> shown = MessageBoxSeam::ShownTexts();
    // Guards the indexing below; both outcomes show at least two boxes.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0], kTurnRadioOffAndOn);
    if (file.writable) {
        // For a writable file the reason is the warning shown between the power notice and the
        // completion, making three boxes instead of two.
        const std::vector<std::string> expected =
            file.reason.empty()
                ? std::vector<std::string>{kTurnRadioOffAndOn, "Write Complete!"}
                : std::vector<std::string>{kTurnRadioOffAndOn, file.reason, "Write Complete!"};
        EXPECT_EQ(shown, expected);
        EXPECT_NE(RadioEeprom(), RadioBeforeTheWrite());
        // What follows holds for refused files only.
        return;
    }
    // Just the power notice and the refusal: no completion message and no second complaint.
    ASSERT_EQ(shown.size(), 2u) << shown.back();
    EXPECT_TRUE(StartsWith(shown[1], std::string(kCannotWriteHeading) + "\n")) << shown[1];
    // The leading line break makes sure that the reason starts a line of its own below the
    // heading.
    EXPECT_NE(shown[1].find("\n" + file.reason), std::string::npos) << shown[1];
    EXPECT_EQ(RadioEeprom(), RadioBeforeTheWrite());
}

INSTANTIATE_TEST_SUITE_P(Files, WriteGateTest, ::testing::ValuesIn(GateFiles()),
                         [](const auto& info) { return info.param.name; });

TEST_F(WriteGateFixture, WriteToSeveralRadiosTouchesNoRadio) {
    StartWithRadio();
    Document doc = TwoChannelUhfDocument();
    // A number outside the known models. ConfigFileBytes still writes it, so the file has full
    // length and only its model is refused.
    doc.m_model = static_cast<Model>(9);
    Open("model9.dat", ConfigFileBytes(doc));
    FleetDialog dialog(Doc(), View().Session(), Frame());
    dialog.show();
    // A port is ticked so that the run has a radio to go to and an empty selection is not what
    // stops it.
    FindControl<QCheckBox>(dialog, FleetDlgId::RowPort)->setChecked(true);
    ClickButton(dialog, FleetDlgId::Start);
    EXPECT_FALSE(dialog.IsRunning());
    const std::vector<std::string> shown = MessageBoxSeam::ShownTexts();
    // The refusal is the only box, since Open has cleared its own notice.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(StartsWith(shown[0], kCannotWriteHeading)) << shown[0];
    EXPECT_NE(shown[0].find("Model 9 is not one of"), std::string::npos) << shown[0];
    dialog.close();
    EXPECT_EQ(RadioEeprom(), RadioBeforeTheWrite());
}

TEST_F(WriteGateFixture, SavingAShortFileMakesItWholeAndWritable) {
    StartWithRadio();
    Bytes bytes = ConfigFileBytes(TwoChannelUhfDocument());
    // Cuts the 1822 bytes down to 1000, leaving the last 822 missing.
    bytes.resize(1000);
    Open("short.dat", bytes);
    EXPECT_EQ(Frame().Tracker().IncompleteFile(),
              "short.dat is 1000 bytes; a configuration file is 1822 bytes");
    FileDialogSeam::SetNextAnswer(QString::fromStdString(m_dir.File("whole.dat")));
    Frame().Action(Cmd::FileSaveAs)->trigger();
    Settle();
    // Saving writes a full file, so the tracker drops its complaint about the short one. The size
    // checked next shows that the 822 missing bytes were filled in.
    EXPECT_EQ(Frame().Tracker().IncompleteFile(), "");
    EXPECT_EQ(ReadBytes(m_dir.File("whole.dat")).size(), 1822u);
}

} // namespace
