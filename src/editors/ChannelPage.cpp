// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/CMyPage1.h"

#include "Templates.h"
#include "editors/CChannelDlg.h"
#include "editors/CWarningDlg.h"
#include "editors/EditingState.h"
#include "editors/EditorHost.h"
#include "model/CWQ500Doc.h"
#include "model/ChannelRules.h"
#include "model/ModelTable.h"
#include "model/NumberFormat.h"
#include "model/ToneTables.h"
#include "ui/CMSFlexGrid.h"
#include "ui/Translation.h"

#include <QAction>

namespace {
struct ColumnInfo {
    const char* heading;
    long widthTwips;
};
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

const char* const kToneGroupTexts[] = {"Tone A", "Tone B", "Both"};

// Receive (column 2) or transmit (column 4) option of a channel.
std::string OptionText(const CChannel& ch, bool receive) {
    switch (receive ? ch.m_nRxOpt : ch.m_nTxOpt) {
    case Signalling::None:
        return "NO";
    case Signalling::Ctcss:
        return PrintfText("%5.1f", receive ? ch.m_dRxCtcss : ch.m_dTxCtcss);
    case Signalling::Dcs:
        return PrintfText("%03d", receive ? ch.m_nRxDcs : ch.m_nTxDcs);
    case Signalling::TwoTone:
        if (receive && ch.m_nToneGroup >= 0 && ch.m_nToneGroup <= 2)
            return kToneGroupTexts[ch.m_nToneGroup];
        return std::string();
    default: // a value no editor stores (a damaged file): shown as nothing
        return std::string();
    }
}
} // namespace

CMyPage1::CMyPage1(IEditorHost& host, const QFont& sheetFont, QWidget* parent)
    : CSheetPage(g_ChannelPageTemplate, sheetFont, parent), m_host(host),
      m_pGridWithoutPower(Control<CMSFlexGrid>(ChannelPageId::GridWithoutPower)),
      m_pGridWithPower(Control<CMSFlexGrid>(ChannelPageId::GridWithPower)),
      m_commands(host, *this) {
    for (CMSFlexGrid* grid : {m_pGridWithoutPower, m_pGridWithPower}) {
        connect(grid, &CMSFlexGrid::DblClick, this, [this, grid] { OnDblClick(*grid); });
        connect(grid, &CMSFlexGrid::OpenKeyPressed, this,
                [this, grid] { OpenChannelEditor(static_cast<int>(grid->GetRow())); });
        grid->EnableRowSelection();
        FillGrid(*grid);
    }
}

CWQ500Doc& CMyPage1::Doc() {
    return m_host.GetDocument();
}

CMSFlexGrid& CMyPage1::ModelGrid() {
    return HasPowerSetting(Doc().m_nModel) ? *m_pGridWithPower : *m_pGridWithoutPower;
}

std::string CMyPage1::CellText(const CChannel& ch, int column) {
    switch (column) {
    case ColRxFreq:
        return FrequencyText(ch.m_dRxFreq);
    case ColRxOpt:
        return OptionText(ch, true);
    case ColTxFreq:
        return FrequencyText(ch.m_dTxFreq);
    case ColTxOpt:
        return OptionText(ch, false);
    case ColScan:
        return ch.m_bScan ? "S" : "OFF";
    case ColWidth:
        return ch.m_bWide ? "S" : "N";
    case ColPower:
        return ch.m_bPowerHigh ? "High" : "Low";
    default:
        return std::string();
    }
}

unsigned long CMyPage1::OptionColour(const CChannel& ch, int column) {
    const bool receive = column == ColRxOpt;
    switch (receive ? ch.m_nRxOpt : ch.m_nTxOpt) {
    case Signalling::Ctcss:
        return IsPinkTone(receive ? ch.m_dRxCtcss : ch.m_dTxCtcss) ? kPink : kLightYellow;
    case Signalling::Dcs:
        return kLightCyan;
    case Signalling::TwoTone:
        return receive ? kLightBlue : kWhite;
    default:
        return kWhite;
    }
}

void CMyPage1::SetupGrid(CMSFlexGrid& grid) {
    for (long row = 0; row < grid.GetRows(); ++row)
        grid.SetRowHeight(row, kRowHeightTwips);
    grid.SetRow(0);
    for (long col = 0; col < grid.GetCols(); ++col) {
        grid.SetColAlignment(col, CMSFlexGrid::kAlignCenterCenter);
        grid.SetColWidth(col, kColumns[col].widthTwips);
        grid.SetCol(col);
        grid.SetText(Translated(ContextOf(*this), kColumns[col].heading));
    }
    grid.SetCol(ColChannel);
    for (int channel = 1; channel <= CWQ500Doc::kChannels; ++channel) {
        grid.SetRow(channel);
        grid.SetText(QString::number(channel));
    }
}

