// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataSheetLoader.h"

#include "print/qt/DataSheetModule.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

namespace {

// The folder of the running program, from the kernel's link to it.
bool ProgramFolder(std::string& folder, std::string& reason) {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        reason = std::string("/proc/self/exe: ") + std::strerror(errno);
        return false;
    }
    folder.assign(path, static_cast<size_t>(length));
    folder.erase(folder.find_last_of('/'));
    return true;
}

} // namespace

bool DataSheetPdfFromModule(const CWQ500Doc& doc, std::string& pdf, std::string& reason) {
    std::string folder;
    if (!ProgramFolder(folder, reason))
        return false;
    const std::string path = folder + "/" TPQ_DATASHEET_MODULE;
    // Never unloaded: Qt keeps threads and exit handlers in it until the program ends.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        reason = dlerror();
        return false;
    }
    const auto entry = reinterpret_cast<DataSheetPdfFunction>(dlsym(module, kDataSheetPdfEntry));
    if (!entry) {
        reason = dlerror();
        return false;
    }
    return entry(doc, pdf, reason);
}
