// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/SheetFormat.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

std::string PrintfText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string text;
    if (length > 0) {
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

std::string SteppedText(int32_t index, int count, int first, int step, const char* unit) {
    if (index < 0 || index >= count)
        return std::string();
    return PrintfText(": %d %s", first + step * static_cast<int>(index), unit);
}
