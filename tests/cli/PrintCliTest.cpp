// SPDX-License-Identifier: GPL-3.0-or-later
// tpq482e-cli show and print: the data sheet as text and as a two-page PDF,
// read back with pdftotext (poppler-utils).
#include "CliRunner.h"
#include "SampleDocuments.h"
#include "TestSupport.h"
#include "model/Document.h"
#include "print/DataSheet.h"
#include "print/SheetText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>

namespace {

// A word of a PDF page as pdftotext -bbox reports it, in points from the
// page's top-left corner.
struct PdfWord {
    // Counted from the page tags in the output, as the words themselves don't carry a page number.
    int page; // 1-based
    double xMin, yMin, xMax;
    std::string text;
};

// Runs the command through the shell and returns its standard output. The exit status is not
// looked at, and a command that can't be started gives an empty string, so a missing tool shows up
// as missing words or fonts in the caller's checks.
std::string CommandOutput(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return out;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    pclose(pipe);
    return out;
}

// The expression matches either the start of a page or a whole word with its position, in document
// order, so each word belongs to the last page counted. The path stands in single quotes for the
// shell and must not contain one itself.
std::vector<PdfWord> ReadPdfWords(const std::string& pdf, int& pages) {
    const std::string html = CommandOutput("pdftotext -bbox '" + pdf + "' - 2>/dev/null");
    std::vector<PdfWord> words;
    pages = 0;
    const std::regex item(R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" )re"
                          R"re(yMax="[0-9.]+">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), item);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        // The first group is only filled by the word alternative; left empty, the match was a page
        // tag.
        if (!m[1].matched) {
            ++pages;
            continue;
        }
        words.push_back({pages, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), m[4]});
    }
    return words;
}

// The PDF's printable area begins a quarter inch in; a character of the
// 10 pt fixed-pitch font is 6 pt wide.
constexpr double kMarginPt = 18.0;
constexpr double kCharPt = 6.0;

// A twip is 1/20 of a point. y is negative and falls going down the page, while pdftotext counts
// downwards from the top.
struct SheetSample {
    int page;
    int x, y; // twips, as laid out
    const char* text;
};

// Every word of text is on the page where the layout puts it, within half a point.
void ExpectOnPage(const std::vector<PdfWord>& words, const SheetSample& s) {
    const std::string text = s.text;
    // pdftotext reports single words, so the text is split at its spaces and each word gets its
    // own position from its index. For " 88.5 (CTCSS)" at x 3300, "88.5" starts at index 1 and is
    // expected at 18 + 165 + 6 = 189 pt, and "(CTCSS)" at index 6, at 18 + 165 + 36 = 219 pt.
    for (size_t start = text.find_first_not_of(' '); start != std::string::npos;) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(start, end - start);
        const double x = kMarginPt + s.x / 20.0 + kCharPt * static_cast<double>(start);
        // Subtracting turns the direction round: y -2450 becomes 18 + 122.5 = 140.5 pt from the
        // top.
        const double y = kMarginPt - s.y / 20.0;
        bool found = false;
        // The same word can stand on a page several times, so all words are searched and the
        // position decides.
        for (const PdfWord& w : words)
            found = found || (w.page == s.page && w.text == word && std::fabs(w.xMin - x) < 0.5 &&
                              std::fabs(w.yMin - y) < 0.5);
        EXPECT_TRUE(found) << "\"" << word << "\" of \"" << text << "\" not at " << x << ", " << y
                           << " pt on page " << s.page;
        start = text.find_first_not_of(' ', end);
    }
}

class PrintCli : public testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test's body from running, so the tests on this fixture can
        // rely on the print command. The show tests further down don't use it and run in either
        // build.
        if (RunCli({"print", "--help"}).exitCode != 0)
            GTEST_SKIP() << "tpq482e-cli built without PDF output";
        dat = dir.File("sheet.dat");
        ASSERT_TRUE(DataSheetDocument().OnSaveDocument(dat));
    }
    ScratchDir dir;
    std::string dat;
};

