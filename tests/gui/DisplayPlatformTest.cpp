// SPDX-License-Identifier: GPL-3.0-or-later
// The window on the display the run asks for: offscreen in the suite, a
// headless Wayland compositor in scripts/wayland-check. It is drawn there and
// not quietly elsewhere, names its desktop entry (the Wayland app id), and a
// message box and a file dialog come up over it, shown by the display, and go.
#include "GuiTestSupport.h"

#include "ui/FileDialogs.h"
#include "ui/GuiMessageSink.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace {
constexpr int kTickMs = 20;
constexpr int kMostTicks = 250; // five seconds for the display to show it

// Ends the next modal window by end once the display shows it; shown says
// whether it did (else it is ended anyway after five seconds, so nothing hangs).
void EndNextModalWhenShown(const std::function<void(QWidget*)>& end, bool& shown) {
    auto* timer = new QTimer;
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, ticks, end, &shown] {
        QWidget* modal = QApplication::activeModalWidget();
        const bool exposed = modal && modal->windowHandle() && modal->windowHandle()->isExposed();
        if (!exposed && ++*ticks < kMostTicks)
            return;
        shown = exposed;
        timer->stop();
        timer->deleteLater();
        if (modal)
            end(modal);
    });
    timer->start(kTickMs);
}

class DisplayPlatformTest : public GuiFixture {};
} // namespace

TEST_F(DisplayPlatformTest, TheWindowIsOnThePlatformAskedForUnderItsDesktopEntrysName) {
    Start();
    EXPECT_EQ(QGuiApplication::platformName(), qEnvironmentVariable("QT_QPA_PLATFORM"));
    ASSERT_NE(Frame().windowHandle(), nullptr);
    EXPECT_TRUE(Frame().windowHandle()->isExposed());
    EXPECT_EQ(QGuiApplication::desktopFileName(), "org.example.tpq482e");
    EXPECT_TRUE(QFileInfo::exists(TPQ_SOURCE_DIR "/packaging/org.example.tpq482e.desktop"));
}

TEST_F(DisplayPlatformTest, AMessageBoxIsShownOverTheWindowAndEndsByItsButton) {
    Start();
    const auto box = MakeMessageBox("Write Complete!", MsgButtons::Ok, "", &Frame());
    bool shown = false;
    EndNextModalWhenShown(
        [](QWidget* modal) {
            if (auto* open = qobject_cast<QMessageBox*>(modal))
                open->button(QMessageBox::Ok)->click();
        },
        shown);
    EXPECT_EQ(box->exec(), QMessageBox::Ok);
    EXPECT_TRUE(shown);
}

TEST_F(DisplayPlatformTest, TheOpenFileDialogIsShownAndCancels) {
    Start();
    FileDialogSeam::SetUnattended(false); // the real dialog, with no answer set
    bool shown = false;
    EndNextModalWhenShown([](QWidget* modal) { modal->close(); }, shown);
    EXPECT_EQ(AskOpenFileName(&Frame()), QString());
    FileDialogSeam::SetUnattended(true);
    EXPECT_TRUE(shown);
}
