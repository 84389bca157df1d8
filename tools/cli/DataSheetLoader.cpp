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
CoreValue<std::string> ProgramFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return CoreResult::Because(std::string("/proc/self/exe: ") + std::strerror(errno));
    std::string folder(path, static_cast<size_t>(length));
    folder.erase(folder.find_last_of('/'));
    return folder;
}

} // namespace

CoreValue<std::string> DataSheetPdfFromModule(const Document& doc) {
    const CoreValue<std::string> folder = ProgramFolder();
    if (!folder)
        return folder.Result();
    const std::string path = folder.Value() + "/" TPQ_DATASHEET_MODULE;
    // Never unloaded: Qt keeps threads and exit handlers in it until the program ends.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return CoreResult::Because(dlerror());
    const auto entry = reinterpret_cast<DataSheetPdfFunction>(dlsym(module, kDataSheetPdfEntry));
    if (!entry)
        return CoreResult::Because(dlerror());
    std::string pdf;
    std::string reason;
    if (!entry(doc, pdf, reason))
        return CoreResult::Because(reason);
    return pdf;
}
