// SPDX-License-Identifier: GPL-3.0-or-later
// Builds a DialogTemplate into Qt widgets. Dialog units are converted with
// the dialog font's base units as Windows does (x * baseX / 4, y * baseY / 8,
// baseX from the average width of the letters, baseY the font height), so
// every window keeps its template's proportions and grows with the font.
//
// Every control gets its id as objectName ("1095"); controls without an id get
// "static_N" (N = position in the template). Find them with FindControl.
#pragma once

#include "ui/DialogTemplate.h"

#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

struct DialogUnits {
    int baseX = 0;
    int baseY = 0;
    int X(int dlu) const;
    int Y(int dlu) const;
    QRect Rect(int x, int y, int width, int height) const;
};

// The Linux font that stands in for a template font ("System", "MS Shell
// Dlg", "Arial", ...) at that point size.
QFont DialogFont(const char* family, double points, bool bold = false);
DialogUnits DialogUnitsFor(const QFont& font);

// Creates the template's controls as direct children of host and gives host
// the template's objectName, font and size. A QDialog host also gets the
// caption as window title. fontOverride (optional) replaces the template's
// font, as a property sheet lays its pages out in its own font.
void BuildTemplate(const DialogTemplate& tpl, QWidget& host, const QFont* fontOverride = nullptr);

QString ControlName(int id);

// An SVG image of the resources drawn at a size, or as an icon at its own
// size (drawn here rather than by Qt's icon plugin, which costs start-up time).
QPixmap RenderPicture(const QString& path, QSize size);
QIcon PictureIcon(const QString& path);

// The control of that id among host's direct children, or nullptr.
template <class T> T* FindControl(const QWidget& host, int id) {
    return host.findChild<T*>(ControlName(id), Qt::FindDirectChildrenOnly);
}
