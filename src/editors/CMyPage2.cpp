// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/CMyPage2.h"

#include "Templates.h"
#include "editors/EditorHost.h"
#include "model/CWQ500Doc.h"
#include "model/Messages.h"
#include "model/NumberFormat.h"
#include "model/NumberText.h"
#include "ui/LeaveBoxFilter.h"
#include "ui/PageControls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>

namespace {
// The tick boxes and their exchanged values.
struct BoxField {
    // Pairs a control with a page member through a member pointer, so that one loop can serve all
    // boxes.
    int id;
    int CMyPage2::*value;
};
// ReadControls and ShowFields both walk this table. A tick box left out of it would neither reach
// its member nor be redrawn from it.
const BoxField kBoxes[] = {
    {SystemPageId::HangBeep, &CMyPage2::m_bHangBeep},
    {SystemPageId::BusyLockout, &CMyPage2::m_bBusyLockout},
    {SystemPageId::Gps, &CMyPage2::m_bGps},
    {SystemPageId::HangOn, &CMyPage2::m_bHangOn},
    {SystemPageId::MarkedIdle, &CMyPage2::m_bMarkedIdle},
    {SystemPageId::PowerSave, &CMyPage2::m_bPowerSave},
    {SystemPageId::Squelch, &CMyPage2::m_bSquelch},
    {SystemPageId::TxToneGen, &CMyPage2::m_bTxToneGen},
    {SystemPageId::TxDelay, &CMyPage2::m_bTxDelay},
};

// What an edit box does when it loses the focus. The typed number x is
// brought down to the step and offset added (v); the range applies to v, or
// to x where rangeOnTyped says so (power-save OFF, whose offset would
// otherwise let 29 in as 30, and the TX time-out, where 995 is refused).
constexpr int kKeepStored = -1;
// One row drives the whole check in OnEditKillFocus. Power-save OFF has step 20 and offset 10: a
// typed 57 comes down to 40 and is stored as 50, while 39 gives 30.
struct EditCheck {
    int id;
    QString CMyPage2::*text;
    int32_t CWQ500Doc::*field;
    int step;
    int offset;
    int low;
    int high;
    bool rangeOnTyped;
    int rejectValue; // stored on a refusal; kKeepStored: the stored value comes back
    bool focusBack;
    const char* format;
    const char* message;
};
// The boxes are left as a page's are, and also when the window loses the
// activation (another program, a message box; docs/OPTION-PAGES.md).
constexpr LeaveRule kLeaveRule{true, true, true};

// Where rangeOnTyped is false the rounded value is tested, so a hang-on time of 2005 passes as
// 2000 and 179 is refused as 170. The low, high and reject values must themselves fit the step and
// offset, since a reject value is stored without rounding.
const EditCheck kEditChecks[] = {
    {SystemPageId::GpsDelay, &CMyPage2::m_strGpsDelay, &CWQ500Doc::m_nGpsDelay, 10, 0, 50, 300,
     false, kKeepStored, true, "%d", "Valid Settings 50 - 300"},
    {SystemPageId::GpsTxTime, &CMyPage2::m_strGpsTxTime, &CWQ500Doc::m_nGpsTxTime, 1, 0, 1, 10,
     false, kKeepStored, true, "%d", "Valid Settings 1 - 10"},
    {SystemPageId::HangOnTime, &CMyPage2::m_strHangOnTime, &CWQ500Doc::m_nHangOnTime, 10, 0, 180,
     2000, false, 180, false, "%d", "Valid Settings 180 - 2000 ms"},
    {SystemPageId::PowerSaveOff, &CMyPage2::m_strPowerSaveOff, &CWQ500Doc::m_nPowerSaveOff, 20, 10,
     30, 270, true, 50, true, "%d", "Valid Settings 30 to 270"},
    {SystemPageId::PowerSaveOn, &CMyPage2::m_strPowerSaveOn, &CWQ500Doc::m_nPowerSaveOn, 10, 0, 20,
     400, false, 200, true, "%d", "Valid Settings 20 to 400"},
    {SystemPageId::ScanSpeed, &CMyPage2::m_strScanSpeed, &CWQ500Doc::m_nScanSpeed, 10, 0, 50, 2000,
     false, 50, true, "%4d", "Valid Settings 50 - 2000 ms "},
    {SystemPageId::TxTimeOut, &CMyPage2::m_strTxTimeOut, &CWQ500Doc::m_nTxTimeOut, 10, 0, 10, 990,
     true, 0, true, "%d", "Valid Settings 10 - 990"},
};
// The TX time-out is the one box with a separate on/off flag in the document, so OnEditKillFocus
// treats it apart.
constexpr int kTxTimeOutBox = SystemPageId::TxTimeOut;

// The lists and the position each stores.
struct ListField {
    // The stored value is the zero-based position in the list, not the text shown there, so
    // reordering a list's entries changes the meaning of stored documents.
    int id;
    int32_t CWQ500Doc::*field;
};
const ListField kLists[] = {
    {SystemPageId::PowerSaveDelay, &CWQ500Doc::m_nPowerSaveDelay},
    {SystemPageId::ScanDelay, &CWQ500Doc::m_nScanDelay},
    {SystemPageId::GpsCycle, &CWQ500Doc::m_nGpsCycle},
};

// Tick boxes that only store their value and may name it in their caption.
const CMyPage2::PlainBox kPlainBoxes[] = {
    {SystemPageId::HangBeep, &CMyPage2::m_bHangBeep, &CWQ500Doc::m_bHangBeep,
     "Beep ON When Hang ON Time", "Beep OFF When Hang ON Time"},
    {SystemPageId::TxToneGen, &CMyPage2::m_bTxToneGen, &CWQ500Doc::m_bTxToneGen, nullptr, nullptr},
    {SystemPageId::MarkedIdle, &CMyPage2::m_bMarkedIdle, &CWQ500Doc::m_bMarkedIdle,
     "Marked Idle ON", "Marked Idle OFF"},
    {SystemPageId::TxDelay, &CMyPage2::m_bTxDelay, &CWQ500Doc::m_bTxDelay, "Tx delay ON",
     "Tx delay OFF"},
};

// Returns null for an id without a row, which OnEditKillFocus takes as nothing to do.
const EditCheck* FindEditCheck(int id) {
    for (const EditCheck& check : kEditChecks)
        if (check.id == id)
            return &check;
    return nullptr;
}

QString Decimal(int value) {
    return QString::number(value);
}
} // namespace

