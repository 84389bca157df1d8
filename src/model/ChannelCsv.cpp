// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ChannelCsv.h"

#include "model/CoreResult.h"
#include "model/Document.h"
#include "model/FrequencyRules.h"
#include "model/ModelTable.h"
#include "model/NumberFormat.h"
#include "model/ToneTables.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <vector>

namespace {

// The columns in the order they are written. The layout's DVCODE is not
// written: the radio has no digital voice.
const char* const kColumns[] = {
    "Location",  "Name",     "Frequency",    "Duplex",     "Offset",    "Tone",     "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode",     "TStep",
    "Skip",      "Power",    "Comment",      "URCALL",     "RPT1CALL",  "RPT2CALL",
};

// The power flag as a wattage, as the layout writes power: above
// kMostLowWatts is High. Export writes the two wattages below, which read
// back as the same flag.
constexpr double kMostLowWatts = 2.0;
constexpr const char* kHighPowerText = "5.0W";
constexpr const char* kLowPowerText = "1.0W";

// Values the layout uses for a tone or code that a row does not use.
constexpr double kUnusedTone = 88.5;
// ReadCode takes this value for an empty code cell and does not look it up, so it has to be a code
// the radio has. It is held as the number its decimal digits spell: 23 is written as 023.
constexpr int32_t kUnusedCode = 23;
// Stands in CrossMode when Tone is not Cross. FindSignal looks at CrossMode only when Tone is
// Cross, so the text has no effect on import.
constexpr const char* kUnusedCross = "Tone->Tone";
constexpr const char* kNormalPolarity = "NN";
// A note for the person reading the list. Import does not read the Comment column; a two-tone RX
// survives an import because ReadSignalling leaves it in the channel.
constexpr const char* kTwoToneComment = "RX Two Tone (kept in the .dat file)";

// Where a row's signalling takes the tone or code of one direction from.
enum class Source { None, RTone, CTone, Dtcs, RxDtcs };

// The names must match kColumns letter for letter, because SetCell compares them exactly; import
// looks them up without regard to case. None has no column, so WriteSource and ReadDirection
// return before they ask for one.
const char* SourceColumn(Source source) {
    switch (source) {
    case Source::RTone:
        return "rToneFreq";
    case Source::CTone:
        return "cToneFreq";
    case Source::Dtcs:
        return "DtcsCode";
    case Source::RxDtcs:
        return "RxDtcsCode";
    case Source::None:
        break;
    }
    return "";
}

// None counts as "not DCS" here, so a caller must deal with None first or it would handle the
// direction as a CTCSS tone.
bool IsDcsSource(Source source) {
    return source == Source::Dtcs || source == Source::RxDtcs;
}

// Tone and CrossMode against the channel's RX and TX options. Export takes
// the first row that fits, so a shared tone or code is written as TSQL or
// DTCS rather than as a cross mode.
struct SignalRow {
    const char* tone;
    const char* crossMode; // "" unless tone is Cross
    // The option and source of each direction, used both ways: export searches by the options,
    // import by tone and crossMode and then takes the options from the row found.
    Signalling rxOpt;
    Source rxFrom;
    Signalling txOpt;
    Source txFrom;
};
// The order matters. The first row must stay "no signalling", as SignalFor falls back to it. TSQL
// and DTCS must come before the cross modes with the same two options: RX 100.0 with TX 100.0 then
// gives TSQL, while RX 100.0 with TX 123.0 fails SourcesAgree there and goes on to Tone->Tone,
// with 100.0 in cToneFreq and 123.0 in rToneFreq. A cross mode names the TX side before the arrow
// and the RX side after it.
const SignalRow kSignalRows[] = {
    {"", "", Signalling::None, Source::None, Signalling::None, Source::None},
    {"Tone", "", Signalling::None, Source::None, Signalling::Ctcss, Source::RTone},
    {"TSQL", "", Signalling::Ctcss, Source::CTone, Signalling::Ctcss, Source::CTone},
    {"DTCS", "", Signalling::Dcs, Source::Dtcs, Signalling::Dcs, Source::Dtcs},
    {"Cross", "Tone->Tone", Signalling::Ctcss, Source::CTone, Signalling::Ctcss, Source::RTone},
    {"Cross", "Tone->DTCS", Signalling::Dcs, Source::RxDtcs, Signalling::Ctcss, Source::RTone},
    {"Cross", "DTCS->Tone", Signalling::Ctcss, Source::CTone, Signalling::Dcs, Source::Dtcs},
    {"Cross", "DTCS->DTCS", Signalling::Dcs, Source::RxDtcs, Signalling::Dcs, Source::Dtcs},
    {"Cross", "->Tone", Signalling::Ctcss, Source::CTone, Signalling::None, Source::None},
    {"Cross", "->DTCS", Signalling::Dcs, Source::RxDtcs, Signalling::None, Source::None},
    {"Cross", "DTCS->", Signalling::None, Source::None, Signalling::Dcs, Source::Dtcs},
};

// Pads the decimal digits to three, so 23 becomes "023"; ParseInteger reads in base 10 and gets 23
// back despite the leading zero.
std::string FormatCode(int32_t code) {
    return PrintfText("%03d", static_cast<int>(code));
}

// Whole hertz make the comparison and subtraction of RX and TX exact. In MHz as doubles,
// equal-looking frequencies could differ in the last bits and a simplex channel would get a duplex
// sign. 150.0125 becomes 150012500.
int64_t ToHz(double mhz) {
    return std::llround(mhz * 1000000.0);
}

// Six decimals are one hertz, so a value from ToHz loses nothing: 600000 becomes "0.600000".
std::string FormatMhz(int64_t hz) {
    return PrintfText("%.6f", static_cast<double>(hz) / 1000000.0);
}

// A cell as the layout quotes it: only when it holds a comma, quote or line end.
std::string Quoted(const std::string& cell) {
    if (cell.find_first_of(",\"\r\n") == std::string::npos)
        return cell;
    std::string out = "\"";
    // A quote inside the cell is doubled, which SplitRecords turns back into one: a"b is written
    // as "a""b".
    for (char c : cell) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + "\"";
}

// ---- Export ----

using Row = std::vector<std::string>; // by kColumns

// The row must already have one cell per column. A name that is not in kColumns changes nothing
// and gives no error, so a misspelt column shows up only as an empty cell.
void SetCell(Row& row, const char* column, const std::string& value) {
    for (size_t i = 0; i < std::size(kColumns); ++i) {
        if (std::string(kColumns[i]) == column)
            row[i] = value;
    }
}

// When both directions share one column, the single cell can hold only one value, so such a row
// fits only if the channel's RX and TX values are equal. Rows with separate columns, or with no
// signalling, have nothing to compare.
bool SourcesAgree(const ChannelSettings& ch, const SignalRow& s) {
    if (s.rxFrom != s.txFrom || s.rxFrom == Source::None)
        return true;
    // The tones are compared exactly. That works for imported channels because ReadTone stores the
    // table's own value, so a tone read from one shared cell is the same number in both fields.
    return IsDcsSource(s.rxFrom) ? ch.m_rxDcs == ch.m_txDcs : ch.m_rxCtcss == ch.m_txCtcss;
}

const SignalRow& SignalFor(const ChannelSettings& ch) {
    // No row of the table has a two-tone RX. It is looked up as no RX signalling, so the TX side
    // is still exported properly, and ChannelRow adds the comment that tells of it.
    const Signalling rxOpt = ch.m_rxOpt == Signalling::TwoTone ? Signalling::None : ch.m_rxOpt;
    for (const SignalRow& s : kSignalRows) {
        if (s.rxOpt == rxOpt && s.txOpt == ch.m_txOpt && SourcesAgree(ch, s))
            return s;
    }
    return kSignalRows[0]; // an option the radio does not know: no signalling
}

// The source picks the column and rx picks the channel's field. With TSQL or DTCS both directions
// write the same cell, which does no harm because SourcesAgree has found the values equal.
void WriteSource(Row& row, const ChannelSettings& ch, Source source, bool rx) {
    if (source == Source::None)
        return;
    const std::string value = IsDcsSource(source)
                                  ? FormatCode(rx ? ch.m_rxDcs : ch.m_txDcs)
                                  : PrintfText("%.1f", rx ? ch.m_rxCtcss : ch.m_txCtcss);
    SetCell(row, SourceColumn(source), value);
}

std::string StepText(const ChannelSettings& ch) {
    // A stored step that StepHz gives as 0 is replaced by the step the RX frequency itself fits.
    // The text is in kHz: 12500 becomes "12.50". Import does not read TStep; it derives the step
    // from the frequency again.
    int32_t hz = StepHz(ch.m_step);
    if (hz == 0)
        hz = StepHz(FitRxFrequency(ch.m_rxFreq).step);
    return PrintfText("%.2f", hz / 1000.0);
}

// Takes the index from 0 and writes the Location from 1. Columns not set here, such as Name and
// URCALL, stay empty but keep their place, so every line has the same number of cells as the
// header.
Row ChannelRow(int index, const ChannelSettings& ch) {
    Row row(std::size(kColumns));
    SetCell(row, "Location", std::to_string(index + 1));
    const int64_t rx = ToHz(ch.m_rxFreq);
    const int64_t tx = ToHz(ch.m_txFreq);
    SetCell(row, "Frequency", FormatMhz(rx));
    // TX 0 has to be tested first: it is also below RX and would otherwise come out as "-" with
    // the whole RX frequency as its offset. RX 150.0 with TX 150.6 gives "+" and 0.600000; the
    // sign is in Duplex, so Offset is never negative.
    const char* duplex = tx == 0 ? "off" : tx > rx ? "+" : tx < rx ? "-" : "";
    SetCell(row, "Duplex", duplex);
    SetCell(row, "Offset", FormatMhz(tx == 0 ? 0 : std::llabs(tx - rx)));

    const SignalRow& signal = SignalFor(ch);
    SetCell(row, "Tone", signal.tone);
    // The fillers go in first and WriteSource then overwrites the cells this row's signalling
    // uses. The other way round, the fillers would wipe out the real tones and codes.
    SetCell(row, "rToneFreq", PrintfText("%.1f", kUnusedTone));
    SetCell(row, "cToneFreq", PrintfText("%.1f", kUnusedTone));
    SetCell(row, "DtcsCode", FormatCode(kUnusedCode));
    SetCell(row, "RxDtcsCode", FormatCode(kUnusedCode));
    SetCell(row, "DtcsPolarity", kNormalPolarity);
    SetCell(row, "CrossMode", *signal.crossMode ? signal.crossMode : kUnusedCross);
    WriteSource(row, ch, signal.rxFrom, true);
    WriteSource(row, ch, signal.txFrom, false);

    SetCell(row, "Mode", ch.m_wide ? "FM" : "NFM");
    SetCell(row, "TStep", StepText(ch));
    SetCell(row, "Skip", ch.m_scan ? "" : "S");
    SetCell(row, "Power", ch.m_powerHigh ? kHighPowerText : kLowPowerText);
    if (ch.m_rxOpt == Signalling::TwoTone)
        SetCell(row, "Comment", kTwoToneComment);
    return row;
}

void AppendLine(std::string& out, const Row& cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += ',';
        out += Quoted(cells[i]);
    }
    out += "\r\n";
}

