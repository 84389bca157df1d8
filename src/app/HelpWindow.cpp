// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HelpWindow.h"

#include "ui/Translation.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Ctrl+W, as the window's own close key; not the platform's Close keys,
// which are Ctrl+F4 on some.
constexpr QKeyCombination kCloseKeys(Qt::ControlModifier, Qt::Key_W);

QString Tr(const char* text) {
    return Translated("HelpWindow", text);
}
} // namespace

// Qt::Window makes this a window of its own although it has a parent, which still owns and deletes
// it. The controls are likewise children of this window, so none is deleted by hand.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("help_window");
    setWindowTitle(Tr("TPQ-482E Help"));
    resize(1000, 720);

    m_find = new QLineEdit(this);
    m_find->setObjectName("help_find");
    m_find->setPlaceholderText(Tr("Find in the guide"));
    m_find->setAccessibleName(Tr("Find in the guide"));
    auto* next = new QPushButton(Tr("Find &Next"), this);
    next->setObjectName("help_find_next");
    m_findResult = new QLabel(this);
    m_findResult->setObjectName("help_find_result");
    auto* findRow = new QHBoxLayout;
    findRow->addWidget(m_find, 1);
    findRow->addWidget(next);
    findRow->addWidget(m_findResult);

    auto* back = new QPushButton(Tr("&Back"), this);
    back->setObjectName("help_back");
    // Both history buttons start disabled because nothing has been visited yet. From then on the
    // text browser's own signals switch them.
    back->setEnabled(false);
    auto* forward = new QPushButton(Tr("F&orward"), this);
    forward->setObjectName("help_forward");
    forward->setEnabled(false);
    // The row already holds the find controls, so the buttons are inserted at 0 and 1 to stand
    // left of them.
    findRow->insertWidget(0, back);
    findRow->insertWidget(1, forward);

    m_contents = new QListWidget(this);
    m_contents->setObjectName("help_contents");
    m_contents->setAccessibleName(Tr("Contents"));
    m_text = new QTextBrowser(this);
    m_text->setObjectName("help_text");
    m_text->setAccessibleName(Tr("Guide"));
    m_text->setOpenExternalLinks(true);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(m_contents);
    splitter->addWidget(m_text);
    // Index 1 is the text pane. It takes the extra width when the window grows, while the contents
    // list has no stretch.
    splitter->setStretchFactor(1, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(findRow);
    layout->addWidget(splitter, 1);

    connect(m_text, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(m_text, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
    connect(back, &QPushButton::clicked, m_text, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_text, &QTextBrowser::forward);
    // Each document the links open brings its own headings.
    connect(m_text, &QTextBrowser::sourceChanged, this, [this] { FillContents(); });
    // Must follow the sourceChanged connection above, or the first document would open with an
    // empty contents list.
    m_text->setSource(QUrl(kGuide), QTextDocument::MarkdownResource);

    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(kCloseKeys)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
    connect(m_contents, &QListWidget::currentRowChanged, this,
            [this](int row) { ShowHeading(row); });
    connect(m_find, &QLineEdit::returnPressed, this, [this] { FindNext(m_find->text()); });
    connect(next, &QPushButton::clicked, this, [this] { FindNext(m_find->text()); });
}

// Keeps the list and m_headingPositions in step: row k of the list belongs to position k.
// ShowHeading relies on this, so an entry must be added to both or to neither.
void HelpWindow::FillContents() {
    const QSignalBlocker quiet(m_contents); // refilling moves to no heading
    m_contents->clear();
    m_headingPositions.clear();
    for (QTextBlock block = m_text->document()->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level <= 0)
            continue;
        m_headingPositions.append(block.position());
        // Indents by two spaces for each level below the first: a level 1 heading gets none, a
        // level 3 heading 2 * (3 - 1) = 4.
        m_contents->addItem(QString(2 * (level - 1), ' ') + block.text());
    }
}

QStringList HelpWindow::Headings() const {
    QStringList headings;
    // The indent is only for display, so it is trimmed off and the plain heading text remains.
    for (int i = 0; i < m_contents->count(); ++i)
        headings << m_contents->item(i)->text().trimmed();
    return headings;
}

void HelpWindow::ShowHeading(int index) {
    // The list reports row -1 when it has no current row, which ends here.
    if (index < 0 || index >= m_headingPositions.size())
        return;
    const QTextBlock block = m_text->document()->findBlock(m_headingPositions[index]);
    QTextCursor cursor(block);
    // Moving the cursor also sets where FindNext goes on from: a search after choosing a heading
    // starts at that heading.
    m_text->setTextCursor(cursor);
    const QRectF where = m_text->document()->documentLayout()->blockBoundingRect(block);
    // Setting the cursor only brings the heading into view somewhere. This scrolls it to the top
    // edge, or as near as the end of the document allows.
    m_text->verticalScrollBar()->setValue(static_cast<int>(where.top()));
}

// Each hit moves the text cursor, so calling again with the same text finds the next one. With two
// hits, the third call wraps round to the first. An empty text only clears the old result and
// returns false.
bool HelpWindow::FindNext(const QString& text) {
    m_findResult->clear();
    if (text.isEmpty())
        return false;
    if (m_text->find(text))
        return true;
    // From the top again, past the last place found.
    m_text->moveCursor(QTextCursor::Start);
    // Fails only when the text occurs nowhere in the document. The cursor then stays at the start.
    if (m_text->find(text))
        return true;
    m_findResult->setText(Tr("Not found"));
    return false;
}
