// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ImageBackup.h"

#include "model/AppPaths.h"
#include "model/AtomicFile.h"
#include "model/ModelTable.h"

#include <cerrno>
#include <cstring>

namespace {
// Files an image read from a radio as a new file in the backup folder. KeepReadBackup makes the
// folder, builds a name from the local time and the model's tag, adds numbered alternatives and
// lets CreateFileAtomically take one of them. A folder that cannot be made and a file that cannot
// be created both come back under this text.
constexpr const char kMsgBackupFailed[] = "Cannot save the backup of the radio's image!";
// Reads in the same second: more than this many is not a person at a radio.
constexpr int kMaxSameSecond = 100;

} // namespace

std::string BackupFolder() {
    return DataDir() + "/backups";
}

std::string BackupFileName(const std::tm& localTime, Model model) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H-%M-%S", &localTime);
    return std::string(stamp) + "_" + ModelTag(model) + ".bin";
}

CoreValue<std::string> KeepReadBackup(const uint8_t* image, size_t size, Model model) {
    const std::string folder = BackupFolder();
    if (!MakeFolders(folder))
        return CoreResult::Failure(kMsgBackupFailed, folder + ": " + std::strerror(errno));
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string name = BackupFileName(local, model);
    // The last four characters are the ".bin" that BackupFileName adds. They come off so that the
    // number lands before the extension: "..._WQ640.bin", then "..._WQ640-2.bin", up to "-100".
    const std::string stem = folder + "/" + name.substr(0, name.size() - 4);
    std::vector<std::string> names = {stem + ".bin"};
    for (int n = 2; n <= kMaxSameSecond; ++n)
        names.push_back(stem + "-" + std::to_string(n) + ".bin");
    const CoreValue<std::string> created = CreateFileAtomically(names, image, size);
    if (!created)
        return created.Result().Named(kMsgBackupFailed);
    return created.Value();
}
