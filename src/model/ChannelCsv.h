// SPDX-License-Identifier: GPL-3.0-or-later
// The 16 channels as a channel list in the generic CSV layout that radio
// programming tools exchange (one row per programmed channel: Location,
// Frequency, Duplex and Offset, Tone with its tones and codes, Mode, Skip,
// Power). Two-tone data have no column and stay as they are.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class Document;

// A channel list of 16 rows is a few kilobytes; a larger file is not one.
constexpr size_t kMaxChannelListBytes = 1024 * 1024;

// The header and one row per channel whose receive frequency is not 0, in
// channel order, lines ended by CR LF.
std::string ExportChannelCsv(const Document& doc);
// The header and one row for each of the channels (1..16, in the order
// given), empty ones included: an empty channel is its Location alone, which
// empties the channel it is pasted or imported into.
std::string CopyChannelCsv(const Document& doc, const std::vector<int>& channels);

struct CsvRowError {
    int line = 0; // line of the file where the refused row starts (the header is line 1)
    std::string reason;
};
// "line 3: Mode \"AM\" is not possible: ...", as a refused row is shown.
std::string CsvLineText(const CsvRowError& error);

// One data row of a list, checked against the radio's rules for a model.
struct CsvRowCheck {
    int line = 0;
    long location = -1; // the row's Location; -1 when it is not a whole number
    std::string name;   // its Name and Frequency cells, to show the row by
    std::string frequency;
    std::string reason; // why the radio cannot take the row; "" when it can
    bool Fits() const { return reason.empty(); }
};

struct CsvListCheck {
    CsvRowError fileError;         // line 0 when the file as a whole is readable
    std::vector<CsvRowCheck> rows; // the data rows in file order
    // Every Location is 1..16: each row sets the channel of its Location.
    // Otherwise (a list numbered from 0, or longer than 16) the rows fill
    // channels 1, 2, 3 ... in Location order.
    bool byLocation = true;
};

// Reads a list and checks each row on its own, changing nothing: the header
// needs Location and Frequency columns (found by name, so their order, extra
// columns and missing optional ones do not matter); quotes, CR LF or CR line
// ends, a UTF-8 byte order mark and # comment lines are read.
CsvListCheck CheckChannelCsv(const std::string& text, const Document& doc);

// Where a row of a checked list goes when the chosen rows are imported.
struct CsvRowPlace {
    int channel = 0;    // the channel 1..16 the row sets; 0 when not chosen or refused
    std::string reason; // why a chosen row is refused; "" otherwise
};

// One place per row of the check (see CsvListCheck for which row sets which
// channel); chosen holds a flag per row, empty for every row. A chosen row is
// refused when the radio cannot take it, when its channel is given twice, or
// past the 16th.
std::vector<CsvRowPlace> PlaceCsvRows(const CsvListCheck& check, const std::vector<bool>& chosen);

struct CsvImportChoice {
    std::vector<bool> rows;   // per row of CheckChannelCsv: take it; empty: every row
    bool skipInvalid = false; // import the rows that fit; else all or nothing
};

struct CsvImportReport {
    CsvRowError fileError;            // line 0 unless the file as a whole was refused
    std::vector<CsvRowError> refused; // every chosen row not imported, by line
    std::vector<int> channels;        // the channels the import set, 1..16, ascending
};

// Reads the chosen rows of a list into the document's channels by the
// radio's rules for its model, placed as PlaceCsvRows places them; a row
// whose Frequency is empty or 0 empties its channel; channels without a row
// stay as they are. Without skipInvalid any refused row leaves the document as it was and
// returns false; with it the rows that fit are imported. The report lists
// every refused row and the channels set.
bool ImportChannelCsv(const std::string& text, Document& doc, const CsvImportChoice& choice,
                      CsvImportReport& report);

// Pasted CSV text (with its header, or in the columns' order without it):
// the rows fill channels firstChannel, firstChannel + 1, ... whatever their
// Location, by the same rules as an import. Any refused row (or one past
// channel 16) leaves the document as it was and returns false; the report
// lists every refused row, lines counted in the text as given.
bool PasteChannelCsv(const std::string& text, Document& doc, int firstChannel,
                     CsvImportReport& report);

// Every row, all or nothing; on false the first refused row (or the file's fault).
bool ImportChannelCsv(const std::string& text, Document& doc, CsvRowError& error);
