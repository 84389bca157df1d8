// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/CMyPage3.h"

#include "Templates.h"
#include "editors/CMyPage2.h"
#include "editors/CMySheet.h"
#include "editors/CWarningDlg.h"
#include "editors/EditingState.h"
#include "editors/EditorHost.h"
#include "model/CWQ500Doc.h"
#include "model/Messages.h"
#include "model/NumberText.h"
#include "model/OptionRules.h"
#include "ui/LeaveBoxFilter.h"
#include "ui/PageControls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <iterator>
#include <vector>

namespace {
// The delay boxes and their fields, whose rules (model/OptionRules.h) bring
// the typed number down to 2 ms and store 0 for a refused one.
struct DelayCheck {
    int id;
    int32_t CWQ500Doc::*field;
};
const DelayCheck kDelayChecks[] = {
    {ModemPageId::TxOffDelay, &CWQ500Doc::m_nTxOffDelay},
    {ModemPageId::TxOnDelay, &CWQ500Doc::m_nTxOnDelay},
    {ModemPageId::RxOnDelay, &CWQ500Doc::m_nRxOnDelay},
};

// The lists and the position each stores.
struct ListField {
    int id;
    int32_t CWQ500Doc::*field;
};
const ListField kLists[] = {
    {ModemPageId::BaseBlockSize, &CWQ500Doc::m_nBaseBlock},
    {ModemPageId::Preamble, &CWQ500Doc::m_nPreamble},
    {ModemPageId::WaitBusy, &CWQ500Doc::m_nWaitBusy},
    {ModemPageId::FlowControl, &CWQ500Doc::m_nFlowControl},
    {ModemPageId::TxDelay1, &CWQ500Doc::m_nTxDelay1},
    {ModemPageId::TxDelay2, &CWQ500Doc::m_nTxDelay2},
    {ModemPageId::StartBitErrors, &CWQ500Doc::m_nStartBitErrors},
    {ModemPageId::BaudS, &CWQ500Doc::m_nBaudS},
    {ModemPageId::BaudN, &CWQ500Doc::m_nBaudN},
};

// Baud rates each modem type offers, in ascending order (the lists are
// sorted); the rates chosen when the type is ticked are its rule's.
struct BaudChoice {
    std::vector<const char*> bandS;
    std::vector<const char*> bandN;
    const ModemTypeRule& rule;
};
const BaudChoice kGmskBauds = {{"4800", "9600"}, {"4800"}, GmskRule()};
const BaudChoice kFfskBauds = {{"1200", "2400", "4800"}, {"1200", "2400"}, FfskRule()};
const BaudChoice kAfskBauds = {{"1200"}, {"1200"}, AfskRule()};

const std::vector<const char*> kAutoFlowControls = {"NONE", "Xon/Xoff", "RTS/CTS"};

// The VHF models accept no tone-only TX delay below 400 ms (position 4).
constexpr int kTxDelay2Shortest = 4;
const char* ShortTxDelay2Message(Model model) {
    if (!IsVhfModel(model))
        return nullptr;
    return IsFamily(model, Family::WQ500) ? "WQ510 dosen't have under 400 value"
                                          : "WQ610 dosen't have under 400 value";
}

constexpr int kDumbMode = 1;
constexpr int kAutoMode = 2;

// The values DEFAULT puts back.
constexpr int kDefaultPreamble = 2;     // 32 bit
constexpr int kDefaultWaitBusy = 9;     // 1000 ms
constexpr int kDefaultSizeOpt = 2;      // 6 byte
constexpr int kDefaultFlowControl = 1;  // Xon/Xoff
constexpr int kDefaultTxDelay1 = 3;     // 20 ms
constexpr int kDefaultTxDelay2Vhf = 4;  // 400 ms
constexpr int kDefaultTxDelay2Uhf = 1;  // 250 ms
constexpr int kShownZeroTxOnDelay = 20; // a stored 0 shows as this
constexpr int kShownZeroRxOnDelay = 14;

const DelayCheck* FindDelayCheck(int id) {
    for (const DelayCheck& check : kDelayChecks)
        if (check.id == id)
            return &check;
    return nullptr;
}

void FillList(QComboBox* list, const std::vector<const char*>& entries, int selected) {
    list->clear();
    for (const char* entry : entries)
        list->addItem(QString::fromUtf8(entry));
    list->setCurrentIndex(selected);
}

bool AnyChannelScans(const CWQ500Doc& doc) {
    return std::any_of(std::begin(doc.m_Channel), std::end(doc.m_Channel),
                       [](const CChannel& ch) { return ch.m_bScan != 0; });
}
} // namespace

