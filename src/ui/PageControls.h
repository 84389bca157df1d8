// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers the property sheet's option pages share for their template
// controls, found by id on the page.
#pragma once

#include <initializer_list>

class QComboBox;
class QRadioButton;
class QString;
class QWidget;

// Enables or disables each control of the page named in ids.
void EnableControls(const QWidget& page, std::initializer_list<int> ids, bool enabled);

// Whether a tick box or radio of the page is ticked; ticks or unticks it.
bool IsTicked(const QWidget& page, int id);
void SetTicked(const QWidget& page, int id, bool ticked);

// The text of an edit box of the page; sets it.
QString BoxText(const QWidget& page, int id);
void SetBoxText(const QWidget& page, int id, const QString& text);

// Sets the caption of a tick box, radio or button of the page.
void SetCaption(const QWidget& page, int id, const char* caption);

// Selects a list position; a position the list does not have (a damaged file
// or image) shows no entry.
void SelectListEntry(QComboBox* list, int position);

// Shows the choice of a radio pair: 0 ticks the first, 1 the second, any
// other value neither.
void ShowRadioPair(QRadioButton* first, QRadioButton* second, int choice);
