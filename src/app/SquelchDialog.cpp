// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SquelchDialog.h"

#include "Templates.h"
#include "app/DialogPreview.h"
#include "app/FormView.h"
#include "app/MainWindow.h"
#include "editors/TurnOffDialog.h"
#include "model/Document.h"
#include "model/Messages.h"
#include "model/NumberText.h"
#include "ui/EnterKeyFilter.h"
#include "ui/SpinButton.h"
#include "ui/Translation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

namespace {

using C = ConsoleCommand;

constexpr int kFirstChannel = 1;
constexpr int kLastChannel = 16;
constexpr const char kDefaultUnmuted[] = "- 113"; // dBm
constexpr const char kDefaultMuted[] = "- 116";   // dBm
// Two spellings of the custom box's caption, as the radio's console had them.
constexpr const char kCustomDefine[] = "Custom Define?";
constexpr const char kCustomDefineSpaced[] = "Custom Define ?";

struct CheckBoxMember {
    int id;
    int SquelchMembers::*member;
};
const CheckBoxMember kCheckBoxes[] = {
    {SquelchDlgId::Custom, &SquelchMembers::m_custom},
    {SquelchDlgId::TxMode, &SquelchMembers::m_txMode},
    {SquelchDlgId::GpsPower, &SquelchMembers::m_gpsPower},
    {SquelchDlgId::TestData, &SquelchMembers::m_testData},
    {SquelchDlgId::Space, &SquelchMembers::m_space},
    {SquelchDlgId::Mark, &SquelchMembers::m_mark},
    {SquelchDlgId::TxDisable, &SquelchMembers::m_txDisable},
    {SquelchDlgId::FwUpgrade, &SquelchMembers::m_fwUpgrade},
};

// A radio group and the member that holds the position of its ticked button.
struct RadioGroupMember {
    std::vector<int> ids; // in the order of the member's values
    int SquelchMembers::*member;
};
const RadioGroupMember kRadioGroups[] = {
    {{SquelchDlgId::ScanStop, SquelchDlgId::ScanStart, SquelchDlgId::ScanDelete},
     &SquelchMembers::m_scanCmd},
    {{SquelchDlgId::GpsDataDisable, SquelchDlgId::GpsDataExternalOff, SquelchDlgId::GpsDataRfOff},
     &SquelchMembers::m_gpsData},
    {{SquelchDlgId::Gmsk, SquelchDlgId::Ffsk}, &SquelchMembers::m_modem},
};

// The caption, enable state and visibility of every control, to put back
// after a click the engine refused.
struct ControlState {
    QWidget* widget;
    QString text;
    bool enabled;
    bool hidden;
};

std::vector<ControlState> SaveControls(const QWidget& dialog) {
    std::vector<ControlState> states;
    for (const ControlSpec& control : g_consoleTemplate.controls) {
        if (control.id == kNoId)
            continue;
        QWidget* widget = FindControl<QWidget>(dialog, control.id);
        auto* button = qobject_cast<QAbstractButton*>(widget);
        states.push_back(
            {widget, button ? button->text() : QString(), widget->isEnabled(), widget->isHidden()});
    }
    return states;
}

void RestoreControls(const std::vector<ControlState>& states) {
    for (const ControlState& state : states) {
        if (auto* button = qobject_cast<QAbstractButton*>(state.widget))
            button->setText(state.text);
        state.widget->setEnabled(state.enabled);
        state.widget->setHidden(state.hidden);
    }
}

// Counts a running exchange while it lives.
class ExchangeScope {
public:
    explicit ExchangeScope(int& count) : m_count(count) { ++m_count; }
    ~ExchangeScope() { --m_count; }
    ExchangeScope(const ExchangeScope&) = delete;
    ExchangeScope& operator=(const ExchangeScope&) = delete;

private:
    int& m_count;
};

// How a connected FFSK radio on channel 1 lays the console out, for pictures.
class SquelchPreview : public SquelchDialog {
public:
    using SquelchDialog::SquelchDialog;
    void OnInitDialog() override {
        m_scanCmd = 0;
        ShowModem(1);
        FinishStart();
        m_channelNumber = 1;
        ShowMembers();
    }
};

const DialogPreview kPreview(146, [](FormView& view) { return new SquelchPreview(view); });

bool IsFault(ConsoleOutcome outcome) {
    return outcome != ConsoleOutcome::Done;
}

} // namespace

