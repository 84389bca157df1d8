// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/TurnOffDialog.h"

#include "Templates.h"

// Builds the switch-off notice from its template and adds no behaviour.
TurnOffDialog::TurnOffDialog(QWidget* parent) : TemplateDialog(g_turnOffTemplate, parent) {}
