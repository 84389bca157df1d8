// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PageControls.h"

#include "ui/TemplateBuilder.h"
#include "ui/Translation.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

// Reads and changes a page's template controls by numeric id, so that pages need no member pointer
// for each one. The helpers look the control up with FindControl on every call and use the result
// at once, so the id must belong to a control of the requested type on that page. The last two
// work on widgets passed in directly.
void EnableControls(const QWidget& page, std::initializer_list<int> ids, bool enabled) {
    for (int id : ids)
        FindControl<QWidget>(page, id)->setEnabled(enabled);
}

bool IsTicked(const QWidget& page, int id) {
    return FindControl<QAbstractButton>(page, id)->isChecked();
}

void SetTicked(const QWidget& page, int id, bool ticked) {
    FindControl<QAbstractButton>(page, id)->setChecked(ticked);
}

QString BoxText(const QWidget& page, int id) {
    return FindControl<QLineEdit>(page, id)->text();
}

void SetBoxText(const QWidget& page, int id, const QString& text) {
    FindControl<QLineEdit>(page, id)->setText(text);
}

void SetCaption(const QWidget& page, int id, const char* caption) {
    FindControl<QAbstractButton>(page, id)->setText(Translated(ContextOf(page), caption));
}

void SelectListEntry(QComboBox* list, int position) {
    // In a list of 3 entries, positions 0 to 2 are selected; 3 or -1 becomes -1, which clears the
    // selection.
    list->setCurrentIndex(position >= 0 && position < list->count() ? position : -1);
}

void ShowRadioPair(QRadioButton* first, QRadioButton* second, int choice) {
    // An exclusive group cannot untick its last radio.
    QButtonGroup* group = first->group();
    // Both radios are expected in this one group. With exclusivity off, a choice of 2 unticks
    // both; it is restored afterwards so that clicks exclude each other again.
    group->setExclusive(false);
    first->setChecked(choice == 0);
    second->setChecked(choice == 1);
    group->setExclusive(true);
}