CMyPage3::CMyPage3(IEditorHost& host, const QFont& sheetFont, QWidget* parent)
    : CSheetPage(g_ModemPageTemplate, sheetFont, parent), m_host(host),
      m_cbBaudS(Control<QComboBox>(ModemPageId::BaudS)),
      m_cbBaudN(Control<QComboBox>(ModemPageId::BaudN)),
      m_cbFlow(Control<QComboBox>(ModemPageId::FlowControl)),
      m_cbBaseBlock(Control<QComboBox>(ModemPageId::BaseBlockSize)),
      m_cbTxDelay2(Control<QComboBox>(ModemPageId::TxDelay2)),
      m_pLeave(new CLeaveBoxFilter(this, LeaveRule::Page())) {
    const std::pair<int, void (CMyPage3::*)()> clickHandlers[] = {
        {ModemPageId::Gmsk, &CMyPage3::OnGmsk},
        {ModemPageId::Ffsk, &CMyPage3::OnFfsk},
        {ModemPageId::Afsk, &CMyPage3::OnAfsk},
        {ModemPageId::Modem, &CMyPage3::OnModem},
        {ModemPageId::BaseBlock, &CMyPage3::OnBaseBlock},
        {ModemPageId::DumbMode, &CMyPage3::OnDumbMode},
        {ModemPageId::AutoMode, &CMyPage3::OnAutoMode},
        {ModemPageId::TxForcing, &CMyPage3::OnTxForcing},
        {ModemPageId::InitData, &CMyPage3::OnInitData},
        {ModemPageId::Default, &CMyPage3::OnDefault},
    };
    for (const auto& [id, handler] : clickHandlers)
        connect(Control<QAbstractButton>(id), &QAbstractButton::clicked, this,
                [this, handler = handler] { (this->*handler)(); });
    connect(Control<QRadioButton>(ModemPageId::V23), &QRadioButton::clicked, this,
            [this] { OnAfskStandard(0); });
    connect(Control<QRadioButton>(ModemPageId::Bell202), &QRadioButton::clicked, this,
            [this] { OnAfskStandard(1); });
    for (const ListField& list : kLists)
        connect(Control<QComboBox>(list.id), &QComboBox::activated, this,
                [this, id = list.id] { OnListSelChange(id); });
    for (const DelayCheck& check : kDelayChecks)
        m_pLeave->Watch(Control<QLineEdit>(check.id),
                        [this, id = check.id] { OnDelayKillFocus(id); });
}

CMyPage3::~CMyPage3() {
    m_pLeave->StopWatching();
}

CWQ500Doc& CMyPage3::Doc() {
    return m_host.GetDocument();
}

CMyPage2* CMyPage3::CreatedPage2() {
    CMySheet* sheet = m_host.Sheet();
    return sheet ? sheet->CreatedPage2() : nullptr;
}

void CMyPage3::OnInitDialog() {
    SettleUnsetDelays();
    Refresh();
}

void CMyPage3::SettleUnsetDelays() {
    CWQ500Doc& doc = Doc();
    if (doc.m_nTxOnDelay == 0)
        doc.m_nTxOnDelay = kShownZeroTxOnDelay;
    if (doc.m_nRxOnDelay == 0)
        doc.m_nRxOnDelay = kShownZeroRxOnDelay;
}

void CMyPage3::FillBaudLists(ModemType type) {
    const BaudChoice& bauds = type == ModemType::GMSK   ? kGmskBauds
                              : type == ModemType::FFSK ? kFfskBauds
                                                        : kAfskBauds;
    FillList(m_cbBaudS, bauds.bandS, bauds.rule.chosenBaudS);
    FillList(m_cbBaudN, bauds.bandN, bauds.rule.chosenBaudN);
}

// Dumb Mode offers one flow control only: the click shows "NONE", a refresh
// "RTS/CTS", as the radio's own program did.
void CMyPage3::FillFlowControl(bool dumbMode) {
    if (dumbMode)
        FillList(m_cbFlow, {"RTS/CTS"}, 0);
    else
        FillList(m_cbFlow, kAutoFlowControls, -1);
}

