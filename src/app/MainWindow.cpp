// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainWindow.h"

#include "Commands.h"
#include "Templates.h"
#include "app/DialogPreview.h"
#include "app/DocumentTracker.h"
#include "app/FleetDialog.h"
#include "app/FormView.h"
#include "app/HelpWindow.h"
#include "app/RecentFiles.h"
#include "link/PortCatalog.h"
#include "link/PortMenuRules.h"
#include "link/PortWatch.h"
#include "model/AppSettings.h"
#include "model/Messages.h"
#include "ui/TemplateBuilder.h"
#include "ui/TemplateDialog.h"
#include "ui/Translation.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <utility>

namespace {
// Holds "1" or "0" in AppSettings; any other value counts as off.
constexpr const char kVerifyAfterWriteKey[] = "verify_after_write";
// The window's size and place, kept with the framework's settings.
constexpr const char kWindowPlacementKey[] = "Settings/WindowPlacement";
// Pairs id 100 with a factory of the kind the picture options call: each call makes a new dialog
// on the given view.
const DialogPreview kAboutPreview(100, [](FormView& view) {
    return new TemplateDialog(g_aboutTemplate, &view);
});

// Commands the view carries out.
struct ViewRoute {
    int id;
    // One table serves all these commands because the handlers take no arguments and return
    // nothing.
    void (FormView::*handler)();
};
// WriteRead and ReadWrite are two command ids with the same handler. An entry whose id has no
// action is skipped by RouteCommands.
const ViewRoute kViewRoutes[] = {
    {Cmd::FileNew, &FormView::OnFileNew},
    {Cmd::FileOpen, &FormView::OnFileOpen},
    {Cmd::FileSave, &FormView::OnFileSave},
    {Cmd::FileSaveAs, &FormView::OnFileSaveAs},
    {Cmd::FilePrint, &FormView::OnFilePrint},
    {Cmd::ModemSelect, &FormView::OnModemSelect},
    {Cmd::WriteRead, &FormView::OnWriteRead},
    {Cmd::ReadWrite, &FormView::OnWriteRead},
    {Cmd::Squelch, &FormView::OnSquelch},
    {Cmd::Help, &FormView::OnHelp},
    {Cmd::FileImportChannels, &FormView::OnImportChannels},
    {Cmd::FileExportChannels, &FormView::OnExportChannels},
    {Cmd::FileCompare, &FormView::OnCompare},
};

// Status-bar indicators, by their resource ids.
struct Indicator {
    int id;
    const char* text;
};
const Indicator kIndicators[] = {{59137, "CAP"}, {59138, "NUM"}, {59139, "SCRL"}};

// Stands in when FrameServices brings no lister. It reports success even for an empty scan, so the
// Port menu is then rebuilt without ports instead of keeping old ones.
bool ListSystemPorts(std::vector<std::string>& names) {
    PortCatalog catalog;
    for (const PortEntry& entry : catalog.Scan())
        names.push_back(PortListing(entry));
    return true;
}

// The first menu item with this id gives the text. A command found only on the toolbar falls back
// to its tooltip, and an unknown one gives an empty string.
QString MenuText(int id) {
    for (const MenuPopup& popup : g_mainMenu)
        for (const MenuItem& item : popup.items)
            if (item.id == id)
                return Translated("Menu", item.text);
    const CommandInfo* info = FindCommand(id);
    return info ? Translated("Command", info->toolTip) : QString();
}

// "&Undo RX frequency of channel 3\tCtrl+Z": the menu text with the change's name.
QString NamedMenuText(int id, const QString& changeName) {
    // The name goes in before the tab, because Qt shows what follows the tab in the shortcut
    // column. "&Undo\tCtrl+Z" splits into "&Undo" and "\tCtrl+Z"; with an empty name the two parts
    // join to the old text.
    const QString text = MenuText(id);
    const qsizetype tab = text.indexOf('\t');
    const QString words = tab < 0 ? text : text.left(tab);
    const QString keys = tab < 0 ? QString() : text.mid(tab);
    return (changeName.isEmpty() ? words : words + " " + changeName) + keys;
}
} // namespace

