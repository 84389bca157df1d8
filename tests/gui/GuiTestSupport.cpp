// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiTestSupport.h"

#include "link/PortCatalog.h"
#include "link/PortMenuRules.h"
#include "model/AppSettings.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <cstdlib>

namespace {
// The folder of the window settings as Qt finds it from the environment.
QString ConfigHome() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // Only an absolute path counts: unset, empty or relative, such as "config", gives .config in
    // the home folder.
    return xdg && *xdg == '/' ? QString::fromLocal8Bit(xdg) : QDir::homePath() + "/.config";
}

// Qt reads the folder of the window settings once per process: each change
// of the folder is made known to it.
void UseSettingsFolder(const QString& folder) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
}
} // namespace

// Members are initialised in the order the class declares them, so m_previousConfig reads the old
// environment before m_config changes it. The call in the body then already finds the scratch
// folder.
ScopedUserFolders::ScopedUserFolders()
    : m_previousConfig(ConfigHome()), m_config("XDG_CONFIG_HOME", m_home.File("config")),
      m_data("XDG_DATA_HOME", m_home.File("data")),
      m_state("XDG_STATE_HOME", m_home.File("state")) {
    UseSettingsFolder(ConfigHome());
}

ScopedUserFolders::~ScopedUserFolders() {
    // The scoped variables are still in force while this body runs, so ConfigHome() would give the
    // scratch folder here; the path kept at construction is used instead.
    UseSettingsFolder(m_previousConfig);
}

void GuiFixture::SetUp() {
    ModalSeam::Reset();
    MessageBoxSeam::Reset();
    FileDialogSeam::Reset();
    PrintDialogSeam::Reset();
}

void GuiFixture::TearDown() {
    // The application goes first, while the test's user folders still exist; events left in the
    // queue run after it.
    m_app.reset();
    Settle();
}

void GuiFixture::Start(const QStringList& arguments) {
    m_app = std::make_unique<Application>();
    FrameServices services;
    services.watchDevices = false;
    // Reads the fixture's members at each call, so a test can change m_ports after the start.
    // False means that the list could not be read, which is not the same as an empty list.
    services.listPorts = [this](std::vector<std::string>& names) {
        if (!m_portListReadable)
            return false;
        names = m_ports;
        return true;
    };
    QStringList all{"tpq482e"};
    all += arguments;
    if (m_app->InitInstance(all, services)) {
        // On Wayland the window is shown, and first painted (which sets up
        // the ports), once the compositor has answered; offscreen at once.
        if (MainWindow* frame = App().GetMainFrame()) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(frame));
        }
        Settle();
    }
}

void RadioFixture::TearDown() {
    // The program ends before the simulator, so its line does not vanish under a running program.
    GuiFixture::TearDown();
    m_sim.Stop();
}

void RadioFixture::StartWithRadio(const std::vector<std::string>& options,
                                  const std::vector<uint8_t>& eeprom) {
    WriteBytes(m_eepromPath, eeprom);
    ASSERT_TRUE(m_sim.Start(m_eepromPath, options)) << m_sim.Error();
    StartWithPort(m_sim.PtyPath());
}

std::vector<uint8_t> RadioFixture::RadioEeprom() {
    // Stopping makes the simulator save its EEPROM, so the file is read only afterwards.
    m_sim.Stop();
    return m_sim.ReadEeprom();
}

void GuiFixture::StartWithPort(const std::string& ptyPath) {
    AppSettings settings;
    settings.Load();
    settings.Set("extra_ports", ptyPath);
    // Saved before the scan, which lists the line only through this setting. The scan gives the
    // COM name for the path, and that name replaces the default ports before Start.
    ASSERT_TRUE(settings.Save());
    m_ports.clear();
    for (const PortEntry& entry : PortCatalog().Scan())
        if (entry.device == ptyPath)
            m_ports.push_back(ComName(entry.comNumber));
    ASSERT_EQ(m_ports.size(), 1u) << "the simulator's line is not listed";
    Start();
    ASSERT_EQ(PortNameForIndex(View().Session().SelectedPort()), m_ports[0]);
}

void GuiFixture::ChooseModel(int model) {
    ModelBox()->setCurrentIndex(model);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is sent by hand.
    emit ModelBox()->activated(model);
}

void GuiFixture::Settle() {
    // Several passes, since handling one event can queue another.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

void GuiFixture::DoubleClickCell(CellGrid& grid, int row, int col) {
    grid.scrollTo(grid.model()->index(row, col)); // as the grid brings a cell into view
    const QPoint at = CellCentre(grid, row, col);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
}

QPoint CellCentre(const CellGrid& grid, int row, int col) {
    return grid.visualItemRect(grid.item(row, col)).center();
}

bool ActivateAndWait(QWidget& window) {
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

bool ActivateDialogAndWait(QWidget& dialog) {
    if (!ActivateAndWait(dialog))
        return false;
    QTest::qWait(20); // the activation and its own focus-in
    return true;
}

void ClickButton(const QWidget& window, int id) {
    FindControl<QAbstractButton>(window, id)->click();
}

void CloseModalBoxSoon() {
    // Returns at once; the timer fires in the event loop of the box, so call this before the box
    // opens.
    QTimer::singleShot(50, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
}

void TypeOver(QLineEdit* box, const QString& text) {
    box->selectAll();
    // keyClicks with an empty text sends no key and would leave the old text in place.
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
}
