#include "GuiTestSupport.h"

#include "model/AppPaths.h"

#include <QApplication>
#include <QTest>
#include <cstdio>

void GuiFixture::SetUp() {
    ModalSeam::Reset();
    MessageBoxSeam::Reset();
    FileDialogSeam::Reset();
    PrintDialogSeam::Reset();
    std::remove(PortMemoryPath().c_str());
}

void GuiFixture::TearDown() {
    m_pApp.reset();
    Settle();
}

void GuiFixture::Start(const QStringList& arguments) {
    m_pApp = std::make_unique<CWQ500App>();
    FrameServices services;
    services.watchDevices = false;
    services.listPorts = [this](std::vector<std::string>& names) {
        if (!m_bPortListReadable)
            return false;
        names = m_ports;
        return true;
    };
    QStringList all{"tpq482e"};
    all += arguments;
    if (m_pApp->InitInstance(all, services))
        Settle();
}

void GuiFixture::Settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

void GuiFixture::DoubleClickCell(CMSFlexGrid& grid, int row, int col) {
    grid.scrollToItem(grid.item(row, col));
    const QPoint at = grid.CellCentre(row, col);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
}
