// SPDX-License-Identifier: GPL-3.0-or-later
// Looking up the texts of a laid-out page in tests.
#pragma once

#include "print/PrintPage.h"

#include <string>
#include <vector>

// Every text placed exactly at (x, y), in page order.
inline std::vector<std::string> TextsAt(const PrintPage& page, int x, int y) {
    std::vector<std::string> found;
    for (const PrintText& t : page.texts)
        if (t.x == x && t.y == y)
            found.push_back(t.text);
    return found;
}

// The one text at (x, y), or "<none>" when there is none; "<several>" when
// more than one text shares the spot (never right on a sheet).
inline std::string TextAt(const PrintPage& page, int x, int y) {
    const std::vector<std::string> found = TextsAt(page, x, y);
    if (found.empty())
        return "<none>";
    return found.size() == 1 ? found.front() : "<several>";
}

// Every text on the line at height y, in page order.
inline std::vector<PrintText> TextsOnLine(const PrintPage& page, int y) {
    std::vector<PrintText> found;
    for (const PrintText& t : page.texts)
        if (t.y == y)
            found.push_back(t);
    return found;
}