TEST_F(PrintCli, WritesBothPagesWithTheirTextsWhereTheLayoutPutsThem) {
    const std::string pdf = dir.File("sheet.pdf");
    const CliResult result = RunCli({"print", dat, "-o", pdf});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    int pages = 0;
    const std::vector<PdfWord> words = ReadPdfWords(pdf, pages);
    EXPECT_EQ(pages, 2);
    // Samples from the top, middle and bottom of both pages. Leading spaces in a text count
    // towards the position of its words, so they must be kept.
    const SheetSample samples[] = {
        {1, 3400, -600, "=== TPQ-482E PC PROGRAMMER DATA SHEET ==="},
        {1, 1300, -900, ": WQ640 (UHF)"},
        {1, 10300, -1900, "POWER"},
        {1, 800, -2450, "451.1250"},
        {1, 3300, -2450, " 88.5 (CTCSS)"},
        {1, 7100, -2450, "754 (DCS)"},
        {1, 9000, -2450, "S"},
        {1, 10400, -2450, "High"},
        {1, 2250, -3300, "Tone B: 300.0Hz),"},
        {1, 350, -12950, "16"},
        {2, 4000, -900, "====  OPTION DATA  ===="},
        {2, 500, -6800, "** GMSK **"},
        {2, 3800, -7700, ": 9600 bps"},
        {2, 9000, -7100, ": 104 BIT"},
        {2, 9000, -8750, ": 3 BIT"},
        {2, 5400, -10400, "3. RX ON DELAY"},
    };
    for (const SheetSample& s : samples)
        ExpectOnPage(words, s);
}

TEST_F(PrintCli, RulesSpanNinetyCharactersOfTheTenPointFontDownTo13300Twips) {
    const std::string pdf = dir.File("sheet.pdf");
    ASSERT_EQ(RunCli({"print", dat, "-o", pdf}).exitCode, 0);
    int pages = 0;
    // Starts at 0, so a page without any rule fails the position check below. The largest yMin is
    // the lowest rule, as y grows downwards here.
    double lowestRule = 0;
    for (const PdfWord& w : ReadPdfWords(pdf, pages)) {
        if (w.page == 1 && w.text == std::string(90, '-')) {
            // 90 characters of 6 pt make 540 pt.
            EXPECT_NEAR(w.xMax - w.xMin, 90 * kCharPt, 0.5);
            lowestRule = std::max(lowestRule, w.yMin);
        }
    }
    // 13300 twips are 665 pt, which with the margin gives 683 pt from the top.
    EXPECT_NEAR(lowestRule, kMarginPt + 13300 / 20.0, 0.5);
    // The widths above hold for either font, since Liberation Mono has the same character widths
    // as Courier New.
    const std::string fonts = CommandOutput("pdffonts '" + pdf + "' 2>/dev/null");
    EXPECT_TRUE(fonts.find("LiberationMono") != std::string::npos ||
                fonts.find("CourierNew") != std::string::npos)
        << fonts;
}

// The sheet on the terminal and in the PDF keeps the decimal point under a
// decimal-comma locale (the PDF's Qt application takes the locale from LANG).
TEST_F(PrintCli, NumbersKeepTheDecimalPointInADecimalCommaLocale) {
    for (const char* name : kDecimalCommaLocales) {
        SCOPED_TRACE(name);
        const std::string pdf = dir.File(ParamName(name) + ".pdf");
        CliResult shown;
        {
            // The scope ends before the PDF is read back: ReadPdfWords uses std::stod, which
            // follows the C locale and under a decimal comma would stop at the point in a
            // coordinate.
            const ScopedLocale locale(name);
            ASSERT_EQ(RunCli({"print", dat, "-o", pdf}).exitCode, 0);
            shown = RunCli({"show", dat});
        }
        EXPECT_NE(shown.out.find("451.1250"), std::string::npos) << shown.out;
        EXPECT_NE(shown.out.find(" 88.5 (CTCSS)"), std::string::npos) << shown.out;
        int pages = 0;
        const std::vector<PdfWord> words = ReadPdfWords(pdf, pages);
        ExpectOnPage(words, {1, 800, -2450, "451.1250"});
        ExpectOnPage(words, {1, 3300, -2450, " 88.5 (CTCSS)"});
    }
}

// exitCode is the status expected from print, and output may name a folder that doesn't exist.
struct FailureCase {
    const char* name;
    bool inputExists;
    const char* output; // below the scratch folder
    int exitCode;
};

