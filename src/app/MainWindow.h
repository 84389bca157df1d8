// SPDX-License-Identifier: GPL-3.0-or-later
// The main frame: menu 128, toolbar 128, status bar ("Ready", prompts, CAP,
// NUM, SCRL) and the Port menu, around the form view. The Port menu shows
// and makes the choice of the view's radio session, and is rebuilt whenever
// serial devices come or go.
#pragma once

#include "model/Document.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class FormView;
class DocumentTracker;
class HelpWindow;
class PortWatch;
class QAction;
class QLabel;

// The system's serial ports as the Port menu lists them, in the system's
// order: the COM name first, then what tells the adapter apart
// ("COM3  FTDI FT232R USB UART  A10K1234  /dev/ttyUSB0"), or the name alone.
// Returns false when the list cannot be read; the Port menu then stays as it was.
using PortLister = std::function<bool(std::vector<std::string>& names)>;

struct FrameServices {
    PortLister listPorts;     // empty: the system's catalog
    bool watchDevices = true; // rebuild the Port menu on device changes
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kPortTable = 10;

    MainWindow(Document& doc, FrameServices services = {});
    ~MainWindow() override;

    FormView& GetActiveView() { return *m_view; }
    Document& GetDocument() { return m_doc; }
    // The document's file, undo steps, modified mark and recovery copy.
    DocumentTracker& Tracker() { return *m_tracker; }
    // Shows the frame where and as large as it was when last closed; the
    // first time at the size of the form view with the bars around it.
    void ShowAtRememberedPlace();
    // The frame's size that shows the whole form view without scroll bars.
    QSize FormFittingSize();
    // The built-in guide in the program's help window, brought to the front.
    void ShowHelpWindow();
    HelpWindow* Help() const { return m_help; }
    // The menu or toolbar action of a command id, or nullptr.
    QAction* Action(int commandId) const;
    // The channel grid's context menu: its commands' actions, nullptr for a separator.
    std::vector<QAction*> ChannelGridActions() const;

    // The Port menu from the port list, the remembered port selected and the
    // device watch started; once, right after the view's first paint, so that
    // scanning the ports does not hold up the window's first appearance.
    void SetUpPorts();
    // Fills the Port menu from the port list: at most six ports, commands 109..114.
    void BuildPortMenu();
    // A device came or went: rebuild, then look for the remembered port again.
    void OnDeviceChange();
    // Program > Verify After Write: remembered in the settings, off at first.
    bool VerifyAfterWrite() const;

signals:
    // The port list changed: a device came or went.
    void PortsChanged();

public:
    // A check mark on the item of the session's port slot.
    void UpdatePortChecks();

protected:
    // Asks before unsaved changes are thrown away; Cancel keeps the window
    // open. A window that closes keeps its size and place for the next start.
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void RouteCommands();
    void OnAbout();
    // Title, Undo and Redo texts and the recent files, after the document's state changed.
    void ShowDocumentState();
    // The recent files at the end of the File menu, commands 57616..57619.
    void BuildRecentFileItems();
    // Program > Verify After Write, checked as the settings remember it.
    void CreateVerifyToggle();
    // Program > "Write to Several Radios…".
    void OnWriteSeveral();

    Document& m_doc;
    PortLister m_portsList;
    bool m_watchDevices;
    bool m_portsSetUp = false;
    DocumentTracker* m_tracker = nullptr;
    FormView* m_view = nullptr;
    HelpWindow* m_help = nullptr;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_portMenu = nullptr;
    std::vector<QAction*> m_recentActions; // with the separator before them
    QToolBar* m_toolBar = nullptr;
    std::vector<QAction*> m_actions;
    std::vector<QAction*> m_portActions; // slot order
    std::unique_ptr<PortWatch> m_watch;
};
