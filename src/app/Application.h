// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: makes the document, the main frame and its view
// in that order (the view finds its document and frame ready), opens a file
// named on the command line, shows the frame where it was last (at first at
// the size of its form) and offers the recovery copies a crash left. Tests
// make the very same object.
#pragma once

#include "app/MainWindow.h"
#include "model/Document.h"
#include "ui/GuiMessageSink.h"

#include <QStringList>
#include <memory>

class QApplication;

class Application {
public:
    static constexpr const char* kAppTitle = "TPQ-482E";
    static constexpr const char* kSettingsOrganisation = "Local AppWizard-Generated Applications";

    // Makes the Qt application when none exists yet (the program); tests bring their own.
    Application(int& argc, char** argv);
    Application();
    ~Application();

    // Start-up; false when the program must end (a file given that cannot be opened).
    bool InitInstance(const QStringList& arguments, FrameServices services = {});
    // The program: start-up, then the event loop until the frame closes.
    int Run();

    Document& GetDocument() { return m_doc; }
    MainWindow* GetMainFrame() { return m_mainWindow.get(); }

private:
    // "Recover the unsaved changes of NAME from TIME?" for each copy a crash
    // left: Yes loads it as the modified document, No removes it.
    void OfferRecovery();

    bool m_offerRecovery = true;
    // Decided before Qt takes its own options off the command line.
    bool m_ownStyle = true;
    std::unique_ptr<QApplication> m_qtApp;
    GuiMessageSink m_messageSink;
    Document m_doc;
    std::unique_ptr<MainWindow> m_mainWindow;
};