void CMyPage3::ShowCaptions() {
    SetCaption(*this, ModemPageId::Modem,
               IsTicked(*this, ModemPageId::Modem) ? "Modem Enable" : "Modem Disable");
    SetCaption(*this, ModemPageId::TxForcing,
               IsTicked(*this, ModemPageId::TxForcing) ? "Enable Tx Forcing Mode"
                                                       : "Disable Tx Forcing Mode");
    SetCaption(*this, ModemPageId::InitData,
               IsTicked(*this, ModemPageId::InitData) ? "Enable Initializing Data For HT"
                                                      : "Disable Initializing Data For HT");
}

void CMyPage3::ApplyNoModem() {
    EnableControls(*this, {ModemPageId::Gmsk,          ModemPageId::Ffsk,
                           ModemPageId::Modem,         ModemPageId::DumbMode,
                           ModemPageId::AutoMode,      ModemPageId::TxOffDelay,
                           ModemPageId::TxOnDelay,     ModemPageId::RxOnDelay,
                           ModemPageId::BaseBlockSize, ModemPageId::Preamble,
                           ModemPageId::WaitBusy,      ModemPageId::FlowControl,
                           ModemPageId::TxDelay1,      ModemPageId::Default,
                           ModemPageId::BaudS,         ModemPageId::BaudN,
                           ModemPageId::TxDelay2,      ModemPageId::TxForcing,
                           ModemPageId::InitData,      ModemPageId::StartBitErrors,
                           ModemPageId::BaseBlock,     ModemPageId::Afsk,
                           ModemPageId::V23,           ModemPageId::Bell202},
                   false);
}

void CMyPage3::ApplyModem() {
    EnableControls(*this,
                   {ModemPageId::Modem, ModemPageId::DumbMode, ModemPageId::AutoMode,
                    ModemPageId::TxOffDelay, ModemPageId::TxOnDelay, ModemPageId::RxOnDelay,
                    ModemPageId::BaseBlockSize, ModemPageId::WaitBusy, ModemPageId::FlowControl,
                    ModemPageId::Default, ModemPageId::TxDelay2, ModemPageId::TxForcing,
                    ModemPageId::InitData, ModemPageId::StartBitErrors, ModemPageId::BaseBlock},
                   true);
    if (Doc().m_nFlowControl == 0)
        EnableControls(*this, {ModemPageId::BaseBlockSize}, false);
}

