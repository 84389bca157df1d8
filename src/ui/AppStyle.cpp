// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AppStyle.h"

#include "ui/TemplateBuilder.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTransform>
#include <QWidget>
#include <cstring>

namespace {
// Side of the square icon in pixels; being square, it keeps its size when turned.
constexpr int kChevronSize = 16;

// Two chevrons pointing right (down when vertical), as the overflow buttons
// of a toolbar show; mirrored for a right-to-left layout.
QIcon ChevronIcon(bool vertical, bool rightToLeft, const QColor& colour) {
    QImage image(kChevronSize, kChevronSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The strokes span x 4 to 12 and y 4.5 to 11.5, both centred on 8, so turning or mirroring
    // keeps them in the middle.
    for (const qreal left : {4.0, 8.5}) {
        path.moveTo(left, 4.5);
        path.lineTo(left + 3.5, 8);
        path.lineTo(left, 11.5);
    }
    painter.setPen(QPen(colour, 1.5));
    painter.drawPath(path);
    // The painter must let go of the image before it is replaced below.
    painter.end();
    // A quarter turn clockwise makes right point down. The vertical icon ignores the layout
    // direction.
    if (vertical)
        image = image.transformed(QTransform().rotate(90));
    else if (rightToLeft)
        image = image.mirrored(true, false);
    return QIcon(QPixmap::fromImage(image));
}
} // namespace

// QProxyStyle takes ownership of the base style, which answers everything not overridden here.
AppStyle::AppStyle() : QProxyStyle(QStyleFactory::create("Windows")) {}

QIcon AppStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                             const QWidget* widget) const {
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // The style option describes the control being drawn, so it goes before the widget, and the
    // application's direction is the last resort. The palette is chosen in the same order.
    const Qt::LayoutDirection direction = option   ? option->direction
                                          : widget ? widget->layoutDirection()
                                                   : QGuiApplication::layoutDirection();
    const QPalette palette = option ? option->palette : widget ? widget->palette() : QPalette();
    return ChevronIcon(icon == SP_ToolBarVerticalExtensionButton, direction == Qt::RightToLeft,
                       palette.color(QPalette::ButtonText));
}

bool UserChoseStyle(int argc, const char* const* argv, const char* styleOverride) {
    // An empty override counts as none.
    if (styleOverride && *styleOverride)
        return true;
    // Starts at 1 to skip the program name.
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // The name must match whole or be followed by "=", so "-stylesheet" does not count as a
        // choice of style.
        if (std::strcmp(arg, "-style") == 0 || std::strcmp(arg, "--style") == 0 ||
            std::strncmp(arg, "-style=", 7) == 0 || std::strncmp(arg, "--style=", 8) == 0)
            return true;
    }
    return false;
}

void InstallAppStyle() {
    // QApplication takes ownership of the style. UserChoseStyle is not asked here, so the caller
    // has to decide first whether to install it.
    QApplication::setStyle(new AppStyle);
    QApplication::setFont(DialogFont("MS Shell Dlg", 8));
}
