// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/AppSettings.h"

#include "model/AppPaths.h"
#include "model/AtomicFile.h"
#include "model/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr char kBlanks[] = " \t\r";

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The key and value of a "key = value" line, blanks around both taken away;
// false for a blank line, a comment and a line without '='.
bool SplitSetting(const std::string& line, std::string& key, std::string& value) {
    const std::string trimmed = Trimmed(line);
    const size_t eq = trimmed.find('=');
    if (trimmed.empty() || trimmed[0] == '#' || eq == std::string::npos)
        return false;
    key = Trimmed(trimmed.substr(0, eq));
    value = Trimmed(trimmed.substr(eq + 1));
    return true;
}

std::map<std::string, std::string> ParsedValues(const std::string& text) {
    std::map<std::string, std::string> values;
    std::string key;
    std::string value;
    for (const std::string& line : Lines(text)) {
        if (SplitSetting(line, key, value))
            values[key] = value;
    }
    return values;
}

// The file's text with the changes made: a changed key's lines say its new
// value, a removed key's lines go, a new key is added at the end; every
// other line stays as it was.
std::string MergedText(const std::string& text,
                       const std::map<std::string, std::optional<std::string>>& changes) {
    std::string merged;
    std::set<std::string> written;
    std::string key;
    std::string value;
    for (const std::string& line : Lines(text)) {
        const auto change = SplitSetting(line, key, value) ? changes.find(key) : changes.end();
        if (change == changes.end()) {
            merged += line + "\n";
        } else if (change->second) {
            merged += key + "=" + *change->second + "\n";
            written.insert(key);
        }
    }
    for (const auto& [changedKey, newValue] : changes) {
        if (newValue && !written.count(changedKey))
            merged += changedKey + "=" + *newValue + "\n";
    }
    return merged;
}

// The file's text; a missing file is an empty one.
CoreResult ReadSettingsText(const std::string& path, std::string& text) {
    std::vector<uint8_t> bytes;
    const CoreResult read = ReadWholeFile(path, bytes);
    if (read) {
        text.assign(bytes.begin(), bytes.end());
        return {};
    }
    text.clear();
    if (access(path.c_str(), F_OK) != 0 && errno == ENOENT)
        return {};
    return CoreResult::Because("cannot read the settings file " + path + ": " + read.Reason());
}

// An exclusive lock on a file beside the settings while it lives, so that
// the window and the command-line tool never save over each other's changes.
class SettingsLock {
public:
    explicit SettingsLock(const std::string& path) {
        const CoreValue<int> opened = OpenRegularFile(path, O_RDWR | O_CREAT);
        if (!opened) {
            m_error = opened.Reason();
            return;
        }
        m_fd = opened.Value();
        while (flock(m_fd, LOCK_EX) != 0) {
            if (errno != EINTR) {
                m_error = std::strerror(errno);
                return;
            }
        }
        m_error.clear();
    }
    ~SettingsLock() {
        if (m_fd >= 0)
            close(m_fd); // releases the lock
    }
    SettingsLock(const SettingsLock&) = delete;
    SettingsLock& operator=(const SettingsLock&) = delete;
    // "" while the lock is held, else why it is not.
    const std::string& Error() const { return m_error; }

private:
    std::string m_error = "not locked";
    int m_fd = -1;
};

std::string WithoutLineBreaks(const std::string& text) {
    std::string clean;
    for (char c : text)
        if (c != '\n' && c != '\r')
            clean += c;
    return clean;
}
} // namespace

AppSettings::AppSettings(std::string path)
    : m_path(path.empty() ? SettingsPath() : std::move(path)) {}

bool AppSettings::Load() {
    m_values.clear();
    m_changes.clear();
    std::string text;
    if (!ReadSettingsText(m_path, text))
        return false;
    m_values = ParsedValues(text);
    return true;
}

CoreResult AppSettings::Save() {
    const size_t slash = m_path.find_last_of('/');
    if (slash != std::string::npos && slash > 0)
        MakeFolders(m_path.substr(0, slash));
    const SettingsLock lock(m_path + ".lock");
    if (!lock.Error().empty())
        return CoreResult::Because("cannot lock the settings file " + m_path + ": " + lock.Error());
    std::string text;
    if (CoreResult read = ReadSettingsText(m_path, text); !read)
        return read;
    const std::string merged = MergedText(text, m_changes);
    if (CoreResult written =
            WriteFileAtomically(m_path, merged.data(), merged.size(), FileReaders::OwnerOnly);
        !written)
        return written;
    m_values = ParsedValues(merged);
    m_changes.clear();
    return {};
}

std::string AppSettings::Get(const std::string& key, const std::string& fallback) const {
    const auto it = m_values.find(key);
    return it == m_values.end() ? fallback : it->second;
}

void AppSettings::Set(const std::string& key, const std::string& value) {
    const std::string clean = Trimmed(WithoutLineBreaks(value));
    m_values[key] = clean;
    m_changes[key] = clean;
}

void AppSettings::Remove(const std::string& key) {
    m_values.erase(key);
    m_changes[key] = std::nullopt;
}
