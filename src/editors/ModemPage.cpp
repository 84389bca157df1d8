// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/ModemPage.h"

#include "Templates.h"
#include "editors/EditingState.h"
#include "editors/EditorHost.h"
#include "editors/OptionSheet.h"
#include "editors/SystemGpsPage.h"
#include "editors/WarningDialog.h"
#include "model/Document.h"
#include "model/FieldMember.h"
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
    int32_t Document::*field;
};
// The constructor watches each box listed here, Refresh fills each from its field, and
// OnDelayKillFocus looks up the one that was left.
const DelayCheck kDelayChecks[] = {
    {ModemPageId::TxOffDelay, &Document::m_txOffDelay},
    {ModemPageId::TxOnDelay, &Document::m_txOnDelay},
    {ModemPageId::RxOnDelay, &Document::m_rxOnDelay},
};

// The lists and the position each stores.
struct ListField {
    int id;
    IntegerMember<Document> field;
};
// A row connects its list to OnListSelChange and names the field that takes the position. Flow
// control has a branch of its own there, but still needs its row for the connection and for
// OnDefault.
const ListField kLists[] = {
    {ModemPageId::BaseBlockSize, &Document::m_baseBlock},
    {ModemPageId::Preamble, &Document::m_preamble},
    {ModemPageId::WaitBusy, &Document::m_waitBusy},
    {ModemPageId::FlowControl, &Document::m_flowControl},
    {ModemPageId::TxDelay1, &Document::m_txDelay1},
    {ModemPageId::TxDelay2, &Document::m_txDelay2},
    {ModemPageId::StartBitErrors, &Document::m_startBitErrors},
    {ModemPageId::BaudS, &Document::m_baudS},
    {ModemPageId::BaudN, &Document::m_baudN},
};

// Baud rates each modem type offers, in ascending order (the lists are
// sorted); the rates chosen when the type is ticked are its rule's.
struct BaudChoice {
    std::vector<const char*> bandS;
    std::vector<const char*> bandN;
    // chosenBaudS and chosenBaudN are positions in the two vectors above, so a change in the order
    // of the rates has to be matched in the rule.
    const ModemTypeRule& rule;
};
// The document stores the position and not the rate: position 1 of the S list is 9600 for GMSK but
// 2400 for FFSK. A stored position therefore means something only together with the modem type.
const BaudChoice kGmskBauds = {{"4800", "9600"}, {"4800"}, GmskRule()};
const BaudChoice kFfskBauds = {{"1200", "2400", "4800"}, {"1200", "2400"}, FfskRule()};
const BaudChoice kAfskBauds = {{"1200"}, {"1200"}, AfskRule()};

// The order must follow the stored FlowControl numbers, since OnListSelChange turns the position
// straight into the enum and Refresh does the reverse.
const std::vector<const char*> kAutoFlowControls = {"NONE", "Xon/Xoff", "RTS/CTS"};

// The VHF models accept no tone-only TX delay below 400 ms (position 4).
constexpr int kTxDelay2Shortest = 4;
// Null means that the model has no such limit; OnListSelChange then stores the position like any
// other.
const char* ShortTxDelay2Message(Model model) {
    if (!IsVhfModel(model))
        return nullptr;
    return IsFamily(model, Family::WQ500) ? "WQ510 dosen't have under 400 value"
                                          : "WQ610 dosen't have under 400 value";
}

// The values DEFAULT puts back.
constexpr int kDefaultPreamble = 2; // 32 bit
constexpr int kDefaultWaitBusy = 9; // 1000 ms
constexpr int kDefaultSizeOpt = 2;  // 6 byte
constexpr FlowControl kDefaultFlowControl = FlowControl::XonXoff;
constexpr int kDefaultTxDelay1 = 3;     // 20 ms
// Must not be less than kTxDelay2Shortest, because OnDefault stores it without the test that
// OnListSelChange makes.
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

// Qt makes the first entry added to an empty box current, so the index is set last, and -1 has to
// be set explicitly to show no selection. Setting it from code does not emit activated, so filling
// a list does not run OnListSelChange.
void FillList(QComboBox* list, const std::vector<const char*>& entries, int selected) {
    list->clear();
    for (const char* entry : entries)
        list->addItem(QString::fromUtf8(entry));
    list->setCurrentIndex(selected);
}