SquelchDialog::SquelchDialog(FormView& view)
    : TemplateDialog(g_consoleTemplate, &view), m_view(view), m_doc(view.GetDocument()),
      m_session(view.Session()), m_link(m_session.Port()),
      m_tracedLink(m_link, "squelch console", SinkObserver()),
      m_engine(m_tracedLink, SinkObserver()) {
    m_channelSpin = Control<SpinButton>(SquelchDlgId::ChannelSpin);

    const auto onClick = [this](int id, void (SquelchDialog::*handler)()) {
        connect(Control<QAbstractButton>(id), &QAbstractButton::clicked, this,
                [this, handler] { Handle([this, handler] { (this->*handler)(); }); });
    };
    onClick(SquelchDlgId::Custom, &SquelchDialog::OnCustom);
    onClick(SquelchDlgId::SetOpen, &SquelchDialog::OnSetOpen);
    onClick(SquelchDlgId::SetClose, &SquelchDialog::OnSetClose);
    onClick(SquelchDlgId::Save, &SquelchDialog::OnSave);
    onClick(SquelchDlgId::Default, &SquelchDialog::OnDefault);
    onClick(SquelchDlgId::ChannelSet, &SquelchDialog::OnChannelSet);
    onClick(SquelchDlgId::TxMode, &SquelchDialog::OnRtxMode);
    onClick(SquelchDlgId::ScanSet, &SquelchDialog::OnScanSet);
    onClick(SquelchDlgId::GpsPower, &SquelchDialog::OnGpsPower);
    onClick(SquelchDlgId::TestData, &SquelchDialog::OnTestData);
    onClick(SquelchDlgId::Gmsk, &SquelchDialog::OnGmsk);
    onClick(SquelchDlgId::Ffsk, &SquelchDialog::OnFfsk);
    onClick(SquelchDlgId::TxDisable, &SquelchDialog::OnTxDisable);
    onClick(SquelchDlgId::Mark, &SquelchDialog::OnMark);
    onClick(SquelchDlgId::Space, &SquelchDialog::OnSpace);
    onClick(SquelchDlgId::FwUpgrade, &SquelchDialog::OnFwUpgrade);
    const auto onChoice = [this](int id, void (SquelchDialog::*handler)(int), int choice) {
        connect(Control<QAbstractButton>(id), &QAbstractButton::clicked, this,
                [this, handler, choice] {
                    Handle([this, handler, choice] { (this->*handler)(choice); });
                });
    };
    onChoice(SquelchDlgId::ScanStop, &SquelchDialog::OnScanChoice, 0);
    onChoice(SquelchDlgId::ScanStart, &SquelchDialog::OnScanChoice, 1);
    onChoice(SquelchDlgId::ScanDelete, &SquelchDialog::OnScanChoice, 2);
    onChoice(SquelchDlgId::GpsDataDisable, &SquelchDialog::OnGpsData, 0);
    onChoice(SquelchDlgId::GpsDataExternalOff, &SquelchDialog::OnGpsData, 1);
    onChoice(SquelchDlgId::GpsDataRfOff, &SquelchDialog::OnGpsData, 2);
    // The up-down control moves the channel text by itself; the value is
    // taken when SET is pressed. Enter in the box presses SET, so a typed
    // channel is sent rather than the session ended; during an exchange it
    // waits, as Enter does everywhere in the console.
    new EnterKeyFilter(*Control<QLineEdit>(SquelchDlgId::Channel), [this] {
        if (m_exchanges == 0)
            Control<QPushButton>(SquelchDlgId::ChannelSet)->click();
    });
}

SquelchDialog::~SquelchDialog() {
    if (m_waitCursor)
        QApplication::restoreOverrideCursor();
}

