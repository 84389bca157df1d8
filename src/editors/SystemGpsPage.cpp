// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/CMyPage2.h"

#include "Templates.h"
#include "editors/EditorHost.h"
#include "model/CWQ500Doc.h"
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
    int id;
    int32_t CWQ500Doc::*field;
    bool focusBack;
    const char* format;
};
// The boxes are left as a page's are, and also when the window loses the
// activation (another program, a message box; docs/OPTION-PAGES.md).
constexpr LeaveRule kLeaveRule{true, true, true};

const EditCheck kEditChecks[] = {
    {SystemPageId::GpsDelay, &CWQ500Doc::m_nGpsDelay, true, "%d"},
    {SystemPageId::GpsTxTime, &CWQ500Doc::m_nGpsTxTime, true, "%d"},
    {SystemPageId::HangOnTime, &CWQ500Doc::m_nHangOnTime, false, "%d"},
    {SystemPageId::PowerSaveOff, &CWQ500Doc::m_nPowerSaveOff, true, "%d"},
    {SystemPageId::PowerSaveOn, &CWQ500Doc::m_nPowerSaveOn, true, "%d"},
    {SystemPageId::ScanSpeed, &CWQ500Doc::m_nScanSpeed, true, "%4d"},
    {SystemPageId::TxTimeOut, &CWQ500Doc::m_nTxTimeOut, true, "%d"},
};
constexpr int kTxTimeOutBox = SystemPageId::TxTimeOut;

// The lists and the position each stores.
struct ListField {
    int id;
    int32_t CWQ500Doc::*field;
};
const ListField kLists[] = {
    {SystemPageId::PowerSaveDelay, &CWQ500Doc::m_nPowerSaveDelay},
    {SystemPageId::ScanDelay, &CWQ500Doc::m_nScanDelay},
    {SystemPageId::GpsCycle, &CWQ500Doc::m_nGpsCycle},
};

} // namespace

// Tick boxes that only store their value and may name it in their caption.
struct CMyPage2::PlainBox {
    int id;
    Flag CWQ500Doc::*field;
    const char* onCaption;
    const char* offCaption;
};

namespace {
const CMyPage2::PlainBox kPlainBoxes[] = {
    {SystemPageId::HangBeep, &CWQ500Doc::m_bHangBeep, "Beep ON When Hang ON Time",
     "Beep OFF When Hang ON Time"},
    {SystemPageId::TxToneGen, &CWQ500Doc::m_bTxToneGen, nullptr, nullptr},
    {SystemPageId::MarkedIdle, &CWQ500Doc::m_bMarkedIdle, "Marked Idle ON", "Marked Idle OFF"},
    {SystemPageId::TxDelay, &CWQ500Doc::m_bTxDelay, "Tx delay ON", "Tx delay OFF"},
};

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

CMyPage2::CMyPage2(IEditorHost& host, const QFont& sheetFont, QWidget* parent)
    : CSheetPage(g_SystemPageTemplate, sheetFont, parent), m_host(host),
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
    for (const auto& [id, handler] : clickHandlers)
        connect(Control<QAbstractButton>(id), &QAbstractButton::clicked, this,
                [this, handler = handler] { (this->*handler)(); });
    for (const PlainBox& box : kPlainBoxes)
        connect(Control<QAbstractButton>(box.id), &QAbstractButton::clicked, this,
                [this, &box] { OnPlainBox(box); });
    connect(Control<QRadioButton>(SystemPageId::RssiCheck), &QRadioButton::clicked, this,
            [this] { OnSquelchRadio(0); });
    connect(Control<QRadioButton>(SystemPageId::BusyPortCheck), &QRadioButton::clicked, this,
            [this] { OnSquelchRadio(1); });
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
    m_pLeave->StopWatching();
}

CWQ500Doc& CMyPage2::Doc() {
    return m_host.GetDocument();
}

void CMyPage2::OnInitDialog() {
    CWQ500Doc& doc = Doc();
    Refresh();
    if (doc.m_bFFSK) {
        if (doc.m_bModem)
            LockTxDelay();
        else
            UnlockTxDelay();
    }
}

void CMyPage2::ShowTicked(int id, bool ticked, const char* onCaption, const char* offCaption) {
    SetTicked(*this, id, ticked);
    SetCaption(*this, id, ticked ? onCaption : offCaption);
}

