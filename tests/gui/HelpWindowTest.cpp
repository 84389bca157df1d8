// SPDX-License-Identifier: GPL-3.0-or-later
// Help (32779, the toolbar's ? button, F1): the help file in the current
// folder when it is there, else the built-in guide in the program's own
// help window, with its pictures, a contents list and a find box.
#include "GuiTestSupport.h"

#include "Commands.h"
#include "TestSupport.h"
#include "app/HelpWindow.h"

#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

namespace {
class HelpWindowTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        m_oldFolder = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(m_dir.Path()));
        Start();
        ASSERT_TRUE(ActivateAndWait(Frame()));
    }
    void TearDown() override {
        GuiFixture::TearDown();
        QDir::setCurrent(m_oldFolder);
    }
    HelpWindow* Help() { return Frame().Help(); }
    QTextBrowser* Text() { return Help()->findChild<QTextBrowser*>("help_text"); }

    ScratchDir m_dir;
    QString m_oldFolder;
};

// Receives what the program hands to the system's "open" action.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
    Q_SLOT void Open(const QUrl& url) { urls << url; }
};
} // namespace

TEST_F(HelpWindowTest, F1ShowsTheBuiltInGuideWithItsPictures) {
    EXPECT_EQ(Help(), nullptr);
    QTest::keyClick(&Frame(), Qt::Key_F1);
    ASSERT_NE(Help(), nullptr);
    EXPECT_TRUE(Help()->isVisible());
    const QStringList headings = Help()->Headings();
    ASSERT_FALSE(headings.isEmpty());
    EXPECT_EQ(headings.front(), "TPQ-482E user guide");
    EXPECT_TRUE(headings.contains("The main window"));
    EXPECT_GT(Text()->toPlainText().size(), 1000);
    // A picture of the guide comes from the program's resources.
    const QVariant picture = Text()->document()->resource(
        QTextDocument::ImageResource, QUrl("qrc:/guide/screenshots/main-window.png"));
    EXPECT_TRUE(picture.isValid());
    EXPECT_FALSE(Text()
                     ->loadResource(QTextDocument::ImageResource,
                                    QUrl("qrc:/guide/screenshots/main-window.png"))
                     .isNull());
}

TEST_F(HelpWindowTest, ContentsListAndFindBoxMoveThroughTheGuide) {
    Frame().Action(Cmd::Help)->trigger();
    const QStringList headings = Help()->Headings();
    const int row = static_cast<int>(headings.indexOf("The main window"));
    ASSERT_GE(row, 0);
    Help()->findChild<QListWidget*>("help_contents")->setCurrentRow(row);
    EXPECT_EQ(Text()->textCursor().block().text(), "The main window");

    auto* find = Help()->findChild<QLineEdit*>("help_find");
    auto* result = Help()->findChild<QLabel*>("help_find_result");
    find->setText("squelch");
    QTest::keyClick(find, Qt::Key_Return);
    EXPECT_EQ(Text()->textCursor().selectedText().toLower(), "squelch");
    const int first = Text()->textCursor().position();
    QTest::keyClick(find, Qt::Key_Return);
    EXPECT_NE(Text()->textCursor().position(), first);
    EXPECT_TRUE(result->text().isEmpty());
    EXPECT_FALSE(Help()->FindNext("no such words in the guide"));
    EXPECT_EQ(result->text(), "Not found");
}

TEST_F(HelpWindowTest, TheToolbarsQuestionMarkIsHelp) {
    auto* toolbar = Frame().findChild<QToolBar*>("toolbar_128");
    ASSERT_TRUE(toolbar->actions().contains(Frame().Action(Cmd::Help)));
    Frame().Action(Cmd::Help)->trigger();
    ASSERT_NE(Help(), nullptr);
    // A second Help brings the same window back.
    Help()->close();
    HelpWindow* first = Help();
    Frame().Action(Cmd::Help)->trigger();
    EXPECT_EQ(Help(), first);
    EXPECT_TRUE(Help()->isVisible());
}

