// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/AppPaths.h"

#include "model/AppSettings.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>

namespace {
std::string XdgFolder(const char* variable, const char* fallbackBelowHome) {
    const char* xdg = std::getenv(variable);
    std::string base;
    // A relative value is ignored like an unset one, as the XDG rules ask.
    if (xdg && *xdg == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        // Without HOME the folder lies below the current directory, e.g. "./.config/TPQ-482E".
        base = std::string(home && *home ? home : ".") + "/" + fallbackBelowHome;
    }
    std::string dir = base + "/TPQ-482E";
    MakeFolders(dir);
    return dir;
}
} // namespace

bool MakeFolders(const std::string& path) {
    // Starting at 1 skips the leading slash: "/a/b" makes "/a", then "/a/b". Parents must come
    // first, as mkdir makes one level.
    for (size_t pos = 1; pos <= path.size(); ++pos) {
        if (pos == path.size() || path[pos] == '/') {
            const std::string part = path.substr(0, pos);
            // The user's alone whatever the umask: the settings in it may
            // hold the access password's hash.
            if (mkdir(part.c_str(), 0700) == 0)
                chmod(part.c_str(), 0700);
            else if (errno != EEXIST)
                return false;
        }
    }
    // EEXIST is also given for a plain file of that name, so only this check proves a folder.
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string ConfigDir() {
    return XdgFolder("XDG_CONFIG_HOME", ".config");
}

std::string DataDir() {
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}

std::string StateDir() {
    return XdgFolder("XDG_STATE_HOME", ".local/state");
}

std::string SettingsPath() {
    return ConfigDir() + "/tpq482e.conf";
}

std::string PortMemoryPath() {
    AppSettings settings;
    settings.Load();
    // The default serves when the key is absent; a key stored with an empty value gives "".
    return settings.Get("port_memory_file", ConfigDir() + "/TPQ482.dat");
}