void CMyPage2::Refresh() {
    const CWQ500Doc& doc = Doc();
    ShowRadioPair(Control<QRadioButton>(SystemPageId::RssiCheck),
                  Control<QRadioButton>(SystemPageId::BusyPortCheck), doc.m_bBusyPortCheck ? 1 : 0);

    SetBoxText(*this, SystemPageId::TxTimeOut,
               doc.m_bTxTimeOutOn ? Decimal(doc.m_nTxTimeOut) : QString("0"));

    SetTicked(*this, SystemPageId::HangOn, doc.m_bHangOn != 0);
    SetBoxText(*this, SystemPageId::HangOnTime, Decimal(doc.m_nHangOnTime));
    EnableControls(*this, {SystemPageId::HangOnTime, SystemPageId::HangBeep}, doc.m_bHangOn != 0);
    ShowTicked(SystemPageId::HangBeep, doc.m_bHangBeep != 0, "Beep ON When Hang ON Time",
               "Beep OFF When Hang ON Time");

    if (m_bNewFlag) {
        EnableControls(*this, {SystemPageId::TxDelay}, true);
        m_bNewFlag = false;
    }
    ShowTicked(SystemPageId::TxDelay, doc.m_bTxDelay != 0, "Tx Delay ON", "Tx Delay OFF");

    SetTicked(*this, SystemPageId::TxToneGen, doc.m_bTxToneGen != 0);

    const bool busyLockout = doc.m_bBusyLockout != 0;
    EnableControls(*this, {SystemPageId::MarkedIdle}, busyLockout);
    ShowTicked(SystemPageId::BusyLockout, busyLockout, "Busy Channel Lockout ON",
               "Busy Channel Lockout OFF");
    ShowTicked(SystemPageId::MarkedIdle, busyLockout && doc.m_bMarkedIdle, "Marked Idle ON",
               "Marked Idle OFF");

    SelectListEntry(m_cbScanDelay, doc.m_nScanDelay);
    SetBoxText(*this, SystemPageId::ScanSpeed, Decimal(doc.m_nScanSpeed));

    SetTicked(*this, SystemPageId::PowerSave, doc.m_bPowerSave != 0);
    ShowPowerSave();

    ShowTicked(SystemPageId::Gps, doc.m_bGps != 0, "  GPS Enable", "  GPS Disable");
    ShowGps();

    SetTicked(*this, SystemPageId::Squelch, doc.m_bSquelch != 0);
    ShowSquelchState();
}

// Squelch box caption and the detection radios it allows. The E models
// cannot check the busy port: their radio is shown on RSSI level check.
void CMyPage2::ShowSquelchState() {
    const bool squelch = IsTicked(*this, SystemPageId::Squelch);
    SetCaption(*this, SystemPageId::Squelch, squelch ? " Squelch Enable" : " Squelch Disable");
    if (!squelch) {
        EnableControls(*this, {SystemPageId::RssiCheck, SystemPageId::BusyPortCheck}, false);
        return;
    }
    const bool busyPortAllowed = HasBusyPortCheck(Doc().m_nModel);
    EnableControls(*this, {SystemPageId::RssiCheck}, true);
    EnableControls(*this, {SystemPageId::BusyPortCheck}, busyPortAllowed);
    if (!busyPortAllowed)
        ShowRadioPair(Control<QRadioButton>(SystemPageId::RssiCheck),
                      Control<QRadioButton>(SystemPageId::BusyPortCheck), 0);
}

// The power-save controls as the power-save box allows, with the stored values.
void CMyPage2::ShowPowerSave() {
    const CWQ500Doc& doc = Doc();
    EnableControls(
        *this,
        {SystemPageId::PowerSaveDelay, SystemPageId::PowerSaveOn, SystemPageId::PowerSaveOff},
        IsTicked(*this, SystemPageId::PowerSave));
    SelectListEntry(m_cbPowerSaveDelay, doc.m_nPowerSaveDelay);
    SetBoxText(*this, SystemPageId::PowerSaveOn, Decimal(doc.m_nPowerSaveOn));
    SetBoxText(*this, SystemPageId::PowerSaveOff, Decimal(doc.m_nPowerSaveOff));
}