// ---- Reading CSV text ----

struct Record {
    // The line the record starts on, counted from 1. A quoted cell may hold line ends, so a record
    // can cover several lines.
    int line;
    std::vector<std::string> cells;
};

// Splits CSV text into records. false (with the line) on a quote that is
// never closed.
bool SplitRecords(const std::string& text, std::vector<Record>& records, int& badLine) {
    // A UTF-8 byte order mark at the start is skipped; left in, it would become part of the first
    // header name and that column would not be found.
    size_t pos = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    int line = 1;
    while (pos < text.size()) {
        // A line beginning with # is a comment.
        if (text[pos] == '#') {
            // Only the first character of a record is tested for #, so a # later in a line or
            // inside a quoted cell is plain text. Comment lines are still counted, which keeps the
            // reported line numbers those of the text.
            pos = text.find_first_of("\r\n", pos);
            if (pos == std::string::npos)
                break;
            pos += text.compare(pos, 2, "\r\n") == 0 ? 2 : 1;
            ++line;
            continue;
        }
        // Starts with one empty cell so that cells.back() is valid from the first character. An
        // empty line therefore gives a record with one empty cell, which IsBlank later finds.
        Record record{line, {std::string()}};
        bool quoted = false;
        for (; pos < text.size(); ++pos) {
            const char c = text[pos];
            if (quoted) {
                // Two quotes in a row inside a quoted cell stand for one. This must be tested
                // before the closing quote, or the first of the pair would end the cell.
                if (c == '"' && pos + 1 < text.size() && text[pos + 1] == '"') {
                    record.cells.back() += '"';
                    ++pos;
                } else if (c == '"') {
                    quoted = false;
                } else {
                    // Counts line ends inside a quoted cell: "\r\n" once, at its "\n", and a lone
                    // "\r" or "\n" once each. The characters themselves stay in the cell.
                    if (c == '\n' ||
                        (c == '\r' && (pos + 1 >= text.size() || text[pos + 1] != '\n')))
                        ++line;
                    record.cells.back() += c;
                }
            } else if (c == '"') {
                // A quote may also open in the middle of a cell: ab"c,d" reads as the single cell
                // abc,d.
                quoted = true;
            } else if (c == ',') {
                record.cells.emplace_back();
            } else if (c == '\r' || c == '\n') {
                // The break skips the loop's own ++pos, so the line end is stepped over by hand,
                // two characters for "\r\n". pos then stands on the first character of the next
                // record.
                if (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n')
                    ++pos;
                ++pos;
                break;
            } else {
                record.cells.back() += c;
            }
        }
        // The text ended inside quotes. The line given is where the record began, since the end of
        // the text says nothing about where the quote was opened. Records completed before it stay
        // in the list.
        if (quoted) {
            badLine = record.line;
            return false;
        }
        ++line;
        records.push_back(std::move(record));
    }
    return true;
}

// Takes off spaces and tabs only; line ends within a quoted cell are kept.
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The unsigned char matters: std::tolower is undefined for the negative values that bytes of UTF-8
// text have where char is signed.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A line of nothing but commas and spaces counts as blank too, such as the empty rows a
// spreadsheet may write.
bool IsBlank(const Record& record) {
    return std::all_of(record.cells.begin(), record.cells.end(),
                       [](const std::string& cell) { return Trimmed(cell).empty(); });
}

// The cells of one row, found by column name.
class RowCells {
public:
    // Keeps references, so the header and the record must outlive the object. The header must
    // already be trimmed and in lower case, as ParseList leaves it, because only the name asked
    // for is lowered here.
    RowCells(const std::vector<std::string>& header, const Record& record)
        : m_header(header), m_record(record) {}
    // The trimmed cell, "" when the column or the cell is missing.
    std::string operator[](const char* column) const {
        // Finds the first column of that name, so a second one with the same name is ignored. A
        // missing column and a row shorter than the header both read as "", which lets each reader
        // apply its rule for an empty cell.
        const auto it = std::find(m_header.begin(), m_header.end(), Lower(column));
        const size_t index = static_cast<size_t>(it - m_header.begin());
        if (it == m_header.end() || index >= m_record.cells.size())
            return std::string();
        return Trimmed(m_record.cells[index]);
    }

private:
    const std::vector<std::string>& m_header;
    const Record& m_record;
};

// ---- Import ----

bool ParseInteger(const std::string& text, long& value) {
    const auto isDigit = [](unsigned char c) { return std::isdigit(c) != 0; };
    // Digits only, so a sign, a decimal point or an empty text is refused. At most 6 digits keeps
    // the value at or below 999999, where strtol cannot overflow.
    if (text.empty() || text.size() > 6 || !std::all_of(text.begin(), text.end(), isDigit))
        return false;
    value = std::strtol(text.c_str(), nullptr, 10);
    return true;
}

// Turns one row into channel settings. Each step returns false after leaving its reason in
// m_reason through Fail or Refuse, and Read hands that reason on. Needs a document whose model is
// known, which ParseList has checked.
class RowReader {
public:
    RowReader(const Document& doc, const RowCells& cells) : m_doc(doc), m_cells(cells) {}

    // Fills ch (the channel as it is) from the row, or says why it cannot.
    CoreResult Read(ChannelSettings& ch) {
        // On failure ch may already be partly changed, for example with new frequencies but the
        // old mode. Callers therefore read into a scratch channel or a copied document, or read
        // only rows that passed a check before. A frequency of 0 ends the reading early: the other
        // cells of an emptied channel are not looked at.
        m_reason.clear();
        if (ReadFrequencies(ch) && (ch.m_rxFreq == 0 || ReadRest(ch)))
            return {};
        return CoreResult::Because(m_reason);
    }

private:
    bool Fail(const std::string& reason) {
        m_reason = reason;
        return false;
    }
    // Always returns false, so a reader can report and leave in one return statement.
    bool Refuse(const char* column, const std::string& value, const std::string& why) {
        return Fail(std::string(column) + " \"" + value + "\" " + why);
    }

    std::string BandText() const {
        double low = 0;
        double high = 0;
        ModelBand(m_doc.m_model, low, high);
        return PrintfText("%.0f", low) + " - " + PrintfText("%.0f", high) + " MHz";
    }
    // FindModel's result is used without a test because ParseList refuses a list when the
    // document's model is unknown, before any row is read.
    bool CheckBand(const char* what, double mhz) {
        if (IsInModelBand(m_doc.m_model, mhz))
            return true;
        return Fail(std::string(what) + " " + PrintfText("%.6f", mhz) +
                    " MHz is outside the band " + BandText() + " of the file's model " +
                    Trimmed(FindModel(m_doc.m_model)->listText));
    }

    // A frequency in MHz, or with its unit: "150.0125", "150.0125 MHz", "150012.5 kHz".
    static bool ReadMhz(const std::string& text, double& mhz) {
        struct Unit {
            const char* name;
            double toMhz;
        };
        // "hz" must come last: "mhz" and "khz" end in it as well, and "150 MHz" would be cut to
        // "150 M". With "150012.5 kHz" the last 3 characters go and 150012.5 * 0.001 gives
        // 150.0125.
        static const Unit kUnits[] = {{"mhz", 1.0}, {"khz", 0.001}, {"hz", 0.000001}};
        const std::string lower = Lower(text);
        for (const Unit& unit : kUnits) {
            const size_t n = std::char_traits<char>::length(unit.name);
            if (lower.size() > n && lower.compare(lower.size() - n, n, unit.name) == 0) {
                double value = 0;
                if (!ReadReal(Trimmed(text.substr(0, text.size() - n)), value))
                    return false;
                mhz = value * unit.toMhz;
                return true;
            }
        }
        return ReadReal(text, mhz);
    }

    // Works in a fixed order: RX is fitted to a step, TX is worked out from the fitted RX and then
    // fitted to the same step, and each is checked against the band as fitted, since that is the
    // value stored. The channel's frequency fields are set only once everything has passed.
    bool ReadFrequencies(ChannelSettings& ch) {
        const std::string text = m_cells["Frequency"];
        double rx = 0;
        if (!text.empty() && !ReadMhz(text, rx))
            return Refuse("Frequency", text, "is not a number");
        if (rx < 0)
            return Refuse("Frequency", text, "is below 0");
        // An empty Frequency cell gets here as well, because rx starts at 0. CopyChannelCsv relies
        // on this: its row for an empty channel holds only a Location and empties the channel it
        // is pasted on.
        if (rx == 0) {
            // Emptied as the channel editor empties a channel: power and tones stay.
            ch.m_rxFreq = ch.m_txFreq = 0;
            ch.m_scan = ch.m_wide = 0;
            ch.m_rxOpt = ch.m_txOpt = Signalling::None;
            return true;
        }
        const FittedRx fitted = FitRxFrequency(rx);
        if (!CheckBand("Frequency", fitted.mhz))
            return false;
        double tx = 0;
        if (!ReadTx(fitted.mhz, tx))
            return false;
        tx = FitTxFrequency(tx, fitted.step);
        if (!CheckBand("TX frequency", tx))
            return false;
        ch.m_rxFreq = fitted.mhz;
        ch.m_step = fitted.step;
        ch.m_txFreq = tx;
        return true;
    }

    // Gives the TX frequency before fitting. With RX 150.0 and Offset 0.6, "+" gives 150.6 and "-"
    // gives 149.4; "split" takes Offset as the TX frequency itself. With an empty Duplex the
    // offset is not used, yet a cell that is no number or is negative is still refused.
    bool ReadTx(double rx, double& tx) {
        const std::string duplex = Lower(m_cells["Duplex"]);
        const std::string offsetText = m_cells["Offset"];
        double offset = 0;
        if (!offsetText.empty() && !ReadMhz(offsetText, offset))
            return Refuse("Offset", offsetText, "is not a number");
        if (offset < 0)
            return Refuse("Offset", offsetText, "is below 0");
        if (duplex.empty()) {
            tx = rx;
        } else if (duplex == "+") {
            tx = rx + offset;
        } else if (duplex == "-") {
            tx = rx - offset;
        } else if (duplex == "split") {
            tx = offset;
        } else if (duplex == "off") {
            return Fail("Duplex \"off\" (receive only) is not possible: every channel of the "
                        "radio has a TX frequency");
        } else {
            return Refuse("Duplex", m_cells["Duplex"], "is not one of '', +, -, split, off");
        }
        return true;
    }

    // Stops at the first reader that fails, so a row is reported with one reason even if several
    // cells are wrong.
    bool ReadRest(ChannelSettings& ch) {
        return ReadSignalling(ch) && ReadMode(ch) && ReadSkip(ch) && ReadPower(ch);
    }

    // A wattage ("50W", "5.0W", "0.5 W") or High / Low; empty keeps the flag.
    bool ReadPower(ChannelSettings& ch) {
        const std::string text = m_cells["Power"];
        const std::string lower = Lower(text);
        if (text.empty())
            return true;
        // The words have to be tested before the unit is cut off: "low" ends in w and would be
        // left as "lo", which is no number.
        if (lower == "high" || lower == "low") {
            ch.m_powerHigh = lower == "high" ? 1 : 0;
            return true;
        }
        const std::string number =
            Trimmed(lower.back() == 'w' ? text.substr(0, text.size() - 1) : text);
        double watts = 0;
        if (!ReadReal(number, watts) || watts < 0)
            return Refuse("Power", text, "is not a wattage such as 5.0W");
        // The limit itself counts as low: "2.0W" and "0.5 W" give low power, "5.0W" gives high.
        ch.m_powerHigh = watts > kMostLowWatts ? 1 : 0;
        return true;
    }

    // Finds the table row for Tone, and for CrossMode when Tone is Cross. An empty or missing Tone
    // cell matches the first row, no signalling. On nullptr the reason has already been set, so
    // the caller only has to return false.
    const SignalRow* FindSignal() {
        const std::string tone = m_cells["Tone"];
        const std::string cross = m_cells["CrossMode"];
        for (const SignalRow& s : kSignalRows) {
            if (Lower(s.tone) == Lower(tone) &&
                (Lower(tone) != "cross" || Lower(s.crossMode) == Lower(cross)))
                return &s;
        }
        if (Lower(tone) == "cross")
            Refuse("CrossMode", cross, "is not a cross mode the radio can use");
        else
            Refuse("Tone", tone,
                   "is not a signalling the radio can use ('', Tone, TSQL, DTCS, "
                   "Cross)");
        return nullptr;
    }

    bool ReadTone(Source source, double& tone) {
        const char* column = SourceColumn(source);
        const std::string text = m_cells[column];
        // An empty cell stands for the layout's filler tone, which is then looked up in the
        // radio's table like a written one.
        double value = kUnusedTone;
        if (!text.empty() && !ReadReal(text, value))
            return Refuse(column, text, "is not a number");
        for (double t : g_ctcssTones) {
            // Allows for rounding in the text and stores the table's value, not the one read:
            // 88.504 is taken as 88.5, while 88.51 is too far off.
            if (std::fabs(t - value) < 0.005) {
                tone = t;
                return true;
            }
        }
        return Refuse(column, text, "is not one of the radio's CTCSS tones");
    }

    // polarityPosition is the direction's letter in DtcsPolarity, 0 for TX and 1 for RX. Only that
    // letter is checked: "NR" passes for a row that uses DCS on TX alone, but is refused as soon
    // as RX uses a code, as with DTCS, where both directions are read.
    bool ReadCode(Source source, int polarityPosition, int32_t& code) {
        const char* column = SourceColumn(source);
        const std::string text = m_cells[column];
        long value = kUnusedCode;
        // ParseInteger takes at most 6 digits, so the value fits an int32_t.
        if (!text.empty() &&
            (!ParseInteger(text, value) || DcsIndex(static_cast<int32_t>(value)) < 0))
            return Refuse(column, text, "is not one of the radio's DCS codes");
        const std::string polarity = m_cells["DtcsPolarity"];
        if (!polarity.empty() &&
            (polarity.size() != 2 || std::toupper(polarity[polarityPosition]) != 'N'))
            return Refuse("DtcsPolarity", polarity,
                          "is not possible: the radio's DCS codes have normal polarity (NN)");
        code = static_cast<int32_t>(value);
        return true;
    }

    // The tone or code of one direction into its field of the channel.
    bool ReadDirection(Source source, bool rx, ChannelSettings& ch) {
        // A direction without signalling leaves its stored tone and code as they are; only the
        // option, set in ReadSignalling, switches it off.
        if (source == Source::None)
            return true;
        if (IsDcsSource(source))
            return ReadCode(source, rx ? 1 : 0, rx ? ch.m_rxDcs : ch.m_txDcs);
        return ReadTone(source, rx ? ch.m_rxCtcss : ch.m_txCtcss);
    }

    // The options are set after both directions were read, so a refused tone or code leaves them
    // unchanged, though a value read for RX may already be stored.
    bool ReadSignalling(ChannelSettings& ch) {
        const SignalRow* signal = FindSignal();
        if (!signal || !ReadDirection(signal->rxFrom, true, ch) ||
            !ReadDirection(signal->txFrom, false, ch))
            return false;
        // A row without RX signalling keeps a two-tone RX, which CSV cannot carry.
        if (!(signal->rxOpt == Signalling::None && ch.m_rxOpt == Signalling::TwoTone))
            ch.m_rxOpt = signal->rxOpt;
        ch.m_txOpt = signal->txOpt;
        return true;
    }

    // An empty or missing Mode means FM, so the width is always set anew here, unlike Power, where
    // an empty cell keeps the flag.
    bool ReadMode(ChannelSettings& ch) {
        const std::string mode = m_cells["Mode"];
        const std::string lower = Lower(mode);
        if (lower.empty() || lower == "fm")
            ch.m_wide = 1;
        else if (lower == "nfm")
            ch.m_wide = 0;
        else
            return Refuse("Mode", mode,
                          "is not possible: the radio has FM (wide) and NFM "
                          "(narrow)");
        return true;
    }

    bool ReadSkip(ChannelSettings& ch) {
        const std::string skip = m_cells["Skip"];
        if (skip.empty()) {
            // Scanning is what an empty cell asks for, so with the modem on, a list without a Skip
            // column is refused row by row. Rows with S pass.
            if (m_doc.m_modem)
                return Fail("the channel scans (Skip is empty) but the modem of the file is "
                            "switched on, and scan and modem exclude each other: set Skip to S");
            ch.m_scan = 1;
        } else if (Lower(skip) == "s") {
            ch.m_scan = 0;
        } else {
            return Refuse("Skip", skip, "is not possible: '' scans the channel, S leaves it out");
        }
        return true;
    }

    const Document& m_doc;
    const RowCells& m_cells;
    std::string m_reason;
};

// The Location of a row: a whole number from 0 on, which orders the rows.
CoreValue<long> ReadLocation(const RowCells& cells) {
    const std::string text = cells["Location"];
    long location = 0;
    // An empty cell fails too. Location is needed by the import, while PasteChannelCsv goes by the
    // order of the rows and does not read it.
    if (!ParseInteger(text, location))
        return CoreResult::Because("Location \"" + text + "\" is not a whole number from 0 on");
    return location;
}

// The data rows of a list with its header, or the whole file's fault.
struct ParsedList {
    std::vector<std::string> header; // trimmed, lower case
    std::vector<Record> rows;
};

// error.line stays untouched on success, and ImportChannelCsv takes a line other than 0 as the
// sign of a fault in the whole list. Each failure here must therefore set a line of at least 1.
bool ParseList(const std::string& text, const Document& doc, ParsedList& list, CsvRowError& error) {
    std::vector<Record> records;
    if (!SplitRecords(text, records, error.line)) {
        error.reason = "a quoted cell is never closed";
        return false;
    }
    // Blank records go first, so empty lines before the header do no harm and records[0] is the
    // header. The rest keep the line numbers they had in the text.
    records.erase(std::remove_if(records.begin(), records.end(), IsBlank), records.end());
    if (records.empty()) {
        error = {1, "the file is empty: a channel list starts with its header line"};
        return false;
    }
    for (const std::string& name : records[0].cells)
        list.header.push_back(Lower(Trimmed(name)));
    // Only these two columns must be there; any other missing column reads as empty cells.
    for (const char* required : {"Location", "Frequency"}) {
        if (std::find(list.header.begin(), list.header.end(), Lower(required)) ==
            list.header.end()) {
            error = {records[0].line, std::string("the header has no ") + required + " column"};
            return false;
        }
    }
    // Must be checked before any row is read, because CheckBand uses the model's entry without
    // testing it.
    if (!FindModel(doc.m_model)) {
        error = {records[0].line, "the file's model " +
                                      std::to_string(static_cast<int32_t>(doc.m_model)) +
                                      " is unknown, so its band is unknown"};
        return false;
    }
    list.rows.assign(records.begin() + 1, records.end());
    return true;
}

// Reads one row over a channel, or says why the radio cannot take it.
CoreResult ReadRow(const Document& doc, const ParsedList& list, const Record& row,
                   ChannelSettings& ch) {
    const RowCells cells(list.header, row);
    RowReader reader(doc, cells);
    return reader.Read(ch);
}

} // namespace

