// SPDX-License-Identifier: GPL-3.0-or-later
// A printed page as plain lines for a terminal: texts in reading order (top
// to bottom, then left to right), texts on one height joined on one line at
// the column their x gives in the sheet's fixed-pitch font.
#pragma once

#include "print/PrintPage.h"

#include <string>
#include <vector>

std::vector<std::string> PageLines(const PrintPage& page);

// Both pages of the data sheet, a blank line between them.
std::vector<std::string> DataSheetLines(const std::vector<PrintPage>& pages);
