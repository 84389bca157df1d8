// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration's values by name: each key takes what its editor,
// picker or page takes, brings it to the same step and refuses it with the
// same text; a list of assignments is all or nothing; get gives back what
// set takes.
#include "model/ConfigKeys.h"
#include "model/ConfigFileBytes.h"
#include "model/Document.h"

#include "SampleDocuments.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace {
struct KeyCase {
    const char* key;
    const char* value;
    const char* reason; // "" when accepted
    const char* after;  // get afterwards ("" when refused: as before)
};

// A WQ640 (UHF, power setting) whose channel 3 receives on 460.0125 MHz.
Document Sample() {
    Document doc = NewDocument(3);
    EXPECT_TRUE(Succeeded(SetConfigValue(doc, "ch3.rx", "460.0125")));
    return doc;
}

// clang-format off
const KeyCase kCases[] = {
    // the channel editor's frequency boxes
    {"ch3.rx", "460.0250", "", "460.0250"},
    {"ch3.rx", "460.00625", "", "460.00625"},  // 6.25 kHz step kept exactly
    {"ch3.rx", "460.0126", "", "460.0125"},    // off every grid: nearest 12.5 kHz
    {"ch3.rx", "-1", "Valid Settings UHF 450 - 490 Mhz", ""},
    {"ch3.rx", "150.0", "Valid Settings UHF 450 - 490 Mhz", ""},
    {"ch3.rx", "abc", "\"abc\" is not a frequency in MHz", ""},
    {"ch3.tx", "465.0130", "", "465.0125"},    // truncated to the channel's step
    {"ch4.tx", "465.0", "Input Rx Frequency first!", ""},
    {"ch3.rx", "0", "", "0.0000"},             // 0 empties the channel
    // flags of the grid
    {"ch3.scan", "on", "", "on"},
    {"ch3.scan", "maybe", "\"maybe\" is not on or off", ""},
    {"ch3.width", "narrow", "", "narrow"},
    {"ch3.power", "high", "", "high"},
    {"ch4.scan", "on", "Input Rx Frequency first!", ""},
    // the pickers
    {"ch3.rx-ctcss", "88.5", "", "88.5"},
    {"ch3.tx-ctcss", "159.8", "", "159.8"},
    {"ch3.rx-ctcss", "165.5", "Valid Settings: the CTCSS tones of the picker, 67.0 - 254.1 Hz", ""},
    {"ch3.tx-dcs", "754", "", "754"},
    {"ch3.tx-dcs", "755", "Valid Settings: the DCS codes of the picker, 023 - 754", ""},
    {"ch3.rx-opt", "none", "", "none"},
    {"ch3.rx-opt", "two-tone", "", "two-tone"},
    {"ch3.tx-opt", "two-tone", "\"two-tone\" is not none: a tone or code is set by its own key", ""},
    // the two-tone picker: a frequency checked as typed, a duration brought down first
    {"ch3.tone-a", "1234", "", "1230"},
    {"ch3.tone-b", "3005", "Valid Settings 300 - 3000 Hz", ""},
    {"ch3.tone-a-duration", "99", "Valid Settings 100 - 10000 ms", ""},
    {"ch3.tone-b-duration", "10009", "", "10000"},
    {"ch3.tone-group", "both", "", "both"},
    {"ch3.tone-group", "a", "", "a"},
    {"ch3.tone-group", "b", "", "b"},
    {"ch3.tone-group", "c", "\"c\" is not a, b or both (Tone A, Tone B, Both)", ""},
    // the system page's boxes: step, offset, range and text as the page's
    {"tx-timeout", "60", "", "60"},
    {"tx-timeout", "65", "", "60"},
    {"tx-timeout", "995", "Valid Settings 10 - 990", ""},
    {"tx-timeout", "off", "", "off"},
    {"power-save-off", "29", "Valid Settings 30 to 270", ""},
    {"power-save-off", "45", "", "50"},       // down to 20, 10 added
    {"scan-speed", "2010", "Valid Settings 50 - 2000 ms ", ""},
    {"hang-on-time", "185", "", "180"},
    {"gps-tx-time", "11", "Valid Settings 1 - 10", ""},
    {"gps", "on", "", "on"},
    {"scan-delay", "15", "", "15"},
    {"scan-delay", "16", "Valid Settings 1 - 15", ""},
    {"tx-timeout", "6O", "\"6O\" is not a whole number", ""},
    // the modem page
    {"tx-on-delay", "255", "", "254"},
    {"tx-off-delay", "18", "Valid Settings 0 - 16 ms", ""},
    {"modem", "gmsk", "", "gmsk"},
    {"modem", "v23", "\"v23\" is not gmsk, ffsk, afsk or none", ""},
    {"modem-enable", "on", "You should select GMSK, FFSK or AFSK!", ""},
    // the model is no key to set
    {"model", "WQ540", "the model is not set: a model change starts from the model's defaults "
                       "(tpq482e-cli new --model)", ""},
    {"ch17.rx", "460", "no such key (`tpq482e-cli keys` lists them): ch17.rx", ""},
};
// clang-format on
} // namespace