// The base class comes first because the Control lookups in the initialiser list need the
// template's controls. The handlers hang on clicked and activated, which Qt emits for user actions
// only, so ShowFields can set boxes from inside a handler without starting another one.
CMyPage2::CMyPage2(IEditorHost& host, const QFont& sheetFont, QWidget* parent)
    : CSheetPage(g_Template104, sheetFont, parent), m_host(host),
      m_cbScanDelay(Control<QComboBox>(SystemPageId::ScanDelay)),
      m_cbPowerSaveDelay(Control<QComboBox>(SystemPageId::PowerSaveDelay)),
      m_cbGpsCycle(Control<QComboBox>(SystemPageId::GpsCycle)),
      m_pLeave(new CLeaveBoxFilter(this, kLeaveRule)) {
    const std::pair<int, void (CMyPage2::*)()> clickHandlers[] = {
        {SystemPageId::Squelch, &CMyPage2::OnSquelch},
        {SystemPageId::PowerSave, &CMyPage2::OnPowerSave},
        {SystemPageId::HangOn, &CMyPage2::OnHangOn},
        {SystemPageId::BusyLockout, &CMyPage2::OnBusyLockout},
        {SystemPageId::Gps, &CMyPage2::OnGps},
    };
    // The init capture copies the handler, because a structured binding cannot be captured
    // directly before C++20.
    for (const auto& [id, handler] : clickHandlers)
        connect(Control<QAbstractButton>(id), &QAbstractButton::clicked, this,
                [this, handler = handler] { (this->*handler)(); });
    // Capturing the row by reference is sound because kPlainBoxes has static storage and outlives
    // the page.
    for (const PlainBox& box : kPlainBoxes)
        connect(Control<QAbstractButton>(box.id), &QAbstractButton::clicked, this,
                [this, &box] { OnPlainBox(box); });
    connect(Control<QRadioButton>(SystemPageId::RssiCheck), &QRadioButton::clicked, this,
            [this] { OnSquelchRadio(0); });
    connect(Control<QRadioButton>(SystemPageId::BusyPortCheck), &QRadioButton::clicked, this,
            [this] { OnSquelchRadio(1); });
    // The id is copied into both lambdas since OnListSelChange looks the row up again. A choice by
    // the user and a commit seen by the leave filter end in the same handler, and storing the same
    // position twice changes nothing.
    for (const ListField& list : kLists) {
        QComboBox* combo = Control<QComboBox>(list.id);
        connect(combo, &QComboBox::activated, this, [this, id = list.id] { OnListSelChange(id); });
        m_pLeave->WatchCommit(combo, [this, id = list.id] { OnListSelChange(id); });
    }
    for (const EditCheck& check : kEditChecks)
        m_pLeave->Watch(Control<QLineEdit>(check.id),
                        [this, id = check.id] { OnEditKillFocus(id); });
}

