// SPDX-License-Identifier: GPL-3.0-or-later
// The property sheet inside the form view's black frame: the channel table
// page, then the system and GPS page and the modem page. Pages are laid out in
// the sheet's own font, as property sheets do, whatever font their templates
// name.
//
// The two option pages are built when they are first needed: when their tab
// is first shown, or when Page2() or Page3() is first asked for. Until then
// their tab holds an empty stand-in with the page's caption, which keeps their
// controls out of the program's start-up. The page's own initialisation
// (OnInitDialog, the document's page-created flag) still waits for its first
// show.
#pragma once

#include <QFont>
#include <QTabWidget>

class IEditorHost;
class CMyPage1;
class CMyPage2;
class CMyPage3;
class CSheetPage;
struct DialogTemplate;

class CMySheet : public QTabWidget {
    Q_OBJECT
public:
    explicit CMySheet(IEditorHost& host, QWidget* parent = nullptr);

    static QFont SheetFont();

    CMyPage1& Page1() { return *m_pPage1; }
    // The page, built now if it was not yet.
    CMyPage2* Page2();
    CMyPage3* Page3();
    // The system page and the modem page once shown (their OnInitDialog ran), else nullptr.
    CMyPage2* CreatedPage2();
    CMyPage3* CreatedPage3();

    // Refreshes the system and GPS page and the modem page where they have been created.
    void RefreshPages();

private:
    // An empty tab that stands for a page not built yet.
    QWidget* AddStandIn(const DialogTemplate& tpl);
    // Puts the page in the stand-in's tab, keeping the tab the user sees.
    void ReplaceStandIn(QWidget*& standIn, CSheetPage* page);
    void OnTabShown(int index);

    IEditorHost& m_host;
    QFont m_font;
    CMyPage1* m_pPage1 = nullptr;
    CMyPage2* m_pPage2 = nullptr;
    CMyPage3* m_pPage3 = nullptr;
    QWidget* m_pStandIn2 = nullptr; // until page 2 is built
    QWidget* m_pStandIn3 = nullptr; // until page 3 is built
};
