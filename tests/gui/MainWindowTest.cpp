// SPDX-License-Identifier: GPL-3.0-or-later
// The main frame's command surfaces: menu 128, toolbar 128, status-bar
// prompts and tool tips, accelerators, the status bar's panes, the About box.
#include "GuiTestSupport.h"

#include "Commands.h"
#include "ui/DialogTemplate.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <iterator>

namespace {
// Compares the started window's actions with tables of expected ids and texts, then works some of
// them by key or trigger. An action's object name is its command id in decimal, which ties the
// menus, the toolbar and the tables together. Menu and toolbar contents are flattened into string
// lists, so order and separators are compared as well. The later tests check effects: which
// dialogs open, which bars hide, what the About box says. Each test starts its own window through
// SetUp.
class MainWindowTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        Start();
    }
    // "id=text" for each item, "-" for a separator.
    static QStringList Items(const QList<QAction*>& actions) {
        // The text keeps its & mnemonic and the key shown after the tab, so a comparison covers
        // both, as in "57600=&New\tCtrl+N".
        QStringList items;
        for (QAction* action : actions)
            items << (action->isSeparator() ? QString("-")
                                            : action->objectName() + "=" + action->text());
        return items;
    }
};

// One popup of the menu bar: its title with the mnemonic, and its entries in the form Items()
// returns.
struct PopupCase {
    const char* title;
    QStringList items;
};

// Expected texts of one command, looked up by id, so the order of the table does not matter. An
// empty prompt is still compared and means that the action must have no status tip.
struct CommandTextCase {
    int id;
    const char* prompt;
    const char* toolTip; // nullptr: not looked at (no button)
};
const CommandTextCase kCommandTexts[] = {
    {57600, "Create a new document", "New"},
    {57601, "Open an existing document", "Open"},
    {57603, "Save the active document", "Save"},
    {57607, "Print the active document", "Print"},
    {57664, "Display program information, version number and copyright", "About"},
    {57665, "Quit the application; prompts to save documents", nullptr},
    {59392, "Show or hide the toolbar", "Toggle ToolBar"},
    {59393, "Show or hide the status bar", "Toggle StatusBar"},
    {32771, "Setting Squelch & Calibration", "Squelch/Calibration"},
    {32772, "Read/Write", "Read/Write"},
    {32778, "Select Write / Read", "COMUNICATION"},
    {147, "", nullptr},
    {32779, "", "Help"},
    {57604, "Save the active document with a new name", nullptr},
    {57643, "Undo the last change", nullptr},
    {57644, "Redo the change undone last", nullptr},
};

// The keys of one command joined with ", " in the action's own order, so a swapped primary and
// alternative key would fail.
struct ShortcutCase {
    int id;
    const char* keys; // "" for none
};
// These are the keys that work, not the ones the menu text shows. The label of 147 reads "Ctrl +
// M" with spaces while its shortcut is Ctrl+M, and alternatives such as Alt+Backspace appear in no
// label.
const ShortcutCase kShortcuts[] = {
    {57600, "Ctrl+N"},
    {57601, "Ctrl+O"},
    {57603, "Ctrl+S"},
    {57607, "Ctrl+P"},
    {147, "Ctrl+M"},
    {32778, "Ctrl+W"},
    {57665, ""},
    {57664, ""},
    {57643, "Ctrl+Z, Alt+Backspace"},
    {57644, "Ctrl+Y, Ctrl+Shift+Z"},
    {32779, "F1"},
};
} // namespace

TEST_F(MainWindowTest, MenuPopupsAndItemsInOrder) {
    const PopupCase popups[] = {
        {"&File",
         {"57600=&New\tCtrl+N", "57601=&Open...\tCtrl+O", "57603=&Save\tCtrl+S",
          "57604=Save &As...", "32795=&Import Channel List...", "32802=&Export Channel List\u2026",
          "32803=&Compare With\u2026", "-", "57607=&Print...\tCtrl+P", "-", "57665=E&xit"}},
        {"&Edit",
         {"57643=&Undo\tCtrl+Z", "57644=&Redo\tCtrl+Y", "-", "57635=Cu&t\tCtrl+X",
          "57634=&Copy\tCtrl+C", "57637=&Paste\tCtrl+V", "57632=&Delete\tDel", "-",
          "32796=&Insert Empty Channel", "32797=Re&move Channel", "32798=Move &Up\tCtrl+Up",
          "32799=Move Do&wn\tCtrl+Down", "-", "32801=&Sort by RX Frequency"}},
        {"&Program",
         {"147=&Modem Select\tCtrl + M", "32778=&W/R\tCtrl + W", "32771=Squelch && &Calibration...",
          "-", "32790=&Verify After Write", "32791=Write to &Several Radios\u2026"}},
        {"&Port", {"109=COM1", "110=COM3"}},
        {"&View", {"59392=&Toolbar", "59393=&Status Bar"}},
        {"&Help", {"32779=&Help For TPQ-482E", "57664=&About TPQ-482E..."}},
    };
    const QList<QAction*> bar = Frame().menuBar()->actions();
    // The loop indexes popups by menu position, so a menu bar of another length has to stop the
    // test here.
    ASSERT_EQ(bar.size(), static_cast<int>(std::size(popups)));
    for (int i = 0; i < bar.size(); ++i) {
        EXPECT_EQ(bar[i]->text(), popups[i].title);
        EXPECT_EQ(Items(bar[i]->menu()->actions()), popups[i].items) << popups[i].title;
    }
}

