// SPDX-License-Identifier: GPL-3.0-or-later
// The squelch and calibration console against the radio simulator on a
// pseudo-terminal, listed as a COM port and chosen in the Port menu: the real
// serial port, the real console engine. The simulator's trace shows every
// frame the console sent.
#include "ConsoleTemplate.h"
#include "GuiTestSupport.h"
#include "SimulatorHarness.h"

#include "Commands.h"
#include "TestSupport.h"
#include "app/SquelchDialog.h"
#include "ui/SpinButton.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <ostream>

namespace {

using Texts = std::vector<std::string>;

// The controls a start answer's modem byte decides: visible and enabled.
struct ModemCase {
    // Hex text handed to the simulator's --modem option.
    const char* modemByte;
    // The expected m_modem: 0 ticks GMSK, 1 ticks FFSK and 2 ticks neither.
    int modem;
    bool txDisableShown; // 1089
    bool spaceMarkShown; // 1087, 1088
    bool gmskEnabled;    // 1045
    bool ffskEnabled;    // 1046
};
// GoogleTest prints the parameter through this operator, so a failure names the modem byte and not
// raw memory.
std::ostream& operator<<(std::ostream& out, const ModemCase& c) {
    return out << "modem " << c.modemByte;
}
// A1 offers only the TX disable box and A2 only the Space and Mark boxes. With 00 the console
// shows none of the three and enables neither modem button.
const ModemCase kModemCases[] = {
    {"A1", 0, true, false, true, false},
    {"A2", 1, false, true, false, true},
    {"00", 2, false, false, false, false},
};

// The lock sets of the console: alignment tests (A) and modem test data (B).
const std::vector<int> kLockSetA = {SquelchDlgId::Custom,         SquelchDlgId::SetOpen,
                                    SquelchDlgId::SetClose,       SquelchDlgId::Save,
                                    SquelchDlgId::Default,        SquelchDlgId::Channel,
                                    SquelchDlgId::ChannelSet,     SquelchDlgId::TxMode,
                                    SquelchDlgId::ScanStop,       SquelchDlgId::ScanStart,
                                    SquelchDlgId::ScanDelete,     SquelchDlgId::ScanSet,
                                    SquelchDlgId::GpsPower,       SquelchDlgId::TestData,
                                    SquelchDlgId::GpsDataDisable, SquelchDlgId::GpsDataExternalOff,
                                    SquelchDlgId::GpsDataRfOff};
// Set B differs from set A in two ways. It leaves out TestData, which has to stay usable to end
// the test, and it adds both modem buttons, the three alignment boxes and the firmware upgrade.
// Set A leaves those out, so Space can still be clicked while Mark holds the lock.
const std::vector<int> kLockSetB = {
    SquelchDlgId::Custom,       SquelchDlgId::SetOpen,        SquelchDlgId::SetClose,
    SquelchDlgId::Save,         SquelchDlgId::Default,        SquelchDlgId::Channel,
    SquelchDlgId::ChannelSet,   SquelchDlgId::TxMode,         SquelchDlgId::ScanStop,
    SquelchDlgId::ScanStart,    SquelchDlgId::ScanDelete,     SquelchDlgId::ScanSet,
    SquelchDlgId::GpsPower,     SquelchDlgId::GpsDataDisable, SquelchDlgId::GpsDataExternalOff,
    SquelchDlgId::GpsDataRfOff, SquelchDlgId::Gmsk,           SquelchDlgId::Ffsk,
    SquelchDlgId::TxDisable,    SquelchDlgId::Space,          SquelchDlgId::Mark,
    SquelchDlgId::FwUpgrade};

// The id must belong to a button of the console, since the result is dereferenced at once.
QAbstractButton& Button(SquelchDialog& console, int id) {
    return *FindControl<QAbstractButton>(console, id);
}
std::string Caption(SquelchDialog& console, int id) {
    return Button(console, id).text().toStdString();
}
bool Enabled(SquelchDialog& console, int id) {
    return FindControl<QWidget>(console, id)->isEnabled();
}
// Keeps the order of ids, so a result can be compared with a literal list. An empty result means
// that all of them are disabled, and a failure prints the ids that are not as expected.
std::vector<int> EnabledAmong(SquelchDialog& console, const std::vector<int>& ids) {
    std::vector<int> enabled;
    for (int id : ids)
        if (Enabled(console, id))
            enabled.push_back(id);
    return enabled;
}
// Sets the text without any key events. Nothing goes to the radio until SET is clicked or Enter is
// pressed in the box.
void TypeChannel(SquelchDialog& console, const char* text) {
    FindControl<QLineEdit>(console, SquelchDlgId::Channel)->setText(text);
}

// A test calls StartWithRadio, then RunConsole with the clicks to play, and SentFrames last. The
// expectations inside play see the open console; those after RunConsole see what it left in the
// session, the message boxes and the trace.
class SquelchDialogTest : public RadioFixture {
protected:
    // The simulator with a trace of the line.
    void StartWithRadio(std::vector<std::string> options = {}) {
        // options is a copy, so the trace arguments can be appended behind the caller's own. Every
        // test that later calls SentFrames needs them.
        options.insert(options.end(), {"--trace", m_tracePath});
        RadioFixture::StartWithRadio(options);
    }

