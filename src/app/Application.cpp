// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"

#include "WindowTexts.h"
#include "app/DocumentTracker.h"
#include "app/EndSignals.h"
#include "app/FormView.h"
#include "app/HiddenOptions.h"
#include "app/LanguageOption.h"
#include "model/Messages.h"
#include "model/RecoveryCopy.h"
#include "ui/AppStyle.h"
#include "ui/ModalSeam.h"
#include "ui/Translation.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdlib>

// The images of a static library's resource file are registered by hand
// (outside any namespace, as the resource macro requires).
static void InitResources() {
    Q_INIT_RESOURCE(tpq482e);
}

namespace {
// The desktop entry's name: under Wayland the window's app id, by which the
// desktop finds its icon and groups its windows.
constexpr const char kDesktopFileName[] = "org.example.tpq482e";

void NameApplication() {
    InitResources();
    QApplication::setApplicationName(Application::kAppTitle);
    QApplication::setOrganizationName(Application::kSettingsOrganisation);
    QGuiApplication::setDesktopFileName(kDesktopFileName);
    SetMessagePatterns(&g_messageTexts);
}
} // namespace

Application::Application(int& argc, char** argv)
    : m_ownStyle(!UserChoseStyle(argc, argv, std::getenv("QT_STYLE_OVERRIDE"))),
      m_qtApp(QApplication::instance() ? nullptr : new QApplication(argc, argv)) {
    NameApplication();
}

Application::Application() {
    NameApplication();
}

Application::~Application() {
    m_mainWindow.reset(); // the view writes the port-memory file as it goes
}

bool Application::InitInstance(const QStringList& arguments, FrameServices services) {
    // Here rather than with the Qt application: the bare window the start-up
    // is measured against keeps Qt's own style.
    if (m_ownStyle)
        InstallAppStyle();
    WatchEndSignals();
    m_mainWindow = std::make_unique<MainWindow>(m_doc, std::move(services));
    FormView& view = m_mainWindow->GetActiveView();
    view.OnInitialUpdate();
    // The document as the start made it is the untitled, unmodified one.
    m_mainWindow->Tracker().Reset(QString());
    // The first argument that is not an option names a configuration file.
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i].startsWith('-'))
            continue;
        if (!view.OpenPath(arguments[i]))
            return false;
        break;
    }
    // Before the window shows: the question comes first, alone.
    if (m_offerRecovery)
        OfferRecovery();
    m_mainWindow->ShowAtRememberedPlace();
    return true;
}

void Application::OfferRecovery() {
    // One window takes one copy; the others wait for the next start.
    for (const LeftoverCopy& copy : FindLeftoverCopies()) {
        const QString original = QString::fromStdString(copy.originalPath);
        const QString name = original.isEmpty() ? QString(DocumentTracker::kUntitled)
                                                : QFileInfo(original).fileName();
        // Another computer's copy whose lock could not be tested may still
        // be open there: the question says whose it is.
        const std::string host = copy.untestedHost.empty() ? std::string()
                                                           : ", written on " + copy.untestedHost +
                                                                 " (its window may still be open)";
        const std::string question = "Recover the unsaved changes of " + name.toStdString() +
                                     " from " + FormatCopyTime(copy.writtenAt) + host + "?";
        if (ShowMessage(question, MsgButtons::YesNo) == MsgAnswer::Yes &&
            m_mainWindow->GetActiveView().OpenRecoveredCopy(copy.copyPath, original)) {
            RemoveLeftoverCopy(copy);
            return;
        }
        RemoveLeftoverCopy(copy);
    }
}

int Application::Run() {
    QStringList arguments = QApplication::arguments();
    QString language;
    if (!TakeLanguageOption(arguments, language))
        return 2;
    StartLanguage(language);
    const HiddenOptions options = TakeHiddenOptions(arguments);
    if (options.minimalWindow)
        return RunMinimalWindow();
    if (options.Any()) {
        // Pictures and measurements run without a person: no box may wait,
        // and the copies a crash left wait for the user's next start.
        m_offerRecovery = false;
        MessageBoxSeam::SetUnattended(true);
        ModalSeam::SetUnattended(true);
    }
    if (!InitInstance(arguments))
        return 1;
    if (options.Any())
        ArrangeHiddenOptions(options, *m_mainWindow);
    return QApplication::exec();
}
