// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/ChannelDialog.h"

#include "Templates.h"
#include "editors/ChannelPage.h"
#include "editors/CtcssDialog.h"
#include "editors/DcsDialog.h"
#include "editors/EditingState.h"
#include "editors/EditorHost.h"
#include "editors/NoticeDialog.h"
#include "editors/OptionSheet.h"
#include "editors/TwoToneDialog.h"
#include "editors/WarningDialog.h"
#include "model/ChannelRules.h"
#include "model/Document.h"
#include "model/FieldMember.h"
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
// Option radios are handled by position, so each group's ids must be consecutive and in the order
// of the Signalling values: 0 is no option, 1 CTCSS, 2 DCS and, for receive alone, 3 two-tone. Id
// 1011 is thus receive DCS.
constexpr int kRxOptionFirst = ChannelDlgId::RxNoOption; // radios 1009..1012
constexpr int kTxOptionFirst = ChannelDlgId::TxNoOption; // radios 1013..1015
constexpr int kRxOptionCount = 4;
constexpr int kTxOptionCount = 3;
constexpr int kFlagBoxes[] = {ChannelDlgId::ScanOff, ChannelDlgId::WidthN, ChannelDlgId::PowerLow};
constexpr int kToneButtons[] = {ChannelDlgId::RxCtcssButton, ChannelDlgId::RxDcsButton,
                                ChannelDlgId::RxTwoToneButton, ChannelDlgId::TxCtcssButton,
                                ChannelDlgId::TxDcsButton};

// Indexed by the stored number of a ToneGroup, so the order of the texts is tied to the numbers
// the document holds.
const char* const kToneGroupTexts[] = {"Tone A", "Tone B", "Both"};

// The test comes before the lookup because the number serves as an array index; a value that fails
// it gives an empty string.
std::string ToneGroupText(ToneGroup group) {
    return IsToneGroup(group) ? kToneGroupTexts[StoredNumber(group)] : std::string();
}

// The radio of a group that is checked, as its position, or -1.
int CheckedPosition(const TemplateDialog& dlg, int firstId, int count) {
    for (int i = 0; i < count; ++i)
        if (dlg.Control<QRadioButton>(firstId + i)->isChecked())
            return i;
    return -1;
}

// Checks the radio at position (none for a position outside the group).
void CheckPosition(const TemplateDialog& dlg, int firstId, int count, int position) {
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while the
    // radios are set. Otherwise position -1 would leave the old radio checked.
    QButtonGroup* group = dlg.Control<QRadioButton>(firstId)->group();
    group->setExclusive(false);
    for (int i = 0; i < count; ++i)
        dlg.Control<QRadioButton>(firstId + i)->setChecked(i == position);
    group->setExclusive(true);
}

// Gives null while there is no sheet. Callers then skip the grid update, but the document is still
// written.
ChannelPage* ShownChannelPage(IEditorHost& host) {
    return host.Sheet() ? &host.Sheet()->ChannelTab() : nullptr;
}
} // namespace

// Each option radio: which option it stores, and the modem notices it shows
// first. Every tone choice, for receive or transmit, gets the GMSK notice:
// a GMSK modem uses neither CTCSS nor DCS in either direction.
struct ChannelOptionRadio {
    int id;
    bool receive;
    Signalling option;
    bool gmskNotice;
    bool ffskNotice;
};
// The click handlers keep references to these entries, so the table must outlive every dialog,
// which its static storage ensures.
const ChannelOptionRadio kOptionRadios[] = {
    {ChannelDlgId::RxNoOption, true, Signalling::None, false, false},
    {ChannelDlgId::RxCtcss, true, Signalling::Ctcss, true, false},
    {ChannelDlgId::RxDcs, true, Signalling::Dcs, true, false},
    {ChannelDlgId::RxTwoTone, true, Signalling::TwoTone, true, true},
    {ChannelDlgId::TxNoOption, false, Signalling::None, false, false},
    {ChannelDlgId::TxCtcss, false, Signalling::Ctcss, true, false},
    {ChannelDlgId::TxDcs, false, Signalling::Dcs, true, false},
};

