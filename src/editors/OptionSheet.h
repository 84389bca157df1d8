// SPDX-License-Identifier: GPL-3.0-or-later
// The property sheet inside the form view's black frame: the channel table
// page, then the system and GPS page and the modem page. Pages are laid out in
// the sheet's own font, as property sheets do, whatever font their templates
// name.
//
// The two option pages are built when they are first needed: when their tab
// is first shown, or when SystemGpsTab() or ModemTab() is first asked for. Until then
// their tab holds an empty stand-in with the page's caption, which keeps their
// controls out of the program's start-up. The page's own initialisation
// (OnInitDialog, the document's page-created flag) still waits for its first
// show.
#pragma once

#include <QFont>
#include <QTabWidget>

class IEditorHost;
class ChannelPage;
class SystemGpsPage;
class ModemPage;
class SheetPage;
struct DialogTemplate;

class OptionSheet : public QTabWidget {
    Q_OBJECT
public:
    explicit OptionSheet(IEditorHost& host, QWidget* parent = nullptr);

    static QFont SheetFont();

    ChannelPage& ChannelTab() { return *m_channelPage; }
    // The page, built now if it was not yet.
    SystemGpsPage* SystemGpsTab();
    ModemPage* ModemTab();
    // The system page and the modem page once shown (their OnInitDialog ran), else nullptr.
    SystemGpsPage* ShownSystemGpsTab();
    ModemPage* ShownModemTab();

    // Refreshes the system and GPS page and the modem page where they have been created.
    void RefreshPages();

private:
    // An empty tab that stands for a page not built yet.
    QWidget* AddStandIn(const DialogTemplate& tpl);
    // Puts the page in the stand-in's tab, keeping the tab the user sees.
    void ReplaceStandIn(QWidget*& standIn, SheetPage* page);
    void OnTabShown(int index);

    IEditorHost& m_host;
    QFont m_font;
    ChannelPage* m_channelPage = nullptr;
    SystemGpsPage* m_systemGpsPage = nullptr;
    ModemPage* m_modemPage = nullptr;
    QWidget* m_systemGpsStandIn = nullptr; // until the page is built
    QWidget* m_modemStandIn = nullptr;     // until the page is built
};
