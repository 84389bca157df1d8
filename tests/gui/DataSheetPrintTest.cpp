// SPDX-License-Identifier: GPL-3.0-or-later
// File>Print's job on the printer the dialog chose: one job named
// "TPQ482E DATA SHEET" that holds the two pages once, whatever copy count the
// dialog returned (copies are the printer driver's business). Read back with
// pdfinfo (poppler-utils).
#include "TestSupport.h"
#include "model/Document.h"
#include "print/qt/DataSheetPrinter.h"

#include <QPrinter>
#include <cstdio>
#include <gtest/gtest.h>
#include <regex>
#include <string>

namespace {

// The value of one "Name: value" line of pdfinfo, or "" when it has none.
std::string PdfInfoField(const std::string& pdf, const std::string& name) {
    std::string out;
    if (FILE* pipe = popen(("pdfinfo '" + pdf + "' 2>/dev/null").c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, n);
        pclose(pipe);
    }
    std::smatch match;
    const std::regex line("(^|\n)" + name + ": *([^\n]*)");
    return std::regex_search(out, match, line) ? match[2].str() : std::string();
}

TEST(DataSheetPrint, OneJobOfTwoPagesWhateverTheCopyCount) {
    for (int copies : {1, 3}) {
        SCOPED_TRACE(copies);
        ScratchDir dir;
        const std::string pdf = dir.File("sheet.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        printer.setCopyCount(copies);
        ASSERT_TRUE(PrintDataSheetTo(printer, Document()));
        EXPECT_EQ(PdfInfoField(pdf, "Pages"), "2");
        EXPECT_EQ(PdfInfoField(pdf, "Title"), "TPQ482E DATA SHEET");
    }
}

} // namespace