void SquelchDialog::OnInitDialog() {
    m_scanCmd = m_doc.m_consoleScanCmd;
    m_channelSpin->SetRange(kFirstChannel, kLastChannel);
    Enable({SquelchDlgId::Gmsk, SquelchDlgId::Ffsk}, false);
    Show({SquelchDlgId::TxDisable, SquelchDlgId::Space, SquelchDlgId::Mark}, false);
    ShowMembers();
    // The power-cycle request and the query run in the window's own loop, so
    // the console is on the screen while the radio is asked.
    QMetaObject::invokeMethod(
        this, [this] { Start(); }, Qt::QueuedConnection);
}

void SquelchDialog::Start() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_waitCursor = true;
    const bool opened = ShowIfFailed(m_session.OpenSelectedPort());
    if (!opened)
        // Nothing can reach the radio: no power-cycle request, no query.
        EndDialog(Rejected);
    if (opened) {
        m_link.SetRts(false);
        m_link.SetDtr(false);
        TurnOffDialog turnOff(this);
        if (turnOff.DoModal() == QDialog::Accepted) {
            ExchangeScope scope(m_exchanges);
            ApplyStartAnswer(m_engine.RunStartQuery());
        }
    }
    QApplication::restoreOverrideCursor();
    m_waitCursor = false;
    if (opened && isVisible()) {
        FinishStart();
        m_link.SetRts(false);
    }
    m_started = true;
}

void SquelchDialog::ApplyStartAnswer(const ConsoleStart& start) {
    // The whole answer is looked at, also when it holds an error byte.
    if (start.channel >= 0)
        m_session.SetConsoleChannel(start.channel);
    if (start.modem >= 0)
        ShowModem(start.modem);
    if (!start.ok) {
        m_session.ClosePort();
        EndDialog(Accepted);
    }
}

void SquelchDialog::ShowModem(int modem) {
    m_modem = modem;
    m_radioModem = modem;
    ShowAlignmentTests(modem);
    Enable({SquelchDlgId::Gmsk}, modem == 0);
    Enable({SquelchDlgId::Ffsk}, modem == 1);
}

void SquelchDialog::FinishStart() {
    m_channelNumber = m_session.ConsoleChannel();
    Enable({SquelchDlgId::SetOpen, SquelchDlgId::SetClose, SquelchDlgId::Save,
            SquelchDlgId::GpsDataDisable, SquelchDlgId::GpsDataExternalOff,
            SquelchDlgId::GpsDataRfOff},
           false);
    m_unmuted = kDefaultUnmuted;
    m_muted = kDefaultMuted;
    ShowMembers();
}

void SquelchDialog::OnOK() {
    m_session.ClosePort();
    EndDialog(Accepted);
}

void SquelchDialog::OnCancel() {
    // The close box still reaches a window that keeps painting during an exchange.
    if (m_exchanges > 0)
        return;
    m_session.ClosePort();
    EndDialog(Rejected);
}

void SquelchDialog::keyPressEvent(QKeyEvent* event) {
    // Enter belongs to the hidden OK button, which Qt would not press.
    if (IsEnterKey(event->key())) {
        if (m_exchanges == 0)
            OnOK();
        return;
    }
    TemplateDialog::keyPressEvent(event);
}

template <class Body> void SquelchDialog::Handle(Body body) {
    const SquelchMembers before = *this;
    const std::vector<ControlState> controls = SaveControls(*this);
    const bool outerRefused = m_busyRefused;
    m_busyRefused = false;
    body();
    if (m_busyRefused) {
        static_cast<SquelchMembers&>(*this) = before;
        RestoreControls(controls);
    }
    m_busyRefused = outerRefused;
    ShowChoices();
}

bool SquelchDialog::MaySend(const ConsoleCommandRow& row) {
    m_engine.SetTxMode(m_txMode != 0);
    m_engine.SetPortOpened(m_session.PortOpened());
    return m_engine.MaySend(row);
}

bool SquelchDialog::MaySend(ConsoleCommand command) {
    return MaySend(ConsoleRow(command));
}

