// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CMainFrame.h"

#include "Commands.h"
#include "Templates.h"
#include "app/CFleetDlg.h"
#include "app/CWQ500View.h"
#include "app/DialogPreview.h"
#include "app/DocumentTracker.h"
#include "app/HelpWindow.h"
#include "app/RecentFiles.h"
#include "link/PortCatalog.h"
#include "link/PortMenuRules.h"
#include "link/PortWatch.h"
#include "model/AppSettings.h"
#include "model/Messages.h"
#include "ui/CTemplateDialog.h"
#include "ui/TemplateBuilder.h"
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
constexpr const char kVerifyAfterWriteKey[] = "verify_after_write";
// The window's size and place, kept with the framework's settings.
constexpr const char kWindowPlacementKey[] = "Settings/WindowPlacement";
const DialogPreview kAboutPreview(100, [](CWQ500View& view) {
    return new CTemplateDialog(g_AboutTemplate, &view);
});

// Commands the view carries out.
struct ViewRoute {
    int id;
    void (CWQ500View::*handler)();
};
const ViewRoute kViewRoutes[] = {
    {Cmd::FileNew, &CWQ500View::OnFileNew},
    {Cmd::FileOpen, &CWQ500View::OnFileOpen},
    {Cmd::FileSave, &CWQ500View::OnFileSave},
    {Cmd::FileSaveAs, &CWQ500View::OnFileSaveAs},
    {Cmd::FilePrint, &CWQ500View::OnFilePrint},
    {Cmd::ModemSelect, &CWQ500View::OnModemSelect},
    {Cmd::WriteRead, &CWQ500View::OnWriteRead},
    {Cmd::ReadWrite, &CWQ500View::OnWriteRead},
    {Cmd::Squelch, &CWQ500View::OnSquelch},
    {Cmd::Help, &CWQ500View::OnHelp},
    {Cmd::FileImportChannels, &CWQ500View::OnImportChannels},
    {Cmd::FileExportChannels, &CWQ500View::OnExportChannels},
    {Cmd::FileCompare, &CWQ500View::OnCompare},
};

// Status-bar indicators, by their resource ids.
struct Indicator {
    int id;
    const char* text;
};
const Indicator kIndicators[] = {{59137, "CAP"}, {59138, "NUM"}, {59139, "SCRL"}};

bool ListSystemPorts(std::vector<std::string>& names) {
    CPortCatalog catalog;
    for (const PortEntry& entry : catalog.Scan())
        names.push_back(PortListing(entry));
    return true;
}

QString MenuText(int id) {
    for (const MenuPopup& popup : g_MainMenu)
        for (const MenuItem& item : popup.items)
            if (item.id == id)
                return Translated("Menu", item.text);
    const CommandInfo* info = FindCommand(id);
    return info ? Translated("Command", info->toolTip) : QString();
}

// "&Undo RX frequency of channel 3\tCtrl+Z": the menu text with the change's name.
QString NamedMenuText(int id, const QString& changeName) {
    const QString text = MenuText(id);
    const qsizetype tab = text.indexOf('\t');
    const QString words = tab < 0 ? text : text.left(tab);
    const QString keys = tab < 0 ? QString() : text.mid(tab);
    return (changeName.isEmpty() ? words : words + " " + changeName) + keys;
}
} // namespace

CMainFrame::CMainFrame(CWQ500Doc& doc, FrameServices services)
    : m_doc(doc), m_listPorts(services.listPorts ? std::move(services.listPorts) : ListSystemPorts),
      m_bWatchDevices(services.watchDevices) {
    setObjectName("128");
    m_pTracker = new CDocumentTracker(m_doc, this);
    setWindowIcon(PictureIcon(":/res/app.svg"));
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    CreateVerifyToggle();

    m_pView = new CWQ500View(m_doc, *this);
    auto* area = new QScrollArea(this);
    area->setObjectName("view_area");
    area->setAccessibleName(Translated("MainFrame", "Configuration"));
    area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area->setWidget(m_pView);
    setCentralWidget(area);
    RouteCommands();
    connect(m_pTracker, &CDocumentTracker::Changed, this, [this] { ShowDocumentState(); });
    connect(m_pTracker, &CDocumentTracker::Restored, m_pView,
            [this] { m_pView->ShowRestoredDocument(); });
    ShowDocumentState();
}

CMainFrame::~CMainFrame() {
    m_pWatch.reset(); // no device change may arrive while the frame goes away
}

