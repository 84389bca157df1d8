// SPDX-License-Identifier: GPL-3.0-or-later
// A save to a path that is a symbolic link writes the file the link points
// to, atomically in that file's own folder and with its permissions, and the
// link stays a link: for every kind of link and every file the core writes.
#include "SampleDocuments.h"
#include "TestSupport.h"
#include "link/TraceLog.h"
#include "model/AppSettings.h"
#include "model/AtomicFile.h"
#include "model/ConfigFileBytes.h"
#include "model/Document.h"
#include "model/PortMemory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Writer {
    const char* name;
    // The mode a 0640 file has after the save: kept, or the owner's alone.
    mode_t modeAfter;
    // Saves to path and returns the bytes the save must leave in the file.
    std::function<std::vector<uint8_t>(const std::string& path)> save;
};

std::vector<uint8_t> Bytes(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::vector<Writer> Writers() {
    return {
        {"configuration", 0640,
         [](const std::string& path) {
             Document doc = NewDocument(3);
             EXPECT_TRUE(doc.OnSaveDocument(path));
             return ConfigFileBytes(doc);
         }},
        {"port memory", 0640,
         [](const std::string& path) {
             const PortMemory memory{2};
             EXPECT_TRUE(memory.Write(path));
             return std::vector<uint8_t>{2, 0, 0, 0};
         }},
        {"settings", 0600,
         [](const std::string& path) {
             AppSettings settings(path);
             settings.Set("extra_ports", "/dev/pts/4");
             const CoreResult saved = settings.Save();
             EXPECT_TRUE(saved) << saved.Reason();
             return Bytes("extra_ports=/dev/pts/4\n");
         }},
        {"trace", 0640,
         [](const std::string& path) {
             TraceLog trace(path);
             const uint8_t bytes[] = {0x76, 0x57, 0xCD};
             trace.Sent(bytes, 3);
             const CoreResult saved = trace.Save();
             EXPECT_TRUE(saved) << saved.Reason();
             return Bytes(trace.Text());
         }},
    };
}

struct LinkCase {
    const char* name;
    // Makes the link below top and returns it; target is the file it ends at.
    std::function<std::string(const std::string& top, const std::string& target)> make;
    bool targetExists;
};

std::string AbsoluteLink(const std::string& top, const std::string& target) {
    fs::create_symlink(target, top + "/links/file");
    return top + "/links/file";
}

const LinkCase kLinkCases[] = {
    {"absolute", AbsoluteLink, true},
    {"relative to its folder",
     [](const std::string& top, const std::string&) {
         fs::create_symlink("../real/file", top + "/links/file");
         return top + "/links/file";
     },
     true},
    {"link to a link",
     [](const std::string& top, const std::string& target) {
         fs::create_symlink(target, top + "/links/middle");
         fs::create_symlink("middle", top + "/links/file");
         return top + "/links/file";
     },
     true},
    {"dangling", AbsoluteLink, false},
};

std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

TEST(FileLinks, SaveWritesTheFileTheLinkPointsToAndKeepsTheLink) {
    for (const Writer& writer : Writers()) {
        for (const LinkCase& link : kLinkCases) {
            SCOPED_TRACE(std::string(writer.name) + ", " + link.name);
            ScratchDir dir;
            fs::create_directory(dir.File("links"));
            fs::create_directory(dir.File("real"));
            const std::string target = dir.File("real/file");
            if (link.targetExists) {
                WriteBytes(target, {}); // what every writer replaces whole
                chmod(target.c_str(), 0640);
            }
            const std::string path = link.make(dir.Path(), target);
            const std::set<std::string> linksBefore = Names(dir.File("links"));

            const std::vector<uint8_t> expected = writer.save(path);

            EXPECT_TRUE(fs::is_symlink(path));
            EXPECT_EQ(ReadBytes(target), expected);
            struct stat st {};
            ASSERT_EQ(stat(target.c_str(), &st), 0);
            if (link.targetExists) {
                EXPECT_EQ(st.st_mode & 07777, writer.modeAfter);
            }
            // Nothing but the file itself in its folder, no temporary file
            // anywhere; the settings keep their lock file beside the path.
            EXPECT_EQ(Names(dir.File("real")), std::set<std::string>{"file"});
            std::set<std::string> linksAfter = Names(dir.File("links"));
            linksAfter.erase("file.lock");
            EXPECT_EQ(linksAfter, linksBefore);
        }
    }
}

TEST(FileLinks, ALinkThatLoopsIsRefusedAndChangesNothing) {
    ScratchDir dir;
    fs::create_symlink("b", dir.File("a"));
    fs::create_symlink("a", dir.File("b"));
    const CoreResult written = WriteFileAtomically(dir.File("a"), "x", 1);
    EXPECT_FALSE(written);
    EXPECT_FALSE(written.Reason().empty());
    EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"a", "b"}));
}

} // namespace
