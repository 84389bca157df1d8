// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/qt/DataSheetPdf.h"

#include "model/AtomicFile.h"
#include "print/DataSheet.h"
#include "print/qt/DataSheetRender.h"

#include <QBuffer>
#include <QByteArray>
#include <QMarginsF>
#include <QPdfWriter>
#include <QPrinterInfo>

namespace {
// A PDF has no unprintable border; leave the quarter inch a printer keeps, so
// the sheet sits on the paper as it would from a printer.
constexpr double kPdfMarginInch = 0.25;
} // namespace

QPageSize PageSizeForTerritory(QLocale::Territory territory) {
    const bool letter = territory == QLocale::UnitedStates || territory == QLocale::Canada;
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

QPageSize DataSheetPageSize() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    // A null printer means the system has no default one. A printer that reports no valid paper
    // size also falls through to the locale.
    if (!printer.isNull()) {
        const QPageSize paper = printer.defaultPageSize();
        if (paper.isValid())
            return paper;
    }
    return PageSizeForTerritory(QLocale::system().territory());
}

namespace {
QPageLayout DataSheetPdfLayout() {
    return QPageLayout(DataSheetPageSize(), QPageLayout::Portrait,
                       QMarginsF(kPdfMarginInch, kPdfMarginInch, kPdfMarginInch, kPdfMarginInch),
                       QPageLayout::Inch);
}

// Fills pdf through a buffer that writes straight into it, so the array must outlive this call's
// writer. The bytes are for use only on success.
CoreResult RenderDataSheetPdf(const Document& doc, const QPageLayout& layout, QByteArray& pdf) {
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(QString::fromLatin1(kDataSheetJobName));
    writer.setCreator(QStringLiteral("TPQ-482E"));
    // The layout has to be set before RenderDataSheet begins painting, so that page 1 already has
    // this paper and these margins.
    writer.setPageLayout(layout);
    // RenderDataSheet ends its painter before it returns, which completes the PDF in the buffer.
    if (RenderDataSheet(writer, doc))
        return {};
    return CoreResult::Because("the data sheet could not be drawn");
}
} // namespace

CoreValue<std::string> DataSheetPdfBytes(const Document& doc) {
    QByteArray bytes;
    if (CoreResult rendered = RenderDataSheetPdf(doc, DataSheetPdfLayout(), bytes); !rendered)
        return rendered;
    // The length is passed explicitly because PDF data may contain zero bytes, where a plain C
    // string would stop.
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

CoreResult WriteDataSheetPdf(const std::string& path, const Document& doc,
                             const QPageLayout& layout) {
    // The whole PDF is made in memory first, so a drawing failure returns before path is touched.
    QByteArray pdf;
    if (CoreResult rendered = RenderDataSheetPdf(doc, layout, pdf); !rendered)
        return rendered;
    return WriteFileAtomically(path, pdf.constData(), static_cast<size_t>(pdf.size()));
}
