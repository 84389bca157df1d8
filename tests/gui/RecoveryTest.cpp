// SPDX-License-Identifier: GPL-3.0-or-later
// Recovery after a crash: a window of this test program, started as a child
// process, is killed with SIGKILL while its document is modified; the next
// start offers the copy it left and restores it byte for byte. Also: No
// removes the copy, and two windows keep copies of their own.
#include "GuiTestSupport.h"

#include "Commands.h"
#include "SampleDocuments.h"
#include "TestSupport.h"
#include "app/DocumentTracker.h"
#include "editors/ChannelPage.h"
#include "model/ConfigFileBytes.h"
#include "model/RecoveryCopy.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// What the parent tells the child: the state folder to keep its copy in, the
// file to open, and where to put the document's bytes once its copy is written.
constexpr const char* kStateVar = "TPQ_RECOVERY_STATE";
constexpr const char* kFileVar = "TPQ_RECOVERY_FILE";
constexpr const char* kReadyVar = "TPQ_RECOVERY_READY";
// Set: the bytes go to the parent right after the first edit, before the copy is written.
constexpr const char* kAtOnceVar = "TPQ_RECOVERY_AT_ONCE";
constexpr int kWaitMs = 60000; // generous: a loaded machine starts the child slowly

const std::string kTitleEnd = " - WQ500/600/600E Data Radio PC Programmer";

class RecoveryTest : public GuiFixture {
protected:
    // A file whose name the copy records.
    std::string SaveSiteFile() {
        Document doc;
        Program(doc, 0, 450.0125, 450.0125, ChannelStep::Khz6_25);
        EXPECT_TRUE(doc.OnSaveDocument(m_site));
        return m_site;
    }
    // Waits until the window has written its recovery copy.
    static bool WaitForCopy(MainWindow& frame) {
        return QTest::qWaitFor([&] { return frame.Tracker().Recovery().Exists(); }, kWaitMs);
    }
    // Starts this test program's child part on the file site and waits until
    // it has put the document's bytes into ready (atOnce: after its first
    // edit, else once its copy is written); false when it ended first.
    static bool StartChild(QProcess& child, bool atOnce, const std::string& site,
                           const std::string& ready) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (atOnce)
            env.insert(kAtOnceVar, "1");
        env.insert(kStateVar, QString::fromLocal8Bit(std::getenv("XDG_STATE_HOME")));
        env.insert(kFileVar, QString::fromStdString(site));
        env.insert(kReadyVar, QString::fromStdString(ready));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=RecoveryTest.DISABLED_ChildEditsAndWaitsToBeKilled",
                     "--gtest_also_run_disabled_tests"});
        if (!child.waitForStarted(kWaitMs))
            return false;
        const QString readyFile = QString::fromStdString(ready);
        return QTest::qWaitFor(
                   [&] {
                       return QFileInfo::exists(readyFile) || child.state() == QProcess::NotRunning;
                   },
                   kWaitMs) &&
               QFileInfo::exists(readyFile);
    }

    ScratchDir m_dir;
    std::string m_site = m_dir.File("site.dat");
};