// Tells which side a tone button works for and which picker it opens, so that one handler can
// serve all the buttons.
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

// Wires each control to a handler that acts at once on the channel shown. The signals textEdited
// and clicked are not sent by setText or setChecked, so ShowFields can rewrite the controls
// without starting a handler again. The two frequency boxes are checked when they lose the focus
// instead.
ChannelDialog::ChannelDialog(IEditorHost& host)
    : TemplateDialog(g_channelEditorTemplate, host.DialogParent()), m_host(host),
      m_leave(new LeaveBoxFilter(this)), m_channelBox(Control<QLineEdit>(ChannelDlgId::Channel)),
      m_rxBox(Control<QLineEdit>(ChannelDlgId::RxFreq)),
      m_txBox(Control<QLineEdit>(ChannelDlgId::TxFreq)) {
    m_leave->Watch(m_rxBox, [this] { OnRxEntry(); });
    m_leave->Watch(m_txBox, [this] { OnTxEntry(); });
    connect(m_channelBox, &QLineEdit::textEdited, this, [this] { OnChannelChange(); });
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

ChannelDialog::~ChannelDialog() {
    // The callbacks use this object's members. A box losing the focus during teardown would
    // otherwise run its entry check on a half-destroyed dialog.
    m_leave->StopWatching();
}

Document& ChannelDialog::Doc() {
    return m_host.GetDocument();
}

ChannelSettings& ChannelDialog::Channel() {
    // Channels count from 1 and the array from 0, so channel 16 is entry 15. OnInitDialog and
    // OnChannelChange bring the number into range before LoadChannel uses it.
    return Doc().m_channel[m_channelNumber - 1];
}

bool ChannelDialog::eventFilter(QObject* watched, QEvent* event) {
    // Tab on Cancel moves to the next channel; the Tab then moves the focus as usual.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab &&
        watched == Control<QPushButton>(DlgId::Cancel)) {
        // The flag tells OnChannelChange to step on by one; an edit in the channel box calls it
        // without the flag. Shift+Tab arrives as Key_Backtab and does not get here.
        m_advance = true;
        OnChannelChange();
    }
    return TemplateDialog::eventFilter(watched, event);
}

// Handlers call this before they change members, because ShowFields writes all of them back: a
// stale member would overwrite what the user has just typed or clicked.
void ChannelDialog::ReadControls() {
    m_channelText = m_channelBox->text().toStdString();
    m_rx = m_rxBox->text().toStdString();
    m_tx = m_txBox->text().toStdString();
    m_scanBox = Control<QCheckBox>(ChannelDlgId::ScanOff)->isChecked() ? 1 : 0;
    m_widthBox = Control<QCheckBox>(ChannelDlgId::WidthN)->isChecked() ? 1 : 0;
    m_powerBox = Control<QCheckBox>(ChannelDlgId::PowerLow)->isChecked() ? 1 : 0;
    m_rxOption = CheckedPosition(*this, kRxOptionFirst, kRxOptionCount);
    m_txOption = CheckedPosition(*this, kTxOptionFirst, kTxOptionCount);
}

void ChannelDialog::ShowFields() {
    // Rewriting an unchanged box would move its cursor while the user types.
    for (auto [box, text] : {std::pair{m_channelBox, &m_channelText}, std::pair{m_rxBox, &m_rx},
                             std::pair{m_txBox, &m_tx}})
        if (box->text().toStdString() != *text)
            box->setText(QString::fromStdString(*text));
    auto* scan = Control<QCheckBox>(ChannelDlgId::ScanOff);
    auto* width = Control<QCheckBox>(ChannelDlgId::WidthN);
    auto* power = Control<QCheckBox>(ChannelDlgId::PowerLow);
    scan->setChecked(m_scanBox != 0);
    const QByteArray context = ContextOf(*this);
    scan->setText(Translated(context, m_scanBox ? "Scan CH ON" : "Scan CH OFF"));
    width->setChecked(m_widthBox != 0);
    width->setText(Translated(context, m_widthBox ? "Width 'S'" : "Width 'N'"));
    power->setChecked(m_powerBox != 0);
    power->setText(Translated(context, m_powerBox ? "Power High" : "Power Low"));
    CheckPosition(*this, kRxOptionFirst, kRxOptionCount, m_rxOption);
    CheckPosition(*this, kTxOptionFirst, kTxOptionCount, m_txOption);
}

