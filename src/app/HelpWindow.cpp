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

CHelpWindow::CHelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("help_window");
    setWindowTitle(Tr("TPQ-482E Help"));
    resize(1000, 720);

    m_pFind = new QLineEdit(this);
    m_pFind->setObjectName("help_find");
    m_pFind->setPlaceholderText(Tr("Find in the guide"));
    m_pFind->setAccessibleName(Tr("Find in the guide"));
    auto* next = new QPushButton(Tr("Find &Next"), this);
    next->setObjectName("help_find_next");
    m_pFindResult = new QLabel(this);
    m_pFindResult->setObjectName("help_find_result");
    auto* findRow = new QHBoxLayout;
    findRow->addWidget(m_pFind, 1);
    findRow->addWidget(next);
    findRow->addWidget(m_pFindResult);

    auto* back = new QPushButton(Tr("&Back"), this);
    back->setObjectName("help_back");
    back->setEnabled(false);
    auto* forward = new QPushButton(Tr("F&orward"), this);
    forward->setObjectName("help_forward");
    forward->setEnabled(false);
    findRow->insertWidget(0, back);
    findRow->insertWidget(1, forward);

    m_pContents = new QListWidget(this);
    m_pContents->setObjectName("help_contents");
    m_pContents->setAccessibleName(Tr("Contents"));
    m_pText = new QTextBrowser(this);
    m_pText->setObjectName("help_text");
    m_pText->setAccessibleName(Tr("Guide"));
    m_pText->setOpenExternalLinks(true);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(m_pContents);
    splitter->addWidget(m_pText);
    splitter->setStretchFactor(1, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(findRow);
    layout->addWidget(splitter, 1);

    connect(m_pText, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(m_pText, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
    connect(back, &QPushButton::clicked, m_pText, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_pText, &QTextBrowser::forward);
    // Each document the links open brings its own headings.
    connect(m_pText, &QTextBrowser::sourceChanged, this, [this] { FillContents(); });
    m_pText->setSource(QUrl(kGuide), QTextDocument::MarkdownResource);

    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(kCloseKeys)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
    connect(m_pContents, &QListWidget::currentRowChanged, this,
            [this](int row) { ShowHeading(row); });
    connect(m_pFind, &QLineEdit::returnPressed, this, [this] { FindNext(m_pFind->text()); });
    connect(next, &QPushButton::clicked, this, [this] { FindNext(m_pFind->text()); });
}

void CHelpWindow::FillContents() {
    const QSignalBlocker quiet(m_pContents); // refilling moves to no heading
    m_pContents->clear();
    m_headingPositions.clear();
    for (QTextBlock block = m_pText->document()->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level <= 0)
            continue;
        m_headingPositions.append(block.position());
        m_pContents->addItem(QString(2 * (level - 1), ' ') + block.text());
    }
}

QStringList CHelpWindow::Headings() const {
    QStringList headings;
    for (int i = 0; i < m_pContents->count(); ++i)
        headings << m_pContents->item(i)->text().trimmed();
    return headings;
}

void CHelpWindow::ShowHeading(int index) {
    if (index < 0 || index >= m_headingPositions.size())
        return;
    const QTextBlock block = m_pText->document()->findBlock(m_headingPositions[index]);
    QTextCursor cursor(block);
    m_pText->setTextCursor(cursor);
    const QRectF where = m_pText->document()->documentLayout()->blockBoundingRect(block);
    m_pText->verticalScrollBar()->setValue(static_cast<int>(where.top()));
}

bool CHelpWindow::FindNext(const QString& text) {
    m_pFindResult->clear();
    if (text.isEmpty())
        return false;
    if (m_pText->find(text))
        return true;
    // From the top again, past the last place found.
    m_pText->moveCursor(QTextCursor::Start);
    if (m_pText->find(text))
        return true;
    m_pFindResult->setText(Tr("Not found"));
    return false;
}