bool AnyChannelScans(const Document& doc) {
    return std::any_of(std::begin(doc.m_channel), std::end(doc.m_channel),
                       [](const ChannelSettings& ch) { return ch.m_scan != 0; });
}
} // namespace

// The base class is given the template and comes first, so the controls can be looked up in the
// initialiser list. The document is not read here; the page is filled in OnInitDialog.
ModemPage::ModemPage(IEditorHost& host, const QFont& sheetFont, QWidget* parent)
    : SheetPage(g_modemPageTemplate, sheetFont, parent), m_host(host),
      m_baudSBox(Control<QComboBox>(ModemPageId::BaudS)),
      m_baudNBox(Control<QComboBox>(ModemPageId::BaudN)),
      m_flowBox(Control<QComboBox>(ModemPageId::FlowControl)),
      m_baseBlockBox(Control<QComboBox>(ModemPageId::BaseBlockSize)),
      m_txDelay2Box(Control<QComboBox>(ModemPageId::TxDelay2)),
      m_leave(new LeaveBoxFilter(this, LeaveRule::Page())) {
    // Qt emits clicked for a user's click but not for setChecked, which keeps a tick set by code
    // from running a handler and writing the document.
    const std::pair<int, void (ModemPage::*)()> clickHandlers[] = {
        {ModemPageId::Gmsk, &ModemPage::OnGmsk},
        {ModemPageId::Ffsk, &ModemPage::OnFfsk},
        {ModemPageId::Afsk, &ModemPage::OnAfsk},
        {ModemPageId::Modem, &ModemPage::OnModem},
        {ModemPageId::BaseBlock, &ModemPage::OnBaseBlock},
        {ModemPageId::DumbMode, &ModemPage::OnDumbMode},
        {ModemPageId::AutoMode, &ModemPage::OnAutoMode},
        {ModemPageId::TxForcing, &ModemPage::OnTxForcing},
        {ModemPageId::InitData, &ModemPage::OnInitData},
        {ModemPageId::Default, &ModemPage::OnDefault},
    };
    // The handler is captured by copy with an initialiser, because a structured binding cannot be
    // captured by its plain name before C++20.
    for (const auto& [id, handler] : clickHandlers)
        connect(Control<QAbstractButton>(id), &QAbstractButton::clicked, this,
                [this, handler = handler] { (this->*handler)(); });
    // The two radios share one handler; its argument is the value stored in m_bell202, 0 for V23
    // and 1 for BELL 202.
    connect(Control<QRadioButton>(ModemPageId::V23), &QRadioButton::clicked, this,
            [this] { OnAfskStandard(0); });
    connect(Control<QRadioButton>(ModemPageId::Bell202), &QRadioButton::clicked, this,
            [this] { OnAfskStandard(1); });
    // The activated signal comes only from a choice by the user. With currentIndexChanged, each
    // list that Refresh sets would write back into the document.
    for (const ListField& list : kLists)
        connect(Control<QComboBox>(list.id), &QComboBox::activated, this,
                [this, id = list.id] { OnListSelChange(id); });
    for (const DelayCheck& check : kDelayChecks)
        m_leave->Watch(Control<QLineEdit>(check.id),
                       [this, id = check.id] { OnDelayKillFocus(id); });
}

ModemPage::~ModemPage() {
    // The boxes and the filter are children, destroyed by the base class after this body has run.
    // A check started then would call into a ModemPage that no longer exists.
    m_leave->StopWatching();
}

Document& ModemPage::Doc() {
    return m_host.GetDocument();
}

// Null while there is no sheet or its system page has not been built and initialised. Callers ask
// again at each use, since the page can come into being later, and skip the lock or unlock when
// there is none.
SystemGpsPage* ModemPage::ShownSystemGpsTab() {
    OptionSheet* sheet = m_host.Sheet();
    return sheet ? sheet->ShownSystemGpsTab() : nullptr;
}

// Showing the page can change the document: a stored TX ON delay of 0 becomes 20 in the field
// itself, and the box then shows the field.
void ModemPage::OnInitDialog() {
    SettleUnsetDelays();
    Refresh();
}

