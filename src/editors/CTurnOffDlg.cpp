// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/CTurnOffDlg.h"

#include "Templates.h"
#include "app/CWQ500View.h"
#include "app/DialogPreview.h"

namespace {
// Constructed at static initialization, this object pairs number 145 with a function that makes
// the dialog.
const DialogPreview kPreview(145, [](CWQ500View& view) { return new CTurnOffDlg(&view); });
}

CTurnOffDlg::CTurnOffDlg(QWidget* parent) : CTemplateDialog(g_Template145, parent) {}
