// SPDX-License-Identifier: GPL-3.0-or-later
// The GUI tests' main: a headless QApplication, the user's folders replaced
// by a scratch folder, and every seam unattended so that no dialog can wait
// for a person.
#include "ui/FileDialogs.h"
#include "ui/GuiMessageSink.h"
#include "ui/ModalSeam.h"
#include "ui/PrintDialogSeam.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    char folder[] = "/tmp/tpq482e-gui-XXXXXX";
    if (!mkdtemp(folder))
        return 2;
    const std::string home(folder);
    setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    setenv("XDG_STATE_HOME", (home + "/state").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", folder, 1);

    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ModalSeam::SetUnattended(true);
    MessageBoxSeam::SetUnattended(true);
    FileDialogSeam::SetUnattended(true);
    PrintDialogSeam::SetUnattended(true);
    const int result = RUN_ALL_TESTS();
    const std::string cleanup = "rm -rf '" + home + "'";
    if (std::system(cleanup.c_str()) != 0)
        return result ? result : 3;
    return result;
}
