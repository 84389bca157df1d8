// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/CChannelDlg.h"

#include "Templates.h"
#include "editors/CCtcssDlg.h"
#include "editors/CDcsDlg.h"
#include "editors/CMyPage1.h"
#include "editors/CMySheet.h"
#include "editors/CNoticeDlg.h"
#include "editors/CTwoToneDlg.h"
#include "editors/CWarningDlg.h"
#include "editors/EditingState.h"
#include "editors/EditorHost.h"
#include "model/CWQ500Doc.h"
#include "model/ChannelRules.h"
#include "model/FrequencyRules.h"
#include "model/Messages.h"
#include "model/ModelTable.h"
#include "model/NumberFormat.h"
#include "model/NumberText.h"
#include "ui/LeaveBoxFilter.h"
#include "ui/Translation.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
constexpr int kRxOptionFirst = ChannelDlgId::RxNoOption; // radios 1009..1012
constexpr int kTxOptionFirst = ChannelDlgId::TxNoOption; // radios 1013..1015
constexpr int kRxOptionCount = 4;
constexpr int kTxOptionCount = 3;
constexpr int kFlagBoxes[] = {ChannelDlgId::ScanOff, ChannelDlgId::WidthN, ChannelDlgId::PowerLow};
constexpr int kToneButtons[] = {ChannelDlgId::RxCtcssButton, ChannelDlgId::RxDcsButton,
                                ChannelDlgId::RxTwoToneButton, ChannelDlgId::TxCtcssButton,
                                ChannelDlgId::TxDcsButton};

const char* const kToneGroupTexts[] = {"Tone A", "Tone B", "Both"};

std::string ToneGroupText(int group) {
    return group >= 0 && group <= 2 ? kToneGroupTexts[group] : std::string();
}

// The radio of a group that is checked, as its position, or -1.
int CheckedPosition(const CTemplateDialog& dlg, int firstId, int count) {
    for (int i = 0; i < count; ++i)
        if (dlg.Control<QRadioButton>(firstId + i)->isChecked())
            return i;
    return -1;
}

// Checks the radio at position (none for a position outside the group).
void CheckPosition(const CTemplateDialog& dlg, int firstId, int count, int position) {
    QButtonGroup* group = dlg.Control<QRadioButton>(firstId)->group();
    group->setExclusive(false);
    for (int i = 0; i < count; ++i)
        dlg.Control<QRadioButton>(firstId + i)->setChecked(i == position);
    group->setExclusive(true);
}

CMyPage1* ChannelPage(IEditorHost& host) {
    return host.Sheet() ? &host.Sheet()->Page1() : nullptr;
}
} // namespace

// Each option radio: which option it stores, and the modem notices it shows
// first. Every tone choice, for receive or transmit, gets the GMSK notice:
// a GMSK modem uses neither CTCSS nor DCS in either direction.
struct ChannelOptionRadio {
    int id;
    bool receive;
    int option;
    bool gmskNotice;
    bool ffskNotice;
};
const ChannelOptionRadio kOptionRadios[] = {
    {ChannelDlgId::RxNoOption, true, 0, false, false},
    {ChannelDlgId::RxCtcss, true, 1, true, false},
    {ChannelDlgId::RxDcs, true, 2, true, false},
    {ChannelDlgId::RxTwoTone, true, 3, true, true},
    {ChannelDlgId::TxNoOption, false, 0, false, false},
    {ChannelDlgId::TxCtcss, false, 1, true, false},
    {ChannelDlgId::TxDcs, false, 2, true, false},
};

struct ChannelToneButton {
    enum Kind { Ctcss, Dcs, TwoTone };
    int id;
    bool receive;
    Kind kind;
};
const ChannelToneButton kToneButtonRoles[] = {
    {ChannelDlgId::RxCtcssButton, true, ChannelToneButton::Ctcss},
    {ChannelDlgId::RxDcsButton, true, ChannelToneButton::Dcs},
    {ChannelDlgId::RxTwoToneButton, true, ChannelToneButton::TwoTone},
    {ChannelDlgId::TxCtcssButton, false, ChannelToneButton::Ctcss},
    {ChannelDlgId::TxDcsButton, false, ChannelToneButton::Dcs},
};