void CMyPage3::Refresh() {
    const CWQ500Doc& doc = Doc();
    const ModemType type = doc.m_bGMSK   ? ModemType::GMSK
                           : doc.m_bFFSK ? ModemType::FFSK
                           : doc.m_bAFSK ? ModemType::AFSK
                                         : ModemType::None;

    // Modem type: the first flag set wins; the other boxes wait, disabled.
    SetTicked(*this, ModemPageId::Gmsk, type == ModemType::GMSK);
    SetTicked(*this, ModemPageId::Ffsk, type == ModemType::FFSK);
    SetTicked(*this, ModemPageId::Afsk, type == ModemType::AFSK);
    EnableControls(*this, {ModemPageId::Gmsk}, type == ModemType::None || type == ModemType::GMSK);
    EnableControls(*this, {ModemPageId::Ffsk}, type == ModemType::None || type == ModemType::FFSK);
    EnableControls(*this, {ModemPageId::Afsk}, type == ModemType::None || type == ModemType::AFSK);
    EnableControls(*this, {ModemPageId::Preamble}, true);
    EnableControls(*this, {ModemPageId::V23, ModemPageId::Bell202}, type == ModemType::AFSK);
    ShowRadioPair(Control<QRadioButton>(ModemPageId::V23),
                  Control<QRadioButton>(ModemPageId::Bell202), doc.m_bBell202 ? 1 : 0);
    const bool modem = type != ModemType::None && doc.m_bModem;
    SetTicked(*this, ModemPageId::Modem, modem);
    if (type != ModemType::None)
        FillBaudLists(type);
    EnableControls(*this, {ModemPageId::BaudS, ModemPageId::BaudN}, modem);
    if (!modem) {
        m_cbBaudS->setCurrentIndex(-1);
        m_cbBaudN->setCurrentIndex(-1);
    } else if (type != ModemType::AFSK) {
        SelectListEntry(m_cbBaudS, doc.m_nBaudS);
        SelectListEntry(m_cbBaudN, doc.m_nBaudN);
    }
    SetCaption(*this, ModemPageId::Modem, modem ? "Modem Enable" : "Modem Disable");

    // Flow control and mode; the stored flow control stays as it is. Any
    // mode but Dumb is Auto, as the image has it.
    const bool dumb = doc.m_nMode == kDumbMode;
    EnableControls(*this, {ModemPageId::TxDelay1, ModemPageId::WaitBusy}, !dumb);
    FillFlowControl(dumb);
    if (!dumb)
        SelectListEntry(m_cbFlow, doc.m_nFlowControl);
    ShowRadioPair(Control<QRadioButton>(ModemPageId::DumbMode),
                  Control<QRadioButton>(ModemPageId::AutoMode), dumb ? 0 : 1);

    // Delays, settled by SettleUnsetDelays.
    for (const DelayCheck& check : kDelayChecks)
        SetBoxText(*this, check.id, QString::number(doc.*check.field));

    SelectListEntry(Control<QComboBox>(ModemPageId::Preamble), doc.m_nPreamble);
    SelectListEntry(Control<QComboBox>(ModemPageId::WaitBusy), doc.m_nWaitBusy);
    SelectListEntry(Control<QComboBox>(ModemPageId::TxDelay1), doc.m_nTxDelay1);
    SelectListEntry(m_cbTxDelay2, doc.m_nTxDelay2);

    if (m_host.Editing().m_nModemCondition == 2)
        ApplyModem();

    SetTicked(*this, ModemPageId::TxForcing, doc.m_bTxForcing != 0);
    SetTicked(*this, ModemPageId::InitData, doc.m_bInitDataForHT != 0);
    ShowCaptions();
    SelectListEntry(Control<QComboBox>(ModemPageId::StartBitErrors), doc.m_nStartBitErrors);

    SetTicked(*this, ModemPageId::BaseBlock, doc.m_bBaseBlockOn != 0);
    EnableControls(*this, {ModemPageId::BaseBlockSize}, doc.m_bBaseBlockOn != 0);
    SelectListEntry(m_cbBaseBlock, doc.m_nBaseBlock);

    if (dumb)
        EnableControls(*this, {ModemPageId::BaseBlockSize, ModemPageId::WaitBusy}, false);
    // The tone-only TX delay means nothing to a GMSK modem.
    EnableControls(*this, {ModemPageId::TxDelay2}, type != ModemType::GMSK);

    // NO MODEM: every input control ends disabled; a condition never chosen
    // applies neither layout.
    if (m_host.Editing().m_nModemCondition == 1)
        ApplyNoModem();
}

void CMyPage3::ShowModemDisabled() {
    SetTicked(*this, ModemPageId::Modem, false);
    ShowModemOff();
}

void CMyPage3::ShowModemOff() {
    SetCaption(*this, ModemPageId::Modem, "Modem Disable");
    EnableControls(*this, {ModemPageId::BaudS, ModemPageId::BaudN}, false);
    CEditingState& editing = m_host.Editing();
    editing.m_bGmskNoticeShown = 0;
    editing.m_bFfskNoticeShown = 0;
    if (CMyPage2* system = CreatedPage2())
        system->UnlockTxDelay();
}

void CMyPage3::SwitchModemOffForType() {
    SetTicked(*this, ModemPageId::Modem, false);
    Doc().m_bModem = 0;
    SetCaption(*this, ModemPageId::Modem, "Modem Disable");
    EnableControls(*this, {ModemPageId::BaudS, ModemPageId::BaudN}, false);
}

void CMyPage3::OnGmsk() {
    CWQ500Doc& doc = Doc();
    doc.m_bGMSK = IsTicked(*this, ModemPageId::Gmsk);
    if (doc.m_bGMSK) {
        EnableControls(*this, {ModemPageId::TxDelay2, ModemPageId::Ffsk, ModemPageId::Afsk}, false);
        EnableControls(*this, {ModemPageId::Preamble}, true);
        FillBaudLists(ModemType::GMSK);
        doc.m_nBaudS = GmskRule().chosenBaudS;
        doc.m_nBaudN = GmskRule().chosenBaudN;
    } else {
        EnableControls(*this, {ModemPageId::TxDelay2, ModemPageId::Ffsk, ModemPageId::Afsk}, true);
        SwitchModemOffForType();
    }
}

