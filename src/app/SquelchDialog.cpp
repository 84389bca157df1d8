// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CSquelchDlg.h"

#include "Templates.h"
#include "app/CMainFrame.h"
#include "app/CWQ500View.h"
#include "app/DialogPreview.h"
#include "editors/CTurnOffDlg.h"
#include "model/CWQ500Doc.h"
#include "model/Messages.h"
#include "model/NumberText.h"
#include "ui/CSpinButton.h"
#include "ui/EnterKeyFilter.h"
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
    {SquelchDlgId::Custom, &SquelchMembers::m_bCustom},
    {SquelchDlgId::TxMode, &SquelchMembers::m_bTxMode},
    {SquelchDlgId::GpsPower, &SquelchMembers::m_bGpsPower},
    {SquelchDlgId::TestData, &SquelchMembers::m_bTestData},
    {SquelchDlgId::Space, &SquelchMembers::m_bSpace},
    {SquelchDlgId::Mark, &SquelchMembers::m_bMark},
    {SquelchDlgId::TxDisable, &SquelchMembers::m_bTxDisable},
    {SquelchDlgId::FwUpgrade, &SquelchMembers::m_bFwUpgrade},
};

// A radio group and the member that holds the position of its ticked button.
struct RadioGroupMember {
    std::vector<int> ids; // in the order of the member's values
    int SquelchMembers::*member;
};
const RadioGroupMember kRadioGroups[] = {
    {{SquelchDlgId::ScanStop, SquelchDlgId::ScanStart, SquelchDlgId::ScanDelete},
     &SquelchMembers::m_nScanCmd},
    {{SquelchDlgId::GpsDataDisable, SquelchDlgId::GpsDataExternalOff, SquelchDlgId::GpsDataRfOff},
     &SquelchMembers::m_nGpsData},
    {{SquelchDlgId::Gmsk, SquelchDlgId::Ffsk}, &SquelchMembers::m_nModem},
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
    for (const ControlSpec& control : g_ConsoleTemplate.controls) {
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
class CExchangeScope {
public:
    explicit CExchangeScope(int& count) : m_count(count) { ++m_count; }
    ~CExchangeScope() { --m_count; }
    CExchangeScope(const CExchangeScope&) = delete;
    CExchangeScope& operator=(const CExchangeScope&) = delete;

private:
    int& m_count;
};

// How a connected FFSK radio on channel 1 lays the console out, for pictures.
class CSquelchPreview : public CSquelchDlg {
public:
    using CSquelchDlg::CSquelchDlg;
    void OnInitDialog() override {
        m_nScanCmd = 0;
        ShowModem(1);
        FinishStart();
        m_nChannel = 1;
        ShowMembers();
    }
};

const DialogPreview kPreview(146, [](CWQ500View& view) { return new CSquelchPreview(view); });

bool IsFault(ConsoleOutcome outcome) {
    return outcome != ConsoleOutcome::Done;
}

} // namespace

CSquelchDlg::CSquelchDlg(CWQ500View& view)
    : CTemplateDialog(g_ConsoleTemplate, &view), m_view(view), m_doc(view.GetDocument()),
      m_session(view.Session()), m_link(m_session.Port()),
      m_tracedLink(m_link, "squelch console", SinkObserver()),
      m_engine(m_tracedLink, SinkObserver()) {
    m_spinChannel = Control<CSpinButton>(SquelchDlgId::ChannelSpin);
    m_btnSetOpen = Control<QPushButton>(SquelchDlgId::SetOpen);
    m_btnSetClose = Control<QPushButton>(SquelchDlgId::SetClose);

    const auto onClick = [this](int id, void (CSquelchDlg::*handler)()) {
        connect(Control<QAbstractButton>(id), &QAbstractButton::clicked, this,
                [this, handler] { Handle([this, handler] { (this->*handler)(); }); });
    };
    onClick(SquelchDlgId::Custom, &CSquelchDlg::OnCustom);
    onClick(SquelchDlgId::SetOpen, &CSquelchDlg::OnSetOpen);
    onClick(SquelchDlgId::SetClose, &CSquelchDlg::OnSetClose);
    onClick(SquelchDlgId::Save, &CSquelchDlg::OnSave);
    onClick(SquelchDlgId::Default, &CSquelchDlg::OnDefault);
    onClick(SquelchDlgId::ChannelSet, &CSquelchDlg::OnChannelSet);
    onClick(SquelchDlgId::TxMode, &CSquelchDlg::OnRtxMode);
    onClick(SquelchDlgId::ScanSet, &CSquelchDlg::OnScanSet);
    onClick(SquelchDlgId::GpsPower, &CSquelchDlg::OnGpsPower);
    onClick(SquelchDlgId::TestData, &CSquelchDlg::OnTestData);
    onClick(SquelchDlgId::Gmsk, &CSquelchDlg::OnGmsk);
    onClick(SquelchDlgId::Ffsk, &CSquelchDlg::OnFfsk);
    onClick(SquelchDlgId::TxDisable, &CSquelchDlg::OnTxDisable);
    onClick(SquelchDlgId::Mark, &CSquelchDlg::OnMark);
    onClick(SquelchDlgId::Space, &CSquelchDlg::OnSpace);
    onClick(SquelchDlgId::FwUpgrade, &CSquelchDlg::OnFwUpgrade);
    const auto onChoice = [this](int id, void (CSquelchDlg::*handler)(int), int choice) {
        connect(Control<QAbstractButton>(id), &QAbstractButton::clicked, this,
                [this, handler, choice] {
                    Handle([this, handler, choice] { (this->*handler)(choice); });
                });
    };
    onChoice(SquelchDlgId::ScanStop, &CSquelchDlg::OnScanChoice, 0);
    onChoice(SquelchDlgId::ScanStart, &CSquelchDlg::OnScanChoice, 1);
    onChoice(SquelchDlgId::ScanDelete, &CSquelchDlg::OnScanChoice, 2);
    onChoice(SquelchDlgId::GpsDataDisable, &CSquelchDlg::OnGpsData, 0);
    onChoice(SquelchDlgId::GpsDataExternalOff, &CSquelchDlg::OnGpsData, 1);
    onChoice(SquelchDlgId::GpsDataRfOff, &CSquelchDlg::OnGpsData, 2);
    // The up-down control moves the channel text by itself; the value is
    // taken when SET is pressed. Enter in the box presses SET, so a typed
    // channel is sent rather than the session ended; during an exchange it
    // waits, as Enter does everywhere in the console.
    new EnterKeyFilter(*Control<QLineEdit>(SquelchDlgId::Channel), [this] {
        if (m_nExchanges == 0)
            Control<QPushButton>(SquelchDlgId::ChannelSet)->click();
    });
}

CSquelchDlg::~CSquelchDlg() {
    if (m_bWaitCursor)
        QApplication::restoreOverrideCursor();
}

void CSquelchDlg::OnInitDialog() {
    m_nScanCmd = m_doc.m_nConsoleScanCmd;
    m_spinChannel->SetRange(kFirstChannel, kLastChannel);
    Enable({SquelchDlgId::Gmsk, SquelchDlgId::Ffsk}, false);
    Show({SquelchDlgId::TxDisable, SquelchDlgId::Space, SquelchDlgId::Mark}, false);
    ShowMembers();
    // The power-cycle request and the query run in the window's own loop, so
    // the console is on the screen while the radio is asked.
    QMetaObject::invokeMethod(
        this, [this] { Start(); }, Qt::QueuedConnection);
}

void CSquelchDlg::Start() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_bWaitCursor = true;
    const bool opened = ShowIfFailed(m_session.OpenSelectedPort());
    if (!opened)
        // Nothing can reach the radio: no power-cycle request, no query.
        EndDialog(Rejected);
    if (opened) {
        m_link.SetRts(false);
        m_link.SetDtr(false);
        CTurnOffDlg turnOff(this);
        if (turnOff.DoModal() == QDialog::Accepted) {
            CExchangeScope scope(m_nExchanges);
            ApplyStartAnswer(m_engine.RunStartQuery());
        }
    }
    QApplication::restoreOverrideCursor();
    m_bWaitCursor = false;
    if (opened && isVisible()) {
        FinishStart();
        m_link.SetRts(false);
    }
    m_bStarted = true;
}

