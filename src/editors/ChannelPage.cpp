// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/ChannelPage.h"

#include "Templates.h"
#include "editors/ChannelDialog.h"
#include "editors/EditingState.h"
#include "editors/EditorHost.h"
#include "editors/WarningDialog.h"
#include "model/ChannelRules.h"
#include "model/Document.h"
#include "model/FieldMember.h"
#include "model/ModelTable.h"
#include "model/NumberFormat.h"
#include "model/ToneTables.h"
#include "ui/CellGrid.h"
#include "ui/Translation.h"

#include <QAction>

namespace {
// Shows the channels as text in two grids, of which ModelGrid picks the one for the document's
// model, and stores flags flipped by a double-click. Cell texts and option colours are worked out
// from ChannelSettings at each write, so the document has to be changed before a row is rewritten.
// FillGrid blanks a channel whose receive frequency is 0, while ShowChannelRow writes such a row
// in full. Row n of a grid is channel n, stored in m_channel[n - 1].
struct ColumnInfo {
    const char* heading;
    long widthTwips;
};
// In the order of ChannelPage::Column, because SetupGrid indexes it by grid column; a grid may
// have no more columns than there are entries here.
const ColumnInfo kColumns[] = {
    {"CH", 600},      {"RX FREQ", 1300}, {"RX OPT", 1200}, {"TX FREQ", 1300},
    {"TX OPT", 1200}, {"SCAN", 900},     {"Width", 1100},  {"Power", 1100},
};
constexpr long kRowHeightTwips = 300;

// Option cell backgrounds, 0x00BBGGRR.
constexpr unsigned long kWhite = 0xFFFFFF;
constexpr unsigned long kLightYellow = 0xCCFFFF; // 255,255,204
constexpr unsigned long kLightCyan = 0xFFFFCC;   // 204,255,255
constexpr unsigned long kLightBlue = 0xFFDDDD;   // 221,221,255
constexpr unsigned long kPink = 0xFFCCFF;        // 255,204,255

// Indexed by the stored number of the tone group, 0 to 2. OptionText tests IsToneGroup first, as
// another number would read past the end.
const char* const kToneGroupTexts[] = {"Tone A", "Tone B", "Both"};

// Receive (column 2) or transmit (column 4) option of a channel.
std::string OptionText(const ChannelSettings& ch, bool receive) {
    switch (receive ? ch.m_rxOpt : ch.m_txOpt) {
    case Signalling::None:
        return "NO";
    case Signalling::Ctcss:
        // The width of five pads short tones on the left: 67.0 becomes " 67.0" and 100.0 fills the
        // field. A DCS code gets leading zeros instead, so 23 becomes "023".
        return PrintfText("%5.1f", receive ? ch.m_rxCtcss : ch.m_txCtcss);
    case Signalling::Dcs:
        return PrintfText("%03d", receive ? ch.m_rxDcs : ch.m_txDcs);
    case Signalling::TwoTone:
        // Only the receive side names a tone group; a transmit TwoTone, or a group outside the
        // table, gives an empty text.
        if (receive && IsToneGroup(ch.m_toneGroup))
            return kToneGroupTexts[StoredNumber(ch.m_toneGroup)];
        return std::string();
    default: // a value no editor stores (a damaged file): shown as nothing
        return std::string();
    }
}
} // namespace

// Both grids are connected and filled, whichever the model uses, so the host must already be able
// to give its document. m_commands only keeps the reference to this page, which is still being
// built at that point.
ChannelPage::ChannelPage(IEditorHost& host, const QFont& sheetFont, QWidget* parent)
    : SheetPage(g_channelPageTemplate, sheetFont, parent), m_host(host),
      m_gridWithoutPower(Control<CellGrid>(ChannelPageId::GridWithoutPower)),
      m_gridWithPower(Control<CellGrid>(ChannelPageId::GridWithPower)), m_commands(host, *this) {
    for (CellGrid* grid : {m_gridWithoutPower, m_gridWithPower}) {
        connect(grid, &CellGrid::DblClick, this, [this, grid] { OnDblClick(*grid); });
        connect(grid, &CellGrid::OpenKeyPressed, this,
                [this, grid] { OpenChannelEditor(static_cast<int>(grid->CurrentRow())); });
        grid->EnableRowSelection();
        FillGrid(*grid);
    }
}