// The TX OFF delay is left out on purpose of the rule: a 0 there is a real value and is shown as
// it stands.
void ModemPage::SettleUnsetDelays() {
    Document& doc = Doc();
    if (doc.m_txOnDelay == 0)
        doc.m_txOnDelay = kShownZeroTxOnDelay;
    if (doc.m_rxOnDelay == 0)
        doc.m_rxOnDelay = kShownZeroRxOnDelay;
}

// Selects the type's own rates but stores nothing. OnGmsk and OnFfsk store the same positions
// after the call, while Refresh selects the stored ones over them.
void ModemPage::FillBaudLists(ModemType type) {
    // Whatever is neither GMSK nor FFSK gets the AFSK lists, so callers must not pass None.
    const BaudChoice& bauds = type == ModemType::GMSK   ? kGmskBauds
                              : type == ModemType::FFSK ? kFfskBauds
                                                        : kAfskBauds;
    FillList(m_baudSBox, bauds.bandS, bauds.rule.chosenBaudS);
    FillList(m_baudNBox, bauds.bandN, bauds.rule.chosenBaudN);
}

// Dumb Mode offers one flow control only: the click shows "NONE", a refresh
// "RTS/CTS", as the radio's own program did.
void ModemPage::FillFlowControl(bool dumbMode) {
    // In Dumb Mode the single entry sits at position 0, which is not its stored number, so the
    // position must not be read back as one. Otherwise nothing is selected here, and Refresh picks
    // the stored entry right after the call.
    if (dumbMode)
        FillList(m_flowBox, {"RTS/CTS"}, 0);
    else
        FillList(m_flowBox, kAutoFlowControls, -1);
}

// The captions follow the ticks on the page and not the document, so this has to run after the
// boxes are set.
void ModemPage::ShowCaptions() {
    SetCaption(*this, ModemPageId::Modem,
               IsTicked(*this, ModemPageId::Modem) ? "Modem Enable" : "Modem Disable");
    SetCaption(*this, ModemPageId::TxForcing,
               IsTicked(*this, ModemPageId::TxForcing) ? "Enable Tx Forcing Mode"
                                                       : "Disable Tx Forcing Mode");
    SetCaption(*this, ModemPageId::InitData,
               IsTicked(*this, ModemPageId::InitData) ? "Enable Initializing Data For HT"
                                                      : "Disable Initializing Data For HT");
}