CMyPage2::~CMyPage2() {
    // The filter's callbacks use this page's members, which are gone before the base class deletes
    // the child widgets. A focus change during that teardown must no longer reach them.
    m_pLeave->StopWatching();
}

CWQ500Doc& CMyPage2::Doc() {
    return m_host.GetDocument();
}

// Refresh has to come first: LockTxDelay and UnlockTxDelay begin with ReadControls and would
// otherwise pick up controls not yet filled from the document. With FFSK and the modem both on,
// opening the page also clears the document's TX delay.
void CMyPage2::OnInitDialog() {
    CWQ500Doc& doc = Doc();
    doc.m_bPage2Created = 1;
    Refresh();
    if (doc.m_bFFSK) {
        if (doc.m_bModem)
            LockTxDelay();
        else
            UnlockTxDelay();
    }
    ShowFields();
}

// Copies the boxes, edit texts and radio pair into the members and leaves the document alone.
// Handlers call it first because ShowFields rewrites all these controls from the members: without
// it, text still being typed in one box would be replaced by an older value when another is
// clicked.
void CMyPage2::ReadControls() {
    for (const BoxField& box : kBoxes)
        this->*box.value = Control<QAbstractButton>(box.id)->isChecked() ? 1 : 0;
    for (const EditCheck& check : kEditChecks)
        this->*check.text = Control<QLineEdit>(check.id)->text();
    // -1 means that neither radio is checked.
    m_nSquelchRadio = Control<QRadioButton>(SystemPageId::RssiCheck)->isChecked()       ? 0
                      : Control<QRadioButton>(SystemPageId::BusyPortCheck)->isChecked() ? 1
                                                                                        : -1;
}

// The reverse of ReadControls. The lists are not included; they are set through SelectListEntry
// where needed.
void CMyPage2::ShowFields() {
    for (const BoxField& box : kBoxes)
        Control<QAbstractButton>(box.id)->setChecked(this->*box.value != 0);
    for (const EditCheck& check : kEditChecks)
        Control<QLineEdit>(check.id)->setText(this->*check.text);
    ShowRadioPair(Control<QRadioButton>(SystemPageId::RssiCheck),
                  Control<QRadioButton>(SystemPageId::BusyPortCheck), m_nSquelchRadio);
}