ConsoleOutcome SquelchDialog::Exchange(ConsoleCommand command, int channelNumber) {
    ExchangeScope scope(m_exchanges);
    const ConsoleOutcome outcome = m_engine.Exchange(command, channelNumber);
    if (outcome == ConsoleOutcome::Busy)
        m_busyRefused = true;
    return outcome;
}

bool SquelchDialog::RefusedInTxMode() {
    if (m_txMode)
        ShowMessage(kMsgTxMode);
    return m_txMode != 0;
}

bool SquelchDialog::IsTicked(int id) const {
    return Control<QAbstractButton>(id)->isChecked();
}

// --- squelch ---------------------------------------------------------------

void SquelchDialog::OnCustom() {
    m_custom = IsTicked(SquelchDlgId::Custom);
    SetCaption(SquelchDlgId::Custom, m_custom ? "Custom Mode" : kCustomDefine);
    Enable({SquelchDlgId::SetOpen, SquelchDlgId::SetClose, SquelchDlgId::Save}, m_custom != 0);
}

void SquelchDialog::OnSetOpen() {
    if (!MaySend(C::SetOpen))
        return;
    if (Exchange(C::SetOpen) != ConsoleOutcome::Busy)
        Enable({SquelchDlgId::SetClose}, true);
}

void SquelchDialog::OnSetClose() {
    if (MaySend(C::SetClose))
        Exchange(C::SetClose);
}

void SquelchDialog::OnSave() {
    if (!MaySend(C::Save) || IsFault(Exchange(C::Save)))
        return;
    m_custom = 0;
    Enable({SquelchDlgId::Custom}, true);
    SetCaption(SquelchDlgId::Custom, kCustomDefineSpaced);
    Enable({SquelchDlgId::SetOpen, SquelchDlgId::SetClose, SquelchDlgId::Save}, false);
}

void SquelchDialog::OnDefault() {
    if (!MaySend(C::Default))
        return;
    m_custom = 0;
    Enable({SquelchDlgId::Custom}, true);
    SetCaption(SquelchDlgId::Custom, kCustomDefineSpaced);
    Enable({SquelchDlgId::SetOpen, SquelchDlgId::SetClose}, false);
    ShowChoices();
    Exchange(C::Default);
}

// --- calibration -------------------------------------------------------------

void SquelchDialog::OnChannelSet() {
    if (!MaySend(C::Channel))
        return;
    // The up-down control's position is the number in its buddy edit; one
    // outside the range sends nothing.
    m_channelNumber = TextToInt(Control<QLineEdit>(SquelchDlgId::Channel)->text().toStdString());
    if (m_channelNumber >= kFirstChannel && m_channelNumber <= kLastChannel &&
        IsFault(Exchange(C::Channel, m_channelNumber)))
        return;
    m_scanCmd = -1;
    ShowMembers();
}

void SquelchDialog::OnRtxMode() {
    m_txMode = IsTicked(SquelchDlgId::TxMode);
    if (m_txMode) {
        SetCaption(SquelchDlgId::TxMode, "Tx Mode");
        Enable({SquelchDlgId::GpsPower, SquelchDlgId::TestData, SquelchDlgId::FwUpgrade}, false);
        if (Exchange(C::TxMode) == ConsoleOutcome::Refused) {
            Enable({SquelchDlgId::TxMode}, true);
            SetCaption(SquelchDlgId::TxMode, "Rx Mode");
            m_txMode = 0;
        }
        return;
    }
    SetCaption(SquelchDlgId::TxMode, "Rx Mode");
    Enable({SquelchDlgId::GpsPower, SquelchDlgId::TestData, SquelchDlgId::FwUpgrade}, true);
    Exchange(C::RxMode);
}

void SquelchDialog::OnScanChoice(int scanCmd) {
    if (!RefusedInTxMode())
        m_scanCmd = scanCmd;
}