void CSquelchDlg::ApplyStartAnswer(const ConsoleStart& start) {
    // The whole answer is looked at, also when it holds an error byte.
    if (start.nChannel >= 0)
        m_view.m_nConsoleChannel = start.nChannel;
    if (start.nModem >= 0)
        ShowModem(start.nModem);
    if (!start.bOk) {
        m_session.ClosePort();
        EndDialog(Accepted);
    }
}

void CSquelchDlg::ShowModem(int modem) {
    m_nModem = modem;
    m_nRadioModem = modem;
    ShowAlignmentTests(modem);
    Enable({SquelchDlgId::Gmsk}, modem == 0);
    Enable({SquelchDlgId::Ffsk}, modem == 1);
}

void CSquelchDlg::FinishStart() {
    m_nChannel = m_view.m_nConsoleChannel;
    Enable({SquelchDlgId::SetOpen, SquelchDlgId::SetClose, SquelchDlgId::Save,
            SquelchDlgId::GpsDataDisable, SquelchDlgId::GpsDataExternalOff,
            SquelchDlgId::GpsDataRfOff},
           false);
    m_strUnmuted = kDefaultUnmuted;
    m_strMuted = kDefaultMuted;
    ShowMembers();
}

void CSquelchDlg::OnOK() {
    m_session.ClosePort();
    EndDialog(Accepted);
}