CChannelDlg::CChannelDlg(IEditorHost& host)
    : CTemplateDialog(g_ChannelEditorTemplate, host.DialogParent()), m_host(host),
      m_pLeave(new CLeaveBoxFilter(this)), m_pChannelBox(Control<QLineEdit>(ChannelDlgId::Channel)),
      m_pRxBox(Control<QLineEdit>(ChannelDlgId::RxFreq)),
      m_pTxBox(Control<QLineEdit>(ChannelDlgId::TxFreq)) {
    m_pLeave->Watch(m_pRxBox, [this] { OnRxEntry(); });
    m_pLeave->Watch(m_pTxBox, [this] { OnTxEntry(); });
    connect(m_pChannelBox, &QLineEdit::textEdited, this, [this] { OnChannelChange(); });
    connect(Control<QCheckBox>(ChannelDlgId::ScanOff), &QCheckBox::clicked, this,
            [this] { OnScanBox(); });
    connect(Control<QCheckBox>(ChannelDlgId::WidthN), &QCheckBox::clicked, this,
            [this] { OnWidthBox(); });
    connect(Control<QCheckBox>(ChannelDlgId::PowerLow), &QCheckBox::clicked, this,
            [this] { OnPowerBox(); });
    for (const ChannelOptionRadio& radio : kOptionRadios)
        connect(Control<QRadioButton>(radio.id), &QRadioButton::clicked, this,
                [this, &radio] { OnOption(radio); });
    for (const ChannelToneButton& button : kToneButtonRoles)
        connect(Control<QPushButton>(button.id), &QPushButton::clicked, this,
                [this, &button] { OnToneButton(button); });
    Control<QPushButton>(DlgId::Cancel)->installEventFilter(this);
}

CChannelDlg::~CChannelDlg() {
    m_pLeave->StopWatching();
}

CWQ500Doc& CChannelDlg::Doc() {
    return m_host.GetDocument();
}

CChannel& CChannelDlg::Channel() {
    return Doc().m_Channel[m_nChannel - 1];
}

bool CChannelDlg::eventFilter(QObject* watched, QEvent* event) {
    // Tab on Cancel moves to the next channel; the Tab then moves the focus as usual.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab &&
        watched == Control<QPushButton>(DlgId::Cancel)) {
        m_bAdvance = true;
        OnChannelChange();
    }
    return CTemplateDialog::eventFilter(watched, event);
}

void CChannelDlg::ReadControls() {
    m_strChannel = m_pChannelBox->text().toStdString();
    m_strRx = m_pRxBox->text().toStdString();
    m_strTx = m_pTxBox->text().toStdString();
    m_bScanBox = Control<QCheckBox>(ChannelDlgId::ScanOff)->isChecked() ? 1 : 0;
    m_bWidthBox = Control<QCheckBox>(ChannelDlgId::WidthN)->isChecked() ? 1 : 0;
    m_bPowerBox = Control<QCheckBox>(ChannelDlgId::PowerLow)->isChecked() ? 1 : 0;
    m_nRxOption = CheckedPosition(*this, kRxOptionFirst, kRxOptionCount);
    m_nTxOption = CheckedPosition(*this, kTxOptionFirst, kTxOptionCount);
}

void CChannelDlg::ShowFields() {
    // Rewriting an unchanged box would move its cursor while the user types.
    for (auto [box, text] : {std::pair{m_pChannelBox, &m_strChannel}, std::pair{m_pRxBox, &m_strRx},
                             std::pair{m_pTxBox, &m_strTx}})
        if (box->text().toStdString() != *text)
            box->setText(QString::fromStdString(*text));
    auto* scan = Control<QCheckBox>(ChannelDlgId::ScanOff);
    auto* width = Control<QCheckBox>(ChannelDlgId::WidthN);
    auto* power = Control<QCheckBox>(ChannelDlgId::PowerLow);
    scan->setChecked(m_bScanBox != 0);
    const QByteArray context = ContextOf(*this);
    scan->setText(Translated(context, m_bScanBox ? "Scan CH ON" : "Scan CH OFF"));
    width->setChecked(m_bWidthBox != 0);
    width->setText(Translated(context, m_bWidthBox ? "Width 'S'" : "Width 'N'"));
    power->setChecked(m_bPowerBox != 0);
    power->setText(Translated(context, m_bPowerBox ? "Power High" : "Power Low"));
    CheckPosition(*this, kRxOptionFirst, kRxOptionCount, m_nRxOption);
    CheckPosition(*this, kTxOptionFirst, kTxOptionCount, m_nTxOption);
}

