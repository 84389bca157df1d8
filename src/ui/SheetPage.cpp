// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CSheetPage.h"

#include "ui/Translation.h"

CSheetPage::CSheetPage(const DialogTemplate& tpl, const QFont& sheetFont, QWidget* parent)
    : QWidget(parent), m_strCaption(TemplateCaption(tpl)) {
    BuildTemplate(tpl, *this, &sheetFont);
}

void CSheetPage::showEvent(QShowEvent* event) {
    if (!m_bInitDone) {
        m_bInitDone = true;
        OnInitDialog();
    }
    QWidget::showEvent(event);
}
