// SPDX-License-Identifier: GPL-3.0-or-later
// The demo session of scripts/demo as a user meets it: the script starts the
// radio simulator and prepares a settings folder of its own; the window,
// started in that folder with the system's real port list, finds the
// simulated radio as COM1, selected, and reads and writes it through the
// communication dialog. When the session ends, the simulator and the folder
// are gone.
#include "CommTemplate.h"
#include "Commands.h"
#include "GuiTestSupport.h"
#include "TestSupport.h"
#include "app/Application.h"
#include "app/FormView.h"
#include "app/MainWindow.h"
#include "ui/GuiMessageSink.h"
#include "ui/ModalSeam.h"
#include "ui/TemplateBuilder.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

const std::string kTurnRadioOffAndOn =
    "You should turn off the radio, \n and then turn on the radio again";

class DemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ModalSeam::Reset();
        MessageBoxSeam::Reset();
        // The session's command prints the session's settings folder, then
        // holds the session open until its input closes.
        m_demo.setProgram(TPQ_SOURCE_DIR "/scripts/demo");
        m_demo.setArguments({TPQ_BIN_DIR, "--instead", "sh", "-c",
                             "echo \"$XDG_CONFIG_HOME\"; exec cat >/dev/null"});
        m_demo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_demo.start();
        ASSERT_TRUE(m_demo.waitForStarted(5000));
        while (!m_demo.canReadLine() && m_demo.waitForReadyRead(20000)) {
        }
        ASSERT_TRUE(m_demo.canReadLine()) << "the demo session did not start";
        const QString configHome = QString::fromUtf8(m_demo.readLine()).trimmed();
        ASSERT_FALSE(configHome.isEmpty());
        m_session = QFileInfo(configHome).path();
        m_config.emplace("XDG_CONFIG_HOME", configHome.toStdString());
        m_data.emplace("XDG_DATA_HOME", (m_session + "/data").toStdString());

        m_app = std::make_unique<Application>();
        FrameServices services; // the system's own port list
        services.watchDevices = false;
        ASSERT_TRUE(m_app->InitInstance({"tpq482e"}, services));
        Settle();
    }

    void TearDown() override {
        m_app.reset(); // closes the port and writes the session's port memory
        Settle();
        EndSession();
        m_data.reset();
        m_config.reset();
    }

    // Closes the session's input: the script ends the simulator and removes its folder.
    int EndSession() {
        if (m_demo.state() == QProcess::NotRunning)
            return m_demo.exitCode();
        m_demo.closeWriteChannel();
        if (!m_demo.waitForFinished(20000)) {
            m_demo.kill();
            m_demo.waitForFinished();
            return -1;
        }
        return m_demo.exitCode();
    }

    static void Settle() {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    MainWindow& Frame() { return *m_app->GetMainFrame(); }
    Document& Doc() { return m_app->GetDocument(); }

    // W/R, then one button of the communication dialog, then OK.
    void Communicate(int button) {
        ModalSeam::SetNextHandler("150", [button](QDialog& dialog) {
            ClickButton(dialog, button);
            ClickButton(dialog, CommDlgId::Close);
        });
        Frame().Action(Cmd::WriteRead)->trigger();
        Settle();
    }

    QProcess m_demo;
    QString m_session;
    std::optional<ScopedEnv> m_config;
    std::optional<ScopedEnv> m_data;
    std::unique_ptr<Application> m_app;
};

TEST_F(DemoTest, TheSimulatedRadioIsComOneAndSelected) {
    EXPECT_EQ(Frame().GetActiveView().Session().SelectedPort(), 0);
    const std::vector<int> portSlots = Frame().GetActiveView().Session().SlotPorts();
    ASSERT_FALSE(portSlots.empty());
    EXPECT_EQ(portSlots[0], 0);
}

TEST_F(DemoTest, ReadWriteAndReadAgain) {
    Communicate(CommDlgId::Read);
    ASSERT_EQ(MessageBoxSeam::ShownTexts(),
              (std::vector<std::string>{kTurnRadioOffAndOn, "Read Complete!"}));
    // The demo radio's sample: a WQ640 with four channels.
    EXPECT_EQ(Doc().m_model, Model::WQ640);
    EXPECT_DOUBLE_EQ(Doc().m_channel[0].m_rxFreq, 451.125);
    EXPECT_DOUBLE_EQ(Doc().m_channel[4].m_rxFreq, 0.0);

    Doc().m_channel[4] = Doc().m_channel[3];
    Doc().m_channel[4].m_rxFreq = 465.0;
    Doc().m_channel[4].m_txFreq = 465.0;
    MessageBoxSeam::Reset();
    Communicate(CommDlgId::Write);
    ASSERT_EQ(MessageBoxSeam::ShownTexts(),
              (std::vector<std::string>{kTurnRadioOffAndOn, "Write Complete!"}));

    // The read replaces the changed document once its changes are discarded.
    Doc().m_channel[4].m_rxFreq = 0.0;
    MessageBoxSeam::Reset();
    MessageBoxSeam::SetNextAnswer(MsgAnswer::Ok); // the notice as the dialog opens
    MessageBoxSeam::SetNextAnswer(MsgAnswer::Discard);
    Communicate(CommDlgId::Read);
    ASSERT_EQ(MessageBoxSeam::ShownTexts(),
              (std::vector<std::string>{kTurnRadioOffAndOn, "Save changes to Untitled?",
                                        "Read Complete!"}));
    EXPECT_DOUBLE_EQ(Doc().m_channel[4].m_rxFreq, 465.0);
}

TEST_F(DemoTest, EndingTheSessionEndsTheRadioAndRemovesItsFolder) {
    m_app.reset();
    EXPECT_EQ(EndSession(), 0);
    EXPECT_FALSE(QDir(m_session).exists()) << m_session.toStdString();
}

} // namespace