// Only disables: ticks, selections and the document stay as they are, so a later change to MODEM
// can show the stored values again. An input control added to the page has to be added to this
// list too.
void ModemPage::ApplyNoModem() {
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

// Enables what does not depend on the modem type. The type boxes, baud lists, preamble and first
// TX delay are left out because Refresh sets them by type and mode. Refresh calls this midway, and
// its later steps may disable again what is enabled here.
void ModemPage::ApplyModem() {
    EnableControls(*this,
                   {ModemPageId::Modem, ModemPageId::DumbMode, ModemPageId::AutoMode,
                    ModemPageId::TxOffDelay, ModemPageId::TxOnDelay, ModemPageId::RxOnDelay,
                    ModemPageId::BaseBlockSize, ModemPageId::WaitBusy, ModemPageId::FlowControl,
                    ModemPageId::Default, ModemPageId::TxDelay2, ModemPageId::TxForcing,
                    ModemPageId::InitData, ModemPageId::StartBitErrors, ModemPageId::BaseBlock},
                   true);
    if (Doc().m_flowControl == FlowControl::None)
        EnableControls(*this, {ModemPageId::BaseBlockSize}, false);
}

void ModemPage::Refresh() {
    // The steps below work in layers, and a later one overrides an earlier one: type, mode, MODEM
    // layout, base block, Dumb Mode, and NO MODEM last. Moving a step can leave a control enabled
    // that a stronger condition should disable.
    const Document& doc = Doc();
    // With both m_ffsk and m_afsk set, for example, the page shows FFSK and disables the AFSK box,
    // while both flags stay in the document.
    const ModemType type = doc.m_gmsk   ? ModemType::GMSK
                           : doc.m_ffsk ? ModemType::FFSK
                           : doc.m_afsk ? ModemType::AFSK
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
                  Control<QRadioButton>(ModemPageId::Bell202), doc.m_bell202 ? 1 : 0);
    // A stored m_modem of 1 without a type shows as off, as the modem cannot work without one; the
    // field itself is not corrected.
    const bool modem = type != ModemType::None && doc.m_modem;
    SetTicked(*this, ModemPageId::Modem, modem);
    // The lists need this type's entries before a stored position is selected, or the position
    // would pick a rate of the type shown before.
    if (type != ModemType::None)
        FillBaudLists(type);
    EnableControls(*this, {ModemPageId::BaudS, ModemPageId::BaudN}, modem);
    if (!modem) {
        // Switched off, the lists show no rate, though the stored positions stay.
        m_baudSBox->setCurrentIndex(-1);
        m_baudNBox->setCurrentIndex(-1);
    } else if (type != ModemType::AFSK) {
        // AFSK is left out because its stored positions can stem from another type: OnAfsk stores
        // none, so a 2 left from FFSK (4800) would have no entry in a list of one. FillBaudLists
        // has already selected that entry.
        SelectListEntry(m_baudSBox, doc.m_baudS);
        SelectListEntry(m_baudNBox, doc.m_baudN);
    }
    SetCaption(*this, ModemPageId::Modem, modem ? "Modem Enable" : "Modem Disable");

    // Flow control and mode; the stored flow control stays as it is. Any
    // mode but Dumb is Auto, as the image has it.
    const bool dumb = doc.m_mode == ModemMode::Dumb;
    EnableControls(*this, {ModemPageId::TxDelay1, ModemPageId::WaitBusy}, !dumb);
    FillFlowControl(dumb);
    if (!dumb)
        SelectListEntry(m_flowBox, StoredNumber(doc.m_flowControl));
    ShowRadioPair(Control<QRadioButton>(ModemPageId::DumbMode),
                  Control<QRadioButton>(ModemPageId::AutoMode), dumb ? 0 : 1);

    // Delays, settled by SettleUnsetDelays.
    for (const DelayCheck& check : kDelayChecks)
        SetBoxText(*this, check.id, QString::number(doc.*check.field));

    SelectListEntry(Control<QComboBox>(ModemPageId::Preamble), doc.m_preamble);
    SelectListEntry(Control<QComboBox>(ModemPageId::WaitBusy), doc.m_waitBusy);
    SelectListEntry(Control<QComboBox>(ModemPageId::TxDelay1), doc.m_txDelay1);
    SelectListEntry(m_txDelay2Box, doc.m_txDelay2);

    // Has to come before the base-block and Dumb Mode steps. ApplyModem enables the base-block
    // size and WaitBusy without looking at the mode, and those steps take them back where needed.
    if (m_host.Editing().m_modemCondition == ModemCondition::Modem)
        ApplyModem();

    SetTicked(*this, ModemPageId::TxForcing, doc.m_txForcing != 0);
    SetTicked(*this, ModemPageId::InitData, doc.m_initDataForHt != 0);
    ShowCaptions();
    SelectListEntry(Control<QComboBox>(ModemPageId::StartBitErrors), doc.m_startBitErrors);

    SetTicked(*this, ModemPageId::BaseBlock, doc.m_baseBlockOn != 0);
    EnableControls(*this, {ModemPageId::BaseBlockSize}, doc.m_baseBlockOn != 0);
    SelectListEntry(m_baseBlockBox, doc.m_baseBlock);

    // Dumb Mode wins over a stored base-block flag of 1, for which the size list has just been
    // enabled.
    if (dumb)
        EnableControls(*this, {ModemPageId::BaseBlockSize, ModemPageId::WaitBusy}, false);
    // The tone-only TX delay means nothing to a GMSK modem.
    EnableControls(*this, {ModemPageId::TxDelay2}, type != ModemType::GMSK);

    // NO MODEM: every input control ends disabled; a condition never chosen
    // applies neither layout.
    if (m_host.Editing().m_modemCondition == ModemCondition::NoModem)
        ApplyNoModem();
}

// m_modem is not written here; the caller has to have cleared it, or the next Refresh ticks the
// box again.
void ModemPage::ShowModemDisabled() {
    SetTicked(*this, ModemPageId::Modem, false);
    ShowModemOff();
}