void SquelchDialog::OnScanSet() {
    const ConsoleCommandRow* row = FindConsoleRow(SquelchDlgId::ScanSet, m_scanCmd);
    if (row == nullptr) {
        RefusedInTxMode();
        return;
    }
    if (MaySend(*row))
        Exchange(row->command);
}

void SquelchDialog::OnGpsPower() {
    m_gpsPower = IsTicked(SquelchDlgId::GpsPower);
    if (m_gpsPower) {
        if (!MaySend(C::GpsPowerOn))
            return;
        SetCaption(SquelchDlgId::GpsPower, "Power Enable");
        Enable({SquelchDlgId::TestData}, false);
        if (IsFault(Exchange(C::GpsPowerOn)))
            return;
        Enable({SquelchDlgId::GpsDataDisable, SquelchDlgId::GpsDataExternalOff,
                SquelchDlgId::GpsDataRfOff},
               true);
        m_gpsData = 0;
        return;
    }
    if (!MaySend(C::GpsPowerOff))
        return;
    SetCaption(SquelchDlgId::GpsPower, "Power Disable");
    Enable({SquelchDlgId::TestData}, true);
    if (IsFault(Exchange(C::GpsPowerOff)))
        return;
    SetCaption(SquelchDlgId::GpsDataDisable, " Disable");
    SetCaption(SquelchDlgId::GpsDataExternalOff, " External Output Disable");
    SetCaption(SquelchDlgId::GpsDataRfOff, " RF Transmission Disable");
    Enable({SquelchDlgId::GpsDataDisable, SquelchDlgId::GpsDataExternalOff,
            SquelchDlgId::GpsDataRfOff},
           false);
    m_gpsData = 0;
}

void SquelchDialog::OnGpsData(int choice) {
    // Captions by the choice: data output, external output, RF transmission.
    struct Captions {
        C command;
        const char* data;
        const char* external;
        const char* rf;
    };
    static const Captions kCaptions[] = {
        {C::GpsDataDisable, nullptr, " External Output Disable", " RF Transmission Disable"},
        {C::GpsDataExternalOff, " Enable", " External Output Enable", " RF Transmission Disable"},
        {C::GpsDataRfOff, " Enable", " External Output Enable", " RF Transmission Enable"},
    };
    const Captions& captions = kCaptions[choice];
    if (!MaySend(captions.command))
        return;
    // " Disable" reads " Enable" when another output was chosen before.
    SetCaption(SquelchDlgId::GpsDataDisable, captions.data    ? captions.data
                                             : m_gpsData != 0 ? " Enable"
                                                              : " Disable");
    SetCaption(SquelchDlgId::GpsDataExternalOff, captions.external);
    SetCaption(SquelchDlgId::GpsDataRfOff, captions.rf);
    if (!IsFault(Exchange(captions.command)))
        m_gpsData = choice;
}

void SquelchDialog::OnTestData() {
    m_testData = IsTicked(SquelchDlgId::TestData);
    const C command = m_testData ? C::TestDataOn : C::TestDataOff;
    if (!MaySend(command)) {
        m_testData = 0;
        SetCaption(SquelchDlgId::TestData, "Disable");
        return;
    }
    if (m_testData) {
        SetCaption(SquelchDlgId::TestData, "Enable");
        if (!IsFault(Exchange(command)))
            LockSetB();
        return;
    }
    SetCaption(SquelchDlgId::TestData, "Disable");
    ReleaseB();
    Exchange(command);
}

void SquelchDialog::OnGmsk() {
    ChooseModem(0);
}

void SquelchDialog::OnFfsk() {
    ChooseModem(1);
}

void SquelchDialog::ChooseModem(int modem) {
    if (RefusedInTxMode()) {
        m_modem = -1;
        return;
    }
    // A ticked alignment test of the other modem keeps that modem.
    const bool otherTestTicked = modem == 0 ? m_space || m_mark : m_txDisable != 0;
    if (otherTestTicked) {
        ShowMessage(modem == 0 ? kMsgFfskModem : kMsgGmskModem);
        m_modem = 1 - modem;
        return;
    }
    m_modem = modem;
    ShowAlignmentTests(modem);
}

