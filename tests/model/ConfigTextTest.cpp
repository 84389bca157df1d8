// SPDX-License-Identifier: GPL-3.0-or-later
// The text form of a configuration: every file, whatever its bytes, comes
// back byte for byte; names are set's keys; every fault is named.
#include "model/ConfigText.h"
#include "model/ConfigFileBytes.h"
#include "model/ConfigFileLayout.h"
#include "model/Document.h"

#include "SampleDocuments.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace {
// A file of random bytes, with some fields holding the values editors store.
std::vector<uint8_t> RandomFile(std::mt19937& random, bool plausible) {
    std::vector<uint8_t> bytes(ConfigFileLayout::kFileSize);
    std::uniform_int_distribution<int> byte(0, 255);
    // Any bit pattern can turn up, including doubles that are not numbers and list positions
    // outside their list, and the text form has to carry those too.
    for (uint8_t& b : bytes)
        b = static_cast<uint8_t>(byte(random));
    // Replaces the random bytes entirely with those of a new document. The receive frequency is a
    // multiple of 6.25 kHz above 150 MHz, at most 174.99375, and the scan delay is a stored 0 to
    // 14, which is shown as 1 to 15.
    if (plausible) {
        Document doc = NewDocument(static_cast<int>(random() % 6));
        doc.m_channel[random() % 16].m_rxFreq =
            150.0 + static_cast<double>(random() % 4000) * 0.00625;
        doc.m_scanDelay = static_cast<int32_t>(random() % 15);
        bytes = ConfigFileBytes(doc);
    }
    return bytes;
}
} // namespace

TEST(ConfigTextTest, EveryFileComesBackByteForByte) {
    // The fixed seed makes a failing round repeatable, and the trace names it. Even rounds use
    // plausible files, odd ones purely random bytes.
    std::mt19937 random(482);
    for (int i = 0; i < 500; ++i) {
        SCOPED_TRACE(i);
        const std::vector<uint8_t> bytes = RandomFile(random, i % 2 == 0);
        Document doc;
        ApplyConfigFileBytes(doc, bytes);
        const std::vector<ConfigTextValue> text = ConfigToText(doc);
        // Starts from a document of its own instead of a copy, so a field the text left out would
        // keep this document's value and show in the byte comparison.
        Document back = NewDocument(1);
        const std::vector<ConfigTextProblem> problems = ConfigFromText(text, back);
        // gtest evaluates the streamed part only when the assertion fails, so problems[0] is not
        // touched while the list is empty.
        ASSERT_TRUE(problems.empty()) << problems[0].name << ": " << problems[0].reason;
        ASSERT_EQ(bytes, ConfigFileBytes(back));
    }
}

// Every name and value text of the full configuration's file against the
// text kept in tests/data, one NAME: VALUE line each as export writes them:
// a change to a name or to how a field is written shows as its line.
TEST(ConfigTextTest, TheFullConfigurationsTextIsKept) {
    Document doc;
    ApplyConfigFileBytes(doc, ReadBytes(TestDataFile("full-configuration.dat")));
    std::string lines;
    for (const ConfigTextValue& value : ConfigToText(doc))
        lines += value.name + ": " + value.value + "\n";
    const std::vector<uint8_t> kept =
        KeptDataFile("full-configuration.yaml", std::vector<uint8_t>(lines.begin(), lines.end()));
    // Compared as one string so that gtest can print the differing lines of a long text.
    EXPECT_EQ(std::string(kept.begin(), kept.end()), lines);
}

TEST(ConfigTextTest, NamesAreSetsKeysAndUniqueAndInFileOrder) {
    Document doc = NewDocument(3);
    doc.m_channel[2].m_rxFreq = 460.0125;
    doc.m_scanDelay = 2;
    const std::vector<ConfigTextValue> text = ConfigToText(doc);
    std::set<std::string> names;
    for (const ConfigTextValue& value : text)
        EXPECT_TRUE(names.insert(value.name).second) << value.name;
    // The count is 52 option values, 17 for each of the 16 channels and 2 trailing bytes, 326 in
    // all. A new field in the layout has to change this sum.
    EXPECT_EQ(52u + 16u * 17u + 2u, text.size());
    EXPECT_EQ("model", text[0].name);
    EXPECT_EQ("WQ640", text[0].value);
    // A name that is absent yields "(none)", so the comparison fails with a readable text instead
    // of reading past the list.
    const auto value = [&](const std::string& name) {
        for (const ConfigTextValue& v : text)
            if (v.name == name)
                return v.value;
        return std::string("(none)");
    };
    EXPECT_EQ("460.0125", value("ch3.rx"));
    // The stored 2 is a list position counted from zero, so its text is one higher.
    EXPECT_EQ("3", value("scan-delay")); // the list's shown value, as set takes it
    EXPECT_EQ("off", value("ch3.scan"));
    EXPECT_EQ("none", value("ch3.rx-opt"));
}

