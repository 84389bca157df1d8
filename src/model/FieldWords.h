// SPDX-License-Identifier: GPL-3.0-or-later
// How the window names each field of the configuration and shows its value:
// "RX frequency" 460.0125 MHz, "Scan" ON, "Model" WQ640. The undo steps,
// the comparison of two configurations and the write check all speak in
// these words, and --json uses the stable key of each.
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

// One field of Owner (Document or ChannelSettings): exactly one of integer
// and f64 set.
template <class Owner> struct FieldWords {
    IntegerMember<Owner> integer;
    double Owner::*f64;
    const char* label; // "Scan delay time"
    const char* key;   // "scan_delay"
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

// The value of the field in owner as the window shows it, without its unit:
// "460.0125", "ON", "WQ640", "4" (scan delay position 3). A list position
// outside its list and a number without a decimal form show as they are.
std::string ValueText(const FieldWords<Document>& words, const Document& doc);
std::string ValueText(const FieldWords<ChannelSettings>& words, const ChannelSettings& channel);
