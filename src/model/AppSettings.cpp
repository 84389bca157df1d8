// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/AppSettings.h"

#include "model/AppPaths.h"
#include "model/AtomicFile.h"

#include <cerrno>
#include <unistd.h>
#include <vector>

CAppSettings::CAppSettings(std::string path)
    : m_strPath(path.empty() ? SettingsPath() : std::move(path)) {}

bool CAppSettings::Load() {
    m_values.clear();
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(m_strPath, bytes))
        return access(m_strPath.c_str(), F_OK) != 0 && errno == ENOENT; // missing: empty
    std::string text(bytes.begin(), bytes.end());
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty() || line[0] == '#')
            continue;
        const size_t eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        m_values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return true;
}

bool CAppSettings::Save(std::string* reason) const {
    std::string text;
    for (const auto& [key, value] : m_values)
        text += key + "=" + value + "\n";
    const size_t slash = m_strPath.find_last_of('/');
    if (slash != std::string::npos && slash > 0)
        MakeFolders(m_strPath.substr(0, slash));
    return WriteFileAtomically(m_strPath, text.data(), text.size(), reason);
}

std::string CAppSettings::Get(const std::string& key, const std::string& fallback) const {
    const auto it = m_values.find(key);
    return it == m_values.end() ? fallback : it->second;
}

void CAppSettings::Set(const std::string& key, const std::string& value) {
    std::string clean;
    for (char c : value)
        if (c != '\n' && c != '\r')
            clean += c;
    m_values[key] = clean;
}

void CAppSettings::Remove(const std::string& key) {
    m_values.erase(key);
}
