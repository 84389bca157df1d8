// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/NumberText.h"

#include "model/NumberFormat.h"

#include <cctype>
#include <cstdlib>
#include <limits>

namespace {
// Reads a box's text in steps: cut it to the limit, pick out the decimal number at its start,
// convert that. The cut comes before blanks are skipped, so leading blanks use up part of the
// limit: " 150.01255" is read as 150.0125. DecimalPrefix gives empty text when it finds no digit,
// and both readers turn that into 0.
std::string Leading(const std::string& text) {
    return text.substr(0, kNumberTextLimit);
}

// A general number reader also takes "inf", "nan" and hexadecimal numbers,
// which no box of the radio accepts: only digits, a point and a sign count.
std::string DecimalPrefix(const std::string& text, bool allowFraction) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    std::string out;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        out += text[i++];
    // A sign or a point alone is no number: "-." gives empty text, while ".5" and "5." pass.
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits = true;
        } else if (c == '.' && allowFraction && !point) {
            point = true;
        } else {
            // A second point ends the number, so "1.2.3" gives "1.2"; without fractions "12.7"
            // gives "12".
            break;
        }
        out += c;
    }
    return digits ? out : std::string();
}
} // namespace

double TextToDouble(const std::string& text) {
    const std::string number = DecimalPrefix(Leading(text), true);
    if (number.empty())
        return 0.0;
    double value = 0.0;
    return ReadReal(number, value) ? value : 0.0;
}

int32_t TextToInt(const std::string& text) {
    const std::string number = DecimalPrefix(Leading(text), false);
    if (number.empty())
        return 0;
    // Read into a wider type, so that the limits are applied before the value is narrowed.
    const long long value = std::strtoll(number.c_str(), nullptr, 10);
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

int32_t RoundDownToStep(int32_t value, int32_t step) {
    if (step == 0)
        return value;
    // Integer division drops the remainder toward zero: with step 10, 57 gives 50 and -57 gives
    // -50.
    return (value / step) * step;
}