// Runs for each modem type, so UnlockTxDelay is also called when no lock was set. The tick itself
// is left to the callers.
void ModemPage::ShowModemOff() {
    SetCaption(*this, ModemPageId::Modem, "Modem Disable");
    EnableControls(*this, {ModemPageId::BaudS, ModemPageId::BaudN}, false);
    EditingState& editing = m_host.Editing();
    editing.m_gmskNoticeShown = false;
    editing.m_ffskNoticeShown = false;
    if (SystemGpsPage* system = ShownSystemGpsTab())
        system->UnlockTxDelay();
}

// Unlike ShowModemOff, this writes the document and leaves the notice flags and the system page's
// Tx Delay alone, which is why OnFfsk lifts the lock itself.
void ModemPage::SwitchModemOffForType() {
    SetTicked(*this, ModemPageId::Modem, false);
    Doc().m_modem = 0;
    SetCaption(*this, ModemPageId::Modem, "Modem Disable");
    EnableControls(*this, {ModemPageId::BaudS, ModemPageId::BaudN}, false);
}

// Ticking the type does not switch the modem on: the rates are filled in and stored, but their
// lists are enabled only by OnModem.
void ModemPage::OnGmsk() {
    Document& doc = Doc();
    doc.m_gmsk = IsTicked(*this, ModemPageId::Gmsk);
    if (doc.m_gmsk) {
        // With the other two boxes disabled, a second type cannot be ticked until this one is
        // unticked. This is what keeps the three flags exclusive.
        EnableControls(*this, {ModemPageId::TxDelay2, ModemPageId::Ffsk, ModemPageId::Afsk}, false);
        EnableControls(*this, {ModemPageId::Preamble}, true);
        FillBaudLists(ModemType::GMSK);
        // Positions kept from another type would name other rates in the new lists, so the type's
        // own positions are stored along with the display.
        doc.m_baudS = GmskRule().chosenBaudS;
        doc.m_baudN = GmskRule().chosenBaudN;
    } else {
        EnableControls(*this, {ModemPageId::TxDelay2, ModemPageId::Ffsk, ModemPageId::Afsk}, true);
        SwitchModemOffForType();
    }
}

void ModemPage::OnFfsk() {
    Document& doc = Doc();
    doc.m_ffsk = IsTicked(*this, ModemPageId::Ffsk);
    if (doc.m_ffsk) {
        EnableControls(*this, {ModemPageId::Gmsk, ModemPageId::Afsk}, false);
        FillBaudLists(ModemType::FFSK);
        doc.m_baudS = FfskRule().chosenBaudS;
        doc.m_baudN = FfskRule().chosenBaudN;
    } else {
        EnableControls(*this, {ModemPageId::Gmsk, ModemPageId::Afsk}, true);
        SwitchModemOffForType();
        // OnModem sets the lock for FFSK alone, so this is the one type whose unticking has to
        // lift it.
        if (SystemGpsPage* system = ShownSystemGpsTab())
            system->UnlockTxDelay();
    }
}

// The stored standard is not changed by ticking AFSK; the radios show V23
// until one is clicked.
void ModemPage::OnAfsk() {
    Doc().m_afsk = IsTicked(*this, ModemPageId::Afsk);
    if (Doc().m_afsk) {
        EnableControls(*this, {ModemPageId::Gmsk, ModemPageId::Ffsk}, false);
        EnableControls(*this, {ModemPageId::V23, ModemPageId::Bell202}, true);
        ShowRadioPair(Control<QRadioButton>(ModemPageId::V23),
                      Control<QRadioButton>(ModemPageId::Bell202), 0);
        // The stored baud positions are not touched: each AFSK list has one rate, and Refresh does
        // not select by stored position for this type.
        FillBaudLists(ModemType::AFSK);
    } else {
        EnableControls(*this, {ModemPageId::Gmsk, ModemPageId::Ffsk}, true);
        EnableControls(*this, {ModemPageId::V23, ModemPageId::Bell202}, false);
        SwitchModemOffForType();
    }
}

void ModemPage::OnAfskStandard(int bell202) {
    Doc().m_bell202 = bell202;
}