void ChannelDialog::OnInitDialog() {
    const int current = m_host.Editing().m_currentChannel;
    // The page always names a channel; a number outside 1..16 opens channel 1.
    m_channelNumber = current >= 1 && current <= Document::kChannels ? current : 1;
    // Written back so that the editing state agrees with the dialog when the old number was out of
    // range, as when 0 becomes 1.
    m_host.Editing().m_currentChannel = m_channelNumber;
    LoadChannel();
}

// Fills the members from the document, then shows them; the tone captions have no member and go
// straight to their buttons. EnableControls comes last, as it needs the option members to choose
// the tone buttons. A receive frequency of 0 marks an empty channel, whose options are disabled.
void ChannelDialog::LoadChannel() {
    const ChannelSettings& ch = Channel();
    m_channelText = std::to_string(m_channelNumber);
    m_scanBox = ch.m_scan ? 1 : 0;
    m_widthBox = ch.m_wide ? 1 : 0;
    m_powerBox = ch.m_powerHigh ? 1 : 0;
    m_rx = FrequencyText(ch.m_rxFreq);
    m_tx = FrequencyText(ch.m_txFreq);
    m_rxOption = static_cast<int>(ch.m_rxOpt);
    m_txOption = static_cast<int>(ch.m_txOpt);
    Control<QPushButton>(ChannelDlgId::RxCtcssButton)
        ->setText(QString::fromStdString(RealText("%5.1f", ch.m_rxCtcss)));
    // Padded to three digits, so code 23 reads 023.
    Control<QPushButton>(ChannelDlgId::RxDcsButton)
        ->setText(QString::fromStdString(PrintfText("%03d", ch.m_rxDcs)));
    Control<QPushButton>(ChannelDlgId::TxCtcssButton)
        ->setText(QString::fromStdString(RealText("%5.1f", ch.m_txCtcss)));
    Control<QPushButton>(ChannelDlgId::TxDcsButton)
        ->setText(QString::fromStdString(PrintfText("%03d", ch.m_txDcs)));
    if (IsToneGroup(ch.m_toneGroup))
        Control<QPushButton>(ChannelDlgId::RxTwoToneButton)
            ->setText(QString::fromStdString(ToneGroupText(ch.m_toneGroup)));
    ShowFields();
    EnableControls(ch.m_rxFreq != 0.0);
}

void ChannelDialog::OnChannelChange() {
    // The flag is cleared at once, so one Tab makes one step. From channel 16 the number becomes
    // 17, fails the range test below, brings up the message and goes back to 1.
    if (m_advance) {
        ++m_channelNumber;
        m_advance = false;
    }
    if (m_channelNumber == 0)
        return;
    if (m_channelNumber > Document::kChannels) {
        ShowMessage("Out of range channel");
        m_channelNumber = 1;
        m_channelBox->setFocus();
    }
    m_host.Editing().m_currentChannel = m_channelNumber;
    LoadChannel();
    // The mark belongs to the receive entry last checked. If it were kept, OnTxEntry would ask its
    // out-of-band question about the new channel.
    m_host.Editing().m_outOfBand = false;
}

void ChannelDialog::EnableControls(bool enable) {
    for (int id : kFlagBoxes)
        Control<QCheckBox>(id)->setEnabled(enable);
    // Must follow the loop, which enables all the flag boxes: a model without a power setting
    // keeps this one disabled even on a filled channel.
    if (!HasPowerSetting(Doc().m_model))
        Control<QCheckBox>(ChannelDlgId::PowerLow)->setEnabled(false);
    // One loop covers both groups because the transmit ids directly follow the receive ids, 1009
    // to 1015.
    for (int id = kRxOptionFirst; id < kTxOptionFirst + kTxOptionCount; ++id)
        Control<QRadioButton>(id)->setEnabled(enable);
    if (enable) {
        ShowToneButtons();
    } else {
        for (int id : kToneButtons)
            Control<QPushButton>(id)->setEnabled(false);
    }
}

