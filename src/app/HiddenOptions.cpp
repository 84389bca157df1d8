// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HiddenOptions.h"

#include "app/CompareDialog.h"
#include "app/DialogPreview.h"
#include "app/DocumentTracker.h"
#include "app/FormView.h"
#include "app/MainWindow.h"
#include "editors/ChannelPage.h"
#include "editors/OptionSheet.h"
#include "eeprom/Image.h"
#include "ui/CellGrid.h"
#include "ui/GuiMessageSink.h"
#include "ui/ModalSeam.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {
// Calls back once, after the watched widget's first paint has been done.
class FirstPaintWatcher : public QObject {
public:
    // The watcher is a child of the widget it watches, so callers create it with new and keep no
    // pointer: it is deleted together with that widget.
    FirstPaintWatcher(QWidget* widget, std::function<void()> then)
        : QObject(widget), m_then(std::move(then)) {
        widget->installEventFilter(this);
    }
    // Event filters run before the widget handles the event, so at this moment nothing has been
    // painted yet. The zero timer puts the callback off until control is back in the event loop,
    // after this paint. Returning false lets the paint itself go on.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && m_then) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, m_then);
            // The timer holds its own copy by now. The empty member makes sure that a second paint
            // event cannot start the callback again.
            m_then = nullptr;
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

// The wall-clock time of the first paint, for bench/startup-bench, which
// compares it with the time it started the program.
void ReportFirstPaintAndQuit() {
    // The system clock, not a steady one, because the start time is taken in another process and
    // both must count from the same epoch.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf(
        "first-paint %lld\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    // Into a pipe stdout is block buffered; the flush hands the line over before the program
    // starts to shut down.
    std::fflush(stdout);
    QApplication::quit();
}

void SavePicture(const QPixmap& picture, const QString& file) {
    if (!picture.save(file))
        std::fprintf(stderr, "tpq482e: cannot write %s\n", qPrintable(file));
}

void SavePicture(QWidget& widget, const QString& file) {
    SavePicture(widget.grab(), file);
}

// An edit as a user makes it, so that the pictures show a named undo step
// and a modified document: channel 3's RX frequency 12.5 kHz up.
void MakeSampleEdit(MainWindow& frame) {
    // Index 2 is channel 3, as the array counts from 0, and 0.0125 MHz is 12.5 kHz. Writing the
    // field tells nobody, hence the CheckForChange call at the end, which lets the tracker notice
    // the edit.
    frame.GetDocument().m_channel[2].m_rxFreq += 0.0125;
    if (OptionSheet* sheet = frame.GetActiveView().Sheet())
        sheet->ChannelTab().ShowChannelRow(3);
    frame.Tracker().CheckForChange();
}

// The window's top left with the Edit menu open below its title.
void SaveEditMenuPicture(MainWindow& frame, const QString& file) {
    // Found by the object name that MainWindow::CreateMenus gives the menu whose first item is
    // Undo. If that name changes, this lookup yields null.
    auto* menu = frame.findChild<QMenu*>("edit_menu");
    const QRect title = frame.menuBar()->actionGeometry(menu->menuAction());
    menu->popup(frame.menuBar()->mapToGlobal(title.bottomLeft()));
    // popup() returns at once, so the events are run here to get the menu laid out and painted
    // before it is grabbed.
    QApplication::processEvents();
    // An open menu is a window of its own and is missing from the frame's grab. It is grabbed
    // separately and painted in at the place it has on the screen, converted to frame coordinates.
    QPixmap picture = frame.grab();
    const QRect menuRect(frame.mapFromGlobal(menu->pos()), menu->size());
    QPainter painter(&picture);
    painter.drawPixmap(menuRect.topLeft(), menu->grab());
    // The painter must let go of the pixmap before copy() reads it.
    painter.end();
    menu->hide();
    // Keeps some of the window right of and below the menu. A menu at x = 40 that is 200 wide has
    // right() = 239, so the picture becomes 599 wide.
    SavePicture(picture.copy(QRect(0, 0, menuRect.right() + 360, menuRect.bottom() + 160)), file);
}

// Channels 2 to 4 selected and the channel grid's context menu open on them.
void SaveGridMenuPicture(MainWindow& frame, const QString& file) {
    // Needs a view that has its option sheet, because the grid is reached through it.
    CellGrid& grid = frame.GetActiveView().Sheet()->ChannelTab().ModelGrid();
    grid.SelectRows({2, 3, 4});
    QMenu menu(&frame);
    // The menu only borrows the grid's actions: adding them passes no ownership, so they outlive
    // this local menu.
    menu.addActions(grid.actions());
    const QRect cell = grid.visualItemRect(grid.item(3, ChannelPage::ColTxFreq));
    menu.popup(grid.viewport()->mapToGlobal(cell.center()));
    QApplication::processEvents();
    QPixmap picture = frame.grab();
    const QRect menuRect(frame.mapFromGlobal(menu.pos()), menu.size());
    QPainter painter(&picture);
    painter.drawPixmap(menuRect.topLeft(), menu.grab());
    painter.end();
    menu.hide();
    const QPoint gridTop = grid.mapTo(&frame, QPoint(0, 0));
    // The crop covers the grid and whatever part of the menu sticks out of it, with a margin of 10
    // on each side. With the grid at x = 20 and 600 wide and the menu ending at 700, the width is
    // max(600, 680) + 20 = 700, starting at x = 10.
    SavePicture(picture.copy(QRect(gridTop.x() - 10, gridTop.y() - 10,
                                   std::max(grid.width(), menuRect.right() - gridTop.x()) + 20,
                                   std::max(grid.height(), menuRect.bottom() - gridTop.y()) + 20)),
                file);
}

// The compare window: the edited document against its file.
void SaveComparePicture(MainWindow& frame, const QString& file) {
    FormView& view = frame.GetActiveView();
    Document saved;
    if (!saved.OnOpenDocument(frame.Tracker().Path().toStdString())) {
        std::fprintf(stderr, "tpq482e: the compare picture needs --open FILE.dat\n");
        return;
    }
    // Both images are encoded with the same m_pllIc, whatever the freshly opened document holds,
    // so this field cannot make the two sides differ.
    saved.m_pllIc = view.GetDocument().m_pllIc;
    CompareDialog dialog(&view, EncodeImage(view.GetDocument()),
                         QFileInfo(frame.Tracker().Path()).fileName(), EncodeImage(saved),
                         std::nullopt);
    // show() instead of exec(): the code has to go on and take the picture while the dialog is
    // open.
    dialog.show();
    QApplication::processEvents();
    SavePicture(dialog, file);
}

void SaveEditedPicture(MainWindow& frame, const QString& what, const QString& file) {
    // The edit comes first because each picture depends on it: a named Undo item, a difference to
    // compare, a change to ask about.
    MakeSampleEdit(frame);
    if (what == "edit-menu") {
        SaveEditMenuPicture(frame, file);
    } else if (what == "grid-menu") {
        SaveGridMenuPicture(frame, file);
    } else if (what == "compare") {
        SaveComparePicture(frame, file);
    } else if (what == "save-prompt") {
        const std::unique_ptr<QMessageBox> box = MakeMessageBox(
            frame.Tracker().SaveChangesQuestion(), MsgButtons::SaveDiscardCancel, "", &frame);
        box->show();
        QApplication::processEvents();
        SavePicture(*box, file);
    } else {
        std::fprintf(stderr, "tpq482e: no picture %s\n", qPrintable(what));
    }
}
} // namespace

