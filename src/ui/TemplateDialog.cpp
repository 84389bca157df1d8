// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TemplateDialog.h"

#include "ui/ModalSeam.h"

#include <QAbstractButton>

// Builds the template's controls into the dialog and routes its Ok and Cancel buttons, where the
// template has them, to the virtual OnOK and OnCancel, which a derived dialog overrides.
TemplateDialog::TemplateDialog(const DialogTemplate& tpl, QWidget* parent) : QDialog(parent) {
    BuildTemplate(tpl, *this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    if (auto* ok = Control<QAbstractButton>(DlgId::Ok))
        connect(ok, &QAbstractButton::clicked, this, [this] { OnOK(); });
    if (auto* cancel = Control<QAbstractButton>(DlgId::Cancel))
        connect(cancel, &QAbstractButton::clicked, this, [this] { OnCancel(); });
}

int TemplateDialog::DoModal() {
    return ExecModal(*this);
}

void TemplateDialog::showEvent(QShowEvent* event) {
    if (!m_initDone) {
        // Set before the call, so a show event raised from within OnInitDialog cannot run it
        // again.
        m_initDone = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}