// Enables at most one tone button per side, the one for the chosen option. With receive at 2 and
// transmit at 0, only the receive DCS button can be pressed; -1, no radio checked, disables that
// side as 0 does.
void ChannelDialog::ShowToneButtons() {
    Control<QPushButton>(ChannelDlgId::RxCtcssButton)->setEnabled(m_rxOption == 1);
    Control<QPushButton>(ChannelDlgId::RxDcsButton)->setEnabled(m_rxOption == 2);
    Control<QPushButton>(ChannelDlgId::RxTwoToneButton)->setEnabled(m_rxOption == 3);
    Control<QPushButton>(ChannelDlgId::TxCtcssButton)->setEnabled(m_txOption == 1);
    Control<QPushButton>(ChannelDlgId::TxDcsButton)->setEnabled(m_txOption == 2);
}

void ChannelDialog::ShowChannelRow() {
    if (ChannelPage* page = ShownChannelPage(m_host))
        page->ShowChannelRow(m_channelNumber);
}

void ChannelDialog::ClearChannelRow() {
    if (ChannelPage* page = ShownChannelPage(m_host))
        page->ClearChannelRow(m_channelNumber);
}

void ChannelDialog::SetScanCell(const char* text) {
    if (ChannelPage* page = ShownChannelPage(m_host))
        page->SetCellText(m_channelNumber, ChannelPage::ColScan, text);
}

// Resets document and members together, so that ShowFields shows what is stored. The power setting
// and the tone values stay as they are.
void ChannelDialog::ClearOptions() {
    ChannelSettings& ch = Channel();
    ch.m_scan = ch.m_wide = 0;
    ch.m_rxOpt = ch.m_txOpt = Signalling::None;
    m_scanBox = m_widthBox = 0;
    m_rxOption = m_txOption = 0;
    ShowFields();
}

// The fitted receive frequency decides what becomes of the transmit one. With both present the
// pair is kept, with receive alone transmit takes the same value, and with receive 0 the channel
// is emptied. A fitted 145.5 beside an empty transmit box thus gives 145.5 for both.
void ChannelDialog::OnRxEntry() {
    ReadControls();
    Document& doc = Doc();
    EditingState& editing = m_host.Editing();
    ChannelSettings& ch = Channel();
    const double entered = BoxFrequency(m_rx, ch.m_rxFreq);
    // A negative value means a rejected entry: the box returns to the stored frequency, and
    // nothing has been written to the channel yet.
    if (entered < 0.0) {
        ShowMessage(NegativeFrequencyMessage(doc.m_model));
        m_rx = FrequencyText(ch.m_rxFreq);
        ShowFields();
        return;
    }
    const double tx = TextToDouble(m_tx);
    editing.m_currentChannel = m_channelNumber;
    const FittedRx fitted = FitRxFrequency(entered);
    const double rx = fitted.mhz;
    // Only noted here; OnTxEntry asks the user about it once the transmit frequency is entered
    // too.
    editing.m_outOfBand = IsOutOfBand(doc.m_model, rx);
    m_step = fitted.step;
    // Stored with the channel because OnTxEntry fits the transmit frequency to this same step.
    ch.m_step = m_step;
    m_rx = FrequencyText(rx);
    ShowFields();
    ch.m_rxFreq = rx;
    editing.m_pendingRxFreq = rx;
    if (rx != 0.0 && tx != 0.0) {
        ShowChannelRow();
        EnableControls(true);
    } else if (rx != 0.0) {
        ch.m_txFreq = rx;
        m_tx = FrequencyText(rx);
        ShowFields();
        ShowChannelRow();
        // The copied value is only a proposal: with the focus in its box, the user can change it,
        // and leaving the box runs OnTxEntry.
        LeaveBoxFilter::MoveFocus(m_txBox);
        EnableControls(true);
    } else {
        ch.m_txFreq = 0.0;
        m_tx.clear();
        ClearChannelRow();
        EnableControls(false);
        ClearOptions();
    }
}