// Loads the page from the document, replacing whatever the controls held, including text not yet
// stored. Enable states and captions are derived again here, so they stay in step with the values
// after a change made outside the page.
void CMyPage2::Refresh() {
    CWQ500Doc& doc = Doc();
    m_nSquelchRadio = doc.m_bBusyPortCheck ? 1 : 0;

    // The flag decides, not the number: a time-out switched off shows "0" whatever the number
    // field holds.
    m_strTxTimeOut = doc.m_bTxTimeOutOn ? Decimal(doc.m_nTxTimeOut) : QString("0");

    m_bHangOn = doc.m_bHangOn;
    m_bHangBeep = doc.m_bHangBeep;
    m_strHangOnTime = Decimal(doc.m_nHangOnTime);
    EnableControls(*this, {SystemPageId::HangOnTime, SystemPageId::HangBeep}, m_bHangOn != 0);
    SetCaption(*this, SystemPageId::HangBeep,
               m_bHangBeep ? "Beep ON When Hang ON Time" : "Beep OFF When Hang ON Time");

    // A one-shot request. LockTxDelay may have disabled the box earlier, so the flag enables it
    // again and is then cleared, which lets later refreshes leave the box's enable state as they
    // find it.
    if (doc.m_bNewFlag) {
        EnableControls(*this, {SystemPageId::TxDelay}, true);
        doc.m_bNewFlag = 0;
    }
    m_bTxDelay = doc.m_bTxDelay;
    SetCaption(*this, SystemPageId::TxDelay, m_bTxDelay ? "Tx Delay ON" : "Tx Delay OFF");

    m_bTxToneGen = doc.m_bTxToneGen != 0;

    m_bBusyLockout = doc.m_bBusyLockout ? 1 : 0;
    EnableControls(*this, {SystemPageId::MarkedIdle}, m_bBusyLockout != 0);
    SetCaption(*this, SystemPageId::BusyLockout,
               m_bBusyLockout ? "Busy Channel Lockout ON" : "Busy Channel Lockout OFF");
    // Marked idle depends on the lockout: without it the box shows off, whatever the document
    // holds for marked idle.
    m_bMarkedIdle = m_bBusyLockout ? doc.m_bMarkedIdle : 0;
    SetCaption(*this, SystemPageId::MarkedIdle,
               m_bMarkedIdle ? "Marked Idle ON" : "Marked Idle OFF");

    SelectListEntry(m_cbScanDelay, doc.m_nScanDelay);
    m_strScanSpeed = Decimal(doc.m_nScanSpeed);

    m_bPowerSave = doc.m_bPowerSave;
    EnableControls(
        *this,
        {SystemPageId::PowerSaveDelay, SystemPageId::PowerSaveOn, SystemPageId::PowerSaveOff},
        m_bPowerSave != 0);
    SelectListEntry(m_cbPowerSaveDelay, doc.m_nPowerSaveDelay);
    m_strPowerSaveOn = Decimal(doc.m_nPowerSaveOn);
    m_strPowerSaveOff = Decimal(doc.m_nPowerSaveOff);

    m_bGps = doc.m_bGps ? 1 : 0;
    EnableControls(*this, {SystemPageId::GpsCycle, SystemPageId::GpsTxTime, SystemPageId::GpsDelay},
                   m_bGps != 0);
    SetCaption(*this, SystemPageId::Gps, m_bGps ? "  GPS Enable" : "  GPS Disable");
    SelectListEntry(m_cbGpsCycle, doc.m_nGpsCycle);
    m_strGpsTxTime = Decimal(doc.m_nGpsTxTime);
    m_strGpsDelay = Decimal(doc.m_nGpsDelay);

    m_bSquelch = doc.m_bSquelch;
    // Must follow the loading of m_nSquelchRadio and m_bSquelch and precede ShowFields, because it
    // reads the squelch state and may move the radio choice to 0.
    ShowSquelchState();

    ShowFields();
}

// Squelch box caption and the detection radios it allows. The E models
// cannot check the busy port: their radio is shown on RSSI level check.
void CMyPage2::ShowSquelchState() {
    SetCaption(*this, SystemPageId::Squelch, m_bSquelch ? " Squelch Enable" : " Squelch Disable");
    // With squelch off both radios are greyed but the choice in m_nSquelchRadio is kept, so it is
    // still there when squelch comes back on.
    if (!m_bSquelch) {
        EnableControls(*this, {SystemPageId::RssiCheck, SystemPageId::BusyPortCheck}, false);
        return;
    }
    const int model = Doc().m_nModel;
    // Models 0 to 3 may use the busy port; a negative model or one above 3 may not.
    const bool busyPortAllowed = model >= 0 && model <= 3;
    EnableControls(*this, {SystemPageId::RssiCheck}, true);
    EnableControls(*this, {SystemPageId::BusyPortCheck}, busyPortAllowed);
    // Changes only the page member. The caller must run ShowFields for it to appear, and the
    // document's busy port setting stays untouched.
    if (!busyPortAllowed)
        m_nSquelchRadio = 0;
}

