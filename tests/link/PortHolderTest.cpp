// SPDX-License-Identifier: GPL-3.0-or-later
// One program at a time on a radio: the real port against the simulator on
// a pseudo-terminal, with the port held by another process (an open
// descriptor, a UUCP lock file), by another port object, or by brltty.
#include "link/PortHolder.h"
#include "link/CommPort.h"

#include "SimulatorHarness.h"
#include "TestSupport.h"
#include "WaitFor.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A program that keeps device open on its standard input, without locking
// it, until it is ended. program: the command to run ("sleep", or a copy of
// it under another name).
class DeviceHolder {
public:
    DeviceHolder(const std::string& device, const std::string& program = "sleep") {
        const std::string script = R"(exec "$1" 60 <>"$0")";
        std::vector<std::string> words = {"sh", "-c", script, device, program};
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&m_pid, "sh", nullptr, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
    }
    ~DeviceHolder() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    DeviceHolder(const DeviceHolder&) = delete;
    DeviceHolder& operator=(const DeviceHolder&) = delete;
    pid_t Pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
};

class PortHolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_sim.Start(m_dir.File("eeprom.bin"))) << m_sim.Error();
        m_roots.lockDir = m_dir.File("lock");
        ASSERT_EQ(mkdir(m_roots.lockDir.c_str(), 0755), 0);
        m_port.SetHolderRoots(m_roots);
    }
    // Waits until the holder has the device open (or its command is exec'd).
    bool HeldBy(const DeviceHolder& holder, const std::string& command) {
        return WaitFor([&] {
            const auto found = FindOtherHolder(m_sim.PtyPath(), m_roots);
            return found && found->pid == holder.Pid() && found->command == command;
        });
    }
    // A copy of sleep named brltty, to play the braille display service.
    std::string Brltty() {
        std::string path = m_dir.File("brltty");
        std::ifstream in("/bin/sleep", std::ios::binary);
        std::ofstream out(path, std::ios::binary);
        out << in.rdbuf();
        out.close();
        EXPECT_EQ(chmod(path.c_str(), 0755), 0);
        return path;
    }
    std::string Held(pid_t pid, const std::string& command) const {
        return m_sim.PtyPath() + " is in use by PID " + std::to_string(pid) + " (" + command + ")";
    }

    ScratchDir m_dir;
    SimulatorHarness m_sim;
    HolderRoots m_roots;
    CommPort m_port{SinkObserver()};
};

} // namespace

TEST_F(PortHolderTest, TheSimulatorsOwnEndOfTheLineDoesNotHoldThePort) {
    EXPECT_FALSE(FindOtherHolder(m_sim.PtyPath(), m_roots));
    EXPECT_TRUE(Succeeded(m_port.Open(m_sim.PtyPath(), 4800, 0)));
}

TEST_F(PortHolderTest, APortAnotherProgramHoldsOpenIsRefusedWithItsPidAndName) {
    const DeviceHolder holder(m_sim.PtyPath());
    ASSERT_TRUE(HeldBy(holder, "sleep"));
    const CoreResult failure =
        NamedOpenFailure(m_port.Open(m_sim.PtyPath(), 4800, 2), "Fail to open PORT3");
    EXPECT_FALSE(failure);
    EXPECT_FALSE(m_port.IsConnected());
    EXPECT_EQ(failure.Text(), Held(holder.Pid(), "sleep"));
    EXPECT_EQ(failure.Reason(), "");
}

TEST_F(PortHolderTest, TheHoldersUucpLockFileNamesIt) {
    // A program that locks the port the UUCP way, as minicom does, without
    // having it open at this moment.
    const DeviceHolder other(m_dir.File("none"));
    ASSERT_TRUE(WaitFor([&] {
        std::ifstream comm("/proc/" + std::to_string(other.Pid()) + "/comm");
        std::string name;
        return std::getline(comm, name) && name == "sleep";
    }));
    const std::string name = m_sim.PtyPath().substr(m_sim.PtyPath().find_last_of('/') + 1);
    std::ofstream(m_roots.lockDir + "/LCK.." + name) << "      " << other.Pid() << "\n";
    const CoreResult opened = m_port.Open(m_sim.PtyPath(), 4800, 0);
    EXPECT_FALSE(opened);
    EXPECT_EQ(opened.Text(), Held(other.Pid(), "sleep"));
}

TEST_F(PortHolderTest, BrlttyHoldingThePortIsNamedWithWhatToDo) {
    const DeviceHolder holder(m_sim.PtyPath(), Brltty());
    ASSERT_TRUE(HeldBy(holder, "brltty"));
    const CoreResult failure =
        NamedOpenFailure(m_port.Open(m_sim.PtyPath(), 4800, 0), "Fail to open PORT1");
    EXPECT_FALSE(failure);
    EXPECT_EQ(failure.Text(), Held(holder.Pid(), "brltty"));
    EXPECT_NE(failure.Reason().find("brltty, the braille display service, takes CH340 adapters"),
              std::string::npos)
        << failure.Reason();
}

// brltty claimed a CH340 adapter: its device is gone, and the detail says why.
TEST_F(PortHolderTest, AMissingDeviceWhileBrlttyRunsSaysWhatBrlttyDoes) {
    const DeviceHolder brltty(m_dir.File("other"), Brltty());
    ASSERT_TRUE(WaitFor([] { return BrailleServiceRuns(); }));
    const CoreResult failure =
        NamedOpenFailure(m_port.Open(m_dir.File("ttyUSB0"), 4800, 0), "Fail to open PORT1");
    EXPECT_EQ(failure.Text(), "Fail to open PORT1");
    EXPECT_EQ(failure.Reason().find("No such file or directory; brltty, the braille display"), 0u)
        << failure.Reason();
}

TEST_F(PortHolderTest, ASecondPortObjectIsRefusedAndTheFirstKeepsTheRadio) {
    ASSERT_TRUE(Succeeded(m_port.Open(m_sim.PtyPath(), 4800, 0)));
    CommPort second{SinkObserver()};
    EXPECT_EQ(second.Open(m_sim.PtyPath(), 4800, 0).Text(), Held(getpid(), "test_link"));
    // Where the holder cannot be found, the port is still refused.
    ScratchDir emptyProc;
    CommPort third{SinkObserver()};
    third.SetHolderRoots({emptyProc.Path(), m_roots.lockDir});
    EXPECT_EQ(third.Open(m_sim.PtyPath(), 4800, 0).Text(),
              m_sim.PtyPath() + " is in use by another program");
    EXPECT_TRUE(m_port.IsConnected());
}

TEST(PortInUseText, NamesTheComPortAsTheUserKnowsIt) {
    EXPECT_EQ(InUseText("COM3", {1234, "minicom"}), "COM3 is in use by PID 1234 (minicom)");
    EXPECT_EQ(InUseText("COM3", {}), "COM3 is in use by another program");
}
