// SPDX-License-Identifier: GPL-3.0-or-later
// The two-page data sheet of a configuration: page 1 the model and the 16
// channels, page 2 the option settings. Both pages share one print job and
// one font.
#pragma once

#include "model/Document.h"
#include "print/PrintPage.h"

#include <vector>

constexpr const char* kDataSheetJobName = "TPQ482E DATA SHEET";
// Fixed-pitch font of both pages, normal weight; character height in twips (10 pt).
constexpr const char* kDataSheetFontName = "Courier New";
constexpr int kDataSheetFontHeight = 200;
// Advance of one character of that font (0.6 em), used to lay the sheet out as text.
constexpr int kDataSheetCharWidth = 120;

PrintPage LayoutChannelPage(const Document& doc);
PrintPage LayoutOptionPage(const Document& doc);

// Page 1 then page 2.
std::vector<PrintPage> LayoutDataSheet(const Document& doc);
