// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"

namespace {
// clang-format off
const CommandInfo kCommands[] = {
    {Cmd::FileNew,       "Create a new document",     "New",   ":/res/toolbar/new.svg",   "Ctrl+N"},
    {Cmd::FileOpen,      "Open an existing document", "Open",  ":/res/toolbar/open.svg",  "Ctrl+O"},
    {Cmd::FileSave,      "Save the active document",  "Save",  ":/res/toolbar/save.svg",  "Ctrl+S"},
    {Cmd::FileSaveAs,    "Save the active document with a new name", "Save As", nullptr, nullptr},
    {Cmd::FilePrint,     "Print the active document", "Print", ":/res/toolbar/print.svg", "Ctrl+P"},
    {Cmd::FileImportChannels, "Read a CSV channel list into the channels", "", nullptr, nullptr},
    {Cmd::EditUndo,      "Undo the last change",      "Undo",  nullptr, "Ctrl+Z; Alt+Backspace"},
    {Cmd::EditRedo,      "Redo the change undone last", "Redo", nullptr, "Ctrl+Y; Ctrl+Shift+Z"},
    {Cmd::EditCut,       "Copy the selected channels to the clipboard and empty them", "Cut",
                                                               nullptr, "Ctrl+X"},
    {Cmd::EditCopy,      "Copy the selected channels to the clipboard as CSV", "Copy",
                                                               nullptr, "Ctrl+C"},
    {Cmd::EditPaste,     "Fill the channels from the current one with the clipboard's CSV rows",
                         "Paste", nullptr, "Ctrl+V"},
    {Cmd::EditDelete,    "Empty the selected channels", "Delete", nullptr, "Del"},
    {Cmd::EditInsertChannel, "Insert an empty channel; the channels below move down", "", nullptr,
                                                               nullptr},
    {Cmd::EditRemoveChannel, "Remove the channel; the channels below move up", "", nullptr,
                                                               nullptr},
    {Cmd::EditMoveUp,    "Move the selected channels up one", "", nullptr, "Ctrl+Up"},
    {Cmd::EditMoveDown,  "Move the selected channels down one", "", nullptr, "Ctrl+Down"},
    {Cmd::EditSortByRx,  "Sort the channels by RX frequency, empty channels last", "", nullptr,
                                                               nullptr},
    {Cmd::FileExportChannels, "Write the channels as a CSV channel list", "", nullptr, nullptr},
    {Cmd::FileCompare,   "List the differences between the document and a configuration file",
                                                               "", nullptr, nullptr},
    {Cmd::AppAbout,      "Display program information, version number and copyright", "About",
                                                               nullptr, nullptr},
    {Cmd::AppExit,       "Quit the application; prompts to save documents", "", nullptr, nullptr},
    {Cmd::ViewToolbar,   "Show or hide the toolbar",    "Toggle ToolBar",   nullptr, nullptr},
    {Cmd::ViewStatusBar, "Show or hide the status bar", "Toggle StatusBar", nullptr, nullptr},
    {Cmd::Squelch,       "Setting Squelch & Calibration", "Squelch/Calibration",
                                                               ":/res/toolbar/squelch.svg", nullptr},
    {Cmd::ReadWrite,     "Read/Write",          "Read/Write",  ":/res/toolbar/readwrite.svg", nullptr},
    {Cmd::WriteRead,     "Select Write / Read", "COMUNICATION", nullptr, "Ctrl+W"},
    {Cmd::ModemSelect,   "", "", nullptr, "Ctrl+M"},
    {Cmd::VerifyAfterWrite, "Read the radio back after each write and compare", "", nullptr, nullptr},
    {Cmd::WriteSeveral,  "Write the configuration into several radios at once", "", nullptr, nullptr},
    {Cmd::Help,          "", "Help", ":/res/toolbar/about.svg", "F1"},
};
// clang-format on
} // namespace

// Looks a command up by its id, for whoever builds menus, toolbar and status-bar prompts from the
// id lists below. The result points into kCommands, so it stays valid for the whole run and must
// not be freed. In a found row, prompt and toolTip may be empty strings but are not null, while
// image and shortcut can be nullptr and need a test before use. The table holds only constants, so
// the lookup also works while other files' globals are still being initialised.
const CommandInfo* FindCommand(int id) {
    // Scans in table order and stops at the first match, so a second row with the same id would
    // never be reached. For 57603 it passes the rows for 57600 and 57601 and returns the third,
    // Save. The loop variable has to be a reference: with a copy, the returned address would point
    // at a local that is gone after the return.
    for (const CommandInfo& info : kCommands)
        if (info.id == id)
            return &info;
    // Ids without a row end up here: kSeparator (0), the Port popup's placeholder (32800), the
    // first port slot (109) and the first recent file (57616). Code that walks g_mainMenu or the
    // lists below meets some of these and must test for nullptr before reading a prompt or
    // shortcut. Recent-file ids count up from 57616 and reach EditDelete, 57632, at i = 16, so
    // only entries 0 to 15 stay clear of the table's ids.
    return nullptr;
}