TEST_F(MainWindowTest, ToolbarButtonsLeftToRight) {
    auto* toolbar = Frame().findChild<QToolBar*>("toolbar_128");
    ASSERT_NE(toolbar, nullptr);
    QStringList ids;
    for (QAction* action : toolbar->actions())
        ids << (action->isSeparator() ? QString("-") : action->objectName());
    // Compares ids only. 32772 has a button here but no entry in the expected menus.
    EXPECT_EQ(ids, (QStringList{"57600", "57601", "57603", "-", "57607", "32771", "32772", "-",
                                "32779"}));
    EXPECT_EQ(toolbar->iconSize(), QSize(23, 22));
}

TEST_F(MainWindowTest, PromptsAndToolTips) {
    for (const CommandTextCase& c : kCommandTexts) {
        QAction* action = Frame().Action(c.id);
        ASSERT_NE(action, nullptr) << c.id;
        EXPECT_EQ(action->statusTip(), c.prompt) << c.id;
        // Qt falls back to the action's text when no tool tip is set, so a command without one
        // cannot be checked for an empty string.
        if (c.toolTip) {
            EXPECT_EQ(action->toolTip(), c.toolTip) << c.id;
        }
    }
}

TEST_F(MainWindowTest, AcceleratorsOfTheFileEditAndHelpCommands) {
    for (const ShortcutCase& c : kShortcuts) {
        QStringList keys;
        // toString() gives the portable form by default, so the expected strings hold on any
        // platform or language.
        for (const QKeySequence& key : Frame().Action(c.id)->shortcuts())
            keys << key.toString();
        EXPECT_EQ(keys.join(", "), c.keys) << c.id;
    }
}

// The keys the Program menu shows open what the menu opens.
TEST_F(MainWindowTest, ProgramMenuKeysOpenModemSelectAndTheCommunicationDialog) {
    // Shortcuts reach only an active window, so the keys below would do nothing without this.
    ASSERT_TRUE(ActivateAndWait(Frame()));
    ModalSeam::Reset();
    QTest::keyClick(&Frame(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(ModalSeam::Opened(), QStringList{"147"});
    QTest::keyClick(&Frame(), Qt::Key_W, Qt::ControlModifier);
    // The list of opened dialogs grows until it is reset, so the first dialog, 147, is still in
    // it.
    EXPECT_EQ(ModalSeam::Opened(), (QStringList{"147", "150"}));
}

TEST_F(MainWindowTest, StatusBarPanesAndTheViewToggles) {
    QStatusBar* bar = Frame().statusBar();
    EXPECT_EQ(bar->findChild<QLabel*>("message_pane")->text(), "Ready");
    QStringList indicators;
    // Children come back in the order they were added. Any further label in the status bar would
    // count as an indicator and fail the comparison.
    for (QLabel* pane : bar->findChildren<QLabel*>())
        if (pane->objectName() != "message_pane")
            indicators << pane->text();
    EXPECT_EQ(indicators, (QStringList{"CAP", "NUM", "SCRL"}));

    for (int id : {Cmd::ViewToolbar, Cmd::ViewStatusBar}) {
        QAction* toggle = Frame().Action(id);
        // The cast gives both branches one type, since QToolBar* and QStatusBar* do not convert to
        // each other.
        QWidget* target = id == Cmd::ViewToolbar
                              ? static_cast<QWidget*>(Frame().findChild<QToolBar*>("toolbar_128"))
                              : bar;
        EXPECT_TRUE(toggle->isChecked()) << id;
        toggle->trigger();
        EXPECT_FALSE(toggle->isChecked()) << id;
        // isHidden() tells whether the bar itself was hidden, whether or not the window around it
        // is on screen.
        EXPECT_TRUE(target->isHidden()) << id;
        // The second trigger must undo the first, which also leaves the bar shown for the next
        // round.
        toggle->trigger();
        EXPECT_TRUE(toggle->isChecked()) << id;
        EXPECT_FALSE(target->isHidden()) << id;
    }
}

TEST_F(MainWindowTest, AboutBoxShowsTheVersion) {
    QString caption;
    QStringList texts;
    // Caption and texts are copied out while the dialog is open. The trigger below returns after
    // OK has closed it, so the checks can follow.
    ModalSeam::SetNextHandler("100", [&](QDialog& d) {
        caption = d.windowTitle();
        // Labels without text are passed over; one more label with text would break the exact
        // comparison below.
        for (QLabel* label : d.findChildren<QLabel*>())
            if (!label->text().isEmpty())
                texts << label->text();
        ClickButton(d, DlgId::Ok);
    });
    Frame().Action(Cmd::AppAbout)->trigger();
    EXPECT_EQ(ModalSeam::Opened().last(), "100");
    EXPECT_EQ(caption, "About TPQ-482E");
    EXPECT_EQ(texts, QStringList{"TPQ-482E Ver 2.5"});
}
