// The property sheet inside the form view's black frame: the channel table
// page, then the system and GPS page and the modem page when their files
// provide them (app/DialogHooks.h). Pages are laid out in the sheet's own
// font, as property sheets do, whatever font their templates name.
#pragma once

#include <QTabWidget>

class CWQ500View;
class CMyPage1;
class CSheetPage;
class CModemPageBase;

class CMySheet : public QTabWidget {
    Q_OBJECT
public:
    explicit CMySheet(CWQ500View& view, QWidget* parent = nullptr);

    static QFont SheetFont();

    CMyPage1& Page1() { return *m_pPage1; }
    // nullptr while the page does not exist.
    CSheetPage* Page2() { return m_pPage2; }
    CModemPageBase* Page3() { return m_pPage3; }
    // The modem page when its window has been created (m_bPage3Created), else nullptr.
    CModemPageBase* CreatedPage3();

    // Refreshes the system and GPS page and the modem page where they have been created.
    void RefreshPages();

private:
    CWQ500View& m_view;
    CMyPage1* m_pPage1;
    CSheetPage* m_pPage2;
    CModemPageBase* m_pPage3;
};