// Matched options are cut out of the list, so that the caller sees only the rest. An option
// without its full number of values is not matched and stays in the list. When an option is
// repeated, the last one counts.
HiddenOptions TakeHiddenOptions(QStringList& arguments) {
    HiddenOptions options;
    for (int i = 1; i < arguments.size();) {
        const QString arg = arguments[i];
        int used = 1;
        if (arg == "--screenshot" && i + 1 < arguments.size()) {
            options.screenshotFile = arguments[i + 1];
            used = 2;
        } else if (arg == "--screenshot-dialog" && i + 2 < arguments.size()) {
            // toInt() gives 0 for text that is not a number, and 0 stands for the main window.
            options.dialogId = arguments[i + 1].toInt();
            options.screenshotFile = arguments[i + 2];
            used = 3;
        } else if (arg == "--screenshot-edited" && i + 2 < arguments.size()) {
            options.edited = arguments[i + 1];
            options.screenshotFile = arguments[i + 2];
            used = 3;
        } else if (arg == "--exit-after-first-paint") {
            options.exitAfterFirstPaint = true;
        } else if (arg == "--minimal-window") {
            options.minimalWindow = true;
        } else {
            ++i;
            continue;
        }
        // i stays where it is, since the next argument has moved into its place. From {prog,
        // --screenshot, a.png, x.dat} at i = 1 two entries go, and the next round looks at x.dat,
        // again at i = 1.
        arguments.erase(arguments.begin() + i, arguments.begin() + i + used);
    }
    return options;
}

int RunMinimalWindow() {
    QMainWindow window;
    window.setWindowTitle("minimal");
    window.setCentralWidget(new QLabel("minimal", &window));
    new FirstPaintWatcher(window.centralWidget(), ReportFirstPaintAndQuit);
    window.showMaximized();
    return QApplication::exec();
}

void ArrangeHiddenOptions(const HiddenOptions& options, MainWindow& frame) {
    // Has to be in place before the event loop starts, because the dialog appears with the first
    // draw.
    ModalSeam::SetNextHandler("147", [](QDialog& dialog) { dialog.reject(); });
    // Measuring wins over pictures: with both asked for, no picture is taken.
    if (options.exitAfterFirstPaint) {
        new FirstPaintWatcher(&frame.GetActiveView(), ReportFirstPaintAndQuit);
        return;
    }
    if (options.screenshotFile.isEmpty())
        return;
    // Without a window manager (Xvfb) nothing maximizes the frame: fill the screen.
    if (QScreen* screen = frame.screen())
        frame.setGeometry(screen->availableGeometry());
    // The values are copied for the lambdas, which run long after this function has returned and
    // the caller's options may be gone.
    const QString file = options.screenshotFile;
    const int dialogId = options.dialogId;
    const QString edited = options.edited;
    // Turns null if the frame is destroyed during the 300 ms wait; the timer has no context object
    // that would cancel it.
    QPointer<MainWindow> guard(&frame);
    new FirstPaintWatcher(&frame.GetActiveView(), [guard, file, dialogId, edited] {
        // Let the first-draw dialog come and go, then take the picture.
        QTimer::singleShot(300, [guard, file, dialogId, edited] {
            if (!guard)
                return;
            if (!edited.isEmpty()) {
                SaveEditedPicture(*guard, edited, file);
            } else if (dialogId == 0) {
                SavePicture(*guard, file);
            } else if (DialogFactory factory = FindDialogPreview(dialogId)) {
                // The factory hands over a new dialog, which is deleted below once its picture is
                // written.
                QDialog* dialog = factory(guard->GetActiveView());
                dialog->show();
                QApplication::processEvents();
                SavePicture(*dialog, file);
                delete dialog;
            } else {
                std::fprintf(stderr, "tpq482e: no dialog %d to show\n", dialogId);
            }
            // Ended without closing the window: a picture's edit asks nothing.
            QApplication::exit(0);
        });
    });
}