TEST_F(HelpWindowTest, EscapeAndCtrlWCloseTheHelpWindow) {
    for (QKeyCombination keys :
         {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::ControlModifier, Qt::Key_W)}) {
        Frame().Action(Cmd::Help)->trigger();
        // Active itself, not through the main window it belongs to.
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == Help(); }));
        QTest::keyClick(Help()->findChild<QLineEdit*>("help_find"), keys.key(),
                        keys.keyboardModifiers());
        EXPECT_FALSE(Help()->isVisible()) << QKeySequence(keys).toString().toStdString();
        // Ctrl+W in the help window is not W/R of the main window.
        EXPECT_FALSE(ModalSeam::Opened().contains("150"));
    }
}

// Where each link of the shown document leads: web pages open in the
// browser, every other link in the help window itself.
QList<QUrl> Links(QTextBrowser& text) {
    QList<QUrl> links;
    for (QTextBlock block = text.document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor())
                links << text.source().resolved(QUrl(it.fragment().charFormat().anchorHref()));
    return links;
}

TEST_F(HelpWindowTest, EveryLinkOfTheGuideOpensItsDocument) {
    Frame().Action(Cmd::Help)->trigger();
    const QList<QUrl> links = Links(*Text());
    ASSERT_GE(links.size(), 8);
    for (const QUrl& link : links) {
        if (link.scheme() == "http" || link.scheme() == "https")
            continue;
        EXPECT_EQ(link.scheme(), "qrc") << link.toString().toStdString();
        EXPECT_FALSE(Text()->loadResource(QTextDocument::MarkdownResource, link).isNull())
            << link.toString().toStdString();
    }
}

// A click on the link to SIMULATOR.md shows that document with its own
// contents; Back returns to the guide and Forward goes there again.
TEST_F(HelpWindowTest, ALinkOpensItsDocumentAndBackAndForwardMoveThroughThem) {
    Frame().Action(Cmd::Help)->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Help()));
    auto* back = Help()->findChild<QPushButton*>("help_back");
    auto* forward = Help()->findChild<QPushButton*>("help_forward");
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());
    const QTextCursor link = Text()->document()->find("SIMULATOR.md");
    ASSERT_FALSE(link.isNull());
    QTextCursor at(Text()->document());
    at.setPosition(link.selectionStart() + 2);
    Text()->setTextCursor(at);
    Text()->ensureCursorVisible();
    QTest::mouseClick(Text()->viewport(), Qt::LeftButton, {}, Text()->cursorRect(at).center());
    EXPECT_EQ(Text()->source(), QUrl("qrc:/guide/SIMULATOR.md"));
    EXPECT_GT(Text()->toPlainText().size(), 500);
    EXPECT_NE(Help()->Headings().front(), "TPQ-482E user guide");
    EXPECT_TRUE(back->isEnabled());

    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(Text()->source(), QUrl(HelpWindow::kGuide));
    EXPECT_EQ(Help()->Headings().front(), "TPQ-482E user guide");
    EXPECT_TRUE(forward->isEnabled());
    QTest::mouseClick(forward, Qt::LeftButton);
    EXPECT_EQ(Text()->source(), QUrl("qrc:/guide/SIMULATOR.md"));
}

TEST_F(HelpWindowTest, HelpFileInTheCurrentFolderIsOpenedFirst) {
    ASSERT_TRUE(QDir().mkpath("help"));
    WriteBytes(m_dir.File("help/TPQ-482E.chm"), {'I', 'T', 'S', 'F'});
    OpenedUrls opened;
    QDesktopServices::setUrlHandler("file", &opened, "Open");
    Frame().Action(Cmd::Help)->trigger();
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_EQ(opened.urls[0].toLocalFile().toStdString(), m_dir.File("help/TPQ-482E.chm"));
    EXPECT_EQ(Help(), nullptr);
}

#include "HelpWindowTest.moc"