void SquelchDialog::OnTxDisable() {
    m_txDisable = IsTicked(SquelchDlgId::TxDisable);
    const C command = m_txDisable ? C::GmskTxOn : C::GmskTxOff;
    if (!MaySend(command)) {
        m_txDisable = 0;
        return;
    }
    SetCaption(SquelchDlgId::TxDisable, m_txDisable ? "Tx Enable" : "Tx Disable");
    if (IsFault(Exchange(command)))
        return;
    if (m_txDisable)
        LockSetA();
    else
        ReleaseA();
}

void SquelchDialog::OnMark() {
    m_mark = IsTicked(SquelchDlgId::Mark);
    const C command = m_mark ? C::MarkOn : C::MarkOff;
    if (!MaySend(command)) {
        m_mark = 0;
        return;
    }
    if (!m_mark) {
        SetCaption(SquelchDlgId::Mark, "Mark Disable");
        if (!IsFault(Exchange(command)))
            ReleaseA();
        return;
    }
    // Space and Mark never run together: Space goes off first.
    SetCaption(SquelchDlgId::Mark, "Mark Enable");
    SetCaption(SquelchDlgId::Space, "Space Disable");
    m_space = 0;
    ShowChoices();
    if (IsFault(Exchange(C::SpaceOff)))
        return;
    LockSetA();
    Exchange(command);
}

void SquelchDialog::OnSpace() {
    m_space = IsTicked(SquelchDlgId::Space);
    const C command = m_space ? C::SpaceOn : C::SpaceOff;
    if (!MaySend(command)) {
        m_space = 0;
        return;
    }
    if (!m_space) {
        SetCaption(SquelchDlgId::Space, "Space Disable");
        Enable({SquelchDlgId::Mark}, true);
        if (!IsFault(Exchange(command)))
            ReleaseA();
        return;
    }
    SetCaption(SquelchDlgId::Space, "Space Enable");
    if (m_mark) {
        // Mark goes off first.
        SetCaption(SquelchDlgId::Mark, "Mark Disable");
        m_mark = 0;
        ShowChoices();
        if (IsFault(Exchange(C::MarkOff)))
            return;
    }
    if (!IsFault(Exchange(command)))
        LockSetA();
}

void SquelchDialog::OnFwUpgrade() {
    // The member, not the box, says which way the command goes.
    const C command = m_fwUpgrade ? C::FwUpgradeOff : C::FwUpgradeOn;
    if (!MaySend(command)) {
        m_fwUpgrade = 0;
        return;
    }
    if (Exchange(command) != ConsoleOutcome::Done)
        return;
    m_fwUpgrade = m_fwUpgrade ? 0 : 1;
    SetCaption(SquelchDlgId::FwUpgrade, m_fwUpgrade ? "Enable" : "Disable");
}

// --- control sets ------------------------------------------------------------

void SquelchDialog::LockSetA() {
    Enable({SquelchDlgId::Custom, SquelchDlgId::SetOpen, SquelchDlgId::SetClose, SquelchDlgId::Save,
            SquelchDlgId::Default, SquelchDlgId::Channel, SquelchDlgId::ChannelSet,
            SquelchDlgId::TxMode, SquelchDlgId::ScanStop, SquelchDlgId::ScanStart,
            SquelchDlgId::ScanDelete, SquelchDlgId::ScanSet, SquelchDlgId::GpsPower,
            SquelchDlgId::TestData, SquelchDlgId::GpsDataDisable, SquelchDlgId::GpsDataExternalOff,
            SquelchDlgId::GpsDataRfOff},
           false);
}

void SquelchDialog::ReleaseA() {
    m_custom = 0;
    Enable({SquelchDlgId::Custom, SquelchDlgId::Default, SquelchDlgId::Channel,
            SquelchDlgId::ChannelSet, SquelchDlgId::TxMode, SquelchDlgId::ScanStop,
            SquelchDlgId::ScanStart, SquelchDlgId::ScanDelete, SquelchDlgId::ScanSet,
            SquelchDlgId::GpsPower, SquelchDlgId::TestData, SquelchDlgId::GpsDataDisable,
            SquelchDlgId::GpsDataExternalOff, SquelchDlgId::GpsDataRfOff},
           true);
    SetCaption(SquelchDlgId::Custom, kCustomDefine);
}

