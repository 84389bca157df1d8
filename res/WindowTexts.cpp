// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTexts.h"

#include "Commands.h"
#include "Templates.h"
#include "ui/Translation.h"

#include <set>

// Gathers the texts to translate from several tables into one sorted list without duplicates.
// Templates and menus are read from their own tables, while the two text tables here hold what
// those lack: message patterns and captions set at run time. TranslatableTexts() passes them all
// through one filter into a set keyed by context and text. The template list holds addresses only,
// which are valid during static initialization, but the tables behind them are read when the
// function runs, so it must not be called from another static initializer. A template left out of
// the list loses its caption and control texts from the result.
const std::vector<const DialogTemplate*> g_allTemplates = {
    &g_aboutTemplate,     &g_formViewTemplate,      &g_channelPageTemplate, &g_systemPageTemplate,
    &g_modemPageTemplate, &g_channelEditorTemplate, &g_warningTemplate,     &g_noticeTemplate,
    &g_dcsPickerTemplate, &g_twoToneTemplate,       &g_ctcssPickerTemplate, &g_turnOffTemplate,
    &g_consoleTemplate,   &g_modemCondTemplate,     &g_commTemplate,        &g_mapEditTemplate,
};

// clang-format off
const std::vector<const char*> g_messageTexts = {
    // files and the service log
    "Cannot Open File!",
    "Cannot Save File!",
    "Cannot Print!",
    "Cannot import %1",
    "Cannot save the backup of the radio's image!",
    "Cannot save the trace file!",
    "Cannot write the service log!",
    "Save changes to %1?",
    "Recover the unsaved changes of %1 from %2, written on %3 (its window may still be open)?",
    "Recover the unsaved changes of %1 from %2?",
    "larger than a channel list (at most %d bytes)", // a detail, as the next two
    "the list has no channel rows, only its header",
    "the clipboard holds more than a channel list (at most %d bytes)",
    "1 channel filled",
    "%1 channels filled",
    // the port and the radio
    "Fail to open PORT%1",
    "Fail to open %1",
    "Port Error!",
    "%1 is in use by PID %d (%2)",
    "%1 is in use by another program",
    "no such COM port",
    // a detail line of a port that cannot be opened while brltty runs
    "brltty, the braille display service, takes CH340 adapters for itself: see \"The programming cable\" in the user guide",
    "%1; brltty, the braille display service, takes CH340 adapters for itself: see \"The programming cable\" in the user guide",
    "m_QueueRead FULL!",
    "Error while Creating ThreadWatchComm,%1",
    "You should turn off the radio, \n and then turn on the radio again",
    "  Check your radio power ON or OFF !\n\n Or check your radio connectted to PC !",
    "Write Fail!",
    "Write Complete!",
    "Read Fail!",
    "Read Fail",
    "Read 1 Fail!",
    "Read Complete!",
    "Verify Fail! %d bytes differ",
    "Verify Fail! %d bytes differ: %1", // with the first field that differs, in a fleet row
    "Select the radios' ports first",
    // the check before a write, and the notice after opening a file: a
    // heading, then one reason a line
    "The configuration cannot be written to a radio:",
    "Not a complete configuration:",
    "and %d more",
    "%1 is %2 bytes; a configuration file is %3 bytes",
    "Model %d is not one of WQ510, WQ540, WQ610, WQ640, WQ610E, WQ640E",
    "%1 is not a setting of the radio",
    "More than one modem type is chosen (GMSK, FFSK, AFSK)",
    "Modem baud rate %1/%2 is not one of the modem type's rates",
    "PLL IC %d is not MB15A02SL or MB15E03SL",
    "Channel %d: %1 is not a number",
    "Channel %d: %1 is negative",
    "Channel %d: %1 is below what the radio can hold",
    "Channel %d: %1 is beyond what the radio can hold",
    "Channel %d: %1 is not a step of the radio",
    "Channel %d: %1 is not None, CTCSS, DCS or Two tone",
    "Channel %d: %1 is not None, CTCSS or DCS",
    "Channel %d: %1 is not a tone of the CTCSS table",
    "Channel %d: %1 is not a code of the DCS table",
    "Channel %d: %1 is not Tone A, Tone B or Both",
    "Channel %d: %1 is not a two-tone setting",
    "Channel %d: RX %1 MHz is outside the %2's %3 MHz",
    // the channel grid's commands
    "No channel is selected.",
    "Cannot paste",
    "Channel 16 is not empty: the radio has 16 channels, so no channel can move down to make room. Delete or remove a channel first.",
    "Channel 1 is the first channel: it cannot move up.",
    "Channel 16 is the last channel: it cannot move down.",
    "The channels are already in order of their RX frequency.",
    // the map editor
    "Wrong password!",
    "Input Hexa code!",
    "Wrong Hexa data input",
    // the console
    "Invalid serial command transfer!",
    "This command is not allowed!",
    "Wrong data transfer!",
    "This is Tx Mode",
    "Error!",
    "This is FFSK Modem!",
    "This is GMSK Modem!",
    // the editors
    "Valid Settings",
    "Valid Settings %1",
    "Out of range channel",
    "Input Rx Frequency first!",
    "Tone isn't used in GMSK modem",
    "Two Tone isn't used in FFSK modem",
    "Select Modem condition!",
    "You should select GMSK, FFSK or AFSK!",
    "It is not used in Dumb Mode!",
    "%1 dosen't have under 400 value",
};

