// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/CMySheet.h"

#include "Templates.h"
#include "editors/CMyPage1.h"
#include "editors/CMyPage2.h"
#include "editors/CMyPage3.h"
#include "editors/EditorHost.h"
#include "model/CWQ500Doc.h"
#include "ui/CSheetPage.h"
#include "ui/TemplateBuilder.h"
#include "ui/Translation.h"

#include <QSignalBlocker>

CMySheet::CMySheet(IEditorHost& host, QWidget* parent)
    : QTabWidget(parent), m_host(host), m_font(SheetFont()) {
    setObjectName("102"); // caption string 102, "Property Sheet"
    setWindowTitle("Property Sheet");
    setAccessibleName(Translated(ContextOf(*this), "Property Sheet"));
    setFont(m_font);
    m_pPage1 = new CMyPage1(host, m_font, this);
    addTab(m_pPage1, m_pPage1->Caption());
    m_pStandIn2 = AddStandIn(g_SystemPageTemplate);
    m_pStandIn3 = AddStandIn(g_ModemPageTemplate);
    connect(this, &QTabWidget::currentChanged, this, [this](int index) { OnTabShown(index); });
}

QFont CMySheet::SheetFont() {
    return DialogFont("MS Shell Dlg", 8);
}

QWidget* CMySheet::AddStandIn(const DialogTemplate& tpl) {
    auto* standIn = new QWidget(this);
    addTab(standIn, TemplateCaption(tpl));
    return standIn;
}

void CMySheet::ReplaceStandIn(QWidget*& standIn, CSheetPage* page) {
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

CMyPage2* CMySheet::Page2() {
    if (m_pStandIn2) {
        m_pPage2 = new CMyPage2(m_host, m_font, this);
        ReplaceStandIn(m_pStandIn2, m_pPage2);
    }
    return m_pPage2;
}

CMyPage3* CMySheet::Page3() {
    if (m_pStandIn3) {
        m_pPage3 = new CMyPage3(m_host, m_font, this);
        ReplaceStandIn(m_pStandIn3, m_pPage3);
    }
    return m_pPage3;
}

void CMySheet::OnTabShown(int index) {
    QWidget* shown = widget(index);
    if (shown && shown == m_pStandIn2)
        Page2();
    else if (shown && shown == m_pStandIn3)
        Page3();
}

CMyPage2* CMySheet::CreatedPage2() {
    return m_pPage2 && m_pPage2->IsInitialised() ? m_pPage2 : nullptr;
}

CMyPage3* CMySheet::CreatedPage3() {
    return m_pPage3 && m_pPage3->IsInitialised() ? m_pPage3 : nullptr;
}

void CMySheet::RefreshPages() {
    if (CMyPage2* page = CreatedPage2())
        page->Refresh();
    if (CMyPage3* page = CreatedPage3()) {
        page->SettleUnsetDelays();
        page->Refresh();
    }
}