void CChannelDlg::OnInitDialog() {
    const int current = m_host.Editing().m_nCurChannel;
    // The page always names a channel; a number outside 1..16 opens channel 1.
    m_nChannel = current >= 1 && current <= CWQ500Doc::kChannels ? current : 1;
    m_host.Editing().m_nCurChannel = m_nChannel;
    LoadChannel();
}

void CChannelDlg::LoadChannel() {
    const CChannel& ch = Channel();
    m_strChannel = std::to_string(m_nChannel);
    m_bScanBox = ch.m_bScan ? 1 : 0;
    m_bWidthBox = ch.m_bWide ? 1 : 0;
    m_bPowerBox = ch.m_bPowerHigh ? 1 : 0;
    m_strRx = FrequencyText(ch.m_dRxFreq);
    m_strTx = FrequencyText(ch.m_dTxFreq);
    m_nRxOption = static_cast<int>(ch.m_nRxOpt);
    m_nTxOption = static_cast<int>(ch.m_nTxOpt);
    Control<QPushButton>(ChannelDlgId::RxCtcssButton)
        ->setText(QString::fromStdString(RealText("%5.1f", ch.m_dRxCtcss)));
    Control<QPushButton>(ChannelDlgId::RxDcsButton)
        ->setText(QString::fromStdString(PrintfText("%03d", ch.m_nRxDcs)));
    Control<QPushButton>(ChannelDlgId::TxCtcssButton)
        ->setText(QString::fromStdString(RealText("%5.1f", ch.m_dTxCtcss)));
    Control<QPushButton>(ChannelDlgId::TxDcsButton)
        ->setText(QString::fromStdString(PrintfText("%03d", ch.m_nTxDcs)));
    if (ch.m_nToneGroup >= 0 && ch.m_nToneGroup <= 2)
        Control<QPushButton>(ChannelDlgId::RxTwoToneButton)
            ->setText(QString::fromStdString(ToneGroupText(ch.m_nToneGroup)));
    ShowFields();
    EnableControls(ch.m_dRxFreq != 0.0);
}

void CChannelDlg::OnChannelChange() {
    if (m_bAdvance) {
        ++m_nChannel;
        m_bAdvance = false;
    }
    if (m_nChannel == 0)
        return;
    if (m_nChannel > CWQ500Doc::kChannels) {
        ShowMessage("Out of range channel");
        m_nChannel = 1;
        m_pChannelBox->setFocus();
    }
    m_host.Editing().m_nCurChannel = m_nChannel;
    LoadChannel();
    m_host.Editing().m_bOutOfBand = 0;
}

void CChannelDlg::EnableControls(bool enable) {
    for (int id : kFlagBoxes)
        Control<QCheckBox>(id)->setEnabled(enable);
    if (!HasPowerSetting(Doc().m_nModel))
        Control<QCheckBox>(ChannelDlgId::PowerLow)->setEnabled(false);
    for (int id = kRxOptionFirst; id < kTxOptionFirst + kTxOptionCount; ++id)
        Control<QRadioButton>(id)->setEnabled(enable);
    if (enable) {
        ShowToneButtons();
    } else {
        for (int id : kToneButtons)
            Control<QPushButton>(id)->setEnabled(false);
    }
}

void CChannelDlg::ShowToneButtons() {
    Control<QPushButton>(ChannelDlgId::RxCtcssButton)->setEnabled(m_nRxOption == 1);
    Control<QPushButton>(ChannelDlgId::RxDcsButton)->setEnabled(m_nRxOption == 2);
    Control<QPushButton>(ChannelDlgId::RxTwoToneButton)->setEnabled(m_nRxOption == 3);
    Control<QPushButton>(ChannelDlgId::TxCtcssButton)->setEnabled(m_nTxOption == 1);
    Control<QPushButton>(ChannelDlgId::TxDcsButton)->setEnabled(m_nTxOption == 2);
}

void CChannelDlg::ShowChannelRow() {
    if (CMyPage1* page = ChannelPage(m_host))
        page->ShowChannelRow(m_nChannel);
}

void CChannelDlg::ClearChannelRow() {
    if (CMyPage1* page = ChannelPage(m_host))
        page->ClearChannelRow(m_nChannel);
}

void CChannelDlg::SetScanCell(const char* text) {
    if (CMyPage1* page = ChannelPage(m_host))
        page->SetCellText(m_nChannel, CMyPage1::ColScan, text);
}

