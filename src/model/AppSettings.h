// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own settings: a small key=value text file shared by the
// window and the command-line tool (port-memory path, extra serial ports,
// the access password's hash, ...). Unknown keys are kept as they are.
#pragma once

#include <map>
#include <string>

class CAppSettings {
public:
    // path empty: SettingsPath().
    explicit CAppSettings(std::string path = std::string());

    bool Load(); // a missing file is an empty one; false when it cannot be read
    bool Save(std::string* reason = nullptr) const; // atomic

    std::string Get(const std::string& key, const std::string& fallback = std::string()) const;
    void Set(const std::string& key, const std::string& value);
    void Remove(const std::string& key);
    const std::string& Path() const { return m_strPath; }

private:
    std::string m_strPath;
    std::map<std::string, std::string> m_values;
};