class PrintCliFailure : public PrintCli, public testing::WithParamInterface<FailureCase> {};

TEST_P(PrintCliFailure, LeavesNoOutputAndSaysWhy) {
    const FailureCase& c = GetParam();
    // Only one thing is wrong in each case: with a good input, the failure can come only from the
    // output's folder.
    const std::string input = c.inputExists ? dat : dir.File("missing.dat");
    const std::string output = dir.File(c.output);
    const CliResult result = RunCli({"print", input, "-o", output});
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_FALSE(result.err.empty());
    EXPECT_FALSE(FileExists(output));
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintCliFailure,
                         testing::Values(FailureCase{"MissingInput", false, "out.pdf", 1},
                                         FailureCase{"MissingFolder", true, "no/such/out.pdf", 1}),
                         [](const testing::TestParamInfo<FailureCase>& info) {
                             return info.param.name;
                         });

TEST_F(PrintCli, AFailedPrintLeavesAnEarlierSheetAsItWas) {
    const std::string pdf = dir.File("sheet.pdf");
    WriteBytes(pdf, {'o', 'l', 'd'});
    // The input is missing, so the command fails with an output file already in place; its three
    // bytes must survive.
    EXPECT_EQ(RunCli({"print", dir.File("missing.dat"), "-o", pdf}).exitCode, 1);
    EXPECT_EQ(ReadBytes(pdf), (std::vector<uint8_t>{'o', 'l', 'd'}));
}

// Only print loads QtGui (through the data-sheet module); every other
// command starts like a plain program. The dynamic loader names every
// library it loads when LD_DEBUG=files.
TEST_F(PrintCli, OnlyPrintLoadsTheQtGuiLibrary) {
    struct Case {
        std::vector<std::string> args;
        bool loadsQtGui;
    };
    const std::vector<Case> cases = {
        {{"--version"}, false},
        {{"show", dat}, false},
        {{"diff", dat, dat}, false},
        {{"image", dat, "-o", dir.File("sheet.bin")}, false},
        {{"print", dat, "-o", dir.File("sheet.pdf")}, true},
    };
    // The child inherits the variable, and its loader writes the report to standard error, which
    // is why the checks search result.err.
    setenv("LD_DEBUG", "files", 1);
    for (const Case& c : cases) {
        const CliResult result = RunCli(c.args);
        // The report is long, so a failure shows only its first 2000 characters. The checks in
        // this loop are EXPECT and not ASSERT, so the variable is always removed again afterwards;
        // left set, it would fill the error output of later tests.
        EXPECT_EQ(result.exitCode, 0) << c.args[0] << ": " << result.err.substr(0, 2000);
        EXPECT_EQ(result.err.find("libQt6Gui.so") != std::string::npos, c.loadsQtGui) << c.args[0];
        EXPECT_EQ(result.err.find("libQt6Core.so") != std::string::npos, c.loadsQtGui) << c.args[0];
    }
    unsetenv("LD_DEBUG");
}

TEST(ShowCli, PrintsTheSheetsLinesOfTheLoadedFile) {
    ScratchDir dir;
    const std::string dat = dir.File("sheet.dat");
    ASSERT_TRUE(DataSheetDocument().OnSaveDocument(dat));
    Document loaded;
    ASSERT_TRUE(loaded.OnOpenDocument(dat));
    // Built from the file as loaded again, through the same layout functions, with a line break
    // after every line including the last. The check for "** GMSK **" at the end makes sure that
    // two empty texts can't pass as equal.
    std::string expected;
    for (const std::string& line : DataSheetLines(LayoutDataSheet(loaded)))
        expected += line + "\n";
    const CliResult result = RunCli({"show", dat});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, expected);
    EXPECT_NE(result.out.find("** GMSK **"), std::string::npos);
}

TEST(ShowCli, AMissingFileFailsWithTheProgramsMessage) {
    ScratchDir dir;
    const CliResult result = RunCli({"show", dir.File("missing.dat")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("Cannot Open File!"), std::string::npos);
    // The message belongs on standard error alone, so that a script reading the sheet from
    // standard output gets nothing instead of an error text.
    EXPECT_TRUE(result.out.empty());
}

} // namespace
