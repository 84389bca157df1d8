// SPDX-License-Identifier: GPL-3.0-or-later
// Every number the program reads or writes uses the decimal point whatever
// the user's locale: the key paths of the core run under decimal-comma
// locales, and a check of the sources keeps every printf-style formatting
// and every reading of a real number inside model/NumberFormat, where the
// locale cannot reach them.
#include "model/ChannelCsv.h"
#include "model/ChannelRules.h"
#include "model/Document.h"
#include "model/FrequencyRules.h"
#include "model/NumberFormat.h"
#include "model/NumberText.h"
#include "print/DataSheet.h"
#include "print/SheetText.h"

#include "SampleDocuments.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace {

// Puts a line feed after each line, so one search covers the whole sheet and a failure can print
// all of it.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

class DecimalPoint : public testing::TestWithParam<const char*> {
protected:
    // As a fixture member it is built before a test body starts and destroyed after it ends, so
    // the whole body runs under the locale given as parameter.
    ScopedLocale m_locale{GetParam()};
};

TEST_P(DecimalPoint, EditBoxesReadThePoint) {
    // A reader that followed a decimal-comma locale would stop at the point and return 150.
    EXPECT_DOUBLE_EQ(TextToDouble("150.0125"), 150.0125);
    // A leading space and a unit after the number are both accepted.
    EXPECT_DOUBLE_EQ(TextToDouble(" 69.3Hz"), 69.3);
    EXPECT_DOUBLE_EQ(BoxFrequency("162.5500", 0.0), 162.55);
    EXPECT_DOUBLE_EQ(TextToDouble("150,0125"), 150.0); // a comma ends the number
}

TEST_P(DecimalPoint, GridAndDataSheetWriteThePoint) {
    EXPECT_EQ(FrequencyText(162.55), "162.5500");
    const std::string sheet = Joined(DataSheetLines(LayoutDataSheet(ToneChannelDocument())));
    EXPECT_NE(sheet.find("162.5500"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find(" 69.3 (CTCSS)"), std::string::npos) << sheet;
    // The searches above pass if one correct copy is present; this one also fails if the frequency
    // appears anywhere with a comma.
    EXPECT_EQ(sheet.find("162,55"), std::string::npos) << sheet;
}

TEST_P(DecimalPoint, ChannelListsWriteAndReadThePoint) {
    const std::string csv = ExportChannelCsv(ToneChannelDocument());
    // The commas on both sides belong to the pattern: a decimal comma would split the value into
    // two columns, 162 and 550000.
    EXPECT_NE(csv.find(",162.550000,"), std::string::npos) << csv;
    EXPECT_NE(csv.find(",69.3,"), std::string::npos) << csv;
    // Reading into a new document shows that the values checked below come from the list and not
    // from the exported document.
    Document back = NewDocument(2);
    CsvRowError error;
    ASSERT_TRUE(ImportChannelCsv(csv, back, error)) << error.line << ": " << error.reason;
    EXPECT_DOUBLE_EQ(back.m_channel[0].m_rxFreq, 162.55);
    EXPECT_DOUBLE_EQ(back.m_channel[0].m_rxCtcss, 69.3);
}

// `value` counts only when `read` is true; rows that must be refused hold 0 as a filler.
struct RealCase {
    const char* text;
    bool read;
    double value;
};
// The refused rows include forms that the C library's `strtod` takes, such as surrounding text,
// hexadecimal, inf and nan, and 1e999, which overflows a double.
const RealCase kRealCases[] = {
    {"150.0125", true, 150.0125},
    {"-5", true, -5.0},
    {"+1e3", true, 1000.0},
    {".5", true, 0.5},
    {"150,0125", false, 0},
    {" 1", false, 0},
    {"1 ", false, 0},
    {"0x10", false, 0},
    {"inf", false, 0},
    {"nan", false, 0},
    {"1e999", false, 0},
    {"", false, 0},
    {"+", false, 0},
    {"+-1", false, 0},
};

TEST_P(DecimalPoint, ReadRealTakesOnlyAWholeDecimalNumber) {
    for (const RealCase& c : kRealCases) {
        // No row expects -1.0, so finding it afterwards shows that a refused text left the output
        // variable untouched.
        double value = -1.0;
        EXPECT_EQ(ReadReal(c.text, value), c.read) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(value, c.read ? c.value : -1.0) << '"' << c.text << '"';
    }
}

// Runs every `DecimalPoint` test once for each locale in the list, with the locale's name made
// into the test name's suffix.
INSTANTIATE_TEST_SUITE_P(Locales, DecimalPoint, testing::ValuesIn(kDecimalCommaLocales),
                         [](const auto& info) { return ParamName(info.param); });

// Calls whose numbers follow the process's locale. PrintfText alone may
// format into a buffer, under the C locale; printf and fprintf may print
// texts and integers (which no locale changes), not reals.
struct SourceRule {
    const char* what;
    std::regex pattern;
    const char* allowedIn; // the one file that may, or nullptr
};
// Each pattern is tried on one line at a time. The first leaves plain `printf` and `fprintf`
// alone, since the third looks at their format: `printf("%d", n)` passes, while `printf("%.1f",
// x)` is caught by the `f` that ends the conversion.
const SourceRule kSourceRules[] = {
    {"printf-style formatting outside PrintfText",
     std::regex(R"(\b(v?sn?printf|v?asprintf|vf?printf)\s*\()"), "src/model/NumberFormat.cpp"},
    {"a real number read by the C library",
     std::regex(R"(\b(strto(d|f|ld)|atof|sto(d|f|ld)|v?[sf]?scanf)\s*\()"), nullptr},
    {"a real printed through the locale",
     std::regex(R"(\bf?printf\s*\(.*"[^"]*%[-+ #0-9.*]*[lL]?[aAeEfFgG])"), nullptr},
    {"the process's or a stream's locale changed",
     std::regex(R"(\bsetlocale\s*\(|std::locale\b|\bimbue\s*\(|QLocale::setDefault)"), nullptr},
    {"a number read or written by QLocale", std::regex(R"(QLocale\b.*\.(to\w+|number)\()"),
     nullptr},
};

TEST(NumberFormatSources, NoCallSeesTheLocale) {
    namespace fs = std::filesystem;
    const fs::path top(TPQ_SOURCE_DIR);
    std::string found;
    // The tests folder is not scanned, so the patterns above and tests that name these calls are
    // not reported.
    for (const char* folder : {"src", "tools"}) {
        for (const auto& entry : fs::recursive_directory_iterator(top / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h")
                continue;
            // Made relative to the source folder, so that it can equal `allowedIn`, which is
            // written from there.
            const std::string file = fs::relative(entry.path(), top).string();
            std::ifstream in(entry.path());
            int number = 0;
            for (std::string line; std::getline(in, line);) {
                ++number;
                // Drops a trailing comment, so prose that mentions a call does not count. Without
                // a `//`, `find` returns `npos` and the whole line is kept.
                const std::string code = line.substr(0, line.find("//"));
                for (const SourceRule& rule : kSourceRules) {
                    // Hits are collected rather than asserted one by one, so a single run lists
                    // every place with its file, line number and rule.
                    if (std::regex_search(code, rule.pattern) &&
                        (!rule.allowedIn || file != rule.allowedIn))
                        found += file + ":" + std::to_string(number) + ": " + rule.what + "\n    " +
                                 line + "\n";
                }
            }
        }
    }
    EXPECT_TRUE(found.empty()) << found
                               << "use PrintfText, RealText or ReadReal (model/NumberFormat.h)";
}

} // namespace
