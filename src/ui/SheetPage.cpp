// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SheetPage.h"

#include "ui/Translation.h"

// Builds the controls at once but leaves OnInitDialog to the first showEvent; m_initDone is set
// before that call, so it cannot run twice.
SheetPage::SheetPage(const DialogTemplate& tpl, const QFont& sheetFont, QWidget* parent)
    : QWidget(parent), m_caption(TemplateCaption(tpl)) {
    BuildTemplate(tpl, *this, &sheetFont);
}

void SheetPage::showEvent(QShowEvent* event) {
    if (!m_initDone) {
        m_initDone = true;
        OnInitDialog();
    }
    QWidget::showEvent(event);
}
