// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GuiRadioLink.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <thread>

void GuiRadioLink::Sleep(int milliseconds) {
    QElapsedTimer elapsed;
    elapsed.start();
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // A quitting application ends every loop early; the pause stays fixed.
    const qint64 left = milliseconds - elapsed.elapsed();
    if (left > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(left));
}
