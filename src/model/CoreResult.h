// SPDX-License-Identifier: GPL-3.0-or-later
// What a core function that can fail gives back instead of showing a message
// itself: success, or the system's message ("Cannot Save File!") with the
// operating system's reason. The caller, window or command-line tool, shows
// it (ShowIfFailed in model/Messages.h) or acts on it. A step below the
// messages (a file write) fails with the reason alone, and its caller names
// the failure with its own message (Named). A function that gives a value
// on success returns a CoreValue: the value, or the failure.
#pragma once

#include <string>
#include <utility>

class [[nodiscard]] CoreResult {
public:
    CoreResult() = default; // success
    static CoreResult Failure(std::string text, std::string reason) {
        CoreResult result;
        result.m_failed = true;
        result.m_text = std::move(text);
        result.m_reason = std::move(reason);
        return result;
    }

    // A failure with the operating system's reason only, for the caller to name.
    static CoreResult Because(std::string reason) {
        return Failure(std::string(), std::move(reason));
    }
    // This failure under the caller's message; a success stays one.
    CoreResult Named(std::string text) const {
        return m_failed ? Failure(std::move(text), m_reason) : CoreResult();
    }

    explicit operator bool() const { return !m_failed; }
    const std::string& Text() const { return m_text; }
    const std::string& Reason() const { return m_reason; }

private:
    bool m_failed = false;
    std::string m_text;
    std::string m_reason;
};

template <class T> class [[nodiscard]] CoreValue {
public:
    // Not explicit, so that a function returns its value or its failure as is.
    CoreValue(T value) : m_value(std::move(value)) {}
    CoreValue(CoreResult failure) : m_result(std::move(failure)) {}

    explicit operator bool() const { return static_cast<bool>(m_result); }
    // The value; T's default after a failure.
    const T& Value() const { return m_value; }
    T& Value() { return m_value; }
    const CoreResult& Result() const { return m_result; }
    const std::string& Reason() const { return m_result.Reason(); }

private:
    CoreResult m_result;
    T m_value{};
};
