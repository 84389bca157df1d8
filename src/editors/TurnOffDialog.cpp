// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/CTurnOffDlg.h"

#include "Templates.h"

CTurnOffDlg::CTurnOffDlg(QWidget* parent) : CTemplateDialog(g_TurnOffTemplate, parent) {}