void CSquelchDlg::OnCancel() {
    // The close box still reaches a window that keeps painting during an exchange.
    if (m_nExchanges > 0)
        return;
    m_session.ClosePort();
    EndDialog(Rejected);
}

void CSquelchDlg::keyPressEvent(QKeyEvent* event) {
    // Enter belongs to the hidden OK button, which Qt would not press.
    if (IsEnterKey(event->key())) {
        if (m_nExchanges == 0)
            OnOK();
        return;
    }
    CTemplateDialog::keyPressEvent(event);
}

template <class Body> void CSquelchDlg::Handle(Body body) {
    const SquelchMembers before = *this;
    const std::vector<ControlState> controls = SaveControls(*this);
    const bool outerRefused = m_bBusyRefused;
    m_bBusyRefused = false;
    body();
    if (m_bBusyRefused) {
        static_cast<SquelchMembers&>(*this) = before;
        RestoreControls(controls);
    }
    m_bBusyRefused = outerRefused;
    ShowChoices();
}

bool CSquelchDlg::MaySend(const ConsoleCommandRow& row) {
    m_engine.m_bTxMode = m_bTxMode != 0;
    m_engine.m_bPortOpen = m_session.PortOpened();
    return m_engine.MaySend(row);
}

bool CSquelchDlg::MaySend(ConsoleCommand command) {
    return MaySend(ConsoleRow(command));
}

ConsoleOutcome CSquelchDlg::Exchange(ConsoleCommand command, int channelNumber) {
    CExchangeScope scope(m_nExchanges);
    const ConsoleOutcome outcome = m_engine.Exchange(command, channelNumber);
    if (outcome == ConsoleOutcome::Busy)
        m_bBusyRefused = true;
    return outcome;
}

bool CSquelchDlg::RefusedInTxMode() {
    if (m_bTxMode)
        ShowMessage(kMsgTxMode);
    return m_bTxMode != 0;
}

bool CSquelchDlg::IsTicked(int id) const {
    return Control<QAbstractButton>(id)->isChecked();
}

// --- squelch ---------------------------------------------------------------

void CSquelchDlg::OnCustom() {
    m_bCustom = IsTicked(SquelchDlgId::Custom);
    SetCaption(SquelchDlgId::Custom, m_bCustom ? "Custom Mode" : kCustomDefine);
    Enable({SquelchDlgId::SetOpen, SquelchDlgId::SetClose, SquelchDlgId::Save}, m_bCustom != 0);
}