// Empty channels are left out, and the Location keeps the others in their place: with only
// channels 1 and 3 in use, the rows carry 1 and 3, not 1 and 2.
std::string ExportChannelCsv(const Document& doc) {
    std::string out;
    AppendLine(out, Row(std::begin(kColumns), std::end(kColumns)));
    for (int i = 0; i < Document::kChannels; ++i) {
        if (doc.m_channel[i].m_rxFreq != 0)
            AppendLine(out, ChannelRow(i, doc.m_channel[i]));
    }
    return out;
}

std::string CsvLineText(const CsvRowError& error) {
    return "line " + std::to_string(error.line) + ": " + error.reason;
}

// Takes channel numbers from 1 and writes them in the order given, skipping numbers the radio does
// not have. Unlike the export, it gives an empty channel a row, so the channels after it do not
// move up when the text is pasted.
std::string CopyChannelCsv(const Document& doc, const std::vector<int>& channels) {
    std::string out;
    AppendLine(out, Row(std::begin(kColumns), std::end(kColumns)));
    for (int n : channels) {
        if (n < 1 || n > Document::kChannels)
            continue;
        Row row(std::size(kColumns));
        SetCell(row, "Location", std::to_string(n));
        AppendLine(out, doc.m_channel[n - 1].m_rxFreq != 0 ? ChannelRow(n - 1, doc.m_channel[n - 1])
                                                           : row);
    }
    return out;
}

