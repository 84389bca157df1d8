// SPDX-License-Identifier: GPL-3.0-or-later
// The channel table page (template 103): the 16 channels as text cells in
// grid 1001 (models without power setting) or grid 1002 (with the Power
// column); exactly one is visible. A double-click opens the channel editor
// on a frequency or option cell and flips SCAN, Width or Power in place;
// Enter and F2 open the editor of the current cell's channel.
#pragma once

#include "model/Flag.h"
#include "ui/SheetPage.h"

#include "editors/ChannelGridCommands.h"

#include <cstdint>
#include <string>
#include <vector>

class QAction;

class IEditorHost;
class Document;
class CellGrid;
struct ChannelSettings;

class ChannelPage : public SheetPage {
    Q_OBJECT
public:
    // Grid columns.
    enum Column {
        ColChannel,
        ColRxFreq,
        ColRxOpt,
        ColTxFreq,
        ColTxOpt,
        ColScan,
        ColWidth,
        ColPower
    };

    ChannelPage(IEditorHost& host, const QFont& sheetFont, QWidget* parent = nullptr);

    CellGrid& GridWithoutPower() { return *m_gridWithoutPower; }
    CellGrid& GridWithPower() { return *m_gridWithPower; }
    // The grid that the document's model uses.
    CellGrid& ModelGrid();

    // Both grids to their headings, every data cell empty, option cells white.
    void ResetGrids();
    // One grid set up and written completely from the document.
    void FillGrid(CellGrid& grid);
    // The channel's row (1..16) of the model's grid rewritten from the document.
    void ShowChannelRow(int channel);
    // The channel's row of the model's grid emptied, white.
    void ClearChannelRow(int channel);
    // One cell of the model's grid.
    void SetCellText(int channel, int column, const std::string& text);

    void OnDblClick(CellGrid& grid);
    // The channel editor for channel 1..16; Enter and F2 open it from any
    // cell of the channel's row.
    void OpenChannelEditor(int channel);

    // The grid commands' actions (nullptr for a separator) as both grids'
    // context menu, their shortcuts working while a grid has the focus.
    void AddGridActions(const std::vector<QAction*>& actions);
    // A command of the grid on the model grid's selected rows.
    void RunCommand(int commandId);

    // The text of a channel's cell as the grid shows it for a filled channel.
    static std::string CellText(const ChannelSettings& channel, int column);
    // The background of an option cell (0x00BBGGRR) for the option value.
    static unsigned long OptionColour(const ChannelSettings& channel, int column);

private:
    void SetupGrid(CellGrid& grid);
    static void FlipFlag(CellGrid& grid, int row, int column, bool emptyChannel, Flag& flag,
                         const char* setText, const char* clearText);
    void WriteRow(CellGrid& grid, int channel, bool emptyWhenNoFreq);
    Document& Doc();

    IEditorHost& m_host;
    CellGrid* m_gridWithoutPower;
    CellGrid* m_gridWithPower;
    ChannelGridCommands m_commands;
};