// The order matters. The actions come first, since menus, toolbar, status bar and toggle look them
// up. The view must exist before RouteCommands connects to it, and ShowDocumentState needs the
// tracker, the actions and the File menu. The Port menu keeps its placeholder until SetUpPorts is
// called.
MainWindow::MainWindow(Document& doc, FrameServices services)
    : m_doc(doc), m_portsList(services.listPorts ? std::move(services.listPorts) : ListSystemPorts),
      m_watchDevices(services.watchDevices) {
    setObjectName("128");
    m_tracker = new DocumentTracker(m_doc, this);
    setWindowIcon(PictureIcon(":/res/app.svg"));
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    CreateVerifyToggle();

    m_view = new FormView(m_doc, *this);
    auto* area = new QScrollArea(this);
    area->setObjectName("view_area");
    area->setAccessibleName(Translated("MainFrame", "Configuration"));
    area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area->setWidget(m_view);
    setCentralWidget(area);
    RouteCommands();
    connect(m_tracker, &DocumentTracker::Changed, this, [this] { ShowDocumentState(); });
    connect(m_tracker, &DocumentTracker::Restored, m_view,
            [this] { m_view->ShowRestoredDocument(); });
    ShowDocumentState();
}

MainWindow::~MainWindow() {
    m_watch.reset(); // no device change may arrive while the frame goes away
}

// Makes one action per command, shared by menu and toolbar, so that its text, check mark and
// enabled state agree in both. The object name is the command id in decimal; Action() searches by
// it, so it must not be changed later.
void MainWindow::CreateActions() {
    auto add = [this](int id) {
        const CommandInfo* info = FindCommand(id);
        auto* action = new QAction(MenuText(id), this);
        action->setObjectName(QString::number(id));
        if (info) {
            action->setStatusTip(Translated("Command", info->prompt));
            action->setToolTip(Translated("Command", info->toolTip));
            if (info->image)
                action->setIcon(PictureIcon(QString::fromUtf8(info->image)));
            // The string may hold several shortcuts, separated by semicolons.
            if (info->shortcut)
                action->setShortcuts(QKeySequence::listFromString(info->shortcut));
        }
        m_actions.push_back(action);
    };
    for (const MenuPopup& popup : g_mainMenu)
        for (const MenuItem& item : popup.items)
            if (item.id != kSeparator)
                add(item.id);
    // Most toolbar commands may already have their action from the menu; the Action() test avoids
    // a second one under the same id.
    for (int id : g_mainToolbar)
        if (id != kSeparator && !Action(id))
            add(id);
    // Only while a grid has the focus, so that Ctrl+C, Del and the arrows
    // stay the edit boxes' and lists' own.
    for (int id : g_channelGridMenu)
        if (QAction* action = Action(id))
            action->setShortcutContext(Qt::WidgetShortcut);
}

// A separator or unknown id gives nullptr. Many callers use the result unchecked, so the commands
// they name must be in g_mainMenu or g_mainToolbar.
QAction* MainWindow::Action(int commandId) const {
    const QString name = QString::number(commandId);
    for (QAction* action : m_actions)
        if (action->objectName() == name)
            return action;
    return nullptr;
}

std::vector<QAction*> MainWindow::ChannelGridActions() const {
    std::vector<QAction*> actions;
    actions.reserve(g_channelGridMenu.size());
    for (int id : g_channelGridMenu)
        actions.push_back(id == kSeparator ? nullptr : Action(id));
    return actions;
}