// A dry run: each row is read into a fresh scratch channel, so doc is not changed. A fault of the
// whole list goes to fileError and leaves no rows; a fault of one row goes to that row's reason,
// and the others are still checked.
CsvListCheck CheckChannelCsv(const std::string& text, const Document& doc) {
    CsvListCheck check;
    ParsedList list;
    if (!ParseList(text, doc, list, check.fileError))
        return check;
    for (const Record& record : list.rows) {
        const RowCells cells(list.header, record);
        CsvRowCheck row;
        row.line = record.line;
        row.name = cells["Name"];
        row.frequency = cells["Frequency"];
        ChannelSettings scratch;
        if (const CoreValue<long> location = ReadLocation(cells)) {
            row.location = location.Value();
            row.reason = ReadRow(doc, list, record, scratch).Reason();
        } else {
            // -1 marks a Location that could not be read. It is neither 0 nor above the channel
            // count, so such a row does not change how the rest of the list is placed.
            row.location = -1;
            row.reason = location.Reason();
        }
        // One Location outside 1 to 16 switches the whole list to filling channels in sequence,
        // even if its row is refused for another reason. A list numbered 0, 1, 2 thus goes to
        // channels 1, 2, 3.
        if (row.location == 0 || row.location > Document::kChannels)
            check.byLocation = false;
        check.rows.push_back(std::move(row));
    }
    return check;
}

