// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CWQ500App.h"

#include "app/CWQ500View.h"
#include "app/HiddenOptions.h"
#include "ui/AppStyle.h"
#include "ui/ModalSeam.h"

#include <QApplication>
#include <QSettings>
#include <cstdlib>

// The images of a static library's resource file are registered by hand
// (outside any namespace, as the resource macro requires).
static void InitResources() {
    Q_INIT_RESOURCE(tpq482e);
}

CWQ500App::CWQ500App(int& argc, char** argv)
    : m_bOwnStyle(!UserChoseStyle(argc, argv, std::getenv("QT_STYLE_OVERRIDE"))),
      m_pQtApp(QApplication::instance() ? nullptr : new QApplication(argc, argv)) {
    InitResources();
    QApplication::setApplicationName(kAppTitle);
    QApplication::setOrganizationName(kSettingsOrganisation);
}

CWQ500App::CWQ500App() {
    InitResources();
    QApplication::setApplicationName(kAppTitle);
    QApplication::setOrganizationName(kSettingsOrganisation);
}

CWQ500App::~CWQ500App() {
    m_pMainWnd.reset(); // the view writes the port-memory file as it goes
}

bool CWQ500App::InitInstance(const QStringList& arguments, FrameServices services) {
    // Here rather than with the Qt application: the bare window the start-up
    // is measured against keeps Qt's own style.
    if (m_bOwnStyle)
        InstallAppStyle();
    m_pMainWnd = std::make_unique<CMainFrame>(m_doc, std::move(services));
    m_pMainWnd->GetActiveView().OnInitialUpdate();
    // The first argument that is not an option names a configuration file.
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i].startsWith('-'))
            continue;
        if (!m_pMainWnd->GetActiveView().OpenPath(arguments[i]))
            return false;
        RememberRecentFile(arguments[i]);
        break;
    }
    m_pMainWnd->showMaximized();
    return true;
}

void CWQ500App::RememberRecentFile(const QString& path) {
    // The framework's recent-file list: 4 entries, shown by no menu.
    constexpr int kRecentFiles = 4;
    QSettings settings;
    settings.beginGroup("Recent File List");
    QStringList files;
    for (int i = 1; i <= kRecentFiles; ++i) {
        const QString file = settings.value(QString("File%1").arg(i)).toString();
        if (!file.isEmpty() && file != path)
            files.append(file);
    }
    files.prepend(path);
    for (int i = 0; i < kRecentFiles && i < files.size(); ++i)
        settings.setValue(QString("File%1").arg(i + 1), files[i]);
}

int CWQ500App::Run() {
    QStringList arguments = QApplication::arguments();
    const HiddenOptions options = TakeHiddenOptions(arguments);
    if (options.minimalWindow)
        return RunMinimalWindow();
    if (options.Any()) {
        // Pictures and measurements run without a person: no box may wait.
        MessageBoxSeam::SetUnattended(true);
        ModalSeam::SetUnattended(true);
    }
    if (!InitInstance(arguments))
        return 1;
    if (options.Any())
        ArrangeHiddenOptions(options, *m_pMainWnd);
    return QApplication::exec();
}