void CChannelDlg::ClearOptions() {
    CChannel& ch = Channel();
    ch.m_bScan = ch.m_bWide = 0;
    ch.m_nRxOpt = ch.m_nTxOpt = Signalling::None;
    m_bScanBox = m_bWidthBox = 0;
    m_nRxOption = m_nTxOption = 0;
    ShowFields();
}

void CChannelDlg::OnRxEntry() {
    ReadControls();
    CWQ500Doc& doc = Doc();
    CEditingState& editing = m_host.Editing();
    CChannel& ch = Channel();
    const double entered = BoxFrequency(m_strRx, ch.m_dRxFreq);
    if (entered < 0.0) {
        ShowMessage(NegativeFrequencyMessage(doc.m_nModel));
        m_strRx = FrequencyText(ch.m_dRxFreq);
        ShowFields();
        return;
    }
    const double tx = TextToDouble(m_strTx);
    editing.m_nCurChannel = m_nChannel;
    const FittedRx fitted = FitRxFrequency(entered);
    const double rx = fitted.mhz;
    editing.m_bOutOfBand = IsOutOfBand(doc.m_nModel, rx) ? 1 : 0;
    m_nStep = fitted.stepCode;
    ch.m_nStep = m_nStep;
    m_strRx = FrequencyText(rx);
    ShowFields();
    ch.m_dRxFreq = rx;
    editing.m_dPendingRxFreq = rx;
    if (rx != 0.0 && tx != 0.0) {
        ShowChannelRow();
        EnableControls(true);
    } else if (rx != 0.0) {
        ch.m_dTxFreq = rx;
        m_strTx = FrequencyText(rx);
        ShowFields();
        ShowChannelRow();
        CLeaveBoxFilter::MoveFocus(m_pTxBox);
        EnableControls(true);
    } else {
        ch.m_dTxFreq = 0.0;
        m_strTx.clear();
        ClearChannelRow();
        EnableControls(false);
        ClearOptions();
    }
}

void CChannelDlg::OnTxEntry() {
    ReadControls();
    CWQ500Doc& doc = Doc();
    CEditingState& editing = m_host.Editing();
    CChannel& ch = Channel();
    const double entered = BoxFrequency(m_strTx, ch.m_dTxFreq);
    if (entered < 0.0) {
        ShowMessage(NegativeFrequencyMessage(doc.m_nModel));
        m_strTx = FrequencyText(ch.m_dTxFreq);
        ShowFields();
        return;
    }
    double tx = FitTxFrequency(entered, ch.m_nStep);
    editing.m_dPendingTxFreq = tx;
    if (editing.m_bOutOfBand) {
        CNoticeDlg notice(m_host); // YES keeps the pending pair, NO empties the channel
        notice.DoModal();
        if (ch.m_dRxFreq == 0.0 || ch.m_dTxFreq == 0.0) {
            m_strRx.clear();
            m_strTx.clear();
            ShowFields();
            ClearChannelRow();
            CLeaveBoxFilter::MoveFocus(m_pRxBox);
            tx = 0.0;
            editing.m_bOutOfBand = 0;
        }
    }
    if (tx == 0.0) {
        m_strTx.clear();
    } else if (ch.m_dRxFreq == 0.0) {
        ShowMessage("Input Rx Frequency first!");
        m_strTx.clear();
        CLeaveBoxFilter::MoveFocus(m_pRxBox);
        ShowFields();
        return;
    } else {
        m_strTx = FrequencyText(tx);
    }
    ShowFields();
    ch.m_dTxFreq = tx;
    if (tx != 0.0) {
        ShowChannelRow();
        return;
    }
    if (TextToDouble(m_strRx) != 0.0) {
        // A channel without a transmit frequency is deleted.
        ch.m_dRxFreq = 0.0;
        m_strRx.clear();
        ShowFields();
    }
    ClearChannelRow();
    EnableControls(false);
    ClearOptions();
}

void CChannelDlg::OnScanBox() {
    ReadControls();
    CWQ500Doc& doc = Doc();
    CEditingState& editing = m_host.Editing();
    CChannel& ch = Channel();
    ch.m_bScan = m_bScanBox;
    if (!m_bScanBox) {
        SetScanCell("OFF");
    } else if (!doc.m_bModem) {
        SetScanCell("S");
    } else {
        editing.m_bScanRequest = 1;
        CWarningDlg warning(m_host); // YES switches the modem off
        warning.DoModal();
        const bool refused = editing.m_bRequestRefused != 0;
        ch.m_bScan = refused ? 0 : 1;
        m_bScanBox = ch.m_bScan.Stored();
        SetScanCell(refused ? "OFF" : "S");
        editing.m_bRequestRefused = 0;
    }
    ShowFields();
}

