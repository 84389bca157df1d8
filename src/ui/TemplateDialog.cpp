// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CTemplateDialog.h"

#include "ui/ModalSeam.h"

#include <QAbstractButton>

CTemplateDialog::CTemplateDialog(const DialogTemplate& tpl, QWidget* parent) : QDialog(parent) {
    BuildTemplate(tpl, *this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    if (auto* ok = Control<QAbstractButton>(DlgId::Ok))
        connect(ok, &QAbstractButton::clicked, this, [this] { OnOK(); });
    if (auto* cancel = Control<QAbstractButton>(DlgId::Cancel))
        connect(cancel, &QAbstractButton::clicked, this, [this] { OnCancel(); });
}

int CTemplateDialog::DoModal() {
    return ExecModal(*this);
}

void CTemplateDialog::showEvent(QShowEvent* event) {
    if (!m_bInitDone) {
        m_bInitDone = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}
