// SPDX-License-Identifier: GPL-3.0-or-later
// The command ids of the menu, toolbar and accelerators, and what the frame
// shows for each: status-bar prompt, tool tip, toolbar image, shortcut.
#pragma once

#include <vector>

namespace Cmd {
constexpr int FileNew = 57600;
constexpr int FileOpen = 57601;
constexpr int FileSave = 57603;
constexpr int FileSaveAs = 57604;
constexpr int RecentFileFirst = 57616; // entry i of the recent-file list is 57616 + i
constexpr int FilePrint = 57607;
constexpr int FileImportChannels = 32795; // File > Import Channel List...
constexpr int AppExit = 57665;
constexpr int AppAbout = 57664;
constexpr int EditUndo = 57643;
constexpr int EditRedo = 57644;
// The channel grid's commands: the Edit menu and the grid's context menu.
constexpr int EditCut = 57635;
constexpr int EditCopy = 57634;
constexpr int EditPaste = 57637;
constexpr int EditDelete = 57632;
constexpr int EditInsertChannel = 32796;
constexpr int EditRemoveChannel = 32797;
constexpr int EditMoveUp = 32798;
constexpr int EditMoveDown = 32799;
constexpr int EditSortByRx = 32801;
constexpr int FileExportChannels = 32802; // File > Export Channel List...
constexpr int FileCompare = 32803;        // File > Compare With...
constexpr int ModemSelect = 147;
constexpr int WriteRead = 32778;
constexpr int Squelch = 32771;
constexpr int ReadWrite = 32772;
constexpr int ViewToolbar = 59392;
constexpr int ViewStatusBar = 59393;
constexpr int Help = 32779;
constexpr int PortFirst = 109; // slot i is command 109 + i
constexpr int PortPlaceholder = 32800;
constexpr int VerifyAfterWrite = 32790; // checkable: WRITE reads the radio back
constexpr int WriteSeveral = 32791;     // the fleet window
} // namespace Cmd

struct CommandInfo {
    int id;
    const char* prompt;   // status bar while highlighted; "" for none
    const char* toolTip;  // "" for none
    const char* image;    // toolbar image resource; nullptr when not on the toolbar
    const char* shortcut; // accelerators bound to the command ("; " between two); nullptr for none
};

// The command's row, or nullptr.
const CommandInfo* FindCommand(int id);

constexpr int kSeparator = 0;

struct MenuItem {
    int id; // kSeparator for a separator
    const char* text;
};

struct MenuPopup {
    const char* title;
    std::vector<MenuItem> items;
};

// Menu 128, popups in order; the third (Port) holds the placeholder only.
extern const std::vector<MenuPopup> g_mainMenu;
// The channel grid's context menu, top to bottom; its commands' shortcuts
// work while the grid has the keyboard focus, so that the edit boxes keep
// theirs.
extern const std::vector<int> g_channelGridMenu;
// Toolbar 128, left to right; kSeparator is a gap.
extern const std::vector<int> g_mainToolbar;
