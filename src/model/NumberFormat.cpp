// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/NumberFormat.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <locale.h> // NOLINT(modernize-deprecated-headers): POSIX declares newlocale here

namespace {
// Switches the calling thread to the C locale for its lifetime.
class LocaleScope {
public:
    // uselocale changes the calling thread only and returns the locale it replaced, which the
    // destructor puts back on every way out of the scope.
    LocaleScope() : m_previous(uselocale(CLocale())) {}
    ~LocaleScope() { uselocale(m_previous); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    static locale_t CLocale() {
        // Made once, at the first use, and kept until the program ends, because later scopes on
        // any thread share it.
        static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        return c;
    }
    locale_t m_previous;
};
} // namespace

std::string PrintfText(const char* format, ...) {
    const LocaleScope cLocale;
    va_list args;
    va_start(args, format);
    va_list measure;
    // A vsnprintf call uses up its argument list, so the measuring pass gets a copy and args stays
    // fresh for the writing pass.
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string text;
    // Zero is an empty result and a negative length a formatting error; both give empty text.
    if (length > 0) {
        // One byte more for the terminating NUL: "150.0" measures 5, is written into 6 and is cut
        // back to 5.
        text.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, args);
        text.resize(static_cast<size_t>(length));
    }
    va_end(args);
    return text;
}

std::string RealText(const char* format, double value) {
    if (!std::isfinite(value))
        return std::string();
    return PrintfText(format, value);
}

bool ReadReal(std::string_view text, double& value) {
    // from_chars takes a minus sign but not a plus sign.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-')
        text.remove_prefix(1);
    const char* end = text.data() + text.size();
    double parsed = 0.0;
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    // Reading must end at the end of the text: "150,5" stops at the comma and is refused. The
    // finite test is needed because from_chars accepts "inf" and "nan". A refusal leaves value
    // untouched.
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}