// Forces TX delay off in the control, the member and the document together. ReadControls goes
// before the member is cleared, since afterwards it would read the old tick back in.
void CMyPage2::LockTxDelay() {
    ReadControls();
    EnableControls(*this, {SystemPageId::TxDelay}, false);
    SetCaption(*this, SystemPageId::TxDelay, "Tx Delay OFF");
    m_bTxDelay = 0;
    Doc().m_bTxDelay = 0;
    ShowFields();
}

// Only makes the box available again. The value that LockTxDelay cleared is not brought back, so
// the delay stays off until the user ticks it.
void CMyPage2::UnlockTxDelay() {
    ReadControls();
    EnableControls(*this, {SystemPageId::TxDelay}, true);
    ShowFields();
}

void CMyPage2::OnSquelch() {
    ReadControls();
    Doc().m_bSquelch = m_bSquelch;
    // Settles the radio choice before ShowFields draws it, as in Refresh.
    ShowSquelchState();
    ShowFields();
}

void CMyPage2::OnSquelchRadio(int busyPortCheck) {
    ReadControls();
    // The clicked button supplies the value, 0 for RSSI and 1 for busy port, so the result does
    // not depend on the pair just read.
    Doc().m_bBusyPortCheck = busyPortCheck;
}

void CMyPage2::OnPowerSave() {
    ReadControls();
    CWQ500Doc& doc = Doc();
    doc.m_bPowerSave = m_bPowerSave;
    EnableControls(
        *this,
        {SystemPageId::PowerSaveDelay, SystemPageId::PowerSaveOn, SystemPageId::PowerSaveOff},
        m_bPowerSave != 0);
    // The list and both times are taken from the document again, so any text in those boxes that
    // was not stored is dropped on this click.
    SelectListEntry(m_cbPowerSaveDelay, doc.m_nPowerSaveDelay);
    m_strPowerSaveOn = Decimal(doc.m_nPowerSaveOn);
    m_strPowerSaveOff = Decimal(doc.m_nPowerSaveOff);
    ShowFields();
}

void CMyPage2::OnHangOn() {
    ReadControls();
    CWQ500Doc& doc = Doc();
    doc.m_bHangOn = m_bHangOn;
    if (m_bHangOn) {
        EnableControls(*this, {SystemPageId::HangOnTime, SystemPageId::HangBeep}, true);
        // Ticking the box starts from the 180 ms minimum each time; an earlier hang-on time is not
        // kept. The member gets the same value as text, because ShowFields below draws from the
        // member.
        doc.m_nHangOnTime = 180;
        m_strHangOnTime = "180";
        Control<QLineEdit>(SystemPageId::HangOnTime)->setFocus();
    } else {
        EnableControls(*this, {SystemPageId::HangOnTime, SystemPageId::HangBeep}, false);
        m_bHangBeep = 0;
        SetCaption(*this, SystemPageId::HangBeep, "Beep OFF When Hang ON Time");
    }
    ShowFields();
}

void CMyPage2::OnBusyLockout() {
    ReadControls();
    Doc().m_bBusyLockout = m_bBusyLockout;
    SetCaption(*this, SystemPageId::BusyLockout,
               m_bBusyLockout ? "Busy Channel Lockout ON" : "Busy Channel Lockout OFF");
    // Switching the lockout on only makes marked idle available. Its tick stays as it is until the
    // user clicks it.
    EnableControls(*this, {SystemPageId::MarkedIdle}, m_bBusyLockout != 0);
    if (!m_bBusyLockout) {
        m_bMarkedIdle = 0;
        SetCaption(*this, SystemPageId::MarkedIdle, "Marked Idle OFF");
        ShowFields();
    }
}

