// SPDX-License-Identifier: GPL-3.0-or-later
// "TPQ-482E" (template 145, the title of every message box): asks the user
// to switch the radio off and on again. OK closes it; the Cancel button is
// hidden.
#pragma once

#include "ui/TemplateDialog.h"

class TurnOffDialog : public TemplateDialog {
    Q_OBJECT
public:
    explicit TurnOffDialog(QWidget* parent = nullptr);
};
