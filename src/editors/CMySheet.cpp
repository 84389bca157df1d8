/*
 * Builds a tab sheet of up to three pages sharing one font and gives access to the later two. The
 * channel page is always made, but the creators of the others may return null, and such a page
 * gets no tab. Refreshing reaches a page only once the document marks it as created.
 */
#include "editors/CMySheet.h"

#include "app/CWQ500View.h"
#include "app/DialogHooks.h"
#include "editors/CMyPage1.h"
#include "ui/CSheetPage.h"
#include "ui/TemplateBuilder.h"

CMySheet::CMySheet(CWQ500View& view, QWidget* parent)
    : QTabWidget(parent), m_view(view), m_pPage1(nullptr), m_pPage2(nullptr), m_pPage3(nullptr) {
    setObjectName("102"); // caption string 102, "Property Sheet"
    setWindowTitle("Property Sheet");
    const QFont font = SheetFont();
    setFont(font);
    m_pPage1 = new CMyPage1(view, font, this);
    addTab(m_pPage1, m_pPage1->Caption());
    m_pPage2 = CreateMyPage2(view, font, this);
    if (m_pPage2)
        addTab(m_pPage2, m_pPage2->Caption());
    m_pPage3 = CreateMyPage3(view, font, this);
    if (m_pPage3)
        addTab(m_pPage3, m_pPage3->Caption());
}

QFont CMySheet::SheetFont() {
    return DialogFont("MS Shell Dlg", 8);
}

CModemPageBase* CMySheet::CreatedPage3() {
    // Null if the flag is clear or there is no page, so callers test the result.
    return m_view.GetDocument().m_bPage3Created ? m_pPage3 : nullptr;
}

void CMySheet::RefreshPages() {
    const CWQ500Doc& doc = m_view.GetDocument();
    if (doc.m_bPage2Created && m_pPage2)
        m_pPage2->Refresh();
    if (doc.m_bPage3Created && m_pPage3)
        m_pPage3->Refresh();
}
