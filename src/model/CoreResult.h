// SPDX-License-Identifier: GPL-3.0-or-later
// What a core function that can fail gives back instead of showing a message
// itself: success, or the system's message ("Cannot Save File!") with the
// operating system's reason. The caller, window or command-line tool, shows
// it (ShowIfFailed in model/Messages.h) or acts on it.
#pragma once

#include <string>

class [[nodiscard]] CoreResult {
public:
    CoreResult() = default; // success
    static CoreResult Failure(std::string text, std::string reason) {
        CoreResult result;
        result.m_bFailed = true;
        result.m_strText = std::move(text);
        result.m_strReason = std::move(reason);
        return result;
    }

    explicit operator bool() const { return !m_bFailed; }
    const std::string& Text() const { return m_strText; }
    const std::string& Reason() const { return m_strReason; }

private:
    bool m_bFailed = false;
    std::string m_strText;
    std::string m_strReason;
};
