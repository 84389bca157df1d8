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
    m_standIn2 = AddStandIn(g_systemPageTemplate);
    m_standIn3 = AddStandIn(g_modemPageTemplate);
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

SystemGpsPage* OptionSheet::Page2() {
    if (m_standIn2) {
        m_systemGpsPage = new SystemGpsPage(m_host, m_font, this);
        ReplaceStandIn(m_standIn2, m_systemGpsPage);
    }
    return m_systemGpsPage;
}

ModemPage* OptionSheet::Page3() {
    if (m_standIn3) {
        m_modemPage = new ModemPage(m_host, m_font, this);
        ReplaceStandIn(m_standIn3, m_modemPage);
    }
    return m_modemPage;
}

void OptionSheet::OnTabShown(int index) {
    QWidget* shown = widget(index);
    if (shown && shown == m_standIn2)
        Page2();
    else if (shown && shown == m_standIn3)
        Page3();
}

SystemGpsPage* OptionSheet::CreatedPage2() {
    return m_systemGpsPage && m_systemGpsPage->IsInitialised() ? m_systemGpsPage : nullptr;
}

ModemPage* OptionSheet::CreatedPage3() {
    return m_modemPage && m_modemPage->IsInitialised() ? m_modemPage : nullptr;
}

void OptionSheet::RefreshPages() {
    if (SystemGpsPage* page = CreatedPage2())
        page->Refresh();
    if (ModemPage* page = CreatedPage3()) {
        page->SettleUnsetDelays();
        page->Refresh();
    }
}
