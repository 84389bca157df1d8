// SPDX-License-Identifier: GPL-3.0-or-later
// Every file the command-line tool writes, given as a symbolic link, is
// written where the link points; the link stays.
#include "CliRunner.h"
#include "SampleDocuments.h"
#include "TestSupport.h"
#include "model/Document.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

TEST(OutputLinksCli, EachOutputIsWrittenWhereItsLinkPoints) {
    ScratchDir dir;
    const std::string config = dir.File("in.dat");
    ASSERT_TRUE(NewDocument(2).OnSaveDocument(config));
    fs::create_directory(dir.File("real"));
    std::vector<std::vector<std::string>> commands = {
        {"new", "--model", "1", "-o"},
        {"image", config, "-o"},
        {"export", config, "-o"},
    };
    if (RunCli({"print", "--help"}).exitCode == 0) // a build with PDF output
        commands.push_back({"print", config, "-o"});
    for (const std::vector<std::string>& command : commands) {
        SCOPED_TRACE(command[0]);
        const std::string target = dir.File("real/" + command[0]);
        const std::string link = dir.File(command[0] + ".link");
        WriteBytes(target, {});
        fs::create_symlink("real/" + command[0], link);
        std::vector<std::string> args = command;
        args.push_back(link);
        const CliResult result = RunCli(args);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_GT(fs::file_size(target), 0u);
    }
    // No temporary file beside the targets.
    EXPECT_EQ(static_cast<size_t>(std::distance(fs::directory_iterator(dir.File("real")),
                                                fs::directory_iterator())),
              commands.size());
}