    // Toolbar 32771 as the user gives it. The power-cycle request is
    // answered OK (or Cancel); play runs once the start has ended, while the
    // console is still open.
    void RunConsole(const std::function<void(SquelchDialog&)>& play, bool powerCycled = true) {
        ModalSeam::Reset(); // forget the start-up's dialogs
        // Registered before the console opens, because the console itself asks for the power cycle
        // during its start. ModalSeam::Opened() therefore lists 146 ahead of 145.
        ModalSeam::SetNextHandler("145", [powerCycled](QDialog& dialog) {
            FindControl<QPushButton>(dialog, powerCycled ? DlgId::Ok : DlgId::Cancel)->click();
        });
        // play is captured by value and this by pointer, so the handler can record the outcome in
        // the fixture for checks made after the console has closed.
        ModalSeam::SetNextHandler("146", [this, play](QDialog& dialog) {
            auto& console = static_cast<SquelchDialog&>(dialog);
            // IsStarted() also becomes true when the start fails, as the failed start tests rely
            // on. Whether the console survived is therefore read separately, from isVisible().
            EXPECT_TRUE(QTest::qWaitFor([&] { return console.IsStarted(); }, 5000));
            m_consoleStayedOpen = console.isVisible();
            // A null play is allowed: an empty std::function counts as false, which suits the
            // tests whose console closes by itself.
            if (m_consoleStayedOpen && play)
                play(console);
        });
        Frame().Action(Cmd::Squelch)->trigger();
        Settle();
    }

    // The frames the console sent, in order ("53 66 B9"), once the radio has
    // seen the last of them.
    Texts SentFrames() {
        // The simulator is stopped before its trace is read, so the file is complete. A test can
        // therefore call this only after its last exchange with the radio.
        m_sim.Stop();
        Texts frames;
        std::ifstream trace(m_tracePath);
        for (std::string line; std::getline(trace, line);) {
            // " < " marks a frame the radio received. The frame starts three characters later and
            // runs to the first double space, since its bytes are separated by single ones.
            // Without a double space, substr takes the rest of the line.
            const size_t from = line.find(" < ");
            if (from != std::string::npos)
                frames.push_back(line.substr(from + 3, line.find("  ", from + 3) - from - 3));
        }
        return frames;
    }