// Texts are told apart by exact spelling, so "Tx delay ON" and "Tx Delay ON", or " Enable" and
// "Enable", need a row each: a changed space or capital makes a different entry. The context
// counts as well: "ok" stands under both FleetDialog and Status and gives two entries. A row for a
// template's window must carry that template's number, as Template104 does for the system page.
// Template102 has no table in g_allTemplates, so its text can come only from here.
const std::vector<WindowText> g_windowTexts = {
    {"MainFrame", "Toolbar"},
    {"MainFrame", "Ready"},
    {"MainFrame", "Configuration"},
    {"Template102", "Property Sheet"},
    {"HelpWindow", "TPQ-482E Help"},
    {"HelpWindow", "Find in the guide"},
    {"HelpWindow", "Find &Next"},
    {"HelpWindow", "Not found"},
    {"HelpWindow", "Contents"},
    {"HelpWindow", "Guide"},
    {"HelpWindow", "&Back"},
    {"HelpWindow", "F&orward"},
    {"Compare", "Compare With %1"},
    {"Compare", "The document against %1"},
    {"Compare", "The document against the image read from the radio"},
    {"Compare", "the images are the same"},
    {"Compare", "1 byte differs"},
    {"Compare", "%1 bytes differ"},
    {"FleetDialog", "Write to Several Radios"},
    {"FleetDialog", "Verify after write"},
    {"FleetDialog", "Start"},
    {"FleetDialog", "Close"},
    {"FleetDialog", "ok"},
    {"CsvRowsDialog", "Import Channel List"},
    {"CsvRowsDialog", "Each ticked row sets the channel of its Location."},
    {"CsvRowsDialog", "The ticked rows fill channels 1, 2, 3 ... in the order of their Locations."},
    {"CsvRowsDialog", "%1 of the ticked rows cannot be imported with the others: untick it."},
    {"CsvRowsDialog", "%1 of the ticked rows cannot be imported with the others: untick them."},
    {"CsvRowsDialog", "Tick the rows to import."},
    {"CsvRowsDialog", "%1 channel will be filled."},
    {"CsvRowsDialog", "%1 channels will be filled."},
    // the programming protocol's steps, in the communication dialog and the fleet
    {"Status", "Select Write / Read button"},
    {"Status", "Write Data!"},
    {"Status", "Read Data"},
    {"Status", "ok"},
    {"Status", "failed"},
    // the map editor
    {"Template152", "Value"},
    // the channel page's column headings
    {"Template103", "CH"},
    {"Template103", "RX FREQ"},
    {"Template103", "RX OPT"},
    {"Template103", "TX FREQ"},
    {"Template103", "TX OPT"},
    {"Template103", "SCAN"},
    {"Template103", "Width"},
    {"Template103", "Power"},
    // the channel editor
    {"Template132", "Scan CH ON"},
    {"Template132", "Scan CH OFF"},
    {"Template132", "Width 'S'"},
    {"Template132", "Width 'N'"},
    {"Template132", "Power High"},
    {"Template132", "Power Low"},
    // the system page
    {"Template104", "Beep ON When Hang ON Time"},
    {"Template104", "Beep OFF When Hang ON Time"},
    {"Template104", "Marked Idle ON"},
    {"Template104", "Marked Idle OFF"},
    {"Template104", "Tx delay ON"},
    {"Template104", "Tx delay OFF"},
    {"Template104", "Tx Delay ON"},
    {"Template104", "Tx Delay OFF"},
    {"Template104", "Busy Channel Lockout ON"},
    {"Template104", "Busy Channel Lockout OFF"},
    {"Template104", " Squelch Enable"},
    {"Template104", " Squelch Disable"},
    {"Template104", "  GPS Enable"},
    {"Template104", "  GPS Disable"},
    // the modem page
    {"Template105", "Modem Enable"},
    {"Template105", "Modem Disable"},
    {"Template105", "Enable Tx Forcing Mode"},
    {"Template105", "Disable Tx Forcing Mode"},
    {"Template105", "Enable Initializing Data For HT"},
    {"Template105", "Disable Initializing Data For HT"},
    // the console
    {"Template146", "Custom Mode"},
    {"Template146", "Custom Define?"},
    {"Template146", "Custom Define ?"},
    {"Template146", "Tx Mode"},
    {"Template146", "Rx Mode"},
    {"Template146", "Power Enable"},
    {"Template146", "Power Disable"},
    {"Template146", " Enable"},
    {"Template146", " Disable"},
    {"Template146", " External Output Enable"},
    {"Template146", " External Output Disable"},
    {"Template146", " RF Transmission Enable"},
    {"Template146", " RF Transmission Disable"},
    {"Template146", "Enable"},
    {"Template146", "Disable"},
    {"Template146", "Tx Enable"},
    {"Template146", "Tx Disable"},
    {"Template146", "Mark Enable"},
    {"Template146", "Mark Disable"},
    {"Template146", "Space Enable"},
    {"Template146", "Space Disable"},
};
// clang-format on

