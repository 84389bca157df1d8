// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ConfigText.h"

#include "model/ConfigFileLayout.h"
#include "model/Document.h"
#include "model/FieldWords.h"
#include "model/ModelTable.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>

namespace {
using namespace ConfigFileLayout;

// The position of a word in these two arrays is the number stored for it. Reordering or inserting
// words would change the meaning of texts already written.
const char* const kSignallingWords[] = {"none", "ctcss", "dcs", "two-tone"};
const char* const kToneGroupWords[] = {"a", "b", "both"};

// The words that stand for the stored numbers 0, 1, ... of a form.
std::vector<const char*> NumberWords(FieldForm form) {
    // Forms without such words get an empty list.
    if (form == FieldForm::Signalling)
        return {std::begin(kSignallingWords), std::end(kSignallingWords)};
    if (form == FieldForm::ToneGroup)
        return {std::begin(kToneGroupWords), std::end(kToneGroupWords)};
    return {};
}

// The words of a flag's 1 and 0, as set takes them; nullptr for no flag.
struct FlagWords {
    const char* on;
    const char* off;
};
const FlagWords* FlagWordsOf(FieldForm form) {
    // The pairs are static because callers receive a pointer to them that has to outlive the call.
    static const FlagWords kOnOff{"on", "off"};
    static const FlagWords kWidth{"wide", "narrow"};
    static const FlagWords kPower{"high", "low"};
    switch (form) {
    case FieldForm::OnOff:
        return &kOnOff;
    case FieldForm::WideNarrow:
        return &kWidth;
    case FieldForm::HighLow:
        return &kPower;
    default:
        return nullptr;
    }
}

// The index is the byte's place in its array, so the name stays tied to that byte even if the rows
// of the field table are moved.
std::string FactoryByteName(int index) {
    return "reserved-byte-" + std::to_string(index);
}

// ---- Writing ----

std::string IntegerText(long long value) {
    return std::to_string(value);
}

// The shortest text that reads back as the same double; a value that is no
// number (infinite, NaN with its payload) as its 64 bits in hex.
std::string RealValueText(double value) {
    // Infinity becomes "0x7ff0000000000000". Keeping the bits preserves a NaN's payload, which a
    // word such as "nan" would lose.
    if (!std::isfinite(value)) {
        uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        // 64 bits need at most 16 hex digits. std::to_chars writes no terminating zero, so the
        // string is cut at result.ptr here and below.
        char hex[17];
        const auto result = std::to_chars(hex, hex + sizeof hex, bits, 16);
        return "0x" + std::string(hex, result.ptr);
    }
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string IntegerFieldText(int32_t value, FieldForm form) {
    if (const FlagWords* words = FlagWordsOf(form))
        return value == 1 ? words->on : value == 0 ? words->off : IntegerText(value);
    switch (form) {
    case FieldForm::Position:
        // Widened before the addition, as adding 1 to the largest 32-bit number would overflow. A
        // stored 4 is written as "5", the value the list shows.
        return IntegerText(static_cast<long long>(value) + 1);
    case FieldForm::Signalling:
    case FieldForm::ToneGroup: {
        const std::vector<const char*> words = NumberWords(form);
        // A number without a word leaves the switch and is written in digits at the end, as is a
        // model number that FindModel doesn't know.
        if (value >= 0 && value < static_cast<int32_t>(words.size()))
            return words[static_cast<size_t>(value)];
        break;
    }
    case FieldForm::Model:
        if (FindModel(static_cast<Model>(value)))
            return ModelTag(static_cast<Model>(value));
        break;
    default:
        break;
    }
    return IntegerText(value);
}

// ---- Reading ----

bool ReadInteger(const std::string& text, long long& value) {
    const char* last = text.data() + text.size();
    // std::from_chars takes no leading space or plus sign, and end == last refuses trailing text.
    // With "12x" the result is false although value already holds 12, so callers must go by the
    // result.
    const auto [end, error] = std::from_chars(text.data(), last, value);
    return !text.empty() && error == std::errc() && end == last;
}

bool ReadRealValue(const std::string& text, double& value) {
    // The prefix marks the bit form that RealValueText writes for infinity and NaN; other text is
    // read as an ordinary number.
    if (text.compare(0, 2, "0x") == 0) {
        uint64_t bits = 0;
        const char* last = text.data() + text.size();
        const auto [end, error] = std::from_chars(text.data() + 2, last, bits, 16);
        if (text.size() == 2 || error != std::errc() || end != last)
            return false;
        std::memcpy(&value, &bits, sizeof value);
        // Gives each value one spelling: "0x3ff0000000000000" holds the bits of 1.0 and is
        // refused, because 1.0 is written as "1".
        return !std::isfinite(value); // a number is written as one
    }
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // std::from_chars also reads "inf" and "nan", so the last test is what turns those words away.
    return !text.empty() && error == std::errc() && end == last && std::isfinite(value);
}

bool InInt32(long long value) {
    return value >= std::numeric_limits<int32_t>::min() &&
           value <= std::numeric_limits<int32_t>::max();
}

// The stored number of an integer field, or why the text is none.
CoreValue<int32_t> ReadIntegerField(const std::string& text, FieldForm form) {
    long long number = 0;
    const auto word = [&](const std::string& what) {
        return CoreResult::Because("\"" + text + "\" is not " + what);
    };
    // The words are tried first, then any whole number of 32 bits, which matches what
    // IntegerFieldText writes for a flag that is neither 0 nor 1.
    if (const FlagWords* words = FlagWordsOf(form)) {
        if (text == words->on || text == words->off)
            return text == words->on ? 1 : 0;
        if (!ReadInteger(text, number) || !InInt32(number))
            return word(std::string(words->on) + ", " + words->off + " or a whole number");
        return static_cast<int32_t>(number);
    }
    switch (form) {
    case FieldForm::Position:
        // The shift down by one must fit as well: -2147483648 is a 32-bit number, but its position
        // would not be. Testing number first also keeps the subtraction from overflowing.
        if (!ReadInteger(text, number) || !InInt32(number) || !InInt32(number - 1))
            return word("a list's value");
        number -= 1;
        break;
    case FieldForm::Signalling:
    case FieldForm::ToneGroup: {
        const std::vector<const char*> words = NumberWords(form);
        // Collects the words passed over, so that a refusal can name all the choices.
        std::string list;
        for (size_t i = 0; i < words.size(); ++i) {
            if (text == words[i])
                return static_cast<int32_t>(i);
            list += std::string(words[i]) + ", ";
        }
        if (!ReadInteger(text, number) || !InInt32(number))
            return word(list + "or a whole number");
        break;
    }
    case FieldForm::Model:
        // Text made up only of digits and minus signs is taken as a stored number, anything else
        // as a model name. Empty text goes the number way and is refused there.
        if (text.find_first_not_of("0123456789-") != std::string::npos) {
            const int32_t model = ModelByName(text);
            if (model < 0)
                return word("a model (WQ510, WQ540, WQ610, WQ640, WQ610E, WQ640E)");
            return model;
        }
        if (!ReadInteger(text, number) || !InInt32(number))
            return word("a model or a whole number");
        break;
    default:
        if (!ReadInteger(text, number) || !InInt32(number))
            return word("a whole number of 32 bits");
        break;
    }
    return static_cast<int32_t>(number);
}

template <class Owner>
std::string FieldValue(const Owner& owner, const Field<Owner>& field, FieldForm form) {
    // A row with f64 set holds a real number; otherwise its integer member is used. ReadField
    // makes the same choice, so both directions agree on the type.
    if (field.f64)
        return RealValueText(owner.*field.f64);
    return IntegerFieldText(StoredValue(field.integer, owner), form);
}

// Reads one text into its field. A real number is read straight into the owner, which can change
// even when the text is refused, so the owner should be a copy that can be thrown away, as in
// ConfigFromText.
template <class Owner>
CoreResult ReadField(Owner& owner, const Field<Owner>& field, FieldForm form,
                     const std::string& text) {
    if (field.f64) {
        if (!ReadRealValue(text, owner.*field.f64))
            return CoreResult::Because("\"" + text + "\" is not a number");
        return {};
    }
    const CoreValue<int32_t> stored = ReadIntegerField(text, form);
    if (!stored)
        return stored.Result();
    SetStoredValue(field.integer, owner, stored.Value());
    return {};
}

// Calls visit(name, write, read) for every field in file order.
template <class Visit> void ForEachField(const Visit& visit) {
    // Writing and reading both run through this one walk, so a field added to a table appears in
    // both with the same name. The options come first, then each channel's fields, then the
    // trailer bytes.
    for (const Field<D>& field : kOptionFields) {
        const FieldWords<D>& words = *WordsOfRow(field);
        visit(
            std::string(words.name),
            [&field, &words](const D& doc) { return FieldValue(doc, field, words.form); },
            [&field, &words](D& doc, const std::string& value) {
                return ReadField(doc, field, words.form, value);
            });
    }
    for (int channel = 0; channel < D::kChannels; ++channel)
        for (const Field<C>& field : kChannelFields) {
            const FieldWords<C>& words = *WordsOfRow(field);
            // The channel is captured by value, the field and its words by reference. The
            // functions are meant for use during the visit, not to be kept after it.
            visit(
                "ch" + std::to_string(channel + 1) + "." + words.name,
                [&field, &words, channel](const D& doc) {
                    return FieldValue(doc.m_channel[channel], field, words.form);
                },
                [&field, &words, channel](D& doc, const std::string& value) {
                    return ReadField(doc.m_channel[channel], field, words.form, value);
                });
        }
    for (const Field<D>& field : kTrailerFields) {
        visit(
            FactoryByteName(field.u8Index),
            [&field](const D& doc) { return IntegerText((doc.*field.u8Array)[field.u8Index]); },
            [&field](D& doc, const std::string& value) {
                long long number = 0;
                // The range is tested before the cast to a byte, which would otherwise turn 256
                // into 0 without notice.
                if (!ReadInteger(value, number) || number < 0 || number > 255)
                    return CoreResult::Because("\"" + value + "\" is not a byte (0 - 255)");
                (doc.*field.u8Array)[field.u8Index] = static_cast<uint8_t>(number);
                // Spelled out because both returns of the lambda must have the same type, and a
                // bare {} gives none to deduce.
                return CoreResult();
            });
    }
}
} // namespace

std::vector<ConfigTextValue> ConfigToText(const Document& doc) {
    std::vector<ConfigTextValue> values;
    // The visitor is handed both functions for a field and uses only the writing one;
    // ConfigFromText does the reverse. Each visited field gives one entry, so the result has no
    // gaps for the reader to report.
    ForEachField([&](const std::string& name, const auto& write, const auto&) {
        values.push_back({name, write(doc)});
    });
    return values;
}

std::vector<ConfigTextProblem> ConfigFromText(const std::vector<ConfigTextValue>& values,
                                              Document& doc) {
    // Holds pointers into values, which isn't changed while they are in use. For a repeated name
    // the first entry stays in the map, and each further one is reported.
    std::map<std::string, const ConfigTextValue*> byName;
    std::vector<ConfigTextProblem> problems;
    for (const ConfigTextValue& value : values)
        if (!byName.emplace(value.name, &value).second)
            problems.push_back({value.name, "is given twice"});
    // All fields are read into a copy, and reading goes on after a problem so that the caller gets
    // the complete list.
    Document read = doc;
    std::map<std::string, bool> known;
    ForEachField([&](const std::string& name, const auto&, const auto& readField) {
        known[name] = true;
        const auto it = byName.find(name);
        if (it == byName.end()) {
            // A missing field has no entry to point to, so its problem carries an empty name and
            // the field is named in the message.
            problems.push_back({"", name + " is missing"});
            return;
        }
        if (const CoreResult fieldRead = readField(read, it->second->value); !fieldRead)
            problems.push_back({name, fieldRead.Reason()});
    });
    // Runs after the walk, since only then does known hold every field name. An unknown name given
    // twice is reported here for both entries, in addition to the note that it is repeated.
    for (const ConfigTextValue& value : values)
        if (!known.count(value.name))
            problems.push_back({value.name, "is not a field of the configuration"});
    // A single problem, even just a missing field, leaves the document untouched.
    if (problems.empty())
        doc = read;
    return problems;
}