void CMyPage3::OnFfsk() {
    CWQ500Doc& doc = Doc();
    doc.m_bFFSK = IsTicked(*this, ModemPageId::Ffsk);
    if (doc.m_bFFSK) {
        EnableControls(*this, {ModemPageId::Gmsk, ModemPageId::Afsk}, false);
        FillBaudLists(ModemType::FFSK);
        doc.m_nBaudS = FfskRule().chosenBaudS;
        doc.m_nBaudN = FfskRule().chosenBaudN;
    } else {
        EnableControls(*this, {ModemPageId::Gmsk, ModemPageId::Afsk}, true);
        SwitchModemOffForType();
        if (CMyPage2* system = CreatedPage2())
            system->UnlockTxDelay();
    }
}

// The stored standard is not changed by ticking AFSK; the radios show V23
// until one is clicked.
void CMyPage3::OnAfsk() {
    Doc().m_bAFSK = IsTicked(*this, ModemPageId::Afsk);
    if (Doc().m_bAFSK) {
        EnableControls(*this, {ModemPageId::Gmsk, ModemPageId::Ffsk}, false);
        EnableControls(*this, {ModemPageId::V23, ModemPageId::Bell202}, true);
        ShowRadioPair(Control<QRadioButton>(ModemPageId::V23),
                      Control<QRadioButton>(ModemPageId::Bell202), 0);
        FillBaudLists(ModemType::AFSK);
    } else {
        EnableControls(*this, {ModemPageId::Gmsk, ModemPageId::Ffsk}, true);
        EnableControls(*this, {ModemPageId::V23, ModemPageId::Bell202}, false);
        SwitchModemOffForType();
    }
}

void CMyPage3::OnAfskStandard(int bell202) {
    Doc().m_bBell202 = bell202;
}

void CMyPage3::OnModem() {
    CWQ500Doc& doc = Doc();
    bool modem = IsTicked(*this, ModemPageId::Modem);
    doc.m_bModem = modem;
    if (!doc.m_bFFSK && !doc.m_bGMSK && !doc.m_bAFSK) {
        ShowMessage("You should select GMSK, FFSK or AFSK!");
        doc.m_bModem = 0;
        SetTicked(*this, ModemPageId::Modem, false);
        return;
    }
    if (modem && AnyChannelScans(doc)) {
        CEditingState& editing = m_host.Editing();
        editing.m_bModemRequest = 1;
        CWarningDlg warning(m_host);
        warning.DoModal();
        // A dialog that ended without an answer leaves the modem off, as NO does.
        if (editing.m_bModemRequest) {
            editing.m_bModemRequest = 0;
            doc.m_bModem = 0;
        }
        modem = doc.m_bModem != 0;
    }
    SetTicked(*this, ModemPageId::Modem, modem);
    if (modem) {
        ShowToneNotice();
        SetCaption(*this, ModemPageId::Modem, "Modem Enable");
        EnableControls(*this, {ModemPageId::BaudS, ModemPageId::BaudN}, true);
        if (doc.m_bFFSK && doc.m_bModem)
            if (CMyPage2* system = CreatedPage2())
                system->LockTxDelay();
    } else {
        ShowModemOff();
    }
}

// One notice for the first channel whose signalling the modem cannot carry.
void CMyPage3::ShowToneNotice() {
    const CWQ500Doc& doc = Doc();
    for (const CChannel& ch : doc.m_Channel) {
        if (doc.m_bGMSK && (ch.m_nRxOpt != Signalling::None || ch.m_nTxOpt != Signalling::None)) {
            ShowMessage("Tone isn't used in GMSK modem");
            return;
        }
        if (doc.m_bFFSK && ch.m_nRxOpt == Signalling::TwoTone) {
            ShowMessage("Two Tone isn't used in FFSK modem");
            return;
        }
    }
}

void CMyPage3::OnBaseBlock() {
    CWQ500Doc& doc = Doc();
    if (IsTicked(*this, ModemPageId::BaseBlock)) {
        doc.m_bBaseBlockOn = 1;
        EnableControls(*this, {ModemPageId::BaseBlockSize}, true);
        if (doc.m_nMode == kDumbMode) {
            ShowMessage("It is not used in Dumb Mode!");
            SetTicked(*this, ModemPageId::BaseBlock, false);
            doc.m_bBaseBlockOn = 0;
            EnableControls(*this, {ModemPageId::BaseBlockSize}, false);
        }
    } else {
        // The stored size stays; the list only shows NONE.
        m_cbBaseBlock->setCurrentIndex(0);
        doc.m_bBaseBlockOn = 0;
        EnableControls(*this, {ModemPageId::BaseBlockSize}, false);
    }
}