void ModemPage::OnModem() {
    Document& doc = Doc();
    bool modem = IsTicked(*this, ModemPageId::Modem);
    // The tick is stored first and taken back below if there is no type or the warning is answered
    // against the modem.
    doc.m_modem = modem;
    // Tested on each click, so one that unticks the box without a type also ends here, with the
    // modem off.
    if (!doc.m_ffsk && !doc.m_gmsk && !doc.m_afsk) {
        ShowMessage("You should select GMSK, FFSK or AFSK!");
        doc.m_modem = 0;
        SetTicked(*this, ModemPageId::Modem, false);
        return;
    }
    if (modem && AnyChannelScans(doc)) {
        EditingState& editing = m_host.Editing();
        // The flag tells an answered warning from one that was merely closed: if it is still set
        // after DoModal, nobody took the request. The answer itself comes back in m_modem, so the
        // local value is read again from the document afterwards.
        editing.m_modemRequest = true;
        WarningDialog warning(m_host);
        warning.DoModal();
        // A dialog that ended without an answer leaves the modem off, as NO does.
        if (editing.m_modemRequest) {
            editing.m_modemRequest = false;
            doc.m_modem = 0;
        }
        modem = doc.m_modem != 0;
    }
    // The box still shows the user's click, which the warning may have overruled.
    SetTicked(*this, ModemPageId::Modem, modem);
    if (modem) {
        ShowToneNotice();
        SetCaption(*this, ModemPageId::Modem, "Modem Enable");
        EnableControls(*this, {ModemPageId::BaudS, ModemPageId::BaudN}, true);
        if (doc.m_ffsk && doc.m_modem)
            if (SystemGpsPage* system = ShownSystemGpsTab())
                system->LockTxDelay();
    } else {
        ShowModemOff();
    }
}

// One notice for the first channel whose signalling the modem cannot carry.
void ModemPage::ShowToneNotice() {
    // For information only: the modem stays on and no channel is changed. GMSK looks at the
    // signalling of both directions, FFSK at the receiving side. Returning at the first hit keeps
    // many such channels from giving as many messages.
    const Document& doc = Doc();
    for (const ChannelSettings& ch : doc.m_channel) {
        if (doc.m_gmsk && (ch.m_rxOpt != Signalling::None || ch.m_txOpt != Signalling::None)) {
            ShowMessage("Tone isn't used in GMSK modem");
            return;
        }
        if (doc.m_ffsk && ch.m_rxOpt == Signalling::TwoTone) {
            ShowMessage("Two Tone isn't used in FFSK modem");
            return;
        }
    }
}

void ModemPage::OnBaseBlock() {
    Document& doc = Doc();
    if (IsTicked(*this, ModemPageId::BaseBlock)) {
        doc.m_baseBlockOn = 1;
        EnableControls(*this, {ModemPageId::BaseBlockSize}, true);
        // The tick is taken back after the message, so box, flag and size list end as they were
        // before the click.
        if (doc.m_mode == ModemMode::Dumb) {
            ShowMessage("It is not used in Dumb Mode!");
            SetTicked(*this, ModemPageId::BaseBlock, false);
            doc.m_baseBlockOn = 0;
            EnableControls(*this, {ModemPageId::BaseBlockSize}, false);
        }
    } else {
        // The stored size stays; the list only shows NONE.
        m_baseBlockBox->setCurrentIndex(0);
        doc.m_baseBlockOn = 0;
        EnableControls(*this, {ModemPageId::BaseBlockSize}, false);
    }
}

void ModemPage::OnDumbMode() {
    Document& doc = Doc();
    doc.m_mode = ModemMode::Dumb;
    FillList(m_flowBox, {"NONE"}, 0);
    doc.m_flowControl = FlowControl::None;
    // m_baseBlockOn is kept, so that OnAutoMode can tell whether to enable the size list again.
    EnableControls(
        *this, {ModemPageId::TxDelay1, ModemPageId::BaseBlockSize, ModemPageId::WaitBusy}, false);
}

void ModemPage::OnAutoMode() {
    Document& doc = Doc();
    doc.m_mode = ModemMode::Auto;
    // OnDumbMode has overwritten the earlier flow control with None, so there is nothing to return
    // to and Auto starts from Xon/Xoff. A click on Auto when it is already set does the same.
    FillList(m_flowBox, kAutoFlowControls, StoredNumber(FlowControl::XonXoff));
    doc.m_flowControl = FlowControl::XonXoff;
    EnableControls(*this, {ModemPageId::BaseBlockSize}, doc.m_baseBlockOn != 0);
    EnableControls(*this, {ModemPageId::TxDelay1, ModemPageId::WaitBusy}, true);
}

