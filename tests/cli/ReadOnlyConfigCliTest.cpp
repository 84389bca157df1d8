// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that only read a configuration open it read-only, so a file
// on read-only media or a share works; import --into, which writes it back,
// is refused at once as before. The file is made unwritable even for root
// (the immutable attribute), as a read-only medium is.
#include "CliRunner.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {
using Args = std::vector<std::string>;

// The file cannot be opened for writing while this lives: immutable for
// root, mode 0444 for anyone else.
class Unwritable {
public:
    explicit Unwritable(std::string path) : m_path(std::move(path)) { Set(true); }
    ~Unwritable() { Set(false); }
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;
    bool Holds() const { return access(m_path.c_str(), W_OK) != 0 || m_immutable; }

private:
    void Set(bool on) {
        if (geteuid() != 0) {
            chmod(m_path.c_str(), on ? 0444 : 0644);
            return;
        }
        const int fd = open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
        int flags = 0;
        if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            m_immutable = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0 && on;
        }
        if (fd >= 0)
            close(fd);
    }
    std::string m_path;
    bool m_immutable = false;
};
} // namespace

TEST(ReadOnlyConfiguration, TheCommandsThatOnlyReadItOpenItReadOnly) {
    ScratchDir dir;
    const std::string dat = dir.File("ro.dat");
    const std::string csv = dir.File("channels.csv");
    ASSERT_EQ(0, RunCli({"new", "-m", "3", "-o", dat}).exitCode);
    ASSERT_EQ(0, RunCli({"export", dat, "-o", csv}).exitCode);
    const Unwritable guard(dat);
    if (!guard.Holds() || open(dat.c_str(), O_RDWR | O_CLOEXEC) >= 0)
        GTEST_SKIP() << "this file system cannot make a file unwritable for this user";

    const struct {
        Args args;
        int exitCode;
    } cases[] = {
        {{"show", dat}, 0},
        {{"image", dat, "-o", dir.File("ro.bin")}, 0},
        {{"export", dat, "-o", dir.File("ro.csv")}, 0},
        {{"diff", dat, dat}, 0},
        // The radio commands read the file before they look for the radio.
        {{"write", dat, "-p", dir.File("no-such-port"), "-y"}, 1},
        {{"verify", dat, "-p", dir.File("no-such-port"), "-y"}, 2},
    };
    for (const auto& c : cases) {
        const CliResult result = RunCli(c.args);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.args[0] << ": " << result.err;
        EXPECT_EQ(result.err.find("Cannot Open File!"), std::string::npos)
            << c.args[0] << ": " << result.err;
    }
    // import --into writes the file back: refused before anything changes.
    const CliResult import = RunCli({"import", csv, "--into", dat});
    EXPECT_EQ(import.exitCode, 1);
    EXPECT_NE(import.err.find("Cannot Open File!"), std::string::npos) << import.err;
}