// The special menus are recognised by their content, not their titles, which are translated. Each
// popup needs at least one item because front() is read, and one popup must consist of nothing but
// PortPlaceholder, or m_portMenu stays null.
void MainWindow::CreateMenus() {
    for (const MenuPopup& popup : g_mainMenu) {
        QMenu* menu = menuBar()->addMenu(Translated("Menu", popup.title));
        for (const MenuItem& item : popup.items) {
            if (item.id == kSeparator)
                menu->addSeparator();
            else
                menu->addAction(Action(item.id));
        }
        if (popup.items.size() == 1 && popup.items.front().id == Cmd::PortPlaceholder)
            m_portMenu = menu;
        // The first popup of the table is taken as the File menu.
        if (!m_fileMenu)
            m_fileMenu = menu;
        if (popup.items.front().id == Cmd::EditUndo)
            menu->setObjectName("edit_menu");
    }
    m_portMenu->setObjectName("port_menu");
    m_fileMenu->setObjectName("file_menu");
    connect(m_fileMenu, &QMenu::aboutToShow, this, [this] { BuildRecentFileItems(); });
}

void MainWindow::CreateToolBar() {
    m_toolBar = addToolBar(Translated("MainFrame", "Toolbar"));
    m_toolBar->setObjectName("toolbar_128");
    m_toolBar->setIconSize(QSize(23, 22));
    for (int id : g_mainToolbar) {
        if (id == kSeparator)
            m_toolBar->addSeparator();
        else
            m_toolBar->addAction(Action(id));
    }
    QAction* toggle = Action(Cmd::ViewToolbar);
    toggle->setCheckable(true);
    toggle->setChecked(true);
    // Button and bar follow each other, so hiding the bar in another way also clears the check
    // mark. This does not go round in circles, because toggled is sent only when the state really
    // changes.
    connect(toggle, &QAction::toggled, m_toolBar, &QToolBar::setVisible);
    connect(m_toolBar, &QToolBar::visibilityChanged, toggle, &QAction::setChecked);
}

void MainWindow::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("status_bar");
    // Added as a normal widget, it is covered while a status tip shows; the permanent panes on the
    // right stay visible.
    auto* message = new QLabel(Translated("MainFrame", "Ready"), bar);
    message->setObjectName("message_pane");
    bar->addWidget(message, 1);
    for (const Indicator& indicator : kIndicators) {
        auto* pane = new QLabel(indicator.text, bar);
        pane->setObjectName(QString::number(indicator.id));
        pane->setFrameShape(QFrame::Panel);
        pane->setFrameShadow(QFrame::Sunken);
        // The lock keys' states cannot be read here: the panes are drawn greyed.
        pane->setEnabled(false);
        bar->addPermanentWidget(pane);
    }
    QAction* toggle = Action(Cmd::ViewStatusBar);
    toggle->setCheckable(true);
    toggle->setChecked(true);
    connect(toggle, &QAction::toggled, bar, &QStatusBar::setVisible);
}

void MainWindow::RouteCommands() {
    // m_view is the context object, so these connections end with the view.
    for (const ViewRoute& route : kViewRoutes)
        if (QAction* action = Action(route.id))
            connect(action, &QAction::triggered, m_view,
                    [view = m_view, handler = route.handler] { (view->*handler)(); });
    // Goes through close() and therefore closeEvent, which asks about unsaved changes.
    connect(Action(Cmd::AppExit), &QAction::triggered, this, &QWidget::close);
    connect(Action(Cmd::AppAbout), &QAction::triggered, this, [this] { OnAbout(); });
    connect(Action(Cmd::WriteSeveral), &QAction::triggered, this, [this] { OnWriteSeveral(); });
    connect(Action(Cmd::EditUndo), &QAction::triggered, m_tracker, &DocumentTracker::Undo);
    connect(Action(Cmd::EditRedo), &QAction::triggered, m_tracker, &DocumentTracker::Redo);
    // Unlike the view routes, these actions are not tested for null: each grid command must also
    // be in the main menu or toolbar, as CreateActions makes no action from the grid menu alone.
    for (int id : g_channelGridMenu)
        if (id != kSeparator)
            connect(Action(id), &QAction::triggered, this,
                    [this, id] { m_view->OnChannelCommand(id); });
}