// The result has one entry per row of check.rows, at the same index. A placed row has a channel, a
// refused one a reason, and a row that was not chosen has neither. An empty chosen means all rows;
// if it is shorter than the list, the rows past its end are not chosen.
std::vector<CsvRowPlace> PlaceCsvRows(const CsvListCheck& check, const std::vector<bool>& chosen) {
    std::vector<CsvRowPlace> places(check.rows.size());
    // The chosen rows in the order they fill channels: in file order when each
    // goes to its Location's channel, else by Location (file order among equals).
    std::vector<size_t> order;
    for (size_t i = 0; i < check.rows.size(); ++i) {
        if (chosen.empty() || (i < chosen.size() && chosen[i]))
            order.push_back(i);
    }
    if (!check.byLocation) {
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return check.rows[a].location < check.rows[b].location;
        });
    }
    // Indexed by channel - 1. The + 1 on the stored row index leaves 0 free to mean that no row
    // has taken the channel.
    int rowOfChannel[Document::kChannels] = {}; // the row index + 1 that sets a channel
    int placed = 0;
    for (const size_t i : order) {
        const CsvRowCheck& row = check.rows[i];
        CsvRowPlace& place = places[i];
        place.reason = row.reason;
        // The number may lie outside the array here: -1 for an unreadable Location, or 17 once all
        // channels are filled in sequence. Both cases have a reason by the time rowOfChannel is
        // read, so the order of the tests below must stay.
        const int channel = check.byLocation ? static_cast<int>(row.location) : placed + 1;
        if (place.reason.empty() && placed == Document::kChannels)
            place.reason = "more than 16 channels: the radio has 16";
        else if (place.reason.empty() && rowOfChannel[channel - 1] != 0)
            place.reason = "channel " + std::to_string(channel) + " is given twice (also on line " +
                           std::to_string(check.rows[rowOfChannel[channel - 1] - 1].line) + ")";
        // A refused row uses up no channel. With Locations 20, 21 and 22 and the second row
        // unreadable, the first goes to channel 1 and the third to channel 2.
        if (!place.reason.empty())
            continue;
        rowOfChannel[channel - 1] = static_cast<int>(i) + 1;
        place.channel = channel;
        ++placed;
    }
    return places;
}