void CSquelchDlg::OnSetOpen() {
    if (!MaySend(C::SetOpen))
        return;
    if (Exchange(C::SetOpen) != ConsoleOutcome::Busy)
        m_btnSetClose->setEnabled(true);
}

void CSquelchDlg::OnSetClose() {
    if (MaySend(C::SetClose))
        Exchange(C::SetClose);
}

void CSquelchDlg::OnSave() {
    if (!MaySend(C::Save) || IsFault(Exchange(C::Save)))
        return;
    m_bCustom = 0;
    Enable({SquelchDlgId::Custom}, true);
    SetCaption(SquelchDlgId::Custom, kCustomDefineSpaced);
    Enable({SquelchDlgId::SetOpen, SquelchDlgId::SetClose, SquelchDlgId::Save}, false);
}

void CSquelchDlg::OnDefault() {
    if (!MaySend(C::Default))
        return;
    m_bCustom = 0;
    Enable({SquelchDlgId::Custom}, true);
    SetCaption(SquelchDlgId::Custom, kCustomDefineSpaced);
    Enable({SquelchDlgId::SetOpen, SquelchDlgId::SetClose}, false);
    ShowChoices();
    Exchange(C::Default);
}

// --- calibration -------------------------------------------------------------

void CSquelchDlg::OnChannelSet() {
    if (!MaySend(C::Channel))
        return;
    // The up-down control's position is the number in its buddy edit; one
    // outside the range sends nothing.
    m_nChannel = TextToInt(Control<QLineEdit>(SquelchDlgId::Channel)->text().toStdString());
    if (m_nChannel >= kFirstChannel && m_nChannel <= kLastChannel &&
        IsFault(Exchange(C::Channel, m_nChannel)))
        return;
    m_nScanCmd = -1;
    ShowMembers();
}

void CSquelchDlg::OnRtxMode() {
    m_bTxMode = IsTicked(SquelchDlgId::TxMode);
    if (m_bTxMode) {
        SetCaption(SquelchDlgId::TxMode, "Tx Mode");
        Enable({SquelchDlgId::GpsPower, SquelchDlgId::TestData, SquelchDlgId::FwUpgrade}, false);
        if (Exchange(C::TxMode) == ConsoleOutcome::Refused) {
            Enable({SquelchDlgId::TxMode}, true);
            SetCaption(SquelchDlgId::TxMode, "Rx Mode");
            m_bTxMode = 0;
        }
        return;
    }
    SetCaption(SquelchDlgId::TxMode, "Rx Mode");
    Enable({SquelchDlgId::GpsPower, SquelchDlgId::TestData, SquelchDlgId::FwUpgrade}, true);
    Exchange(C::RxMode);
}

void CSquelchDlg::OnScanChoice(int scanCmd) {
    if (!RefusedInTxMode())
        m_nScanCmd = scanCmd;
}

void CSquelchDlg::OnScanSet() {
    const ConsoleCommandRow* row = FindConsoleRow(SquelchDlgId::ScanSet, m_nScanCmd);
    if (row == nullptr) {
        RefusedInTxMode();
        return;
    }
    if (MaySend(*row))
        Exchange(row->command);
}