void MainWindow::CreateVerifyToggle() {
    QAction* toggle = Action(Cmd::VerifyAfterWrite);
    toggle->setCheckable(true);
    AppSettings settings;
    settings.Load();
    // Set before the connection is made, so that reading the setting does not write it straight
    // back.
    toggle->setChecked(settings.Get(kVerifyAfterWriteKey) == "1");
    connect(toggle, &QAction::toggled, this, [](bool on) {
        // Loaded afresh at each change, so that other settings saved since the start are not
        // overwritten with old values.
        AppSettings settings;
        settings.Load();
        settings.Set(kVerifyAfterWriteKey, on ? "1" : "0");
        ShowIfFailed(settings.Save().Named("Cannot Save File!"));
    });
}

// Reads the check mark, not the settings: the choice holds for this run even if saving it failed.
bool MainWindow::VerifyAfterWrite() const {
    return Action(Cmd::VerifyAfterWrite)->isChecked();
}

void MainWindow::OnWriteSeveral() {
    FleetDialog dialog(m_doc, m_view->Session(), *this);
    dialog.exec();
}

// The place is stored only once the window is really closing; after a Cancel nothing is written.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (!m_view->SaveChangesFirst()) {
        event->ignore();
        return;
    }
    QSettings().setValue(kWindowPlacementKey, saveGeometry());
    QMainWindow::closeEvent(event);
}

void MainWindow::ShowAtRememberedPlace() {
    // Fails on the empty value of a first start. The fitting size is then cut to the screen's free
    // area, before show() so that the window does not jump.
    if (!restoreGeometry(QSettings().value(kWindowPlacementKey).toByteArray())) {
        QSize wanted = FormFittingSize();
        if (const QScreen* place = screen())
            wanted = wanted.boundedTo(place->availableGeometry().size());
        resize(wanted);
    }
    show();
}

QSize MainWindow::FormFittingSize() {
    // The frame's own size hint would give the scroll area its small
    // default: the area asks for the whole form while the hint is taken.
    auto* area = static_cast<QScrollArea*>(centralWidget());
    // The area's border takes room on both sides: a form of 800 x 600 with a border of 1 needs 802
    // x 602. The frame's hint then adds the bars around it.
    const int frames = 2 * area->frameWidth();
    area->setMinimumSize(m_view->size() + QSize(frames, frames));
    const QSize fitting = sizeHint();
    // Lifts the limit again; otherwise the user could not make the window smaller than the form.
    area->setMinimumSize(0, 0);
    return fitting;
}

void MainWindow::ShowDocumentState() {
    setWindowTitle(m_tracker->WindowTitle());
    QAction* undo = Action(Cmd::EditUndo);
    undo->setText(NamedMenuText(Cmd::EditUndo, m_tracker->UndoName()));
    undo->setEnabled(m_tracker->CanUndo());
    QAction* redo = Action(Cmd::EditRedo);
    redo->setText(NamedMenuText(Cmd::EditRedo, m_tracker->RedoName()));
    redo->setEnabled(m_tracker->CanRedo());
    BuildRecentFileItems();
}