void CMainFrame::CreateActions() {
    auto add = [this](int id) {
        const CommandInfo* info = FindCommand(id);
        auto* action = new QAction(MenuText(id), this);
        action->setObjectName(QString::number(id));
        if (info) {
            action->setStatusTip(Translated("Command", info->prompt));
            action->setToolTip(Translated("Command", info->toolTip));
            if (info->image)
                action->setIcon(PictureIcon(QString::fromUtf8(info->image)));
            if (info->shortcut)
                action->setShortcuts(QKeySequence::listFromString(info->shortcut));
        }
        m_actions.push_back(action);
    };
    for (const MenuPopup& popup : g_MainMenu)
        for (const MenuItem& item : popup.items)
            if (item.id != kSeparator)
                add(item.id);
    for (int id : g_MainToolbar)
        if (id != kSeparator && !Action(id))
            add(id);
    // Only while a grid has the focus, so that Ctrl+C, Del and the arrows
    // stay the edit boxes' and lists' own.
    for (int id : g_ChannelGridMenu)
        if (QAction* action = Action(id))
            action->setShortcutContext(Qt::WidgetShortcut);
}

QAction* CMainFrame::Action(int commandId) const {
    const QString name = QString::number(commandId);
    for (QAction* action : m_actions)
        if (action->objectName() == name)
            return action;
    return nullptr;
}

std::vector<QAction*> CMainFrame::ChannelGridActions() const {
    std::vector<QAction*> actions;
    actions.reserve(g_ChannelGridMenu.size());
    for (int id : g_ChannelGridMenu)
        actions.push_back(id == kSeparator ? nullptr : Action(id));
    return actions;
}

void CMainFrame::CreateMenus() {
    for (const MenuPopup& popup : g_MainMenu) {
        QMenu* menu = menuBar()->addMenu(Translated("Menu", popup.title));
        for (const MenuItem& item : popup.items) {
            if (item.id == kSeparator)
                menu->addSeparator();
            else
                menu->addAction(Action(item.id));
        }
        if (popup.items.size() == 1 && popup.items.front().id == Cmd::PortPlaceholder)
            m_pPortMenu = menu;
        if (!m_pFileMenu)
            m_pFileMenu = menu;
        if (popup.items.front().id == Cmd::EditUndo)
            menu->setObjectName("edit_menu");
    }
    m_pPortMenu->setObjectName("port_menu");
    m_pFileMenu->setObjectName("file_menu");
    connect(m_pFileMenu, &QMenu::aboutToShow, this, [this] { BuildRecentFileItems(); });
}

void CMainFrame::CreateToolBar() {
    m_pToolBar = addToolBar(Translated("MainFrame", "Toolbar"));
    m_pToolBar->setObjectName("toolbar_128");
    m_pToolBar->setIconSize(QSize(23, 22));
    for (int id : g_MainToolbar) {
        if (id == kSeparator)
            m_pToolBar->addSeparator();
        else
            m_pToolBar->addAction(Action(id));
    }
    QAction* toggle = Action(Cmd::ViewToolbar);
    toggle->setCheckable(true);
    toggle->setChecked(true);
    connect(toggle, &QAction::toggled, m_pToolBar, &QToolBar::setVisible);
    connect(m_pToolBar, &QToolBar::visibilityChanged, toggle, &QAction::setChecked);
}

void CMainFrame::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("status_bar");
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

void CMainFrame::RouteCommands() {
    for (const ViewRoute& route : kViewRoutes)
        if (QAction* action = Action(route.id))
            connect(action, &QAction::triggered, m_pView,
                    [view = m_pView, handler = route.handler] { (view->*handler)(); });
    connect(Action(Cmd::AppExit), &QAction::triggered, this, &QWidget::close);
    connect(Action(Cmd::AppAbout), &QAction::triggered, this, [this] { OnAbout(); });
    connect(Action(Cmd::WriteSeveral), &QAction::triggered, this, [this] { OnWriteSeveral(); });
    connect(Action(Cmd::EditUndo), &QAction::triggered, m_pTracker, &CDocumentTracker::Undo);
    connect(Action(Cmd::EditRedo), &QAction::triggered, m_pTracker, &CDocumentTracker::Redo);
    for (int id : g_ChannelGridMenu)
        if (id != kSeparator)
            connect(Action(id), &QAction::triggered, this,
                    [this, id] { m_pView->OnChannelCommand(id); });
}

void CMainFrame::CreateVerifyToggle() {
    QAction* toggle = Action(Cmd::VerifyAfterWrite);
    toggle->setCheckable(true);
    CAppSettings settings;
    settings.Load();
    toggle->setChecked(settings.Get(kVerifyAfterWriteKey) == "1");
    connect(toggle, &QAction::toggled, this, [](bool on) {
        CAppSettings settings;
        settings.Load();
        settings.Set(kVerifyAfterWriteKey, on ? "1" : "0");
        ShowIfFailed(settings.Save().Named("Cannot Save File!"));
    });
}

bool CMainFrame::VerifyAfterWrite() const {
    return Action(Cmd::VerifyAfterWrite)->isChecked();
}

std::vector<std::string> CMainFrame::CatalogPortNames() const {
    std::vector<std::string> listings;
    m_listPorts(listings);
    std::vector<std::string> names;
    names.reserve(listings.size());
    for (const std::string& listing : listings)
        names.push_back(ListedComName(listing));
    return names;
}