void CMyPage2::OnPlainBox(const PlainBox& box) {
    ReadControls();
    // The row names both the page member and the document field, so a further box of this kind
    // needs a table row and no handler.
    Doc().*box.field = this->*box.value;
    // A row without captions, such as the TX tone generator, keeps the text it has.
    if (box.onCaption)
        SetCaption(*this, box.id, this->*box.value ? box.onCaption : box.offCaption);
}

void CMyPage2::OnGps() {
    ReadControls();
    CWQ500Doc& doc = Doc();
    // The document takes the new state first; the GPS times and cycle are then shown from their
    // stored values, so switching GPS off and on does not lose them.
    doc.m_bGps = m_bGps;
    SetCaption(*this, SystemPageId::Gps, m_bGps ? "  GPS Enable" : "  GPS Disable");
    EnableControls(*this, {SystemPageId::GpsCycle, SystemPageId::GpsTxTime, SystemPageId::GpsDelay},
                   m_bGps != 0);
    m_strGpsTxTime = Decimal(doc.m_nGpsTxTime);
    m_strGpsDelay = Decimal(doc.m_nGpsDelay);
    SelectListEntry(m_cbGpsCycle, doc.m_nGpsCycle);
    ShowFields();
}

void CMyPage2::OnListSelChange(int id) {
    ReadControls();
    for (const ListField& list : kLists)
        if (list.id == id) {
            const int position = Control<QComboBox>(id)->currentIndex();
            // Position -1 means that nothing is selected, and the stored position is then left
            // alone.
            if (position >= 0)
                Doc().*list.field = position;
        }
}

// Checks, stores and redraws one edit box after it is left. The text is turned into a number once,
// the table row decides on acceptance, and the box is then rewritten from the document, so it
// shows what was stored and not what was typed. A scan speed typed as 127 is stored and shown as
// 120.
void CMyPage2::OnEditKillFocus(int id) {
    const EditCheck* check = FindEditCheck(id);
    if (!check)
        return;
    ReadControls();
    CWQ500Doc& doc = Doc();
    const int typed = TextToInt((this->*check->text).toStdString());
    const int value = RoundDownToStep(typed, check->step) + check->offset;
    // For the TX time-out this is the typed number: 995 would round to 990 and pass, but is
    // refused as typed.
    const int ranged = check->rangeOnTyped ? typed : value;
    const bool accepted = ranged >= check->low && ranged <= check->high;
    const bool timeOut = check->id == kTxTimeOutBox;
    // Below 10 the TX time-out is simply switched off, without a word.
    const bool tell = !accepted && (!timeOut || ranged > check->high);

    // Storing a valid time-out also switches it on, as the box has no tick box of its own.
    if (accepted) {
        doc.*check->field = value;
        if (timeOut)
            doc.m_bTxTimeOutOn = 1;
    } else {
        if (tell)
            ShowMessage(check->message);
        // Either a fixed replacement goes into the document or the field is not touched. A
        // power-save ON time of 500 is replaced by 200, while a GPS delay of 400 leaves the
        // earlier delay in place.
        if (check->rejectValue != kKeepStored)
            doc.*check->field = check->rejectValue;
        if (timeOut)
            doc.m_bTxTimeOutOn = 0;
    }
    // Runs after the document is settled, so a refused entry shows its replacement or the earlier
    // value. A refused time-out is the exception: its box is emptied, although Refresh later shows
    // "0" for the same state.
    this->*check->text = (timeOut && !accepted)
                             ? QString()
                             : QString::fromStdString(PrintfText(check->format, doc.*check->field));
    // Has to come before the focus is handed back, so that the user returns to the corrected text.
    ShowFields();
    // A silent switch-off lets the focus go: holding it in an emptied box
    // would leave no way out but typing a time-out.
    if (!accepted && check->focusBack && tell)
        Control<QLineEdit>(check->id)->setFocus();
}
