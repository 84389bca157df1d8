// SPDX-License-Identifier: GPL-3.0-or-later
// The one table that names each field of the configuration file: how the
// window labels it and shows its value ("RX frequency" 460.0125 MHz, "Scan"
// ON, "Model" WQ640), the stable key --json gives it, and the name and form
// the text form of a configuration (model/ConfigText.h) writes it by. The
// undo steps, the comparison of two configurations and the write check all
// speak in these words.
#pragma once

#include "model/Document.h"
#include "model/FieldMember.h"

#include <cstdint>
#include <string>

// How a value is shown.
enum class Shown {
    Flag,    // ON / OFF
    Number,  // the number and its unit
    Stepped, // list position p shows first + step * p and the unit
    List,    // list position p shows texts[p]
    Mhz,     // "%.4f" MHz
    Ctcss,   // "%.1f" Hz
    Dcs,     // the code's octal digits, "%03d"
    TwoTone, // "%.2f" and the unit (Hz or ms)
    Model,   // the model's name
    Width,   // Wide / Narrow
    Power,   // High / Low
    Hidden,  // kept in the file only, never shown
};

// How the text form writes a value: set's words where they stand for
// exactly one stored number, else the stored number.
enum class FieldForm {
    Integer,    // the stored number
    OnOff,      // on / off for 1 / 0, another stored number as it is
    WideNarrow, // wide / narrow, as OnOff
    HighLow,    // high / low, as OnOff
    Position,   // a list's shown value: the stored position + 1
    Real,       // the stored double, exactly
    Signalling, // none / ctcss / dcs / two-tone for 0..3, another number as it is
    Model,      // the model's name for 0..5 (WQ640), another number as it is
    ToneGroup   // a / b / both for 0..2, another number as it is
};

// One field of Owner (Document or ChannelSettings): exactly one of integer
// and f64 set.
template <class Owner> struct FieldWords {
    IntegerMember<Owner> integer;
    double Owner::*f64;
    const char* label; // "Scan delay time"
    const char* key;   // "scan_delay"
    // The text form's name: the key of `tpq482e-cli set` that sets the field
    // (model/ConfigKeys.h), else the field's own; a channel's without "chN.".
    const char* name; // "scan-delay", "modem-mode", "rx"
    FieldForm form;
    Shown shown;
    const char* unit; // "s", "ms", "MHz"; "" for none
    int first;
    int step;
    const char* const* texts;
    int count;
};

// The option fields of the configuration file and the fields of a channel,
// each once, in file order.
const FieldWords<Document>* OptionWords(int& count);
const FieldWords<ChannelSettings>* ChannelWords(int& count);

// The words of a member; nullptr when it has none.
const FieldWords<Document>* WordsOf(const IntegerMember<Document>& member);
const FieldWords<Document>* WordsOf(double Document::*member);
const FieldWords<ChannelSettings>* WordsOf(const IntegerMember<ChannelSettings>& member);
const FieldWords<ChannelSettings>* WordsOf(double ChannelSettings::*member);
// The words of a table's row that names its member by an integer and an f64
// column, one of them set (the file's layout).
template <class Row> auto WordsOfRow(const Row& row) {
    return row.f64 ? WordsOf(row.f64) : WordsOf(row.integer);
}

// The value of the field in owner as the window shows it, without its unit:
// "460.0125", "ON", "WQ640", "4" (scan delay position 3). A list position
// outside its list and a number without a decimal form show as they are.
std::string ValueText(const FieldWords<Document>& words, const Document& doc);
std::string ValueText(const FieldWords<ChannelSettings>& words, const ChannelSettings& channel);
