// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/qt/DataSheetPrinter.h"

#include "print/DataSheet.h"
#include "print/qt/DataSheetPdf.h"
#include "print/qt/DataSheetRender.h"

#include <QPrintDialog>
#include <QPrinter>

void ConfigureDataSheetDialog(QPrintDialog& dialog) {
    // Print-to-file stays on: on Linux it is what lists "Print to File (PDF)",
    // the one way to keep the sheet as a file when no printer is installed.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
}

bool PrintDataSheetTo(QPrinter& printer, const Document& doc) {
    printer.setDocName(QString::fromLatin1(kDataSheetJobName));
    return RenderDataSheet(printer, doc);
}

CoreResult PrintDataSheet(QWidget* parent, const Document& doc,
                          const std::function<bool(QPrintDialog&)>& runDialog) {
    QPrinter printer(QPrinter::HighResolution);
    // Named before the dialog so that its PDF file name is the job's.
    printer.setDocName(QString::fromLatin1(kDataSheetJobName));
    QPrintDialog dialog(&printer, parent);
    ConfigureDataSheetDialog(dialog);
    if (!runDialog(dialog))
        return {};
    const QString file = printer.outputFileName();
    if (printer.outputFormat() == QPrinter::PdfFormat && !file.isEmpty()) {
        return WriteDataSheetPdf(file.toStdString(), doc, printer.pageLayout())
            .Named("Cannot Save File!");
    }
    if (!PrintDataSheetTo(printer, doc))
        return CoreResult::Failure("Cannot Print!", "the printer did not take the job");
    return {};
}