void ChannelDialog::OnTxEntry() {
    ReadControls();
    Document& doc = Doc();
    EditingState& editing = m_host.Editing();
    ChannelSettings& ch = Channel();
    const double entered = BoxFrequency(m_tx, ch.m_txFreq);
    if (entered < 0.0) {
        ShowMessage(NegativeFrequencyMessage(doc.m_model));
        m_tx = FrequencyText(ch.m_txFreq);
        ShowFields();
        return;
    }
    double tx = FitTxFrequency(entered, ch.m_step);
    // Must be set before the notice opens, since agreeing there keeps the pending pair. The
    // receive half was left by OnRxEntry.
    editing.m_pendingTxFreq = tx;
    if (editing.m_outOfBand) {
        NoticeDialog notice(m_host); // YES keeps the pending pair, NO empties the channel
        notice.DoModal();
        // The answer is read from the channel itself: a zero in either frequency counts as a
        // refusal. Setting tx to 0 then sends the code below down the path for an empty channel,
        // past the message about a missing receive frequency.
        if (ch.m_rxFreq == 0.0 || ch.m_txFreq == 0.0) {
            m_rx.clear();
            m_tx.clear();
            ShowFields();
            ClearChannelRow();
            LeaveBoxFilter::MoveFocus(m_rxBox);
            tx = 0.0;
            editing.m_outOfBand = false;
        }
    }
    if (tx == 0.0) {
        m_tx.clear();
    } else if (ch.m_rxFreq == 0.0) {
        // This branch returns before the store below, so the transmit frequency is not written to
        // a channel that has no receive frequency.
        ShowMessage("Input Rx Frequency first!");
        m_tx.clear();
        LeaveBoxFilter::MoveFocus(m_rxBox);
        ShowFields();
        return;
    } else {
        m_tx = FrequencyText(tx);
    }
    ShowFields();
    ch.m_txFreq = tx;
    if (tx != 0.0) {
        ShowChannelRow();
        return;
    }
    if (TextToDouble(m_rx) != 0.0) {
        // A channel without a transmit frequency is deleted.
        ch.m_rxFreq = 0.0;
        m_rx.clear();
        ShowFields();
    }
    // Reached only with tx at 0. The channel ends in the same state as after emptying the receive
    // box in OnRxEntry.
    ClearChannelRow();
    EnableControls(false);
    ClearOptions();
}

// Unticking, or ticking with the modem off, takes effect at once. Ticking with the modem on must
// ask first, as scanning and the modem exclude each other.
void ChannelDialog::OnScanBox() {
    ReadControls();
    Document& doc = Doc();
    EditingState& editing = m_host.Editing();
    ChannelSettings& ch = Channel();
    ch.m_scan = m_scanBox;
    if (!m_scanBox) {
        SetScanCell("OFF");
    } else if (!doc.m_modem) {
        SetScanCell("S");
    } else {
        // Set before the dialog opens, to tell it that the question comes from the scan box.
        editing.m_scanRequest = true;
        WarningDialog warning(m_host); // YES switches the modem off
        warning.DoModal();
        // The answer comes back through the editing state, not through DoModal's result. It is
        // copied here and cleared below, so that a refusal does not carry over to the next
        // question.
        const bool refused = editing.m_requestRefused;
        ch.m_scan = refused ? 0 : 1;
        m_scanBox = ch.m_scan.Stored();
        SetScanCell(refused ? "OFF" : "S");
        editing.m_requestRefused = false;
    }
    ShowFields();
}

void ChannelDialog::OnWidthBox() {
    ReadControls();
    Channel().m_wide = m_widthBox;
    if (ChannelPage* page = ShownChannelPage(m_host))
        page->SetCellText(m_channelNumber, ChannelPage::ColWidth, m_widthBox ? "S" : "N");
    ShowFields();
}

void ChannelDialog::OnPowerBox() {
    ReadControls();
    Channel().m_powerHigh = m_powerBox;
    if (ChannelPage* page = ShownChannelPage(m_host))
        page->SetCellText(m_channelNumber, ChannelPage::ColPower, m_powerBox ? "High" : "Low");
    ShowFields();
}