void CMyPage1::WriteRow(CMSFlexGrid& grid, int channel, bool emptyWhenNoFreq) {
    const CChannel& ch = Doc().m_Channel[channel - 1];
    const bool blank = emptyWhenNoFreq && ch.m_dRxFreq == 0.0;
    grid.SetRow(channel);
    for (long col = ColRxFreq; col < grid.GetCols(); ++col) {
        grid.SetCol(col);
        if (col == ColRxOpt || col == ColTxOpt)
            grid.SetCellBackColor(OptionColour(ch, static_cast<int>(col)));
        grid.SetText(blank ? std::string() : CellText(ch, static_cast<int>(col)));
    }
}

void CMyPage1::FillGrid(CMSFlexGrid& grid) {
    SetupGrid(grid);
    for (int channel = 1; channel <= CWQ500Doc::kChannels; ++channel)
        WriteRow(grid, channel, true);
}

void CMyPage1::ResetGrids() {
    for (CMSFlexGrid* grid : {m_pGridWithoutPower, m_pGridWithPower}) {
        SetupGrid(*grid);
        for (int channel = 1; channel <= CWQ500Doc::kChannels; ++channel) {
            grid->SetRow(channel);
            for (long col = ColRxFreq; col < grid->GetCols(); ++col) {
                grid->SetCol(col);
                grid->SetText(QString());
                if (col == ColRxOpt || col == ColTxOpt)
                    grid->SetCellBackColor(kWhite);
            }
        }
    }
}

void CMyPage1::ShowChannelRow(int channel) {
    if (channel >= 1 && channel <= CWQ500Doc::kChannels)
        WriteRow(ModelGrid(), channel, false);
}

void CMyPage1::ClearChannelRow(int channel) {
    if (channel < 1 || channel > CWQ500Doc::kChannels)
        return;
    CMSFlexGrid& grid = ModelGrid();
    grid.SetRow(channel);
    for (long col = ColRxFreq; col < grid.GetCols(); ++col) {
        grid.SetCol(col);
        grid.SetText(QString());
        grid.SetCellBackColor(kWhite);
    }
}

void CMyPage1::SetCellText(int channel, int column, const std::string& text) {
    CMSFlexGrid& grid = ModelGrid();
    if (channel < 1 || channel > CWQ500Doc::kChannels || column >= grid.GetCols())
        return;
    grid.SetRow(channel);
    grid.SetCol(column);
    grid.SetText(text);
}

void CMyPage1::AddGridActions(const std::vector<QAction*>& actions) {
    for (CMSFlexGrid* grid : {m_pGridWithoutPower, m_pGridWithPower}) {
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

void CMyPage1::RunCommand(int commandId) {
    m_commands.Run(commandId);
}

// Width and Power flip in place; an empty channel keeps its flags.
void CMyPage1::FlipFlag(CMSFlexGrid& grid, bool emptyChannel, Flag& flag, const char* setText,
                        const char* clearText) {
    if (emptyChannel)
        return;
    flag = flag ? 0 : 1;
    grid.SetText(flag ? setText : clearText);
}

void CMyPage1::OpenChannelEditor(int channel) {
    if (channel < 1 || channel > CWQ500Doc::kChannels)
        return;
    m_host.Editing().m_nCurChannel = channel;
    CChannelDlg(m_host).DoModal();
}

void CMyPage1::OnDblClick(CMSFlexGrid& grid) {
    CWQ500Doc& doc = Doc();
    CEditingState& editing = m_host.Editing();
    const int row = static_cast<int>(grid.GetRow());
    const int col = static_cast<int>(grid.GetCol());
    if (row < 1 || row > CWQ500Doc::kChannels)
        return;
    CChannel& ch = doc.m_Channel[row - 1];
    const bool empty = ch.m_dRxFreq == 0.0;
    switch (col) {
    case ColRxFreq:
    case ColRxOpt:
    case ColTxFreq:
    case ColTxOpt:
        OpenChannelEditor(row);
        return;
    case ColScan:
        editing.m_nCurChannel = row;
        if (empty)
            return;
        if (ch.m_bScan) {
            ch.m_bScan = 0;
            grid.SetText("OFF");
        } else if (doc.m_bModem) {
            editing.m_bScanRequest = 1;
            CWarningDlg warning(m_host);
            warning.DoModal();
            editing.m_bRequestRefused = 0;
        } else {
            ch.m_bScan = 1;
            grid.SetText("S");
        }
        return;
    case ColWidth:
        FlipFlag(grid, empty, ch.m_bWide, "S", "N");
        return;
    case ColPower:
        FlipFlag(grid, empty, ch.m_bPowerHigh, "High", "Low");
        return;
    default:
        return;
    }
}
