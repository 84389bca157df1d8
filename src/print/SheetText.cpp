// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/SheetText.h"

#include "print/DataSheet.h"

#include <algorithm>

namespace {
// A vertical gap this large (a new group of lines on the sheet) shows as a blank line.
constexpr int kParagraphGap = 500;
} // namespace

std::vector<std::string> PageLines(const PrintPage& page) {
    std::vector<PrintText> texts = page.texts;
    // y is negative downward: the top of the page has the greatest y.
    std::stable_sort(texts.begin(), texts.end(), [](const PrintText& a, const PrintText& b) {
        return a.y != b.y ? a.y > b.y : a.x < b.x;
    });
    std::vector<std::string> lines;
    for (size_t i = 0; i < texts.size(); ++i) {
        const bool newLine = i == 0 || texts[i].y != texts[i - 1].y;
        if (newLine) {
            if (i > 0 && texts[i - 1].y - texts[i].y >= kParagraphGap)
                lines.emplace_back();
            lines.emplace_back();
        }
        std::string& line = lines.back();
        const size_t column = static_cast<size_t>(std::max(0, texts[i].x / kDataSheetCharWidth));
        if (line.size() < column)
            line.append(column - line.size(), ' ');
        else if (!line.empty())
            line += ' ';
        line += texts[i].text;
    }
    return lines;
}

std::vector<std::string> DataSheetLines(const std::vector<PrintPage>& pages) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0)
            lines.emplace_back();
        const std::vector<std::string> pageLines = PageLines(pages[i]);
        lines.insert(lines.end(), pageLines.begin(), pageLines.end());
    }
    return lines;
}