// Checks and places all rows before touching doc, so a return of false leaves the channels as they
// were. With skipInvalid the refused rows are reported and the others are still imported.
bool ImportChannelCsv(const std::string& text, Document& doc, const CsvImportChoice& choice,
                      CsvImportReport& report) {
    report = CsvImportReport();
    const CsvListCheck check = CheckChannelCsv(text, doc);
    if (check.fileError.line != 0) {
        report.fileError = check.fileError;
        return false;
    }
    const std::vector<CsvRowPlace> places = PlaceCsvRows(check, choice.rows);
    for (size_t i = 0; i < places.size(); ++i) {
        if (!places[i].reason.empty())
            report.refused.push_back({check.rows[i].line, places[i].reason});
    }
    if (!report.refused.empty() && !choice.skipInvalid)
        return false;

    ParsedList list;
    // The check does not hand back the parsed cells, so the text is parsed again. Text and model
    // are the same as before, so list.rows[i] is the row that places[i] speaks of.
    ParseList(text, doc, list, report.fileError);
    // Each row is read over the channel as it stands, so what the row does not carry stays, such
    // as a two-tone RX or the power flag when Power is empty. The check on a scratch channel still
    // holds, since no refusal depends on what the channel held.
    for (size_t i = 0; i < places.size(); ++i) {
        if (places[i].channel == 0)
            continue;
        // The check before found every placed row readable.
        static_cast<void>(ReadRow(doc, list, list.rows[i], doc.m_channel[places[i].channel - 1]));
        report.channels.push_back(places[i].channel);
    }
    // Rows placed in sequence by Location may fill the channels in another order than the file's,
    // so the numbers are sorted for the report.
    std::sort(report.channels.begin(), report.channels.end());
    return true;
}

