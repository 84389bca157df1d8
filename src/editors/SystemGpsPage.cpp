// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/SystemGpsPage.h"

#include "Templates.h"
#include "editors/EditorHost.h"
#include "model/Document.h"
#include "model/Messages.h"
#include "model/NumberFormat.h"
#include "model/NumberText.h"
#include "model/OptionRules.h"
#include "ui/LeaveBoxFilter.h"
#include "ui/PageControls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>

namespace {
// What an edit box does when it loses the focus: its field's rule
// (model/OptionRules.h), whether a refusal keeps the focus, how it shows the value.
struct EditCheck {
    // The control id is the key: the constructor registers each box under it and OnEditKillFocus
    // finds the row again by it, so an id may appear only once.
    int id;
    int32_t Document::*field;
    // Takes effect only when the refusal also shows a message; a silent refusal leaves the focus
    // where the user moved it.
    bool focusBack;
    // Used after a check, while Refresh writes the same box through Decimal: a scan speed of 50 is
    // padded to four places here and shown as plain "50" there.
    const char* format;
};
// The boxes are left as a page's are, and also when the window loses the
// activation (another program, a message box; docs/OPTION-PAGES.md).
constexpr LeaveRule kLeaveRule{true, true, true};

const EditCheck kEditChecks[] = {
    {SystemPageId::GpsDelay, &Document::m_gpsDelay, true, "%d"},
    {SystemPageId::GpsTxTime, &Document::m_gpsTxTime, true, "%d"},
    {SystemPageId::HangOnTime, &Document::m_hangOnTime, false, "%d"},
    {SystemPageId::PowerSaveOff, &Document::m_powerSaveOff, true, "%d"},
    {SystemPageId::PowerSaveOn, &Document::m_powerSaveOn, true, "%d"},
    {SystemPageId::ScanSpeed, &Document::m_scanSpeed, true, "%4d"},
    {SystemPageId::TxTimeOut, &Document::m_txTimeOut, true, "%d"},
};
// Singled out because a refused time-out leaves its box blank, while the other boxes go back to
// showing their field.
constexpr int kTxTimeOutBox = SystemPageId::TxTimeOut;

// The lists and the position each stores.
struct ListField {
    int id;
    // Receives the row number counted from 0, not the row's text: choosing the third entry stores
    // 2.
    int32_t Document::*field;
};
const ListField kLists[] = {
    {SystemPageId::PowerSaveDelay, &Document::m_powerSaveDelay},
    {SystemPageId::ScanDelay, &Document::m_scanDelay},
    {SystemPageId::GpsCycle, &Document::m_gpsCycle},
};

} // namespace

// Tick boxes that only store their value and may name it in their caption.
struct SystemGpsPage::PlainBox {
    int id;
    Flag Document::*field;
    // Null for a box whose caption stays the same; OnPlainBox then skips the caption and does not
    // look at offCaption.
    const char* onCaption;
    const char* offCaption;
};