// Needs a GMSK modem that is both chosen and switched on. The flag is kept in the editing state,
// not in the dialog, so opening the dialog again does not repeat the notice.
void ChannelDialog::GmskNotice() {
    Document& doc = Doc();
    EditingState& editing = m_host.Editing();
    if (editing.m_gmskNoticeShown || !doc.m_gmsk || !doc.m_modem)
        return;
    ShowMessage("Tone isn't used in GMSK modem");
    editing.m_gmskNoticeShown = true;
    ShowFields();
}

// Follows the rules of GmskNotice with a flag of its own, so one notice does not silence the
// other.
void ChannelDialog::FfskNotice() {
    Document& doc = Doc();
    EditingState& editing = m_host.Editing();
    if (editing.m_ffskNoticeShown || !doc.m_ffsk || !doc.m_modem)
        return;
    ShowMessage("Two Tone isn't used in FFSK modem");
    editing.m_ffskNoticeShown = true;
    ShowFields();
}

// The notices inform but do not stop the choice: the option is stored either way. It comes from
// the radio's table entry, while ShowToneButtons relies on the positions that ReadControls has
// just taken.
void ChannelDialog::OnOption(const ChannelOptionRadio& radio) {
    ReadControls();
    if (radio.gmskNotice)
        GmskNotice();
    if (radio.ffskNotice)
        FfskNotice();
    ChannelSettings& ch = Channel();
    (radio.receive ? ch.m_rxOpt : ch.m_txOpt) = radio.option;
    if (radio.receive && radio.option == Signalling::TwoTone) {
        // A click on receive two-tone sets the group to Both again, even if another group was
        // chosen before.
        ch.m_toneGroup = ToneGroup::Both;
        Control<QPushButton>(ChannelDlgId::RxTwoToneButton)
            ->setText(QString::fromStdString(ToneGroupText(ToneGroup::Both)));
    }
    ShowToneButtons();
    ShowChannelRow();
}

void ChannelDialog::OnToneButton(const ChannelToneButton& button) {
    ChannelSettings& ch = Channel();
    auto* caption = Control<QPushButton>(button.id);
    switch (button.kind) {
    case ChannelToneButton::Ctcss: {
        CtcssDialog picker(*this, button.receive ? ch.m_rxCtcss : ch.m_txCtcss);
        // Cancelling leaves caption and channel untouched. On OK the picker's text becomes the
        // caption and is also parsed into the field of the button's side.
        if (picker.DoModal() != Accepted)
            return;
        caption->setText(QString::fromStdString(picker.Result()));
        (button.receive ? ch.m_rxCtcss : ch.m_txCtcss) = TextToDouble(picker.Result());
        break;
    }
    case ChannelToneButton::Dcs: {
        DcsDialog picker(*this, button.receive ? ch.m_rxDcs : ch.m_txDcs);
        if (picker.DoModal() != Accepted)
            return;
        caption->setText(QString::fromStdString(picker.Result()));
        (button.receive ? ch.m_rxDcs : ch.m_txDcs) = TextToInt(picker.Result());
        break;
    }
    case ChannelToneButton::TwoTone: {
        TwoToneDialog picker(*this);
        if (picker.DoModal() != Accepted)
            return;
        caption->setText(QString::fromStdString(picker.Result()));
        break;
    }
    }
    ShowChannelRow();
}

void ChannelDialog::OnOK() {
    // Enter can trigger OK while a frequency box still has the focus and its entry is unchecked,
    // so the check must run before the texts are read below. The dialog closes whatever the check
    // makes of the entry.
    m_leave->CheckFocusedBox();
    if (TextToDouble(m_rxBox->text().toStdString()) != 0.0 &&
        TextToDouble(m_txBox->text().toStdString()) != 0.0)
        ShowChannelRow();
    else
        ClearChannelRow();
    EndDialog(Accepted);
}

// The handlers write to the document as they go, so Cancel does not take changes back. It checks
// the focused box like OK, then refills both grids.
void ChannelDialog::OnCancel() {
    m_leave->CheckFocusedBox();
    if (ChannelPage* page = ShownChannelPage(m_host)) {
        page->FillGrid(page->GridWithoutPower());
        page->FillGrid(page->GridWithPower());
    }
    EndDialog(Rejected);
}