// Puts the rows on consecutive channels from firstChannel, whatever their Location says. It is all
// or nothing: the rows are read into a copy of the document, and doc gets the channels only if no
// row was refused.
bool PasteChannelCsv(const std::string& text, Document& doc, int firstChannel,
                     CsvImportReport& report) {
    report = CsvImportReport();
    // Text without the header gets the columns' own, one line more above.
    std::vector<Record> records;
    int badLine = 0;
    // This pass only looks for a header, so its result is not needed: ParseList splits the text
    // again below and reports an unclosed quote itself.
    SplitRecords(text, records, badLine);
    const auto firstRow = std::find_if_not(records.begin(), records.end(), IsBlank);
    const bool hasHeader =
        firstRow != records.end() &&
        std::any_of(firstRow->cells.begin(), firstRow->cells.end(),
                    [](const std::string& cell) { return Lower(Trimmed(cell)) == "frequency"; });
    std::string headerLine;
    // Text without a header must have its cells in the order of kColumns, as rows taken from an
    // exported list have.
    if (!hasHeader)
        AppendLine(headerLine, Row(std::begin(kColumns), std::end(kColumns)));
    const int shift = hasHeader ? 0 : 1;

    ParsedList list;
    if (!ParseList(headerLine + text, doc, list, report.fileError)) {
        // The added header moved every line down by one, which is taken back here. A fault on the
        // added line itself would become 0, which means "no fault", so the number is kept at 1 or
        // more.
        report.fileError.line = std::max(1, report.fileError.line - shift);
        return false;
    }
    if (list.rows.empty()) {
        report.fileError = {1, "the text has no channel rows"};
        return false;
    }
    Document pasted = doc;
    for (size_t i = 0; i < list.rows.size(); ++i) {
        const int line = list.rows[i].line - shift;
        // Three rows pasted from channel 15 go to 15, 16 and 17; the last is refused, and so
        // nothing is pasted. The loop goes on after a refusal so that the report names every row
        // at fault.
        const int channel = firstChannel + static_cast<int>(i);
        if (channel < 1 || channel > Document::kChannels) {
            report.refused.push_back(
                {line, "channel " + std::to_string(channel) + " does not exist: the radio has 16"});
            continue;
        }
        if (const CoreResult read = ReadRow(doc, list, list.rows[i], pasted.m_channel[channel - 1]);
            !read)
            report.refused.push_back({line, read.Reason()});
        else
            report.channels.push_back(channel);
    }
    // Channels already listed were set only in the copy, so the list is emptied to match a
    // document that did not change.
    if (!report.refused.empty()) {
        report.channels.clear();
        return false;
    }
    std::copy(std::begin(pasted.m_channel), std::end(pasted.m_channel), doc.m_channel);
    return true;
}

// Boils the report down to one error: a fault of the whole list if there is one, else the first
// refused row in file order, else an empty error.
bool ImportChannelCsv(const std::string& text, Document& doc, CsvRowError& error) {
    CsvImportReport report;
    const bool imported = ImportChannelCsv(text, doc, CsvImportChoice(), report);
    error = report.fileError.line != 0 ? report.fileError
            : report.refused.empty()   ? CsvRowError()
                                       : report.refused.front();
    return imported;
}