void CMyPage3::OnDumbMode() {
    CWQ500Doc& doc = Doc();
    doc.m_nMode = kDumbMode;
    FillList(m_cbFlow, {"NONE"}, 0);
    doc.m_nFlowControl = 0;
    EnableControls(
        *this, {ModemPageId::TxDelay1, ModemPageId::BaseBlockSize, ModemPageId::WaitBusy}, false);
}

void CMyPage3::OnAutoMode() {
    CWQ500Doc& doc = Doc();
    doc.m_nMode = kAutoMode;
    FillList(m_cbFlow, kAutoFlowControls, 1);
    doc.m_nFlowControl = 1;
    EnableControls(*this, {ModemPageId::BaseBlockSize}, doc.m_bBaseBlockOn != 0);
    EnableControls(*this, {ModemPageId::TxDelay1, ModemPageId::WaitBusy}, true);
}

void CMyPage3::OnTxForcing() {
    Doc().m_bTxForcing = IsTicked(*this, ModemPageId::TxForcing);
    ShowCaptions();
}

void CMyPage3::OnInitData() {
    Doc().m_bInitDataForHT = IsTicked(*this, ModemPageId::InitData);
    ShowCaptions();
}

// The stored base-block flag stays; the box only shows unticked.
void CMyPage3::OnDefault() {
    CWQ500Doc& doc = Doc();
    doc.m_nBaseBlock = 0;
    doc.m_nPreamble = kDefaultPreamble;
    doc.m_nWaitBusy = kDefaultWaitBusy;
    doc.m_nSizeOpt = kDefaultSizeOpt;
    doc.m_nFlowControl = kDefaultFlowControl;
    doc.m_nTxDelay1 = kDefaultTxDelay1;
    doc.m_nTxDelay2 = IsVhfModel(doc.m_nModel) ? kDefaultTxDelay2Vhf : kDefaultTxDelay2Uhf;
    doc.m_nStartBitErrors = 0;
    SetTicked(*this, ModemPageId::BaseBlock, false);
    EnableControls(*this, {ModemPageId::BaseBlockSize}, false);
    for (const ListField& list : kLists)
        if (list.id != ModemPageId::BaudS && list.id != ModemPageId::BaudN)
            SelectListEntry(Control<QComboBox>(list.id), doc.*list.field);
}

void CMyPage3::OnListSelChange(int id) {
    CWQ500Doc& doc = Doc();
    QComboBox* combo = Control<QComboBox>(id);
    const int position = combo->currentIndex();
    if (position < 0)
        return;
    if (combo == m_cbFlow) {
        if (doc.m_nMode == kDumbMode) {
            doc.m_nFlowControl = 2;
            return;
        }
        doc.m_nFlowControl = position;
        EnableControls(*this, {ModemPageId::BaseBlockSize}, position != 0);
        if (position == 0) {
            m_cbBaseBlock->setCurrentIndex(0);
            doc.m_nBaseBlock = 0;
        }
        return;
    }
    if (combo == m_cbTxDelay2 && position < kTxDelay2Shortest) {
        if (const char* message = ShortTxDelay2Message(doc.m_nModel)) {
            ShowMessage(message);
            m_cbTxDelay2->setCurrentIndex(kTxDelay2Shortest);
            doc.m_nTxDelay2 = kTxDelay2Shortest;
            return;
        }
    }
    for (const ListField& list : kLists)
        if (list.id == id)
            doc.*list.field = position;
}

void CMyPage3::OnDelayKillFocus(int id) {
    const DelayCheck* check = FindDelayCheck(id);
    if (!check)
        return;
    CWQ500Doc& doc = Doc();
    const NumberRule& rule = *FindNumberRule(check->field);
    const bool accepted =
        ApplyNumberRule(rule, TextToInt(BoxText(*this, id).toStdString()), doc).accepted;
    if (!accepted)
        ShowMessage(rule.message);
    SetBoxText(*this, id, QString::number(doc.*check->field));
    if (!accepted)
        Control<QLineEdit>(id)->setFocus();
}