void CSquelchDlg::OnGpsPower() {
    m_bGpsPower = IsTicked(SquelchDlgId::GpsPower);
    if (m_bGpsPower) {
        if (!MaySend(C::GpsPowerOn))
            return;
        SetCaption(SquelchDlgId::GpsPower, "Power Enable");
        Enable({SquelchDlgId::TestData}, false);
        if (IsFault(Exchange(C::GpsPowerOn)))
            return;
        Enable({SquelchDlgId::GpsDataDisable, SquelchDlgId::GpsDataExternalOff,
                SquelchDlgId::GpsDataRfOff},
               true);
        m_nGpsData = 0;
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
    m_nGpsData = 0;
}

void CSquelchDlg::OnGpsData(int choice) {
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
    SetCaption(SquelchDlgId::GpsDataDisable, captions.data     ? captions.data
                                             : m_nGpsData != 0 ? " Enable"
                                                               : " Disable");
    SetCaption(SquelchDlgId::GpsDataExternalOff, captions.external);
    SetCaption(SquelchDlgId::GpsDataRfOff, captions.rf);
    if (!IsFault(Exchange(captions.command)))
        m_nGpsData = choice;
}

void CSquelchDlg::OnTestData() {
    m_bTestData = IsTicked(SquelchDlgId::TestData);
    const C command = m_bTestData ? C::TestDataOn : C::TestDataOff;
    if (!MaySend(command)) {
        m_bTestData = 0;
        SetCaption(SquelchDlgId::TestData, "Disable");
        return;
    }
    if (m_bTestData) {
        SetCaption(SquelchDlgId::TestData, "Enable");
        if (!IsFault(Exchange(command)))
            LockSetB();
        return;
    }
    SetCaption(SquelchDlgId::TestData, "Disable");
    ReleaseB();
    Exchange(command);
}

void CSquelchDlg::OnGmsk() {
    ChooseModem(0);
}

void CSquelchDlg::OnFfsk() {
    ChooseModem(1);
}

void CSquelchDlg::ChooseModem(int modem) {
    if (RefusedInTxMode()) {
        m_nModem = -1;
        return;
    }
    // A ticked alignment test of the other modem keeps that modem.
    const bool otherTestTicked = modem == 0 ? m_bSpace || m_bMark : m_bTxDisable != 0;
    if (otherTestTicked) {
        ShowMessage(modem == 0 ? kMsgFfskModem : kMsgGmskModem);
        m_nModem = 1 - modem;
        return;
    }
    m_nModem = modem;
    ShowAlignmentTests(modem);
}

void CSquelchDlg::OnTxDisable() {
    m_bTxDisable = IsTicked(SquelchDlgId::TxDisable);
    const C command = m_bTxDisable ? C::GmskTxOn : C::GmskTxOff;
    if (!MaySend(command)) {
        m_bTxDisable = 0;
        return;
    }
    SetCaption(SquelchDlgId::TxDisable, m_bTxDisable ? "Tx Enable" : "Tx Disable");
    if (IsFault(Exchange(command)))
        return;
    if (m_bTxDisable)
        LockSetA();
    else
        ReleaseA();
}

void CSquelchDlg::OnMark() {
    m_bMark = IsTicked(SquelchDlgId::Mark);
    const C command = m_bMark ? C::MarkOn : C::MarkOff;
    if (!MaySend(command)) {
        m_bMark = 0;
        return;
    }
    if (!m_bMark) {
        SetCaption(SquelchDlgId::Mark, "Mark Disable");
        if (!IsFault(Exchange(command)))
            ReleaseA();
        return;
    }
    // Space and Mark never run together: Space goes off first.
    SetCaption(SquelchDlgId::Mark, "Mark Enable");
    SetCaption(SquelchDlgId::Space, "Space Disable");
    m_bSpace = 0;
    ShowChoices();
    if (IsFault(Exchange(C::SpaceOff)))
        return;
    LockSetA();
    Exchange(command);
}

void CSquelchDlg::OnSpace() {
    m_bSpace = IsTicked(SquelchDlgId::Space);
    const C command = m_bSpace ? C::SpaceOn : C::SpaceOff;
    if (!MaySend(command)) {
        m_bSpace = 0;
        return;
    }
    if (!m_bSpace) {
        SetCaption(SquelchDlgId::Space, "Space Disable");
        Enable({SquelchDlgId::Mark}, true);
        if (!IsFault(Exchange(command)))
            ReleaseA();
        return;
    }
    SetCaption(SquelchDlgId::Space, "Space Enable");
    if (m_bMark) {
        // Mark goes off first.
        SetCaption(SquelchDlgId::Mark, "Mark Disable");
        m_bMark = 0;
        ShowChoices();
        if (IsFault(Exchange(C::MarkOff)))
            return;
    }
    if (!IsFault(Exchange(command)))
        LockSetA();
}

void CSquelchDlg::OnFwUpgrade() {
    // The member, not the box, says which way the command goes.
    const C command = m_bFwUpgrade ? C::FwUpgradeOff : C::FwUpgradeOn;
    if (!MaySend(command)) {
        m_bFwUpgrade = 0;
        return;
    }
    if (Exchange(command) != ConsoleOutcome::Done)
        return;
    m_bFwUpgrade = m_bFwUpgrade ? 0 : 1;
    SetCaption(SquelchDlgId::FwUpgrade, m_bFwUpgrade ? "Enable" : "Disable");
}

// --- control sets ------------------------------------------------------------

void CSquelchDlg::LockSetA() {
    Enable({SquelchDlgId::Custom, SquelchDlgId::SetOpen, SquelchDlgId::SetClose, SquelchDlgId::Save,
            SquelchDlgId::Default, SquelchDlgId::Channel, SquelchDlgId::ChannelSet,
            SquelchDlgId::TxMode, SquelchDlgId::ScanStop, SquelchDlgId::ScanStart,
            SquelchDlgId::ScanDelete, SquelchDlgId::ScanSet, SquelchDlgId::GpsPower,
            SquelchDlgId::TestData, SquelchDlgId::GpsDataDisable, SquelchDlgId::GpsDataExternalOff,
            SquelchDlgId::GpsDataRfOff},
           false);
}

void CSquelchDlg::ReleaseA() {
    m_bCustom = 0;
    Enable({SquelchDlgId::Custom, SquelchDlgId::Default, SquelchDlgId::Channel,
            SquelchDlgId::ChannelSet, SquelchDlgId::TxMode, SquelchDlgId::ScanStop,
            SquelchDlgId::ScanStart, SquelchDlgId::ScanDelete, SquelchDlgId::ScanSet,
            SquelchDlgId::GpsPower, SquelchDlgId::TestData, SquelchDlgId::GpsDataDisable,
            SquelchDlgId::GpsDataExternalOff, SquelchDlgId::GpsDataRfOff},
           true);
    SetCaption(SquelchDlgId::Custom, kCustomDefine);
}

void CSquelchDlg::LockSetB() {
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

void CSquelchDlg::ReleaseB() {
    m_bCustom = 0;
    Enable({SquelchDlgId::Custom, SquelchDlgId::Default, SquelchDlgId::Channel,
            SquelchDlgId::ChannelSet, SquelchDlgId::TxMode, SquelchDlgId::ScanStop,
            SquelchDlgId::ScanStart, SquelchDlgId::ScanDelete, SquelchDlgId::ScanSet,
            SquelchDlgId::GpsPower, SquelchDlgId::TxDisable, SquelchDlgId::Space,
            SquelchDlgId::Mark, SquelchDlgId::FwUpgrade},
           true);
    if (m_nRadioModem >= 0) {
        Enable({SquelchDlgId::Gmsk}, m_nRadioModem == 0);
        Enable({SquelchDlgId::Ffsk}, m_nRadioModem == 1);
    }
    SetCaption(SquelchDlgId::Custom, kCustomDefine);
    ShowMembers();
}

// --- controls ------------------------------------------------------------------

void CSquelchDlg::Enable(std::initializer_list<int> ids, bool enabled) {
    for (int id : ids)
        Control<QWidget>(id)->setEnabled(enabled);
}

void CSquelchDlg::Show(std::initializer_list<int> ids, bool visible) {
    for (int id : ids)
        Control<QWidget>(id)->setVisible(visible);
}

void CSquelchDlg::ShowAlignmentTests(int modem) {
    Show({SquelchDlgId::TxDisable}, modem == 0);
    Show({SquelchDlgId::Space, SquelchDlgId::Mark}, modem == 1);
}

void CSquelchDlg::SetCaption(int id, const char* caption) {
    Control<QAbstractButton>(id)->setText(Translated(ContextOf(*this), caption));
}

void CSquelchDlg::ShowChoices() {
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

void CSquelchDlg::ShowMembers() {
    ShowChoices();
    Control<QLineEdit>(SquelchDlgId::Unmuted)->setText(QString::fromStdString(m_strUnmuted));
    Control<QLineEdit>(SquelchDlgId::Muted)->setText(QString::fromStdString(m_strMuted));
    Control<QLineEdit>(SquelchDlgId::Channel)->setText(QString::number(m_nChannel));
}