namespace {
const SystemGpsPage::PlainBox kPlainBoxes[] = {
    {SystemPageId::HangBeep, &Document::m_hangBeep, "Beep ON When Hang ON Time",
     "Beep OFF When Hang ON Time"},
    {SystemPageId::TxToneGen, &Document::m_txToneGen, nullptr, nullptr},
    {SystemPageId::MarkedIdle, &Document::m_markedIdle, "Marked Idle ON", "Marked Idle OFF"},
    {SystemPageId::TxDelay, &Document::m_txDelay, "Tx delay ON", "Tx delay OFF"},
};

// Returns null for an id without a check, which OnEditKillFocus takes as nothing to do.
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

// Wires the controls without reading the document; the values arrive with Refresh. Controls are
// looked up already in the initialiser list, so the base class must have made them from the
// template by the time its own constructor returns.
SystemGpsPage::SystemGpsPage(IEditorHost& host, const QFont& sheetFont, QWidget* parent)
    : SheetPage(g_systemPageTemplate, sheetFont, parent), m_host(host),
      m_scanDelayBox(Control<QComboBox>(SystemPageId::ScanDelay)),
      m_powerSaveDelayBox(Control<QComboBox>(SystemPageId::PowerSaveDelay)),
      m_gpsCycleBox(Control<QComboBox>(SystemPageId::GpsCycle)),
      m_leave(new LeaveBoxFilter(this, kLeaveRule)) {
    // Qt emits clicked for a user's action and not when code calls setChecked, so these handlers
    // are the path from control to document and Refresh is the path back.
    const std::pair<int, void (SystemGpsPage::*)()> clickHandlers[] = {
        {SystemPageId::Squelch, &SystemGpsPage::OnSquelch},
        {SystemPageId::PowerSave, &SystemGpsPage::OnPowerSave},
        {SystemPageId::HangOn, &SystemGpsPage::OnHangOn},
        {SystemPageId::BusyLockout, &SystemGpsPage::OnBusyLockout},
        {SystemPageId::Gps, &SystemGpsPage::OnGps},
    };
    // The lambda takes its own copies of the handler, because the table is a local that is gone
    // once the constructor returns.
    for (const auto& [id, handler] : clickHandlers)
        connect(Control<QAbstractButton>(id), &QAbstractButton::clicked, this,
                [this, handler = handler] { (this->*handler)(); });
    // Each lambda keeps a reference to its table row, so kPlainBoxes must stay in static storage
    // for as long as a page exists.
    for (const PlainBox& box : kPlainBoxes)
        connect(Control<QAbstractButton>(box.id), &QAbstractButton::clicked, this,
                [this, &box] { OnPlainBox(box); });
    connect(Control<QRadioButton>(SystemPageId::RssiCheck), &QRadioButton::clicked, this,
            [this] { OnSquelchRadio(0); });
    connect(Control<QRadioButton>(SystemPageId::BusyPortCheck), &QRadioButton::clicked, this,
            [this] { OnSquelchRadio(1); });
    for (const ListField& list : kLists) {
        QComboBox* combo = Control<QComboBox>(list.id);
        // activated comes from the user's choice and not from setCurrentIndex, so filling the list
        // from the document does not store anything.
        connect(combo, &QComboBox::activated, this, [this, id = list.id] { OnListSelChange(id); });
        // Ends in the same handler as activated. Running it twice for one choice is harmless,
        // since it stores the current position again.
        m_leave->WatchCommit(combo, [this, id = list.id] { OnListSelChange(id); });
    }
    for (const EditCheck& check : kEditChecks)
        m_leave->Watch(Control<QLineEdit>(check.id),
                       [this, id = check.id] { OnEditKillFocus(id); });
}

// The child boxes are deleted by the base class after this body, when the SystemGpsPage part no
// longer exists. A box losing the focus then must not reach OnEditKillFocus, so the filter is
// stopped first.
SystemGpsPage::~SystemGpsPage() {
    m_leave->StopWatching();
}

// Asks the host on each call, so the page holds no document reference from one handler to the
// next.
Document& SystemGpsPage::Doc() {
    return m_host.GetDocument();
}

// Refresh has to come first, because it draws the Tx Delay box from the document and the lock then
// overrides that. With m_ffsk and m_modem both set the box is locked and m_txDelay cleared; with
// m_ffsk alone it is enabled; without m_ffsk it stays as Refresh left it.
void SystemGpsPage::OnInitDialog() {
    Document& doc = Doc();
    Refresh();
    if (doc.m_ffsk) {
        if (doc.m_modem)
            LockTxDelay();
        else
            UnlockTxDelay();
    }
}

// Changes the display only. A caller that wants the field changed too must store it itself, as
// LockTxDelay does.
void SystemGpsPage::ShowTicked(int id, bool ticked, const char* onCaption, const char* offCaption) {
    SetTicked(*this, id, ticked);
    SetCaption(*this, id, ticked ? onCaption : offCaption);
}

// The power-save, GPS and squelch boxes must be ticked before their helpers run: ShowPowerSave,
// ShowGps and ShowSquelchState read the tick from the control, not from the document, to decide
// what to enable.
void SystemGpsPage::Refresh() {
    const Document& doc = Doc();
    ShowRadioPair(Control<QRadioButton>(SystemPageId::RssiCheck),
                  Control<QRadioButton>(SystemPageId::BusyPortCheck), doc.m_busyPortCheck ? 1 : 0);

    // With the time-out switched off the box reads "0" whatever the field holds: a stored 60 stays
    // in the document but is not shown.
    SetBoxText(*this, SystemPageId::TxTimeOut,
               doc.m_txTimeOutOn ? Decimal(doc.m_txTimeOut) : QString("0"));

    SetTicked(*this, SystemPageId::HangOn, doc.m_hangOn != 0);
    SetBoxText(*this, SystemPageId::HangOnTime, Decimal(doc.m_hangOnTime));
    EnableControls(*this, {SystemPageId::HangOnTime, SystemPageId::HangBeep}, doc.m_hangOn != 0);
    ShowTicked(SystemPageId::HangBeep, doc.m_hangBeep != 0, "Beep ON When Hang ON Time",
               "Beep OFF When Hang ON Time");

    // Works once: the flag is cleared on use, so later refreshes do not undo a lock set by
    // LockTxDelay.
    if (m_newFlag) {
        EnableControls(*this, {SystemPageId::TxDelay}, true);
        m_newFlag = false;
    }
    ShowTicked(SystemPageId::TxDelay, doc.m_txDelay != 0, "Tx Delay ON", "Tx Delay OFF");

    SetTicked(*this, SystemPageId::TxToneGen, doc.m_txToneGen != 0);

    const bool busyLockout = doc.m_busyLockout != 0;
    EnableControls(*this, {SystemPageId::MarkedIdle}, busyLockout);
    ShowTicked(SystemPageId::BusyLockout, busyLockout, "Busy Channel Lockout ON",
               "Busy Channel Lockout OFF");
    // Needs both flags: with m_markedIdle set but the lockout off, the box is shown unticked.
    ShowTicked(SystemPageId::MarkedIdle, busyLockout && doc.m_markedIdle, "Marked Idle ON",
               "Marked Idle OFF");

    SelectListEntry(m_scanDelayBox, doc.m_scanDelay);
    SetBoxText(*this, SystemPageId::ScanSpeed, Decimal(doc.m_scanSpeed));

    SetTicked(*this, SystemPageId::PowerSave, doc.m_powerSave != 0);
    ShowPowerSave();

    ShowTicked(SystemPageId::Gps, doc.m_gps != 0, "  GPS Enable", "  GPS Disable");
    ShowGps();

    SetTicked(*this, SystemPageId::Squelch, doc.m_squelch != 0);
    ShowSquelchState();
}

// Squelch box caption and the detection radios it allows. The E models
// cannot check the busy port: their radio is shown on RSSI level check.
void SystemGpsPage::ShowSquelchState() {
    const bool squelch = IsTicked(*this, SystemPageId::Squelch);
    SetCaption(*this, SystemPageId::Squelch, squelch ? " Squelch Enable" : " Squelch Disable");
    // With squelch off both radios are greyed, but the one that is marked stays marked.
    if (!squelch) {
        EnableControls(*this, {SystemPageId::RssiCheck, SystemPageId::BusyPortCheck}, false);
        return;
    }
    const bool busyPortAllowed = HasBusyPortCheck(Doc().m_model);
    EnableControls(*this, {SystemPageId::RssiCheck}, true);
    EnableControls(*this, {SystemPageId::BusyPortCheck}, busyPortAllowed);
    // Moves the radios only; m_busyPortCheck is not written here.
    if (!busyPortAllowed)
        ShowRadioPair(Control<QRadioButton>(SystemPageId::RssiCheck),
                      Control<QRadioButton>(SystemPageId::BusyPortCheck), 0);
}

// The power-save controls as the power-save box allows, with the stored values.
void SystemGpsPage::ShowPowerSave() {
    const Document& doc = Doc();
    // The three values below are written even while their controls are disabled, so the greyed
    // controls still show what is stored.
    EnableControls(
        *this,
        {SystemPageId::PowerSaveDelay, SystemPageId::PowerSaveOn, SystemPageId::PowerSaveOff},
        IsTicked(*this, SystemPageId::PowerSave));
    SelectListEntry(m_powerSaveDelayBox, doc.m_powerSaveDelay);
    SetBoxText(*this, SystemPageId::PowerSaveOn, Decimal(doc.m_powerSaveOn));
    SetBoxText(*this, SystemPageId::PowerSaveOff, Decimal(doc.m_powerSaveOff));
}

// The GPS controls as the GPS box allows, with the stored values.
void SystemGpsPage::ShowGps() {
    const Document& doc = Doc();
    EnableControls(*this, {SystemPageId::GpsCycle, SystemPageId::GpsTxTime, SystemPageId::GpsDelay},
                   IsTicked(*this, SystemPageId::Gps));
    SetBoxText(*this, SystemPageId::GpsTxTime, Decimal(doc.m_gpsTxTime));
    SetBoxText(*this, SystemPageId::GpsDelay, Decimal(doc.m_gpsDelay));
    SelectListEntry(m_gpsCycleBox, doc.m_gpsCycle);
}

// Setting the box from code does not go through OnPlainBox, so the field has to be cleared here as
// well as the tick and the caption.
void SystemGpsPage::LockTxDelay() {
    EnableControls(*this, {SystemPageId::TxDelay}, false);
    ShowTicked(SystemPageId::TxDelay, false, "Tx Delay ON", "Tx Delay OFF");
    Doc().m_txDelay = 0;
}

// Lifts the disabled state and nothing else: a tick removed by LockTxDelay does not come back.
void SystemGpsPage::UnlockTxDelay() {
    EnableControls(*this, {SystemPageId::TxDelay}, true);
}

void SystemGpsPage::OnSquelch() {
    Doc().m_squelch = IsTicked(*this, SystemPageId::Squelch);
    ShowSquelchState();
}

// The constructor's lambdas pass 0 for the RSSI radio and 1 for the busy port radio, so one field
// holds the choice of the pair.
void SystemGpsPage::OnSquelchRadio(int busyPortCheck) {
    Doc().m_busyPortCheck = busyPortCheck;
}

// ShowPowerSave rewrites the dependent controls from the document, so switching the box off and on
// again brings back the stored numbers.
void SystemGpsPage::OnPowerSave() {
    Doc().m_powerSave = IsTicked(*this, SystemPageId::PowerSave);
    ShowPowerSave();
}

void SystemGpsPage::OnHangOn() {
    Document& doc = Doc();
    doc.m_hangOn = IsTicked(*this, SystemPageId::HangOn);
    if (doc.m_hangOn) {
        EnableControls(*this, {SystemPageId::HangOnTime, SystemPageId::HangBeep}, true);
        // Switching on starts afresh: an earlier 250 is replaced by 180. That is also the time
        // DecodeOptions gives for a stored 0.
        doc.m_hangOnTime = 180;
        SetBoxText(*this, SystemPageId::HangOnTime, "180");
        // Works only after the box has been enabled above, since Qt gives no focus to a disabled
        // widget.
        Control<QLineEdit>(SystemPageId::HangOnTime)->setFocus();
    } else {
        EnableControls(*this, {SystemPageId::HangOnTime, SystemPageId::HangBeep}, false);
        ShowTicked(SystemPageId::HangBeep, false, "Beep ON When Hang ON Time",
                   "Beep OFF When Hang ON Time");
    }
}

void SystemGpsPage::OnBusyLockout() {
    const bool busyLockout = IsTicked(*this, SystemPageId::BusyLockout);
    Doc().m_busyLockout = busyLockout;
    SetCaption(*this, SystemPageId::BusyLockout,
               busyLockout ? "Busy Channel Lockout ON" : "Busy Channel Lockout OFF");
    EnableControls(*this, {SystemPageId::MarkedIdle}, busyLockout);
    if (!busyLockout)
        ShowTicked(SystemPageId::MarkedIdle, false, "Marked Idle ON", "Marked Idle OFF");
}

void SystemGpsPage::OnPlainBox(const PlainBox& box) {
    const bool ticked = IsTicked(*this, box.id);
    // The pointer to member picks the field, so one handler serves every row of kPlainBoxes.
    Doc().*box.field = ticked;
    if (box.onCaption)
        SetCaption(*this, box.id, ticked ? box.onCaption : box.offCaption);
}

void SystemGpsPage::OnGps() {
    const bool gps = IsTicked(*this, SystemPageId::Gps);
    Doc().m_gps = gps;
    SetCaption(*this, SystemPageId::Gps, gps ? "  GPS Enable" : "  GPS Disable");
    ShowGps();
}

void SystemGpsPage::OnListSelChange(int id) {
    for (const ListField& list : kLists)
        if (list.id == id) {
            // The position is -1 when nothing is selected; the field then keeps its last value.
            const int position = Control<QComboBox>(id)->currentIndex();
            if (position >= 0)
                Doc().*list.field = position;
        }
}

// Converts the text, lets the field's rule work on the document, then rewrites the box from the
// field. Reading the field back is what makes a value adjusted by the rule appear in the box.
void SystemGpsPage::OnEditKillFocus(int id) {
    const EditCheck* check = FindEditCheck(id);
    if (!check)
        return;
    Document& doc = Doc();
    // Dereferenced without a null test, so each field listed in kEditChecks must have a rule in
    // model/OptionRules.h.
    const NumberRule& rule = *FindNumberRule(check->field);
    const NumberOutcome outcome =
        ApplyNumberRule(rule, TextToInt(BoxText(*this, id).toStdString()), doc);
    const bool accepted = outcome.accepted;
    const bool tell = outcome.tell;
    const bool timeOut = check->id == kTxTimeOutBox;
    // Comes before the box is rewritten, so the user's entry is still in the box when the message
    // is raised.
    if (tell)
        ShowMessage(rule.message);
    SetBoxText(*this, id,
               (timeOut && !accepted)
                   ? QString()
                   : QString::fromStdString(PrintfText(check->format, doc.*check->field)));
    // A silent switch-off lets the focus go: holding it in an emptied box
    // would leave no way out but typing a time-out.
    if (!accepted && check->focusBack && tell)
        Control<QLineEdit>(check->id)->setFocus();
}