void CChannelDlg::OnWidthBox() {
    ReadControls();
    Channel().m_bWide = m_bWidthBox;
    if (CMyPage1* page = ChannelPage(m_host))
        page->SetCellText(m_nChannel, CMyPage1::ColWidth, m_bWidthBox ? "S" : "N");
    ShowFields();
}

void CChannelDlg::OnPowerBox() {
    ReadControls();
    Channel().m_bPowerHigh = m_bPowerBox;
    if (CMyPage1* page = ChannelPage(m_host))
        page->SetCellText(m_nChannel, CMyPage1::ColPower, m_bPowerBox ? "High" : "Low");
    ShowFields();
}

void CChannelDlg::GmskNotice() {
    CWQ500Doc& doc = Doc();
    CEditingState& editing = m_host.Editing();
    if (editing.m_bGmskNoticeShown || !doc.m_bGMSK || !doc.m_bModem)
        return;
    ShowMessage("Tone isn't used in GMSK modem");
    editing.m_bGmskNoticeShown = 1;
    ShowFields();
}

void CChannelDlg::FfskNotice() {
    CWQ500Doc& doc = Doc();
    CEditingState& editing = m_host.Editing();
    if (editing.m_bFfskNoticeShown || !doc.m_bFFSK || !doc.m_bModem)
        return;
    ShowMessage("Two Tone isn't used in FFSK modem");
    editing.m_bFfskNoticeShown = 1;
    ShowFields();
}

void CChannelDlg::OnOption(const ChannelOptionRadio& radio) {
    ReadControls();
    if (radio.gmskNotice)
        GmskNotice();
    if (radio.ffskNotice)
        FfskNotice();
    CChannel& ch = Channel();
    (radio.receive ? ch.m_nRxOpt : ch.m_nTxOpt) = static_cast<Signalling>(radio.option);
    if (radio.receive && radio.option == 3) {
        ch.m_nToneGroup = 2;
        Control<QPushButton>(ChannelDlgId::RxTwoToneButton)
            ->setText(QString::fromStdString(ToneGroupText(2)));
    }
    ShowToneButtons();
    ShowChannelRow();
}

void CChannelDlg::OnToneButton(const ChannelToneButton& button) {
    CChannel& ch = Channel();
    auto* caption = Control<QPushButton>(button.id);
    switch (button.kind) {
    case ChannelToneButton::Ctcss: {
        CCtcssDlg picker(*this, button.receive ? ch.m_dRxCtcss : ch.m_dTxCtcss);
        if (picker.DoModal() != Accepted)
            return;
        caption->setText(QString::fromStdString(picker.Result()));
        (button.receive ? ch.m_dRxCtcss : ch.m_dTxCtcss) = TextToDouble(picker.Result());
        break;
    }
    case ChannelToneButton::Dcs: {
        CDcsDlg picker(*this, button.receive ? ch.m_nRxDcs : ch.m_nTxDcs);
        if (picker.DoModal() != Accepted)
            return;
        caption->setText(QString::fromStdString(picker.Result()));
        (button.receive ? ch.m_nRxDcs : ch.m_nTxDcs) = TextToInt(picker.Result());
        break;
    }
    case ChannelToneButton::TwoTone: {
        CTwoToneDlg picker(*this);
        if (picker.DoModal() != Accepted)
            return;
        caption->setText(QString::fromStdString(picker.Result()));
        break;
    }
    }
    ShowChannelRow();
}

void CChannelDlg::OnOK() {
    m_pLeave->CheckFocusedBox();
    if (TextToDouble(m_pRxBox->text().toStdString()) != 0.0 &&
        TextToDouble(m_pTxBox->text().toStdString()) != 0.0)
        ShowChannelRow();
    else
        ClearChannelRow();
    EndDialog(Accepted);
}

void CChannelDlg::OnCancel() {
    m_pLeave->CheckFocusedBox();
    if (CMyPage1* page = ChannelPage(m_host)) {
        page->FillGrid(page->GridWithoutPower());
        page->FillGrid(page->GridWithPower());
    }
    EndDialog(Rejected);
}