void MainWindow::BuildRecentFileItems() {
    // Later: the entry whose command opened a file may be the one being rebuilt.
    for (QAction* action : m_recentActions) {
        // Leaves the menu at once, while the object lives until the event loop runs again. The
        // separator is in the same list and goes with the entries.
        m_fileMenu->removeAction(action);
        action->deleteLater();
    }
    m_recentActions.clear();
    const QStringList files = RecentFiles::List();
    // Without files there is no separator either.
    if (files.isEmpty())
        return;
    m_recentActions.push_back(m_fileMenu->addSeparator());
    for (int i = 0; i < files.size(); ++i) {
        // The first file gets "&1 name" and the id RecentFileFirst + 0. The lambda below keeps a
        // copy of the path, as the list ends with this function.
        const QString& path = files[i];
        QAction* action =
            m_fileMenu->addAction(QString("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        action->setObjectName(QString::number(Cmd::RecentFileFirst + i));
        action->setStatusTip(path);
        connect(action, &QAction::triggered, m_view,
                [this, path] { m_view->OnOpenRecentFile(path); });
        m_recentActions.push_back(action);
    }
}

void MainWindow::ShowHelpWindow() {
    // Created at the first call and then used again. The frame owns it, and m_help is a plain
    // pointer, so the window must not delete itself when closed.
    if (!m_help)
        m_help = new HelpWindow(this);
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void MainWindow::OnAbout() {
    TemplateDialog about(g_aboutTemplate, this);
    about.DoModal();
}

// The flag makes later calls do nothing. The menu is built first, because the remembered port is
// chosen from the listed ones, and the watch starts last.
void MainWindow::SetUpPorts() {
    if (m_portsSetUp)
        return;
    m_portsSetUp = true;
    BuildPortMenu();
    m_view->SelectRememberedPort();
    if (m_watchDevices)
        m_watch = std::make_unique<PortWatch>([this] {
            QMetaObject::invokeMethod(
                this, [this] { OnDeviceChange(); }, Qt::QueuedConnection);
        });
}

void MainWindow::BuildPortMenu() {
    std::vector<std::string> names;
    if (!m_portsList(names))
        return;
    // The session turns the names into slots, which the loop below reads; menu and session
    // therefore number the ports alike.
    m_view->Session().SetListedPorts(names);
    // The first build takes out the placeholder here, later ones the old ports. removeAction()
    // does not delete: the port actions are deleted next, while the placeholder still belongs to
    // m_actions.
    const QList<QAction*> old = m_portMenu->actions();
    for (int i = 0; i < old.size() && i < kPortTable; ++i)
        m_portMenu->removeAction(old[i]);
    for (QAction* action : m_portActions)
        delete action;
    m_portActions.clear();
    const std::vector<PortSlot>& menuSlots = m_view->Session().Slots();
    for (size_t slot = 0; slot < menuSlots.size(); ++slot) {
        const PortSlot& port = menuSlots[slot];
        // The id is the first port command plus the slot: slot 2 gives 111 when the first is 109.
        const int id = Cmd::PortFirst + static_cast<int>(slot);
        // A maker's "&" is shown, not taken for an accelerator.
        QAction* action = m_portMenu->addAction(
            QString::fromStdString(port.listing).replace('&', QStringLiteral("&&")));
        action->setObjectName(QString::number(id));
        action->setCheckable(true);
        m_portActions.push_back(action);
        // A click flips a checkable action by itself, so choosing the marked port again would
        // clear its mark. UpdatePortChecks sets the marks back to the session's choice.
        connect(action, &QAction::triggered, this, [this, id] {
            m_view->OnPortCommand(id);
            UpdatePortChecks();
        });
    }
    UpdatePortChecks();
}

// Marks the item whose index equals the session's slot and clears the others; an index outside the
// list leaves none marked. setChecked() does not send triggered, so no port command is started.
void MainWindow::UpdatePortChecks() {
    const int checked = m_view ? m_view->Session().PortSlot() : 0;
    for (size_t slot = 0; slot < m_portActions.size(); ++slot)
        m_portActions[slot]->setChecked(static_cast<int>(slot) == checked);
}

void MainWindow::OnDeviceChange() {
    BuildPortMenu();
    emit PortsChanged();
    // Comes after the rebuild, as it has to search the new list. It may move the choice to another
    // slot, so the marks BuildPortMenu has set are brought up to date once more.
    m_view->Session().RematchRememberedPort(RematchTime::OnDeviceChange);
    UpdatePortChecks();
}