Document& ChannelPage::Doc() {
    return m_host.GetDocument();
}

CellGrid& ChannelPage::ModelGrid() {
    return HasPowerSetting(Doc().m_model) ? *m_gridWithPower : *m_gridWithoutPower;
}

// Does not test for an empty channel; blanking is left to WriteRow. ColChannel gives an empty text
// here, as SetupGrid writes the channel numbers.
std::string ChannelPage::CellText(const ChannelSettings& ch, int column) {
    switch (column) {
    case ColRxFreq:
        return FrequencyText(ch.m_rxFreq);
    case ColRxOpt:
        return OptionText(ch, true);
    case ColTxFreq:
        return FrequencyText(ch.m_txFreq);
    case ColTxOpt:
        return OptionText(ch, false);
    case ColScan:
        return ch.m_scan ? "S" : "OFF";
    case ColWidth:
        return ch.m_wide ? "S" : "N";
    case ColPower:
        return ch.m_powerHigh ? "High" : "Low";
    default:
        return std::string();
    }
}

// Any column other than ColRxOpt is taken as the transmit option, so callers pass only the two
// option columns. TwoTone is coloured on the receive side alone.
unsigned long ChannelPage::OptionColour(const ChannelSettings& ch, int column) {
    const bool receive = column == ColRxOpt;
    switch (receive ? ch.m_rxOpt : ch.m_txOpt) {
    case Signalling::Ctcss:
        return IsPinkTone(receive ? ch.m_rxCtcss : ch.m_txCtcss) ? kPink : kLightYellow;
    case Signalling::Dcs:
        return kLightCyan;
    case Signalling::TwoTone:
        return receive ? kLightBlue : kWhite;
    default:
        return kWhite;
    }
}

// Writes headings, sizes and channel numbers but leaves the data cells as they are; the caller
// fills or empties them.
void ChannelPage::SetupGrid(CellGrid& grid) {
    for (long row = 0; row < grid.GetRows(); ++row)
        grid.SetRowHeight(row, kRowHeightTwips);
    for (long col = 0; col < grid.GetCols(); ++col) {
        grid.SetColAlignment(col, CellGrid::kAlignCenterCenter);
        grid.SetColWidth(col, kColumns[col].widthTwips);
        grid.SetText(0, col, Translated(ContextOf(*this), kColumns[col].heading));
    }
    for (int channel = 1; channel <= Document::kChannels; ++channel)
        grid.SetText(channel, ColChannel, QString::number(channel));
}

void ChannelPage::WriteRow(CellGrid& grid, int channel, bool emptyWhenNoFreq) {
    const ChannelSettings& ch = Doc().m_channel[channel - 1];
    // The exact comparison is intended for a stored 0, which marks an empty channel; it is not a
    // rounded frequency.
    const bool blank = emptyWhenNoFreq && ch.m_rxFreq == 0.0;
    // Starting at ColRxFreq keeps the channel number, and stopping at GetCols leaves out Power in
    // the grid that lacks that column.
    for (long col = ColRxFreq; col < grid.GetCols(); ++col) {
        if (col == ColRxOpt || col == ColTxOpt)
            grid.SetCellBackColor(channel, col, OptionColour(ch, static_cast<int>(col)));
        grid.SetText(channel, col, blank ? std::string() : CellText(ch, static_cast<int>(col)));
    }
}

void ChannelPage::FillGrid(CellGrid& grid) {
    SetupGrid(grid);
    for (int channel = 1; channel <= Document::kChannels; ++channel)
        WriteRow(grid, channel, true);
}

// Reads no channel and leaves the document alone, so the grids stay empty until FillGrid or a row
// write brings the values back.
void ChannelPage::ResetGrids() {
    for (CellGrid* grid : {m_gridWithoutPower, m_gridWithPower}) {
        SetupGrid(*grid);
        for (int channel = 1; channel <= Document::kChannels; ++channel) {
            for (long col = ColRxFreq; col < grid->GetCols(); ++col) {
                grid->SetText(channel, col, QString());
                if (col == ColRxOpt || col == ColTxOpt)
                    grid->SetCellBackColor(channel, col, kWhite);
            }
        }
    }
}

