// SPDX-License-Identifier: GPL-3.0-or-later
// The 16 channels as a channel list in the generic CSV layout that radio
// programming tools exchange (one row per programmed channel: Location,
// Frequency, Duplex and Offset, Tone with its tones and codes, Mode, Skip).
// Two-tone data and the power flag have no column and stay as they are.
#pragma once

#include <string>

class CWQ500Doc;

// The header and one row per channel whose receive frequency is not 0, in
// channel order, lines ended by CR LF.
std::string ExportChannelCsv(const CWQ500Doc& doc);

struct CsvRowError {
    int line = 0; // line of the file where the refused row starts (the header is line 1)
    std::string reason;
};

// Reads a channel list into the document's channels by the radio's rules for
// the document's model: each row sets the channel of its Location; a row
// whose Frequency is empty or 0 empties that channel; channels without a row
// stay as they are. Columns are found by name, so their order, extra columns
// and missing optional ones do not matter; quotes, CR LF or CR line ends and
// a UTF-8 byte order mark are read. On the first bad row returns false with
// its line and reason and leaves the document as it was.
bool ImportChannelCsv(const std::string& text, CWQ500Doc& doc, CsvRowError& error);