    // m_dir belongs to a base class and so is constructed before this initializer uses it.
    std::string m_tracePath = m_dir.File("trace.txt");
    // Written by the handler of dialog 146 on every run, so after two runs it describes the
    // second. It stays false if the console never opened.
    bool m_consoleStayedOpen = false;
};

class SquelchModemTest : public SquelchDialogTest,
                         public ::testing::WithParamInterface<ModemCase> {};

// Only the start query is exchanged here, so everything checked about modem and channel comes from
// the radio's single answer.
TEST_P(SquelchModemTest, StartAnswerLaysTheConsoleOutForTheModem) {
    const ModemCase& c = GetParam();
    StartWithRadio({"--modem", c.modemByte, "--channel", "7"});
    RunConsole([&](SquelchDialog& console) {
        EXPECT_EQ(console.m_modem, c.modem);
        // isHidden() reads the widget's own flag, which is the one the layout for the modem sets.
        EXPECT_EQ(!FindControl<QWidget>(console, SquelchDlgId::TxDisable)->isHidden(),
                  c.txDisableShown);
        EXPECT_EQ(!FindControl<QWidget>(console, SquelchDlgId::Space)->isHidden(),
                  c.spaceMarkShown);
        EXPECT_EQ(!FindControl<QWidget>(console, SquelchDlgId::Mark)->isHidden(), c.spaceMarkShown);
        EXPECT_EQ(Enabled(console, SquelchDlgId::Gmsk), c.gmskEnabled);
        EXPECT_EQ(Enabled(console, SquelchDlgId::Ffsk), c.ffskEnabled);
        // Compared with c.modem and not with a fixed value, so the row with modem 2 expects both
        // buttons unticked.
        EXPECT_EQ(Button(console, SquelchDlgId::Gmsk).isChecked(), c.modem == 0);
        EXPECT_EQ(Button(console, SquelchDlgId::Ffsk).isChecked(), c.modem == 1);
        EXPECT_EQ(FindControl<QLineEdit>(console, SquelchDlgId::Channel)->text().toStdString(),
                  "7");
        EXPECT_EQ(FindControl<QLineEdit>(console, SquelchDlgId::Unmuted)->text().toStdString(),
                  "- 113");
        EXPECT_EQ(FindControl<QLineEdit>(console, SquelchDlgId::Muted)->text().toStdString(),
                  "- 116");
        // None of these is usable straight after a start: the squelch buttons wait for Custom and
        // the GPS data choices wait for GPS power.
        EXPECT_EQ(
            EnabledAmong(console, {SquelchDlgId::SetOpen, SquelchDlgId::SetClose,
                                   SquelchDlgId::Save, SquelchDlgId::GpsDataDisable,
                                   SquelchDlgId::GpsDataExternalOff, SquelchDlgId::GpsDataRfOff}),
            std::vector<int>{});
        EXPECT_TRUE(
            Button(console, SquelchDlgId::ScanStop).isChecked()); // the document's scan command 0
        EXPECT_TRUE(View().Session().Port().IsConnected());
        ClickButton(console, SquelchDlgId::Close);
    });
    EXPECT_TRUE(m_consoleStayedOpen);
    EXPECT_EQ(MessageBoxSeam::ShownTexts(), Texts{});
    // The console opens first and the power-cycle request opens on top of it.
    EXPECT_EQ(ModalSeam::Opened(), (QStringList{"146", "145"}));
    EXPECT_EQ(View().Session().ConsoleChannel(), 7);
    // PortOpened() stays true after the console has closed, although the port is disconnected
    // again. Only IsConnected() tells whether the line is in use now.
    EXPECT_TRUE(View().Session().PortOpened());
    EXPECT_FALSE(View().Session().Port().IsConnected());
    // The third byte of each frame expected in these tests is the sum of the first two: 53 + 66 =
    // B9 in hex.
    EXPECT_EQ(SentFrames(), Texts{"53 66 B9"});
}

TEST_P(SquelchModemTest, ModemTestDataLocksAllButItsBoxAndReleasesTheReportedModem) {
    const ModemCase& c = GetParam();
    StartWithRadio({"--modem", c.modemByte});
    RunConsole([&](SquelchDialog& console) {
        // The first click switches the test data on and applies lock set B, the second switches it
        // off and releases it.
        ClickButton(console, SquelchDlgId::TestData);
        EXPECT_EQ(Caption(console, SquelchDlgId::TestData), "Enable");
        EXPECT_EQ(EnabledAmong(console, kLockSetB), std::vector<int>{});
        EXPECT_TRUE(Enabled(console, SquelchDlgId::TestData));

        ClickButton(console, SquelchDlgId::TestData);
        EXPECT_EQ(Caption(console, SquelchDlgId::TestData), "Disable");
        EXPECT_FALSE(Button(console, SquelchDlgId::TestData).isChecked());
        // The release must not simply enable both modem buttons. It goes by the modem the radio
        // reported, so with byte 00 both stay disabled.
        EXPECT_EQ(Enabled(console, SquelchDlgId::Gmsk), c.gmskEnabled);
        EXPECT_EQ(Enabled(console, SquelchDlgId::Ffsk), c.ffskEnabled);
        // Enabled and visible are separate states: Space, Mark and TxDisable are released for
        // every modem, even where the layout keeps them hidden.
        for (int id : {SquelchDlgId::Custom, SquelchDlgId::Default, SquelchDlgId::Channel,
                       SquelchDlgId::ChannelSet, SquelchDlgId::TxMode, SquelchDlgId::ScanStop,
                       SquelchDlgId::ScanSet, SquelchDlgId::GpsPower, SquelchDlgId::TxDisable,
                       SquelchDlgId::Space, SquelchDlgId::Mark, SquelchDlgId::FwUpgrade})
            EXPECT_TRUE(Enabled(console, id)) << id;
        // The GPS data choices and the squelch buttons stay as the lock left them.
        EXPECT_EQ(
            EnabledAmong(console, {SquelchDlgId::SetOpen, SquelchDlgId::SetClose,
                                   SquelchDlgId::Save, SquelchDlgId::GpsDataDisable,
                                   SquelchDlgId::GpsDataExternalOff, SquelchDlgId::GpsDataRfOff}),
            std::vector<int>{});
        EXPECT_EQ(Caption(console, SquelchDlgId::Custom), "Custom Define?");
    });
    EXPECT_EQ(MessageBoxSeam::ShownTexts(), Texts{});
    // Switching on sends 75 78 and switching off sends 75 79, each followed by its sum.
    EXPECT_EQ(SentFrames(), (Texts{"53 66 B9", "75 78 ED", "75 79 EE"}));
}

INSTANTIATE_TEST_SUITE_P(Modems, SquelchModemTest, ::testing::ValuesIn(kModemCases),
                         PrintedParamName());

// An answer to the start query that ends the console with "Error!".
struct FailedStartCase {
    // Also used as the name of the generated test, so it may hold only letters, digits and
    // underscores.
    const char* name;
    // The bytes the simulator sends back, as hex text. An empty string makes it stay silent.
    const char* answer;
    int channelAfter; // the document's channel afterwards (it was 3)
};
std::ostream& operator<<(std::ostream& out, const FailedStartCase& c) {
    return out << c.name;
}
class SquelchFailedStartTest : public SquelchDialogTest,
                               public ::testing::WithParamInterface<FailedStartCase> {};

TEST_P(SquelchFailedStartTest, ShowsErrorClosesThePortAndEnds) {
    StartWithRadio({"--console-start-answer", GetParam().answer});
    // Set before the console starts, so a result of 3 proves that the answer's channel was not
    // taken over.
    View().Session().SetConsoleChannel(3);
    RunConsole(nullptr);
    EXPECT_FALSE(m_consoleStayedOpen);
    EXPECT_EQ(MessageBoxSeam::ShownTexts(), Texts{"Error!"});
    EXPECT_FALSE(View().Session().Port().IsConnected());
    // In the row AA 09 A2 55 the channel byte 09 is taken over although the 55 behind it still
    // fails the start. The other rows leave the 3 alone.
    EXPECT_EQ(View().Session().ConsoleChannel(), GetParam().channelAfter);
    // The start query goes out once and is not repeated, even when the radio stays silent.
    EXPECT_EQ(SentFrames(), Texts{"53 66 B9"});
}

INSTANTIATE_TEST_SUITE_P(Answers, SquelchFailedStartTest,
                         ::testing::Values(FailedStartCase{"silence", "", 3},
                                           FailedStartCase{"zeros_only", "00 00", 3},
                                           FailedStartCase{"not_understood", "55", 3},
                                           // the whole answer is looked at
                                           FailedStartCase{"done_then_55", "AA 09 A2 55", 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SquelchDialogTest, PowerCycleCancelledSendsNoQueryAndKeepsTheConsoleOpen) {
    StartWithRadio();
    View().Session().SetConsoleChannel(5);
    // The false at the end of this call makes the 145 handler press Cancel.
    RunConsole(
        [](SquelchDialog& console) {
            // -1 means that no modem is known, because the radio was never asked. Both modem
            // buttons therefore stay disabled, while the channel comes from the session.
            EXPECT_EQ(console.m_modem, -1);
            EXPECT_EQ(FindControl<QLineEdit>(console, SquelchDlgId::Channel)->text().toStdString(),
                      "5");
            EXPECT_EQ(EnabledAmong(console, {SquelchDlgId::Gmsk, SquelchDlgId::Ffsk}),
                      std::vector<int>{});
            ClickButton(console, SquelchDlgId::Close);
        },
        false);
    EXPECT_TRUE(m_consoleStayedOpen);
    EXPECT_EQ(SentFrames(), Texts{});
}

TEST_F(SquelchDialogTest, PortThatCannotOpenEndsTheConsoleBeforeThePowerCycle) {
    // Must be set before Start(). The number in the expected message, PORT7, comes from this COM
    // name.
    m_ports = {"COM7"}; // listed, but no such device
    Start();
    RunConsole(nullptr);
    EXPECT_FALSE(m_consoleStayedOpen);
    // ASSERT and not EXPECT, because the next line indexes the first box and must not run without
    // one.
    ASSERT_EQ(MessageBoxSeam::ShownTexts(), Texts{"Fail to open PORT7"});
    EXPECT_FALSE(MessageBoxSeam::ShownBoxes()[0].detail.empty());
    // The handler for 145 was registered but never needed: the failed open ends the console before
    // it asks for the power cycle.
    EXPECT_EQ(ModalSeam::Opened(), QStringList{"146"});
    EXPECT_FALSE(View().Session().PortOpened());
}

TEST_F(SquelchDialogTest, ChannelSetSendsTheChannelAndClearsTheScanChoice) {
    StartWithRadio({"--modem", "A2"});
    RunConsole([](SquelchDialog& console) {
        TypeChannel(console, "16");
        ClickButton(console, SquelchDlgId::ChannelSet);
        EXPECT_EQ(console.m_channelNumber, 16);
        // Sending a channel drops the scan choice: m_scanCmd goes from the document's 0 to -1 and
        // the ticked scan button is cleared.
        EXPECT_EQ(console.m_scanCmd, -1);
        EXPECT_FALSE(Button(console, SquelchDlgId::ScanStop).isChecked());
        ClickButton(console, SquelchDlgId::ScanStart);
        // ScanStart was ticked just before, so the checks below show that SET clears the scan
        // choice even when the channel is out of range and no frame goes out.
        TypeChannel(console, "17"); // outside 1..16: nothing sent
        ClickButton(console, SquelchDlgId::ChannelSet);
        EXPECT_EQ(console.m_scanCmd, -1);
        EXPECT_FALSE(Button(console, SquelchDlgId::ScanStart).isChecked());
        // The arrows move the text; SET sends it.
        TypeChannel(console, "1");
        // Moves the text from 1 to 2 without sending anything.
        console.m_channelSpin->Step(+1);
        ClickButton(console, SquelchDlgId::ChannelSet);
    });
    EXPECT_EQ(MessageBoxSeam::ShownTexts(), Texts{});
    // The frame carries the channel number less one: 16 goes out as 0F and 2 as 01. The 17 and the
    // click on ScanStart leave no frame.
    EXPECT_EQ(SentFrames(), (Texts{"53 66 B9", "64 0F 73", "64 01 65"}));
}

TEST_F(SquelchDialogTest, TxModeRefusesEveryGuardedCommandAndSendsNothing) {
    StartWithRadio({"--modem", "A2"});
    RunConsole([](SquelchDialog& console) {
        ClickButton(console, SquelchDlgId::TxMode);
        EXPECT_EQ(Caption(console, SquelchDlgId::TxMode), "Tx Mode");
        // These three are locked by being disabled. The commands clicked below stay clickable and
        // are refused with a message instead.
        EXPECT_EQ(EnabledAmong(console, {SquelchDlgId::GpsPower, SquelchDlgId::TestData,
                                         SquelchDlgId::FwUpgrade}),
                  std::vector<int>{});
        // Clears the boxes counted so far, so the six expected below belong to the six clicks
        // alone.
        MessageBoxSeam::Reset();
        for (int id : {SquelchDlgId::ChannelSet, SquelchDlgId::ScanStart, SquelchDlgId::ScanSet,
                       SquelchDlgId::Ffsk, SquelchDlgId::Space, SquelchDlgId::Mark})
            ClickButton(console, id);
        EXPECT_EQ(MessageBoxSeam::ShownTexts(), Texts(6, "This is Tx Mode"));
        // The scan command keeps its 0, whereas m_modem is now -1 although a start with A2 sets it
        // to 1.
        EXPECT_EQ(console.m_scanCmd, 0);
        EXPECT_EQ(console.m_modem, -1);
        // Qt ticks a checkable button before its click handler runs, so a handler that refuses the
        // command has to take the tick back itself.
        for (int id :
             {SquelchDlgId::ScanStart, SquelchDlgId::Ffsk, SquelchDlgId::Space, SquelchDlgId::Mark})
            EXPECT_FALSE(Button(console, id).isChecked()) << id;
        // The squelch side and the RTX box itself still go out.
        ClickButton(console, SquelchDlgId::Default);
        ClickButton(console, SquelchDlgId::TxMode);
        EXPECT_EQ(Caption(console, SquelchDlgId::TxMode), "Rx Mode");
        EXPECT_EQ(EnabledAmong(console, {SquelchDlgId::GpsPower, SquelchDlgId::TestData,
                                         SquelchDlgId::FwUpgrade}),
                  (std::vector<int>{SquelchDlgId::GpsPower, SquelchDlgId::TestData,
                                    SquelchDlgId::FwUpgrade}));
    });
    // Between Tx mode on (61 74) and off (61 72) stands only the frame of DEFAULT, which proves
    // that the six refused clicks sent nothing.
    EXPECT_EQ(SentFrames(), (Texts{"53 66 B9", "61 74 D5", "52 03 55", "61 72 D3"}));
}

TEST_F(SquelchDialogTest, RadioThatRefusesTxModeLeavesTheConsoleInRx) {
    // Makes the simulator answer command 61 with 65, which the console reports as a command that
    // is not allowed.
    StartWithRadio({"--console-answer", "61=65"});
    RunConsole([](SquelchDialog& console) {
        ClickButton(console, SquelchDlgId::TxMode);
        // The click had already ticked the box, so the mode, the tick and the caption must all
        // return to Rx together.
        EXPECT_EQ(console.m_txMode, 0);
        EXPECT_FALSE(Button(console, SquelchDlgId::TxMode).isChecked());
        EXPECT_EQ(Caption(console, SquelchDlgId::TxMode), "Rx Mode");
        TypeChannel(console, "2");
        ClickButton(console, SquelchDlgId::ChannelSet); // not refused as Tx mode
    });
    EXPECT_EQ(MessageBoxSeam::ShownTexts(), Texts{"This command is not allowed!"});
    // The channel frame after the refused 61 74 shows that the Tx guard is not active: channel 2
    // goes out as 64 01.
    EXPECT_EQ(SentFrames(), (Texts{"53 66 B9", "61 74 D5", "64 01 65"}));
}

// A choice of the modem that the ticked alignment test contradicts.
struct WrongModemCase {
    const char* modemByte;
    int testBox;                     // the alignment test ticked first
    // A pointer to the handler, since clicking a disabled button would do nothing and never reach
    // it.
    void (SquelchDialog::*choose)(); // the other modem's radio button
    const char* message;
    int modemKept;
    const char* testFrame;
};
std::ostream& operator<<(std::ostream& out, const WrongModemCase& c) {
    return out << "modem " << c.modemByte;
}
class SquelchWrongModemTest : public SquelchDialogTest,
                              public ::testing::WithParamInterface<WrongModemCase> {};

TEST_P(SquelchWrongModemTest, KeepsTheModemOfTheTickedTest) {
    const WrongModemCase& c = GetParam();
    StartWithRadio({"--modem", c.modemByte});
    RunConsole([&](SquelchDialog& console) {
        ClickButton(console, c.testBox);
        // The other modem's button is disabled on screen; its handler is still the guard.
        (console.*c.choose)();
        EXPECT_EQ(console.m_modem, c.modemKept);
        // The tick must agree with m_modem, which still holds the modem that the radio reported.
        EXPECT_TRUE(Button(console, c.modemKept == 0 ? SquelchDlgId::Gmsk : SquelchDlgId::Ffsk)
                        .isChecked());
        // The ticked test's box must stay on screen. A console laid out for the other modem would
        // hide it and leave no way to end the test.
        EXPECT_FALSE(FindControl<QWidget>(console, c.testBox)->isHidden());
    });
    EXPECT_EQ(MessageBoxSeam::ShownTexts(), Texts{c.message});
    // One frame for the start and one for the test: the refused choice of modem sends nothing.
    EXPECT_EQ(SentFrames(), (Texts{"53 66 B9", c.testFrame}));
}

// Each row starts with one modem, ticks a test that belongs to it and then chooses the other. The
// message names the modem that is kept, not the one asked for.
INSTANTIATE_TEST_SUITE_P(
    AlignmentTests, SquelchWrongModemTest,
    ::testing::Values(WrongModemCase{"A2", SquelchDlgId::Space, &SquelchDialog::OnGmsk,
                                     "This is FFSK Modem!", 1, "7E 01 7F"},
                      WrongModemCase{"A1", SquelchDlgId::TxDisable, &SquelchDialog::OnFfsk,
                                     "This is GMSK Modem!", 0, "7A 01 7B"}),
    PrintedParamName());

TEST_F(SquelchDialogTest, SpaceWhileMarkIsTickedTurnsMarkOffFirst) {
    StartWithRadio({"--modem", "A2"});
    RunConsole([](SquelchDialog& console) {
        // Switching Mark on first sends Space off (7E 00) and then Mark on (7C 01), even though
        // Space was not ticked.
        ClickButton(console, SquelchDlgId::Mark);
        EXPECT_EQ(Caption(console, SquelchDlgId::Mark), "Mark Enable");
        EXPECT_EQ(EnabledAmong(console, kLockSetA), std::vector<int>{});

        // Neither box is in lock set A, so Space can be clicked while Mark is running. The lock
        // must still hold once the two have changed places.
        ClickButton(console, SquelchDlgId::Space);
        EXPECT_FALSE(Button(console, SquelchDlgId::Mark).isChecked());
        EXPECT_EQ(Caption(console, SquelchDlgId::Mark), "Mark Disable");
        EXPECT_TRUE(Button(console, SquelchDlgId::Space).isChecked());
        EXPECT_EQ(Caption(console, SquelchDlgId::Space), "Space Enable");
        EXPECT_EQ(EnabledAmong(console, kLockSetA), std::vector<int>{});

        ClickButton(console, SquelchDlgId::Space);
        EXPECT_EQ(Caption(console, SquelchDlgId::Space), "Space Disable");
        // Only when the last alignment test goes off is the lock released.
        EXPECT_TRUE(Enabled(console, SquelchDlgId::ChannelSet));
        EXPECT_FALSE(
            Enabled(console, SquelchDlgId::SetOpen)); // release A leaves the squelch buttons
    });
    EXPECT_EQ(MessageBoxSeam::ShownTexts(), Texts{});
    // By click: Mark sends 7E 00 and 7C 01, Space sends 7C 00 and 7E 01, and the second click on
    // Space sends 7E 00. Off always precedes on, so the radio never has both tests running.
    EXPECT_EQ(SentFrames(),
              (Texts{"53 66 B9", "7E 00 7E", "7C 01 7D", "7C 00 7C", "7E 01 7F", "7E 00 7E"}));
}

TEST_F(SquelchDialogTest, WrongDataTransferStopsTheAlignmentTestBeforeTheLock) {
    StartWithRadio({"--modem", "A2", "--console-answer", "7E=55"});
    RunConsole([](SquelchDialog& console) {
        ClickButton(console, SquelchDlgId::Mark); // 7E 00 7E first: refused, Mark never goes on
        // The lock is applied only after the frames succeed, so a refused test leaves the controls
        // usable.
        EXPECT_TRUE(Enabled(console, SquelchDlgId::ChannelSet));
    });
    EXPECT_EQ(MessageBoxSeam::ShownTexts(), Texts{"Wrong data transfer!"});
    // No 7C 01 follows: the wrong answer to Space off ends the sequence before Mark is switched
    // on.
    EXPECT_EQ(SentFrames(), (Texts{"53 66 B9", "7E 00 7E"}));
}

TEST_F(SquelchDialogTest, GpsPowerOffIsSentAgainUntilTheRadioAnswers) {
    // Power on (6A 01) and the first two power-off frames get no answer.
    StartWithRadio({"--console-silent-frames", "6A=3"});
    RunConsole([](SquelchDialog& console) {
        // Power on succeeds on screen although its frame gets no answer. Only power off insists on
        // one.
        ClickButton(console, SquelchDlgId::GpsPower);
        EXPECT_EQ(Caption(console, SquelchDlgId::GpsPower), "Power Enable");
        EXPECT_EQ(
            EnabledAmong(console, {SquelchDlgId::GpsDataDisable, SquelchDlgId::GpsDataExternalOff,
                                   SquelchDlgId::GpsDataRfOff}),
            (std::vector<int>{SquelchDlgId::GpsDataDisable, SquelchDlgId::GpsDataExternalOff,
                              SquelchDlgId::GpsDataRfOff}));
        EXPECT_TRUE(Button(console, SquelchDlgId::GpsDataDisable).isChecked());
        ClickButton(console, SquelchDlgId::GpsDataExternalOff);
        // Captions are compared exactly, including the leading space of the GPS data choices.
        EXPECT_EQ(Caption(console, SquelchDlgId::GpsDataDisable), " Enable");
        EXPECT_EQ(Caption(console, SquelchDlgId::GpsDataExternalOff), " External Output Enable");
        ClickButton(console, SquelchDlgId::GpsPower);
        // Power off also resets the caption of the chosen GPS output and disables the three data
        // choices.
        EXPECT_EQ(Caption(console, SquelchDlgId::GpsPower), "Power Disable");
        EXPECT_EQ(Caption(console, SquelchDlgId::GpsDataExternalOff), " External Output Disable");
        EXPECT_EQ(
            EnabledAmong(console, {SquelchDlgId::GpsDataDisable, SquelchDlgId::GpsDataExternalOff,
                                   SquelchDlgId::GpsDataRfOff}),
            std::vector<int>{});
    });
    EXPECT_EQ(MessageBoxSeam::ShownTexts(), Texts{});
    // 6A 01 uses up the first of the three silent frames. Two 6A 00 frames then go unanswered, the
    // third is answered and the repeating stops.
    EXPECT_EQ(SentFrames(),
              (Texts{"53 66 B9", "6A 01 6B", "63 01 64", "6A 00 6A", "6A 00 6A", "6A 00 6A"}));
}

TEST_F(SquelchDialogTest, SilentRadioIsGivenUpAndAClickMeanwhileIsRefused) {
    // An empty answer keeps the radio silent for every 6A frame, so power off runs until the
    // console gives up.
    StartWithRadio({"--console-answer", "6A="});
    RunConsole([](SquelchDialog& console) {
        ClickButton(console, SquelchDlgId::GpsPower);
        // A second click reaches the window while power-off is repeated.
        QTimer::singleShot(500, &console,
                           [&console] { ClickButton(console, SquelchDlgId::ChannelSet); });
        // The timer above has to be armed first, because this click returns only after the last
        // repeat. The timer fires while the console is still inside it.
        ClickButton(console, SquelchDlgId::GpsPower);
        EXPECT_EQ(Caption(console, SquelchDlgId::GpsPower), "Power Disable");
        // The handler stopped before its after-steps.
        EXPECT_EQ(
            EnabledAmong(console, {SquelchDlgId::GpsDataDisable, SquelchDlgId::GpsDataExternalOff,
                                   SquelchDlgId::GpsDataRfOff}),
            (std::vector<int>{SquelchDlgId::GpsDataDisable, SquelchDlgId::GpsDataExternalOff,
                              SquelchDlgId::GpsDataRfOff}));
        // An accepted channel SET would have changed this to -1 and cleared the ScanStop tick.
        EXPECT_EQ(console.m_scanCmd, 0); // the refused channel SET left it
        EXPECT_TRUE(Button(console, SquelchDlgId::ScanStop).isChecked());
    });
    // Giving up shows a single box, and the click that came in meanwhile adds none of its own.
    EXPECT_EQ(MessageBoxSeam::ShownTexts(), Texts{"Error!"});
    const Texts frames = SentFrames();
    // Guards the index and the begin() + 2 below, which need at least two frames.
    ASSERT_GE(frames.size(), 2u);
    EXPECT_EQ(frames[1], "6A 01 6B");
    // Power off is sent 22 times in all before the console gives up. No channel frame stands among
    // them, so the click in between really sent nothing.
    EXPECT_EQ(Texts(frames.begin() + 2, frames.end()), Texts(22, "6A 00 6A"));
}

TEST_F(SquelchDialogTest, CustomSquelchButtonsAndSave) {
    StartWithRadio();
    RunConsole([](SquelchDialog& console) {
        ClickButton(console, SquelchDlgId::Custom);
        EXPECT_EQ(Caption(console, SquelchDlgId::Custom), "Custom Mode");
        EXPECT_EQ(
            EnabledAmong(console,
                         {SquelchDlgId::SetOpen, SquelchDlgId::SetClose, SquelchDlgId::Save}),
            (std::vector<int>{SquelchDlgId::SetOpen, SquelchDlgId::SetClose, SquelchDlgId::Save}));
        ClickButton(console, SquelchDlgId::SetOpen);
        ClickButton(console, SquelchDlgId::SetClose);
        ClickButton(console, SquelchDlgId::Save);
        // Save ends the custom mode by itself: the box is unticked and the three buttons are
        // disabled again.
        EXPECT_EQ(console.m_custom, 0);
        EXPECT_FALSE(Button(console, SquelchDlgId::Custom).isChecked());
        // The space before the question mark is expected here, while the release of the modem test
        // data writes the caption without it. The two must not be unified in the tests alone.
        EXPECT_EQ(Caption(console, SquelchDlgId::Custom), "Custom Define ?");
        EXPECT_EQ(EnabledAmong(console,
                               {SquelchDlgId::SetOpen, SquelchDlgId::SetClose, SquelchDlgId::Save}),
                  std::vector<int>{});
    });
    EXPECT_EQ(MessageBoxSeam::ShownTexts(), Texts{});
    // Open, close and save each send one frame. Ticking Custom sends none, as it only enables the
    // buttons.
    EXPECT_EQ(SentFrames(), (Texts{"53 66 B9", "50 01 51", "51 02 53", "56 04 5A"}));
}

TEST_F(SquelchDialogTest, FirmwareUpgradeFollowsTheRadiosConfirmation) {
    // Answers command 85 with AA, the confirmation that both switching on and switching off need.
    StartWithRadio({"--console-answer", "85=AA"});
    RunConsole([](SquelchDialog& console) {
        ClickButton(console, SquelchDlgId::FwUpgrade);
        EXPECT_EQ(console.m_fwUpgrade, 1);
        EXPECT_EQ(Caption(console, SquelchDlgId::FwUpgrade), "Enable");
        ClickButton(console, SquelchDlgId::FwUpgrade);
        EXPECT_EQ(console.m_fwUpgrade, 0);
        EXPECT_FALSE(Button(console, SquelchDlgId::FwUpgrade).isChecked());
        EXPECT_EQ(Caption(console, SquelchDlgId::FwUpgrade), "Disable");
    });
    EXPECT_EQ(SentFrames(), (Texts{"53 66 B9", "85 01 86", "85 00 85"}));
}

TEST_F(SquelchDialogTest, FirmwareUpgradeTheRadioDoesNotConfirmShowsError) {
    StartWithRadio({"--console-answer", "85="});
    RunConsole([](SquelchDialog& console) {
        ClickButton(console, SquelchDlgId::FwUpgrade);
        // Checked while the console is still open, so the box is tied to this click.
        EXPECT_EQ(MessageBoxSeam::ShownTexts(), Texts{"Error!"});
        EXPECT_EQ(console.m_fwUpgrade, 0);
        EXPECT_FALSE(Button(console, SquelchDlgId::FwUpgrade).isChecked());
        EXPECT_EQ(Caption(console, SquelchDlgId::FwUpgrade), "Disable");
        // The same text ends the console when the start fails, but here the console must stay
        // open.
        EXPECT_TRUE(console.isVisible());
    });
    // The unconfirmed frame is neither repeated nor followed by an off frame.
    EXPECT_EQ(SentFrames(), (Texts{"53 66 B9", "85 01 86"}));
}

// DEFAULT takes one byte of AA 55 55; the next console's start query finds
// the radio's answer behind the 55 55 still queued.
TEST_F(SquelchDialogTest, NextConsoleStartsPastWhatTheLastOneLeftQueued) {
    StartWithRadio({"--console-answer", "52=AA 55 55", "--channel", "7"});
    RunConsole([this](SquelchDialog& console) {
        ClickButton(console, SquelchDlgId::Default);
        // Waits until both leftover bytes have arrived. Closing earlier could leave the queue
        // empty, and the second console would then have nothing to skip.
        EXPECT_TRUE(QTest::qWaitFor(
            [this] { return View().Session().Port().m_queueRead.GetCount() == 2; }, 5000));
        ClickButton(console, SquelchDlgId::Close);
    });
    // Taken as the answer to the start query, the leftover 55 would end this console with an
    // error, as in the not_understood case.
    RunConsole([](SquelchDialog& console) {
        EXPECT_EQ(FindControl<QLineEdit>(console, SquelchDlgId::Channel)->text().toStdString(),
                  "7");
        ClickButton(console, SquelchDlgId::Close);
    });
    EXPECT_TRUE(m_consoleStayedOpen);
    EXPECT_EQ(MessageBoxSeam::ShownTexts(), Texts{});
    // One trace covers both consoles, because the simulator keeps running between them. It shows
    // one start query for each.
    EXPECT_EQ(SentFrames(), (Texts{"53 66 B9", "52 03 55", "53 66 B9"}));
}

// Enter and Escape end the console and close the port, from every control
// but the channel box, where Enter is SET; Escape ends it from there too.
struct CloseKeyCase {
    const char* name;
    Qt::Key key;
    // The control that receives the key, since the same key can mean something else in the channel
    // box.
    int control;
};
class SquelchCloseKeyTest : public SquelchDialogTest,
                            public ::testing::WithParamInterface<CloseKeyCase> {};

TEST_P(SquelchCloseKeyTest, KeyClosesThePort) {
    const CloseKeyCase& c = GetParam();
    StartWithRadio();
    RunConsole([&c](SquelchDialog& console) {
        // The key goes straight to the control, so it must travel from there up to the console to
        // close it.
        QTest::keyClick(FindControl<QWidget>(console, c.control), c.key);
        EXPECT_FALSE(console.isVisible());
    });
    EXPECT_TRUE(m_consoleStayedOpen);
    EXPECT_FALSE(View().Session().Port().IsConnected());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SquelchCloseKeyTest,
    ::testing::Values(CloseKeyCase{"Return", Qt::Key_Return, SquelchDlgId::TxMode},
                      CloseKeyCase{"Enter", Qt::Key_Enter, SquelchDlgId::TxMode},
                      CloseKeyCase{"Escape", Qt::Key_Escape, SquelchDlgId::TxMode},
                      CloseKeyCase{"EscapeInTheChannelBox", Qt::Key_Escape, SquelchDlgId::Channel}),
    [](const ::testing::TestParamInfo<CloseKeyCase>& info) {
        return std::string(info.param.name);
    });

// The parameter is a plain int, which a Qt::Key converts to implicitly; the test casts it back.
class SquelchChannelEnterTest : public SquelchDialogTest,
                                public ::testing::WithParamInterface<int> {};

TEST_P(SquelchChannelEnterTest, EnterInTheChannelBoxPressesSet) {
    const auto key = static_cast<Qt::Key>(GetParam());
    StartWithRadio();
    RunConsole([this, key](SquelchDialog& console) {
        TypeChannel(console, "5");
        // The line edit must use up the key. If it also reached the console, the dialog would
        // close as it does from the other controls.
        QTest::keyClick(FindControl<QLineEdit>(console, SquelchDlgId::Channel), key);
        EXPECT_TRUE(console.isVisible());
        EXPECT_EQ(console.m_channelNumber, 5);
        EXPECT_TRUE(View().Session().Port().IsConnected());
        ClickButton(console, SquelchDlgId::Close);
    });
    EXPECT_EQ(MessageBoxSeam::ShownTexts(), Texts{});
    // Channel 5 goes out as 64 04, and only once, so one key press counts as one SET.
    EXPECT_EQ(SentFrames(), (Texts{"53 66 B9", "64 04 68"}));
}

INSTANTIATE_TEST_SUITE_P(Keys, SquelchChannelEnterTest,
                         ::testing::Values(Qt::Key_Return, Qt::Key_Enter),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Gives the two key codes readable names, which become part of the
                             // generated test names.
                             return std::string(info.param == Qt::Key_Enter ? "Enter" : "Return");
                         });

} // namespace