// The four lists' fields by name: a tone group by its word, the others by
// their stored number; a number outside a list is written as it is and
// read back to the same bytes.
TEST(ConfigTextTest, ListFieldsAreWrittenAsSetTakesThemAndKeepOtherNumbers) {
    const struct {
        const char* name;
        void (*set)(Document&);
        const char* value;
    } cases[] = {
        {"ch2.step", [](Document& d) { d.m_channel[1].m_step = ChannelStep::Khz2_5; }, "3"},
        {"ch2.step", [](Document& d) { d.m_channel[1].m_step = static_cast<ChannelStep>(7); }, "7"},
        {"ch2.tone-group", [](Document& d) { d.m_channel[1].m_toneGroup = ToneGroup::ToneB; }, "b"},
        {"ch2.tone-group",
         [](Document& d) { d.m_channel[1].m_toneGroup = static_cast<ToneGroup>(7); }, "7"},
        {"modem-mode", [](Document& d) { d.m_mode = ModemMode::Dumb; }, "1"},
        {"modem-mode", [](Document& d) { d.m_mode = ModemMode::NotSet; }, "0"},
        {"flow-control", [](Document& d) { d.m_flowControl = FlowControl::RtsCts; }, "2"},
        {"flow-control", [](Document& d) { d.m_flowControl = static_cast<FlowControl>(3); }, "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.value);
        Document doc = NewDocument(3);
        c.set(doc);
        const std::vector<ConfigTextValue> text = ConfigToText(doc);
        const auto field = std::find_if(
            text.begin(), text.end(), [&c](const ConfigTextValue& v) { return v.name == c.name; });
        ASSERT_NE(field, text.end());
        EXPECT_EQ(c.value, field->value);
        // Built from a different model number than the source, so equal bytes show that the values
        // came through the text.
        Document back = NewDocument(1);
        ASSERT_TRUE(ConfigFromText(text, back).empty());
        EXPECT_EQ(ConfigFileBytes(doc), ConfigFileBytes(back));
    }
}

TEST(ConfigTextTest, FaultsAreNamedAndChangeNothing) {
    Document doc = NewDocument(3);
    std::vector<ConfigTextValue> text = ConfigToText(doc);
    // The entry must exist, since erasing at end() is undefined; renaming the gps key means
    // changing this test as well.
    text.erase(std::find_if(text.begin(), text.end(),
                            [](const ConfigTextValue& v) { return v.name == "gps"; }));
    for (ConfigTextValue& v : text) {
        if (v.name == "ch2.width")
            v.value = "medium";
        if (v.name == "ch1.rx")
            v.value = "4x";
    }
    text.push_back({"colour", "red"});
    // The text already holds ch1.scan from ConfigToText, so this entry makes it a duplicate
    // although its value is valid.
    text.push_back({"ch1.scan", "on"});
    Document target = NewDocument(1);
    const std::vector<uint8_t> before = ConfigFileBytes(target);
    const std::vector<ConfigTextProblem> problems = ConfigFromText(text, target);
    std::vector<std::string> seen;
    for (const ConfigTextProblem& p : problems)
        seen.push_back(p.name + ": " + p.reason);
    // The order is part of what is expected: the duplicate first, then the missing field under an
    // empty name, then bad values and unknown names. All five come from one call, so reading goes
    // on after the first fault.
    EXPECT_EQ((std::vector<std::string>{
                  "ch1.scan: is given twice", ": gps is missing", "ch1.rx: \"4x\" is not a number",
                  "ch2.width: \"medium\" is not wide, narrow or a whole number",
                  "colour: is not a field of the configuration"}),
              seen);
    // Most of the text was valid, yet none of it may reach the target once a single entry is
    // refused.
    EXPECT_EQ(before, ConfigFileBytes(target));
}

// The scan delay is stored one below its text, so -2147483648 would need -2147483649, which no
// int32_t holds, and the 64-bit minimum would overflow even a wider subtraction. The others pass
// their limits directly: 2147483648 is one above the int32_t maximum, 256 does not fit a byte and
// 1e400 exceeds a double.
TEST(ConfigTextTest, ValuesPastWhatAFieldHoldsAreRefused) {
    const struct {
        const char* name;
        const char* value;
    } cases[] = {{"scan-delay", "-2147483648"},
                 {"scan-delay", "-9223372036854775808"},
                 {"tx-timeout", "2147483648"},
                 {"reserved-byte-12", "256"},
                 {"ch1.rx", "1e400"},
                 {"ch1.rx", "0x3ff0000000000000"},
                 {"model", "WQ999"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.value);
        Document doc = NewDocument(3);
        std::vector<ConfigTextValue> text = ConfigToText(doc);
        for (ConfigTextValue& v : text)
            if (v.name == c.name)
                v.value = c.value;
        const std::vector<ConfigTextProblem> problems = ConfigFromText(text, doc);
        // Just one value was replaced in a text that is otherwise valid, so a second problem would
        // mean that the fault had spread to another field.
        ASSERT_EQ(1u, problems.size());
        EXPECT_EQ(c.name, problems[0].name);
    }
}