// The recent files follow the last item of the File popup at run time.
const std::vector<MenuPopup> g_mainMenu = {
    {"&File",
     {{Cmd::FileNew, "&New\tCtrl+N"},
      {Cmd::FileOpen, "&Open...\tCtrl+O"},
      {Cmd::FileSave, "&Save\tCtrl+S"},
      {Cmd::FileSaveAs, "Save &As..."},
      {Cmd::FileImportChannels, "&Import Channel List..."},
      {Cmd::FileExportChannels, "&Export Channel List\u2026"},
      {Cmd::FileCompare, "&Compare With\u2026"},
      {kSeparator, ""},
      {Cmd::FilePrint, "&Print...\tCtrl+P"},
      {kSeparator, ""},
      {Cmd::AppExit, "E&xit"}}},
    {"&Edit",
     {{Cmd::EditUndo, "&Undo\tCtrl+Z"},
      {Cmd::EditRedo, "&Redo\tCtrl+Y"},
      {kSeparator, ""},
      {Cmd::EditCut, "Cu&t\tCtrl+X"},
      {Cmd::EditCopy, "&Copy\tCtrl+C"},
      {Cmd::EditPaste, "&Paste\tCtrl+V"},
      {Cmd::EditDelete, "&Delete\tDel"},
      {kSeparator, ""},
      {Cmd::EditInsertChannel, "&Insert Empty Channel"},
      {Cmd::EditRemoveChannel, "Re&move Channel"},
      {Cmd::EditMoveUp, "Move &Up\tCtrl+Up"},
      {Cmd::EditMoveDown, "Move Do&wn\tCtrl+Down"},
      {kSeparator, ""},
      {Cmd::EditSortByRx, "&Sort by RX Frequency"}}},
    {"&Program",
     {{Cmd::ModemSelect, "&Modem Select\tCtrl + M"},
      {Cmd::WriteRead, "&W/R\tCtrl + W"},
      {Cmd::Squelch, "Squelch && &Calibration..."},
      {kSeparator, ""},
      {Cmd::VerifyAfterWrite, "&Verify After Write"},
      {Cmd::WriteSeveral, "Write to &Several Radios\u2026"}}},
    {"&Port", {{Cmd::PortPlaceholder, ""}}},
    {"&View", {{Cmd::ViewToolbar, "&Toolbar"}, {Cmd::ViewStatusBar, "&Status Bar"}}},
    {"&Help", {{Cmd::Help, "&Help For TPQ-482E"}, {Cmd::AppAbout, "&About TPQ-482E..."}}},
};

// Repeats the Edit popup of g_mainMenu from Cut downwards, in the same order and with the same two
// separators, but leaves out Undo and Redo. The list holds ids only, so item texts have to come
// from elsewhere, such as the matching MenuItem. A new channel command therefore needs its row in
// kCommands, its item in the Edit popup and its id here. The vector is built at program start, so
// globals in other files must not read it from their own initialisers.
const std::vector<int> g_channelGridMenu = {
    Cmd::EditCut,           Cmd::EditCopy,          Cmd::EditPaste,  Cmd::EditDelete,   kSeparator,
    Cmd::EditInsertChannel, Cmd::EditRemoveChannel, Cmd::EditMoveUp, Cmd::EditMoveDown, kSeparator,
    Cmd::EditSortByRx,
};

// Each id here, apart from the gaps, has a row in kCommands with a toolbar image; a button added
// to this list needs one too. ReadWrite is found only on the toolbar, while the Program popup
// offers WriteRead, a different id with its own row and the Ctrl+W shortcut, so a handler has to
// deal with both.
const std::vector<int> g_mainToolbar = {
    Cmd::FileNew, Cmd::FileOpen,  Cmd::FileSave, kSeparator, Cmd::FilePrint,
    Cmd::Squelch, Cmd::ReadWrite, kSeparator,    Cmd::Help,
};