void CMainFrame::OnWriteSeveral() {
    CFleetDlg dialog(m_doc, *this);
    dialog.exec();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (!m_pView->SaveChangesFirst()) {
        event->ignore();
        return;
    }
    QSettings().setValue(kWindowPlacementKey, saveGeometry());
    QMainWindow::closeEvent(event);
}

void CMainFrame::ShowAtRememberedPlace() {
    if (!restoreGeometry(QSettings().value(kWindowPlacementKey).toByteArray())) {
        QSize wanted = FormFittingSize();
        if (const QScreen* place = screen())
            wanted = wanted.boundedTo(place->availableGeometry().size());
        resize(wanted);
    }
    show();
}

QSize CMainFrame::FormFittingSize() {
    // The frame's own size hint would give the scroll area its small
    // default: the area asks for the whole form while the hint is taken.
    auto* area = static_cast<QScrollArea*>(centralWidget());
    const int frames = 2 * area->frameWidth();
    area->setMinimumSize(m_pView->size() + QSize(frames, frames));
    const QSize fitting = sizeHint();
    area->setMinimumSize(0, 0);
    return fitting;
}

void CMainFrame::ShowDocumentState() {
    setWindowTitle(m_pTracker->WindowTitle());
    QAction* undo = Action(Cmd::EditUndo);
    undo->setText(NamedMenuText(Cmd::EditUndo, m_pTracker->UndoName()));
    undo->setEnabled(m_pTracker->CanUndo());
    QAction* redo = Action(Cmd::EditRedo);
    redo->setText(NamedMenuText(Cmd::EditRedo, m_pTracker->RedoName()));
    redo->setEnabled(m_pTracker->CanRedo());
    BuildRecentFileItems();
}

void CMainFrame::BuildRecentFileItems() {
    // Later: the entry whose command opened a file may be the one being rebuilt.
    for (QAction* action : m_recentActions) {
        m_pFileMenu->removeAction(action);
        action->deleteLater();
    }
    m_recentActions.clear();
    const QStringList files = RecentFiles::List();
    if (files.isEmpty())
        return;
    m_recentActions.push_back(m_pFileMenu->addSeparator());
    for (int i = 0; i < files.size(); ++i) {
        const QString& path = files[i];
        QAction* action =
            m_pFileMenu->addAction(QString("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        action->setObjectName(QString::number(Cmd::RecentFileFirst + i));
        action->setStatusTip(path);
        connect(action, &QAction::triggered, m_pView,
                [this, path] { m_pView->OnOpenRecentFile(path); });
        m_recentActions.push_back(action);
    }
}

void CMainFrame::ShowHelpWindow() {
    if (!m_pHelp)
        m_pHelp = new CHelpWindow(this);
    m_pHelp->show();
    m_pHelp->raise();
    m_pHelp->activateWindow();
}

void CMainFrame::OnAbout() {
    CTemplateDialog about(g_AboutTemplate, this);
    about.DoModal();
}

void CMainFrame::SetUpPorts() {
    if (m_bPortsSetUp)
        return;
    m_bPortsSetUp = true;
    BuildPortMenu();
    m_pView->SelectRememberedPort();
    if (m_bWatchDevices)
        m_pWatch = std::make_unique<CPortWatch>([this] {
            QMetaObject::invokeMethod(
                this, [this] { OnDeviceChange(); }, Qt::QueuedConnection);
        });
}

void CMainFrame::BuildPortMenu() {
    std::vector<std::string> names;
    if (!m_listPorts(names))
        return;
    const QList<QAction*> old = m_pPortMenu->actions();
    for (int i = 0; i < old.size() && i < kPortTable; ++i)
        m_pPortMenu->removeAction(old[i]);
    for (QAction* action : m_portActions)
        delete action;
    m_portActions.clear();
    std::vector<int> slotPorts;
    for (const PortSlot& port : BuildPortSlots(names)) {
        const int slot = static_cast<int>(slotPorts.size());
        slotPorts.push_back(port.portIndex);
        m_astrPortName[slot] = port.name;
        const int id = Cmd::PortFirst + slot;
        // A maker's "&" is shown, not taken for an accelerator.
        QAction* action = m_pPortMenu->addAction(
            QString::fromStdString(port.listing).replace('&', QStringLiteral("&&")));
        action->setObjectName(QString::number(id));
        action->setCheckable(true);
        m_portActions.push_back(action);
        connect(action, &QAction::triggered, this, [this, id] {
            m_pView->OnPortCommand(id);
            UpdatePortChecks();
        });
    }
    m_pView->Session().SetSlotPorts(std::move(slotPorts));
    UpdatePortChecks();
}

void CMainFrame::UpdatePortChecks() {
    const int checked = m_pView ? m_pView->Session().PortSlot() : 0;
    for (size_t slot = 0; slot < m_portActions.size(); ++slot)
        m_portActions[slot]->setChecked(static_cast<int>(slot) == checked);
}

void CMainFrame::OnDeviceChange() {
    BuildPortMenu();
    emit PortsChanged();
    m_pView->Session().RematchRememberedPort(RematchTime::OnDeviceChange);
    UpdatePortChecks();
}
