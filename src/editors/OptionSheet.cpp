// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/OptionSheet.h"

#include "Templates.h"
#include "editors/ChannelPage.h"
#include "editors/EditorHost.h"
#include "editors/ModemPage.h"
#include "editors/SystemGpsPage.h"
#include "model/Document.h"
#include "ui/SheetPage.h"
#include "ui/TemplateBuilder.h"
#include "ui/Translation.h"

#include <QSignalBlocker>

OptionSheet::OptionSheet(IEditorHost& host, QWidget* parent)
    : QTabWidget(parent), m_host(host), m_font(SheetFont()) {
    setObjectName("102"); // caption string 102, "Property Sheet"
    setWindowTitle("Property Sheet");
    setAccessibleName(Translated(ContextOf(*this), "Property Sheet"));
    setFont(m_font);
    m_channelPage = new ChannelPage(host, m_font, this);
    addTab(m_channelPage, m_channelPage->Caption());
    m_systemGpsStandIn = AddStandIn(g_systemPageTemplate);
    m_modemStandIn = AddStandIn(g_modemPageTemplate);
    // Connected after the tabs are added, because the first tab added becomes current and would
    // emit the signal.
    connect(this, &QTabWidget::currentChanged, this, [this](int index) { OnTabShown(index); });
}

QFont OptionSheet::SheetFont() {
    return DialogFont("MS Shell Dlg", 8);
}

QWidget* OptionSheet::AddStandIn(const DialogTemplate& tpl) {
    auto* standIn = new QWidget(this);
    addTab(standIn, TemplateCaption(tpl));
    return standIn;
}

void OptionSheet::ReplaceStandIn(QWidget*& standIn, SheetPage* page) {
    QWidget* shown = currentWidget() == standIn ? page : currentWidget();
    // The tab changes below are one change for whoever watches the sheet.
    const QSignalBlocker blocker(this);
    insertTab(indexOf(standIn), page, page->Caption());
    removeTab(indexOf(standIn));
    delete standIn;
    standIn = nullptr;
    if (shown)
        setCurrentWidget(shown);
}

SystemGpsPage* OptionSheet::SystemGpsTab() {
    if (m_systemGpsStandIn) {
        m_systemGpsPage = new SystemGpsPage(m_host, m_font, this);
        ReplaceStandIn(m_systemGpsStandIn, m_systemGpsPage);
    }
    return m_systemGpsPage;
}

ModemPage* OptionSheet::ModemTab() {
    if (m_modemStandIn) {
        m_modemPage = new ModemPage(m_host, m_font, this);
        ReplaceStandIn(m_modemStandIn, m_modemPage);
    }
    return m_modemPage;
}

void OptionSheet::OnTabShown(int index) {
    QWidget* shown = widget(index);
    if (shown && shown == m_systemGpsStandIn)
        SystemGpsTab();
    else if (shown && shown == m_modemStandIn)
        ModemTab();
}

SystemGpsPage* OptionSheet::ShownSystemGpsTab() {
    return m_systemGpsPage && m_systemGpsPage->IsInitialised() ? m_systemGpsPage : nullptr;
}

ModemPage* OptionSheet::ShownModemTab() {
    return m_modemPage && m_modemPage->IsInitialised() ? m_modemPage : nullptr;
}

// A modem page not built yet is passed over, as OnInitDialog fills it later.
void OptionSheet::RefreshPages() {
    if (SystemGpsPage* page = ShownSystemGpsTab())
        page->Refresh();
    if (ModemPage* page = ShownModemTab()) {
        page->SettleUnsetDelays();
        page->Refresh();
    }
}
