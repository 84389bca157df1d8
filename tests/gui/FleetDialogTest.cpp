// SPDX-License-Identifier: GPL-3.0-or-later
// Program > "Write to Several Radios…" offscreen against two simulators on
// ptys: both radios written at once, each row with its own progress,
// version and result, one radio's fault shown in its row alone.
#include "GuiTestSupport.h"
#include "SimulatorHarness.h"

#include "TestSupport.h"
#include "app/FleetDialog.h"
#include "eeprom/Image.h"
#include "link/PortCatalog.h"
#include "model/AppSettings.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <chrono>
#include <thread>

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int kTransferLimitMs = 60000; // generous: two radios with read-back take 7 s

class FleetDialogTest : public GuiFixture {
protected:
    // Two simulators, the second keeping byte 5 wrong, as the Port menu's
    // only ports.
    void StartWithTwoRadios() {
        for (int i = 0; i < 2; ++i) {
            m_eeprom[i] = m_dir.File("radio" + std::to_string(i) + ".bin");
            WriteBytes(m_eeprom[i], Bytes(kImageSize, 0));
            const std::vector<std::string> options =
                i == 1 ? std::vector<std::string>{"--store-wrong", "5"}
                       : std::vector<std::string>{};
            ASSERT_TRUE(m_sims[i].Start(m_eeprom[i], options)) << m_sims[i].Error();
        }
        AppSettings settings;
        settings.Load();
        settings.Set("extra_ports", m_sims[0].PtyPath() + "," + m_sims[1].PtyPath());
        ASSERT_TRUE(settings.Save());
        m_ports.clear();
        for (const std::string& pty : {m_sims[0].PtyPath(), m_sims[1].PtyPath()})
            for (const PortEntry& entry : PortCatalog().Scan())
                if (entry.device == pty)
                    m_ports.push_back(ComName(entry.comNumber));
        ASSERT_EQ(m_ports.size(), 2u);
        Start();
    }
    void TearDown() override {
        GuiFixture::TearDown();
        for (SimulatorHarness& sim : m_sims)
            sim.Stop();
    }
    // Lets the window paint until the batch has ended.
    static void WaitForBatch(FleetDialog& dialog) {
        QElapsedTimer timer;
        timer.start();
        while (dialog.IsRunning() && timer.elapsed() < kTransferLimitMs) {
            QApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    template <class T> static T* Row(FleetDialog& dialog, int first, int row) {
        return FindControl<T>(dialog, first + row);
    }

    ScratchDir m_dir;
    std::string m_eeprom[2];
    SimulatorHarness m_sims[2];
};

TEST_F(FleetDialogTest, TwoRadiosAreWrittenAtOnceAndEachRowShowsItsOwnResult) {
    StartWithTwoRadios();
    FleetDialog dialog(Doc(), View().Session(), Frame());
    dialog.show();
    for (int row = 0; row < 2; ++row) {
        QCheckBox* port = Row<QCheckBox>(dialog, FleetDlgId::RowPort, row);
        ASSERT_NE(port, nullptr);
        EXPECT_EQ(port->text().toStdString(), m_ports[static_cast<size_t>(row)]);
        port->setChecked(true);
    }
    FindControl<QCheckBox>(dialog, FleetDlgId::Verify)->setChecked(true);
    ClickButton(dialog, FleetDlgId::Start);
    EXPECT_TRUE(dialog.IsRunning());
    EXPECT_FALSE(FindControl<QPushButton>(dialog, FleetDlgId::Start)->isEnabled());
    ClickButton(dialog, FleetDlgId::Close); // closing waits for the radios
    EXPECT_TRUE(dialog.isVisible());
    WaitForBatch(dialog);
    ASSERT_FALSE(dialog.IsRunning());

    EXPECT_EQ(Row<QLabel>(dialog, FleetDlgId::RowResult, 0)->text().toStdString(), "ok");
    EXPECT_EQ(Row<QProgressBar>(dialog, FleetDlgId::RowProgress, 0)->value(), kImageSize);
    EXPECT_EQ(Row<QLabel>(dialog, FleetDlgId::RowVersion, 0)->text().toStdString(), "1 . 1");
    EXPECT_EQ(Row<QLabel>(dialog, FleetDlgId::RowResult, 1)
                  ->text()
                  .toStdString()
                  .rfind("Verify Fail! 1 bytes differ: Scan speed time 100 → ", 0),
              0u);
    // One power-cycle request for the batch, no box per radio.
    EXPECT_EQ(MessageBoxSeam::ShownTexts(),
              (std::vector<std::string>{
                  "You should turn off the radio, \n and then turn on the radio again"}));
    EXPECT_FALSE(dialog.isVisible()); // the close asked for during the batch

    m_sims[0].Stop();
    const Bytes radio = m_sims[0].ReadEeprom();
    ASSERT_EQ(radio.size(), static_cast<size_t>(kImageSize));
    EXPECT_EQ(radio[16], 3); // version 1.1
}

} // namespace

// The rows are the ports the radio session lists: a device that comes while
// the window is open gets its row, and a checked port stays checked.
TEST_F(FleetDialogTest, ADeviceChangeGivesTheRowsOfThePortsListedNow) {
    Start();
    FleetDialog dialog(Doc(), View().Session(), Frame());
    ASSERT_NE(Row<QCheckBox>(dialog, FleetDlgId::RowPort, 1), nullptr);
    EXPECT_EQ(Row<QCheckBox>(dialog, FleetDlgId::RowPort, 2), nullptr);
    Row<QCheckBox>(dialog, FleetDlgId::RowPort, 1)->setChecked(true);
    m_ports = {"COM1", "COM3", "COM12"};
    Frame().OnDeviceChange();
    const std::vector<std::string> expected = {"COM1", "COM3", "COM12"};
    for (int row = 0; row < 3; ++row) {
        QCheckBox* port = Row<QCheckBox>(dialog, FleetDlgId::RowPort, row);
        ASSERT_NE(port, nullptr) << row;
        EXPECT_EQ(port->text().toStdString(), expected[static_cast<size_t>(row)]);
        EXPECT_EQ(port->isChecked(), row == 1) << row;
    }
}
