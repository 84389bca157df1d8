// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/qt/DataSheetRender.h"

#include "print/DataSheet.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <QTransform>

QFont DataSheetFont() {
    QFont font;
    font.setFamilies({QString::fromLatin1(kDataSheetFontName), QStringLiteral("Liberation Mono")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setWeight(QFont::Normal);
    // Pixels, not points: under TwipMapping one painter unit is a twip, so 200 units are 10 pt on
    // any device. A point size would be scaled by the device's resolution a second time.
    font.setPixelSize(kDataSheetFontHeight);
    return font;
}

namespace {

// Twips to device units, the device's y growing downward.
QTransform TwipMapping(const QPaintDevice& device) {
    // At 1200 dpi the factor is 1200 / 1440, so 1440 twips cover 1200 device units, one inch. The
    // sign of y is turned in DrawPage, not here.
    return QTransform::fromScale(device.logicalDpiX() / double(kTwipsPerInch),
                                 device.logicalDpiY() / double(kTwipsPerInch));
}

void DrawPage(QPainter& painter, const PrintPage& page, const QTransform& mapping) {
    painter.setTransform(mapping);
    // Texts are placed by their top-left corner, and Qt draws at the baseline;
    // the layout's y is negative downward.
    const qreal ascent = QFontMetricsF(painter.font(), painter.device()).ascent();
    for (const PrintText& text : page.texts)
        painter.drawText(QPointF(text.x, ascent - text.y), QString::fromStdString(text.text));
}

} // namespace

bool RenderDataSheet(QPagedPaintDevice& device, const Document& doc) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setFont(DataSheetFont());
    painter.setPen(Qt::black);
    const QTransform mapping = TwipMapping(device);
    const std::vector<PrintPage> pages = LayoutDataSheet(doc);
    bool drawn = true;
    // The device starts on its first page, so newPage comes only before later ones; when it fails,
    // nothing more is drawn.
    for (size_t i = 0; i < pages.size() && drawn; ++i) {
        if (i > 0)
            drawn = device.newPage();
        if (drawn)
            DrawPage(painter, pages[i], mapping);
    }
    // end() stands first so that it runs even when a page was refused.
    return painter.end() && drawn;
}
