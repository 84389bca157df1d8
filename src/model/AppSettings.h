// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own settings: a small "key = value" text file shared by the
// window and the command-line tool (port-memory path, extra serial ports,
// the access password's hash, ...). The file is the user's too: comments
// (#), blank lines, unknown keys and the layout of every line the program
// does not change are kept as they are.
#pragma once

#include "model/CoreResult.h"

#include <map>
#include <optional>
#include <string>

class AppSettings {
public:
    // path empty: SettingsPath().
    explicit AppSettings(std::string path = std::string());

    bool Load(); // a missing file is an empty one; false when it cannot be read

    // Writes the keys Set and Remove changed since Load into the file as it is
    // now, re-read under a lock: a change another program (the window, the
    // command-line tool) saved meanwhile stays. Atomic; the file is the user's
    // alone (0600), as it may hold the access password's hash. A failure
    // carries its reason ("cannot lock the settings file PATH: ...").
    CoreResult Save();

    std::string Get(const std::string& key, const std::string& fallback = std::string()) const;
    void Set(const std::string& key, const std::string& value);
    void Remove(const std::string& key);
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    std::map<std::string, std::string> m_values;
    // Keys changed since Load: the new value, or nullopt when removed.
    std::map<std::string, std::optional<std::string>> m_changes;
};