// The GPS controls as the GPS box allows, with the stored values.
void CMyPage2::ShowGps() {
    const CWQ500Doc& doc = Doc();
    EnableControls(*this, {SystemPageId::GpsCycle, SystemPageId::GpsTxTime, SystemPageId::GpsDelay},
                   IsTicked(*this, SystemPageId::Gps));
    SetBoxText(*this, SystemPageId::GpsTxTime, Decimal(doc.m_nGpsTxTime));
    SetBoxText(*this, SystemPageId::GpsDelay, Decimal(doc.m_nGpsDelay));
    SelectListEntry(m_cbGpsCycle, doc.m_nGpsCycle);
}

void CMyPage2::LockTxDelay() {
    EnableControls(*this, {SystemPageId::TxDelay}, false);
    ShowTicked(SystemPageId::TxDelay, false, "Tx Delay ON", "Tx Delay OFF");
    Doc().m_bTxDelay = 0;
}

void CMyPage2::UnlockTxDelay() {
    EnableControls(*this, {SystemPageId::TxDelay}, true);
}

void CMyPage2::OnSquelch() {
    Doc().m_bSquelch = IsTicked(*this, SystemPageId::Squelch);
    ShowSquelchState();
}

void CMyPage2::OnSquelchRadio(int busyPortCheck) {
    Doc().m_bBusyPortCheck = busyPortCheck;
}

void CMyPage2::OnPowerSave() {
    Doc().m_bPowerSave = IsTicked(*this, SystemPageId::PowerSave);
    ShowPowerSave();
}

void CMyPage2::OnHangOn() {
    CWQ500Doc& doc = Doc();
    doc.m_bHangOn = IsTicked(*this, SystemPageId::HangOn);
    if (doc.m_bHangOn) {
        EnableControls(*this, {SystemPageId::HangOnTime, SystemPageId::HangBeep}, true);
        doc.m_nHangOnTime = 180;
        SetBoxText(*this, SystemPageId::HangOnTime, "180");
        Control<QLineEdit>(SystemPageId::HangOnTime)->setFocus();
    } else {
        EnableControls(*this, {SystemPageId::HangOnTime, SystemPageId::HangBeep}, false);
        ShowTicked(SystemPageId::HangBeep, false, "Beep ON When Hang ON Time",
                   "Beep OFF When Hang ON Time");
    }
}

void CMyPage2::OnBusyLockout() {
    const bool busyLockout = IsTicked(*this, SystemPageId::BusyLockout);
    Doc().m_bBusyLockout = busyLockout;
    SetCaption(*this, SystemPageId::BusyLockout,
               busyLockout ? "Busy Channel Lockout ON" : "Busy Channel Lockout OFF");
    EnableControls(*this, {SystemPageId::MarkedIdle}, busyLockout);
    if (!busyLockout)
        ShowTicked(SystemPageId::MarkedIdle, false, "Marked Idle ON", "Marked Idle OFF");
}

void CMyPage2::OnPlainBox(const PlainBox& box) {
    const bool ticked = IsTicked(*this, box.id);
    Doc().*box.field = ticked;
    if (box.onCaption)
        SetCaption(*this, box.id, ticked ? box.onCaption : box.offCaption);
}

void CMyPage2::OnGps() {
    const bool gps = IsTicked(*this, SystemPageId::Gps);
    Doc().m_bGps = gps;
    SetCaption(*this, SystemPageId::Gps, gps ? "  GPS Enable" : "  GPS Disable");
    ShowGps();
}

void CMyPage2::OnListSelChange(int id) {
    for (const ListField& list : kLists)
        if (list.id == id) {
            const int position = Control<QComboBox>(id)->currentIndex();
            if (position >= 0)
                Doc().*list.field = position;
        }
}

void CMyPage2::OnEditKillFocus(int id) {
    const EditCheck* check = FindEditCheck(id);
    if (!check)
        return;
    CWQ500Doc& doc = Doc();
    const NumberRule& rule = *FindNumberRule(check->field);
    const NumberOutcome outcome =
        ApplyNumberRule(rule, TextToInt(BoxText(*this, id).toStdString()), doc);
    const bool accepted = outcome.accepted;
    const bool tell = outcome.tell;
    const bool timeOut = check->id == kTxTimeOutBox;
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
