// SPDX-License-Identifier: GPL-3.0-or-later
// The output files of one command, taken back unless the command succeeds:
// a command with several outputs (read -o FILE.dat --image IMAGE.bin) that
// fails at its second leaves neither behind. Each file is still written
// whole and atomically; this undoes the ones already written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class OutputFiles {
public:
    OutputFiles() = default;
    // Without Keep(): every file it was told of is put back as it was
    // before (a new one removed, a replaced one given its old bytes again).
    ~OutputFiles();
    OutputFiles(const OutputFiles&) = delete;
    OutputFiles& operator=(const OutputFiles&) = delete;

    // Remembers what path holds now; call before writing it.
    void WillWrite(const std::string& path);
    // The command succeeded: the files stay.
    void Keep() { m_before.clear(); }

private:
    struct Before {
        std::string path;
        bool existed = false;
        bool restorable = false; // a regular file whose bytes were read
        std::vector<uint8_t> bytes;
    };
    std::vector<Before> m_before;
};
