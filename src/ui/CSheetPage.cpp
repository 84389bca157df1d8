// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CSheetPage.h"

// Builds its controls from a template at construction and runs OnInitDialog once, before the first
// show event reaches QWidget.
CSheetPage::CSheetPage(const DialogTemplate& tpl, const QFont& sheetFont, QWidget* parent)
    : QWidget(parent), m_strCaption(QString::fromUtf8(tpl.caption)) {
    BuildTemplate(tpl, *this, &sheetFont);
}

void CSheetPage::showEvent(QShowEvent* event) {
    if (!m_bInitDone) {
        m_bInitDone = true;
        OnInitDialog();
    }
    QWidget::showEvent(event);
}
