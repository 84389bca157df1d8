// SPDX-License-Identifier: GPL-3.0-or-later
// The program's help window: the technician's guide (docs/USER-GUIDE.md with
// its pictures and the documents it links to, built into the program as
// resources under :/guide) shown as Markdown, with a contents list made from
// the shown document's headings, a find box, Back and Forward through the
// documents and places visited. Escape and Ctrl+W close it; a link to a web
// page opens in the browser.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QTextBrowser;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kGuide = "qrc:/guide/USER-GUIDE.md";

    explicit HelpWindow(QWidget* parent = nullptr);

    // The shown document's headings in order, as the contents list shows them.
    QStringList Headings() const;
    // Scrolls the guide to heading `index` of the contents list.
    void ShowHeading(int index);
    // Selects the next place that holds text, from the top again after the
    // last one; false (and "Not found" beside the box) when there is none.
    bool FindNext(const QString& text);

private:
    void FillContents();

    QTextBrowser* m_text;
    QListWidget* m_contents;
    QLineEdit* m_find;
    QLabel* m_findResult;
    QList<int> m_headingPositions; // document position of each heading
};