void SquelchDialog::LockSetB() {
    Enable(
        {SquelchDlgId::Custom,       SquelchDlgId::SetOpen,        SquelchDlgId::SetClose,
         SquelchDlgId::Save,         SquelchDlgId::Default,        SquelchDlgId::Channel,
         SquelchDlgId::ChannelSet,   SquelchDlgId::TxMode,         SquelchDlgId::ScanStop,
         SquelchDlgId::ScanStart,    SquelchDlgId::ScanDelete,     SquelchDlgId::ScanSet,
         SquelchDlgId::GpsPower,     SquelchDlgId::GpsDataDisable, SquelchDlgId::GpsDataExternalOff,
         SquelchDlgId::GpsDataRfOff, SquelchDlgId::Gmsk,           SquelchDlgId::Ffsk,
         SquelchDlgId::TxDisable,    SquelchDlgId::Space,          SquelchDlgId::Mark,
         SquelchDlgId::FwUpgrade},
        false);
}

void SquelchDialog::ReleaseB() {
    m_custom = 0;
    Enable({SquelchDlgId::Custom, SquelchDlgId::Default, SquelchDlgId::Channel,
            SquelchDlgId::ChannelSet, SquelchDlgId::TxMode, SquelchDlgId::ScanStop,
            SquelchDlgId::ScanStart, SquelchDlgId::ScanDelete, SquelchDlgId::ScanSet,
            SquelchDlgId::GpsPower, SquelchDlgId::TxDisable, SquelchDlgId::Space,
            SquelchDlgId::Mark, SquelchDlgId::FwUpgrade},
           true);
    if (m_radioModem >= 0) {
        Enable({SquelchDlgId::Gmsk}, m_radioModem == 0);
        Enable({SquelchDlgId::Ffsk}, m_radioModem == 1);
    }
    SetCaption(SquelchDlgId::Custom, kCustomDefine);
    ShowMembers();
}

// --- controls ------------------------------------------------------------------

void SquelchDialog::Enable(std::initializer_list<int> ids, bool enabled) {
    for (int id : ids)
        Control<QWidget>(id)->setEnabled(enabled);
}

void SquelchDialog::Show(std::initializer_list<int> ids, bool visible) {
    for (int id : ids)
        Control<QWidget>(id)->setVisible(visible);
}

void SquelchDialog::ShowAlignmentTests(int modem) {
    Show({SquelchDlgId::TxDisable}, modem == 0);
    Show({SquelchDlgId::Space, SquelchDlgId::Mark}, modem == 1);
}

void SquelchDialog::SetCaption(int id, const char* caption) {
    Control<QAbstractButton>(id)->setText(Translated(ContextOf(*this), caption));
}

void SquelchDialog::ShowChoices() {
    for (const CheckBoxMember& box : kCheckBoxes)
        Control<QAbstractButton>(box.id)->setChecked(this->*box.member != 0);
    for (const RadioGroupMember& group : kRadioGroups) {
        // An exclusive group cannot untick its last radio; -1 (or 2) shows none.
        QButtonGroup* buttons = Control<QRadioButton>(group.ids.front())->group();
        buttons->setExclusive(false);
        for (size_t i = 0; i < group.ids.size(); ++i)
            Control<QRadioButton>(group.ids[i])
                ->setChecked(this->*group.member == static_cast<int>(i));
        buttons->setExclusive(true);
    }
}

void SquelchDialog::ShowMembers() {
    ShowChoices();
    Control<QLineEdit>(SquelchDlgId::Unmuted)->setText(QString::fromStdString(m_unmuted));
    Control<QLineEdit>(SquelchDlgId::Muted)->setText(QString::fromStdString(m_muted));
    Control<QLineEdit>(SquelchDlgId::Channel)->setText(QString::number(m_channelNumber));
}