TEST(ConfigKeysTest, EachKeyTakesAndRefusesWhatItsEditorDoes) {
    for (const KeyCase& c : kCases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        Document doc = Sample();
        const std::vector<uint8_t> before = ConfigFileBytes(doc);
        const CoreResult set = SetConfigValue(doc, c.key, c.value);
        EXPECT_EQ(*c.reason == '\0', static_cast<bool>(set));
        if (!set) {
            EXPECT_EQ(c.reason, set.Reason());
            EXPECT_EQ(before, ConfigFileBytes(doc));
            continue;
        }
        const CoreValue<std::string> value = GetConfigValue(doc, c.key);
        ASSERT_TRUE(Succeeded(value.Result()));
        EXPECT_EQ(c.after, value.Value());
    }
}

TEST(ConfigKeysTest, TheEditorsSideEffectsComeWithTheKey) {
    Document doc = Sample();
    ASSERT_TRUE(SetConfigValue(doc, "ch3.rx-ctcss", "88.5"));
    EXPECT_EQ(Signalling::Ctcss, doc.m_channel[2].m_rxOpt);
    ASSERT_TRUE(SetConfigValue(doc, "ch3.scan", "on"));
    ASSERT_TRUE(SetConfigValue(doc, "modem", "ffsk"));
    EXPECT_EQ(2, doc.m_baudS); // the rates the FFSK tick chooses
    EXPECT_EQ(1, doc.m_baudN);
    EXPECT_FALSE(SetConfigValue(doc, "modem-enable", "on")); // channel 3 scans
    ASSERT_TRUE(SetConfigValue(doc, "ch3.scan", "off"));
    ASSERT_TRUE(SetConfigValue(doc, "modem-enable", "on"));
    EXPECT_FALSE(SetConfigValue(doc, "ch3.scan", "on"));
    ASSERT_TRUE(SetConfigValue(doc, "hang-on", "on"));
    EXPECT_EQ(180, doc.m_hangOnTime);

    Document wq540 = NewDocument(1);
    const CoreResult power = SetConfigValue(wq540, "ch1.power", "high");
    EXPECT_FALSE(power);
    EXPECT_EQ("the WQ540 has no power setting", power.Reason());
}

TEST(ConfigKeysTest, AssignmentsAreAllOrNothingAndEveryRefusalIsListed) {
    Document doc = Sample();
    const std::vector<uint8_t> before = ConfigFileBytes(doc);
    const std::vector<RefusedAssignment> refused = SetConfigValues(
        doc, {{"ch3.rx", "461.0"}, {"tx-timeout", "995"}, {"gps", "on"}, {"bogus", "1"}});
    ASSERT_EQ(2u, refused.size());
    EXPECT_EQ("tx-timeout", refused[0].key);
    EXPECT_EQ("bogus", refused[1].key);
    EXPECT_EQ(before, ConfigFileBytes(doc));

    // In order: a channel filled by one key takes the next key's TX.
    EXPECT_TRUE(SetConfigValues(doc, {{"ch5.rx", "455.0"}, {"ch5.tx", "456.0"}}).empty());
    EXPECT_DOUBLE_EQ(456.0, doc.m_channel[4].m_txFreq);
}

TEST(ConfigKeysTest, GetOfEveryKeyReadsBackThroughSet) {
    Document doc = Sample();
    ASSERT_TRUE(SetConfigValue(doc, "ch3.tx-dcs", "023"));
    ASSERT_TRUE(SetConfigValue(doc, "modem", "afsk"));
    const std::vector<uint8_t> bytes = ConfigFileBytes(doc);
    for (const ConfigKeyInfo& key : ConfigKeys()) {
        SCOPED_TRACE(key.name);
        const CoreValue<std::string> value = GetConfigValue(doc, key.name);
        ASSERT_TRUE(Succeeded(value.Result()));
        Document again = doc;
        // A key of an empty channel or the model cannot be set; the others
        // take their own value back unchanged.
        if (SetConfigValue(again, key.name, value.Value())) {
            EXPECT_EQ(bytes, ConfigFileBytes(again));
        }
    }
}

// The text form names a field by the key that sets it: every key but the
// three that are no single field carries exactly its field's text-form
// name, so the keys and the fields' words cannot drift apart.
TEST(ConfigKeysTest, EachKeyOfOneFieldCarriesThatFieldsTextFormName) {
    const std::set<std::string> noSingleField = {"model", "modem", "modem-enable"};
    for (const ConfigKeyInfo& key : ConfigKeys()) {
        const std::string expected = noSingleField.count(key.name) ? "" : key.name;
        EXPECT_EQ(expected, KeyFieldName(key.name)) << key.name;
    }
    for (const char* noKey : {"ch17.rx", "ch1.step", "modem-mode", "colour", ""})
        EXPECT_EQ("", KeyFieldName(noKey)) << noKey;
}
