// SPDX-License-Identifier: GPL-3.0-or-later
// The .dat loader (and the port-memory reader) on any bytes of any length,
// then everything that reads the loaded document: the EEPROM encoder and the
// data sheet. A file of at least the full record size must also save back
// byte for byte.
#include "FuzzSupport.h"
#include "model/ConfigFileLayout.h"
#include "model/Document.h"
#include "model/PortMemory.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {
// An in-memory regular file that the loader opens by path.
struct MemoryFile {
    int fd = memfd_create("fuzz.dat", MFD_CLOEXEC);
    std::string path = "/proc/self/fd/" + std::to_string(fd);

    void Fill(const uint8_t* data, size_t size) {
        if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
            FuzzFail("cannot fill the in-memory file");
    }
};

// Where saves go: a private folder on a memory file system when there is
// one, removed when the fuzzer ends.
std::string g_saveFolder;
std::string g_savePath;

void RemoveSaveFolder() {
    unlink(g_savePath.c_str());
    rmdir(g_saveFolder.c_str());
}

std::string SavePath() {
    std::string templ = (access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp");
    templ += "/tpq-fuzz-XXXXXX";
    std::vector<char> name(templ.begin(), templ.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr)
        FuzzFail("cannot make a folder for saved files");
    g_saveFolder = name.data();
    g_savePath = g_saveFolder + "/saved.dat";
    std::atexit(RemoveSaveFolder);
    return g_savePath;
}

std::vector<uint8_t> ReadAll(const std::string& path) {
    std::vector<uint8_t> bytes;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return bytes;
    uint8_t buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + n);
    std::fclose(file);
    return bytes;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static MemoryFile input;
    static const std::string saved = SavePath();
    FuzzMessages messages;

    input.Fill(data, size);
    Document doc;
    if (!doc.OnOpenDocument(input.path))
        FuzzFail("a readable file was refused");
    // The same bytes as a port-memory file.
    PortMemory memory;
    if (!memory.Read(input.path))
        FuzzFail("a readable port-memory file was refused");

    if (size >= static_cast<size_t>(ConfigFileLayout::kFileSize)) {
        if (!doc.OnSaveDocument(saved))
            FuzzFail("save failed");
        const std::vector<uint8_t> back = ReadAll(saved);
        if (back.size() != static_cast<size_t>(ConfigFileLayout::kFileSize) ||
            std::memcmp(back.data(), data, back.size()) != 0)
            FuzzFail("the saved file differs from the loaded one");
    }

    // The encoder changes m_mode, so it runs after the save.
    UseDocumentDownstream(doc);
    return 0;
}