// A copy left by a process that is gone: written by a child that then ends.
void LeaveCopyOfAGoneProcess(const Document& doc, const std::string& original) {
    const pid_t pid = fork();
    if (pid == 0) {
        RecoveryCopy copy;
        _exit(copy.Write(doc, original) ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}
} // namespace

// The child's part; it runs only when the parent starts it with the
// variables above (and --gtest_also_run_disabled_tests).
TEST_F(RecoveryTest, DISABLED_ChildEditsAndWaitsToBeKilled) {
    const char* state = std::getenv(kStateVar);
    const char* file = std::getenv(kFileVar);
    const char* ready = std::getenv(kReadyVar);
    ASSERT_TRUE(state && file && ready);
    setenv("XDG_STATE_HOME", state, 1);
    Start({file});
    ASSERT_TRUE(ActivateAndWait(Frame()));
    // The user edits: another model, then a channel's SCAN flag.
    ModelBox()->setFocus();
    QTest::keyClick(ModelBox(), Qt::Key_Down);
    QApplication::processEvents();
    if (std::getenv(kAtOnceVar)) {
        // At once, long before the copy's own time comes.
        ASSERT_TRUE(Frame().Tracker().IsModified());
        ASSERT_FALSE(Frame().Tracker().Recovery().Exists());
    } else {
        View().Sheet()->ChannelTab().FillGrid(View().Sheet()->ChannelTab().ModelGrid());
        Doc().m_channel[5].m_rxFreq = Doc().m_channel[5].m_txFreq = 151.125;
        View().Sheet()->ChannelTab().ShowChannelRow(6);
        DoubleClickCell(View().Sheet()->ChannelTab().ModelGrid(), 6, ChannelPage::ColScan);
        QApplication::processEvents();
        ASSERT_TRUE(Frame().Tracker().IsModified());
        ASSERT_TRUE(WaitForCopy(Frame()));
    }
    const std::vector<uint8_t> bytes = ConfigFileBytes(Doc());
    const std::string part = std::string(ready) + ".part";
    WriteBytes(part, bytes);
    ASSERT_EQ(std::rename(part.c_str(), ready), 0);
    for (;;)
        QTest::qWait(1000);
}

TEST_F(RecoveryTest, CopyOfAKilledWindowIsOfferedAndRestoredByteForByte) {
    const std::string site = SaveSiteFile();
    const std::string ready = m_dir.File("ready");
    QProcess child;
    ASSERT_TRUE(StartChild(child, false, site, ready)) << "the child wrote no copy";
    kill(static_cast<pid_t>(child.processId()), SIGKILL);
    ASSERT_TRUE(child.waitForFinished(kWaitMs));
    const std::vector<uint8_t> expected = ReadBytes(ready);
    ASSERT_EQ(FindLeftoverCopies().size(), 1u);

    MessageBoxSeam::SetNextAnswer(MsgAnswer::Yes);
    Start();
    const std::vector<std::string> texts = MessageBoxSeam::ShownTexts();
    ASSERT_EQ(texts.size(), 1u);
    const std::string prefix = "Recover the unsaved changes of site.dat from ";
    EXPECT_EQ(texts[0].substr(0, prefix.size()), prefix);
    EXPECT_EQ(texts[0].size(), prefix.size() + 17); // "YYYY-MM-DD HH:MM?"
    EXPECT_EQ(ConfigFileBytes(Doc()), expected);
    EXPECT_EQ(ModelBox()->currentIndex(), ModelPosition(Doc().m_model));
    EXPECT_EQ(Frame().windowTitle().toStdString(), "site.dat*" + kTitleEnd);
    EXPECT_EQ(Frame().Tracker().Path().toStdString(), site);
    // The leftover is taken over by this window's own copy.
    EXPECT_TRUE(FindLeftoverCopies().empty());
    EXPECT_TRUE(Frame().Tracker().Recovery().Exists());

    Frame().Action(Cmd::FileSave)->trigger();
    EXPECT_EQ(ReadBytes(site), expected);
    EXPECT_FALSE(Frame().Tracker().Recovery().Exists());
}

TEST_F(RecoveryTest, SigtermOrSighupWritesTheCopyAtOnceAndEnds) {
    const std::string site = SaveSiteFile();
    for (const int signal : {SIGTERM, SIGHUP}) {
        const std::string ready = m_dir.File("ready-" + std::to_string(signal));
        QProcess child;
        ASSERT_TRUE(StartChild(child, true, site, ready)) << "the child did not edit";
        kill(static_cast<pid_t>(child.processId()), signal);
        ASSERT_TRUE(child.waitForFinished(kWaitMs));
        EXPECT_EQ(QProcess::NormalExit, child.exitStatus()) << "signal " << signal;
        EXPECT_EQ(128 + signal, child.exitCode());
        const std::vector<LeftoverCopy> copies = FindLeftoverCopies();
        ASSERT_EQ(1u, copies.size()) << "signal " << signal;
        EXPECT_EQ(ReadBytes(ready), ReadBytes(copies[0].copyPath));
        EXPECT_EQ(site, copies[0].originalPath);
        RemoveLeftoverCopy(copies[0]);
    }
}

TEST_F(RecoveryTest, NoRemovesTheCopyAndStartsUntitled) {
    LeaveCopyOfAGoneProcess(NewDocument(5), "");
    MessageBoxSeam::SetNextAnswer(MsgAnswer::No);
    Start();
    ASSERT_EQ(MessageBoxSeam::ShownTexts().size(), 1u);
    EXPECT_EQ(MessageBoxSeam::ShownTexts()[0].substr(0, 40),
              "Recover the unsaved changes of Untitled ");
    EXPECT_EQ(Doc().m_model, Model::WQ540);
    EXPECT_FALSE(Frame().Tracker().IsModified());
    EXPECT_TRUE(FindLeftoverCopies().empty());
}

TEST_F(RecoveryTest, CopyGoesWithSaveDiscardAndACleanExit) {
    Start();
    Doc().m_gps = 1;
    Frame().Tracker().CheckForChange();
    ASSERT_TRUE(WaitForCopy(Frame()));
    // Discard at a prompt removes it.
    MessageBoxSeam::SetNextAnswer(MsgAnswer::Discard);
    Frame().Action(Cmd::FileNew)->trigger();
    EXPECT_FALSE(Frame().Tracker().Recovery().Exists());

    Doc().m_gps = 1;
    Frame().Tracker().CheckForChange();
    ASSERT_TRUE(WaitForCopy(Frame()));
    const std::string copy = Frame().Tracker().Recovery().CopyPath();
    EXPECT_EQ(ReadBytes(copy), ConfigFileBytes(Doc()));
    FileDialogSeam::SetNextAnswer(QString::fromStdString(m_site));
    Frame().Action(Cmd::FileSave)->trigger();
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(copy)));

    Doc().m_gps = 0;
    Frame().Tracker().CheckForChange();
    ASSERT_TRUE(WaitForCopy(Frame()));
    MessageBoxSeam::SetNextAnswer(MsgAnswer::Discard);
    Frame().close();
    TearDown(); // the program ends
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(copy)));
}

TEST_F(RecoveryTest, TwoWindowsKeepCopiesOfTheirOwn) {
    Start();
    Application second;
    FrameServices services;
    services.watchDevices = false;
    services.listPorts = [](std::vector<std::string>&) { return true; };
    ASSERT_TRUE(second.InitInstance({"tpq482e"}, services));
    Doc().m_gps = 1;
    second.GetDocument().m_hangOnTime = 500;
    Frame().Tracker().CheckForChange();
    second.GetMainFrame()->Tracker().CheckForChange();
    ASSERT_TRUE(WaitForCopy(Frame()));
    ASSERT_TRUE(WaitForCopy(*second.GetMainFrame()));
    const std::string mine = Frame().Tracker().Recovery().CopyPath();
    const std::string theirs = second.GetMainFrame()->Tracker().Recovery().CopyPath();
    EXPECT_NE(mine, theirs);
    EXPECT_EQ(ReadBytes(mine), ConfigFileBytes(Doc()));
    EXPECT_EQ(ReadBytes(theirs), ConfigFileBytes(second.GetDocument()));
}