void ModemPage::OnTxForcing() {
    Doc().m_txForcing = IsTicked(*this, ModemPageId::TxForcing);
    ShowCaptions();
}

void ModemPage::OnInitData() {
    Doc().m_initDataForHt = IsTicked(*this, ModemPageId::InitData);
    ShowCaptions();
}

// The stored base-block flag stays; the box only shows unticked.
void ModemPage::OnDefault() {
    Document& doc = Doc();
    doc.m_baseBlock = 0;
    doc.m_preamble = kDefaultPreamble;
    doc.m_waitBusy = kDefaultWaitBusy;
    // No list in kLists shows this field, so it changes without a sign on the page.
    doc.m_sizeOpt = kDefaultSizeOpt;
    doc.m_flowControl = kDefaultFlowControl;
    doc.m_txDelay1 = kDefaultTxDelay1;
    // A VHF model gets position 4 (400 ms), the shortest that OnListSelChange accepts for it; the
    // others get position 1 (250 ms).
    doc.m_txDelay2 = IsVhfModel(doc.m_model) ? kDefaultTxDelay2Vhf : kDefaultTxDelay2Uhf;
    doc.m_startBitErrors = 0;
    SetTicked(*this, ModemPageId::BaseBlock, false);
    EnableControls(*this, {ModemPageId::BaseBlockSize}, false);
    // The baud rates belong to the modem type and are not among the defaults, so their lists are
    // passed over.
    for (const ListField& list : kLists)
        if (list.id != ModemPageId::BaudS && list.id != ModemPageId::BaudN)
            SelectListEntry(Control<QComboBox>(list.id), StoredValue(list.field, doc));
}

void ModemPage::OnListSelChange(int id) {
    Document& doc = Doc();
    QComboBox* combo = Control<QComboBox>(id);
    const int position = combo->currentIndex();
    // With no current entry the position is -1, which must not reach the document.
    if (position < 0)
        return;
    if (combo == m_flowBox) {
        if (doc.m_mode == ModemMode::Dumb) {
            doc.m_flowControl = FlowControl::RtsCts;
            return;
        }
        doc.m_flowControl = FromStoredNumber<FlowControl>(position);
        const bool none = doc.m_flowControl == FlowControl::None;
        EnableControls(*this, {ModemPageId::BaseBlockSize}, !none);
        // Without flow control the size goes to 0 in the document too, unlike in OnBaseBlock,
        // where the stored size is kept.
        if (none) {
            m_baseBlockBox->setCurrentIndex(0);
            doc.m_baseBlock = 0;
        }
        return;
    }
    // On a VHF model, position 1 (250 ms) gives the message, and both list and document go to 4.
    // On other models the message is null and the 1 is stored by the loop below.
    if (combo == m_txDelay2Box && position < kTxDelay2Shortest) {
        if (const char* message = ShortTxDelay2Message(doc.m_model)) {
            ShowMessage(message);
            m_txDelay2Box->setCurrentIndex(kTxDelay2Shortest);
            doc.m_txDelay2 = kTxDelay2Shortest;
            return;
        }
    }
    for (const ListField& list : kLists)
        if (list.id == id)
            SetStoredValue(list.field, doc, position);
}

void ModemPage::OnDelayKillFocus(int id) {
    const DelayCheck* check = FindDelayCheck(id);
    if (!check)
        return;
    Document& doc = Doc();
    // The result is used without a test for null, so each field in kDelayChecks must have a number
    // rule.
    const NumberRule& rule = *FindNumberRule(check->field);
    const bool accepted =
        ApplyNumberRule(rule, TextToInt(BoxText(*this, id).toStdString()), doc).accepted;
    if (!accepted)
        ShowMessage(rule.message);
    // The box takes the field's value after the rule has run, so the user sees what was stored
    // where that differs from what was typed. The typed text stays in view until the message is
    // closed.
    SetBoxText(*this, id, QString::number(doc.*check->field));
    if (!accepted)
        Control<QLineEdit>(id)->setFocus();
}
