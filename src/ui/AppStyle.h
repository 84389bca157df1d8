// SPDX-License-Identifier: GPL-3.0-or-later
// The look of the programmer's windows: the classic raised and sunken
// controls of the Windows dialogs the radio's programmer was first drawn as,
// flat-filled (no gradients, no pictures read to draw a frame), with the
// overflow chevrons of the menu bar and toolbar drawn here rather than read
// from image files. A style the user asks Qt for (-style, QT_STYLE_OVERRIDE)
// is kept.
#pragma once

#include <QIcon>
#include <QProxyStyle>

class AppStyle : public QProxyStyle {
public:
    AppStyle();
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// True when the command line or the environment names a Qt style.
bool UserChoseStyle(int argc, const char* const* argv, const char* styleOverride);

// Makes AppStyle the application's style and the dialog font ("MS Shell
// Dlg" 8 pt) its font, for menus, status bar and message boxes alike.
void InstallAppStyle();