void ChannelPage::ShowChannelRow(int channel) {
    // The range test guards the array access in WriteRow, where channel 0 would read index -1.
    if (channel >= 1 && channel <= Document::kChannels)
        WriteRow(ModelGrid(), channel, false);
}

void ChannelPage::ClearChannelRow(int channel) {
    if (channel < 1 || channel > Document::kChannels)
        return;
    CellGrid& grid = ModelGrid();
    for (long col = ColRxFreq; col < grid.GetCols(); ++col) {
        grid.SetText(channel, col, QString());
        grid.SetCellBackColor(channel, col, kWhite);
    }
}

// Changes the cell only, not the document. A column the model's grid lacks is ignored: ColPower is
// 7, so a text for it is dropped by a grid of seven columns.
void ChannelPage::SetCellText(int channel, int column, const std::string& text) {
    CellGrid& grid = ModelGrid();
    if (channel < 1 || channel > Document::kChannels || column >= grid.GetCols())
        return;
    grid.SetText(channel, column, text);
}

// The same QAction objects go to both grids, so disabling one greys it in both menus. addAction
// takes no ownership, so the caller keeps them alive; separators are made per grid and belong to
// it. A second call would append to the menu, not replace it.
void ChannelPage::AddGridActions(const std::vector<QAction*>& actions) {
    for (CellGrid* grid : {m_gridWithoutPower, m_gridWithPower}) {
        grid->setContextMenuPolicy(Qt::ActionsContextMenu);
        for (QAction* action : actions) {
            if (action) {
                grid->addAction(action);
                continue;
            }
            auto* separator = new QAction(grid);
            separator->setSeparator(true);
            grid->addAction(separator);
        }
    }
}

void ChannelPage::RunCommand(int commandId) {
    m_commands.Run(commandId);
}

// Width and Power flip in place; an empty channel keeps its flags.
void ChannelPage::FlipFlag(CellGrid& grid, int row, int column, bool emptyChannel, Flag& flag,
                           const char* setText, const char* clearText) {
    if (emptyChannel)
        return;
    // Any non-zero value counts as set and becomes 0, so the flag ends as 0 or 1.
    flag = flag ? 0 : 1;
    grid.SetText(row, column, flag ? setText : clearText);
}

void ChannelPage::OpenChannelEditor(int channel) {
    if (channel < 1 || channel > Document::kChannels)
        return;
    // The dialog takes its channel from the editing state, so this has to be set before the dialog
    // is built.
    m_host.Editing().m_currentChannel = channel;
    ChannelDialog(m_host).DoModal();
}

void ChannelPage::OnDblClick(CellGrid& grid) {
    Document& doc = Doc();
    EditingState& editing = m_host.Editing();
    const int row = static_cast<int>(grid.CurrentRow());
    const int col = static_cast<int>(grid.CurrentColumn());
    // A double-click on the headings gives row 0 and stops here, before row - 1 is used as an
    // index.
    if (row < 1 || row > Document::kChannels)
        return;
    ChannelSettings& ch = doc.m_channel[row - 1];
    const bool empty = ch.m_rxFreq == 0.0;
    switch (col) {
    case ColRxFreq:
    case ColRxOpt:
    case ColTxFreq:
    case ColTxOpt:
        OpenChannelEditor(row);
        return;
    case ColScan:
        // WARNING settles the scan request for m_currentChannel, so the channel is set before the
        // dialog can open.
        editing.m_currentChannel = row;
        if (empty)
            return;
        // Switching scan off needs no question. Switching it on is done here only without a modem;
        // with one, the request goes to WARNING.
        if (ch.m_scan) {
            ch.m_scan = 0;
            grid.SetText(row, col, "OFF");
        } else if (doc.m_modem) {
            // The request is set before the dialog opens. Neither m_scan nor the cell is written
            // in this branch, and a refusal is cleared afterwards so that it does not linger in
            // the shared state.
            editing.m_scanRequest = true;
            WarningDialog warning(m_host);
            warning.DoModal();
            editing.m_requestRefused = false;
        } else {
            ch.m_scan = 1;
            grid.SetText(row, col, "S");
        }
        return;
    case ColWidth:
        FlipFlag(grid, row, col, empty, ch.m_wide, "S", "N");
        return;
    case ColPower:
        FlipFlag(grid, row, col, empty, ch.m_powerHigh, "High", "Low");
        return;
    default:
        return;
    }
}