std::vector<TranslatableText> TranslatableTexts() {
    // The set does both the sorting and the removal of duplicates, through TranslatableText's
    // operator<, which compares the context first and the text only when the contexts are equal.
    // The loops below may therefore offer the same pair several times.
    std::set<TranslatableText> texts;
    // Every source below goes through this one function, so the NeedsTranslation filter holds for
    // them all. The context and text are copied into strings, so the result does not point into
    // the tables.
    auto add = [&texts](const std::string& context, const char* text) {
        if (NeedsTranslation(text))
            texts.insert({context, text});
    };
    // The context comes from the template's number, not its caption, so rewording a caption leaves
    // the context of its controls alone. Two templates with the same number would share a context,
    // and a text found in both would become one entry.
    for (const DialogTemplate* tpl : g_allTemplates) {
        const std::string context = TemplateContext(tpl->id).toStdString();
        add(context, tpl->caption);
        // Picture is the one kind passed over; its text field does not go to translation. The
        // other kinds all offer their text, edit boxes included, and the filter decides.
        for (const ControlSpec& control : tpl->controls)
            if (control.kind != CtlKind::Picture)
                add(context, control.text);
    }
    // Popup titles and item texts share the context "Menu", so a title and an item with the same
    // wording become one entry and get one translation. The walk goes one level deep, through each
    // popup's own items.
    for (const MenuPopup& popup : g_mainMenu) {
        add("Menu", popup.title);
        for (const MenuItem& item : popup.items)
            add("Menu", item.text);
    }
    // An id that FindCommand does not know adds nothing and is no error. Prompt and tool tip share
    // the context "Command", so a command that uses the same wording for both gives one entry.
    auto addCommand = [&add](int id) {
        if (const CommandInfo* info = FindCommand(id)) {
            add("Command", info->prompt);
            add("Command", info->toolTip);
        }
    };
    // Commands are reached only through the menu and the toolbar. One that stands in both is added
    // twice and kept once; one that stands in neither would have its prompt and tool tip missing
    // from the result.
    for (const MenuPopup& popup : g_mainMenu)
        for (const MenuItem& item : popup.items)
            addCommand(item.id);
    for (int id : g_mainToolbar)
        addCommand(id);
    // A pattern goes in whole, with its placeholders: "Cannot import %1" is one entry, whatever
    // file name is shown in its place. Singular and plural forms are separate rows, as "1 channel
    // filled" and "%1 channels filled" are.
    for (const char* message : g_messageTexts)
        add("Message", message);
    // These rows bring their own context. One that repeats a text its template already gave, under
    // the same context, falls together with it in the set.
    for (const WindowText& text : g_windowTexts)
        add(text.context, text.text);
    // The set is walked in ascending order, so the order of the rows in the tables does not affect
    // the result. Within Template146, for example, " Enable" comes before "Enable", because a
    // space sorts before the letters.
    return {texts.begin(), texts.end()};
}
