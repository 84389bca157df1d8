// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers the property sheet's option pages share for their template
// controls, found by id on the page.
#pragma once

#include <initializer_list>

class QComboBox;
class QRadioButton;
class QWidget;

// Enables or disables each control of the page named in ids.
void EnableControls(const QWidget& page, std::initializer_list<int> ids, bool enabled);

// Sets the caption of a tick box, radio or button of the page.
void SetCaption(const QWidget& page, int id, const char* caption);

// Selects a list position; a position the list does not have (a damaged file
// or image) shows no entry.
void SelectListEntry(QComboBox* list, int position);

// Shows the choice of a radio pair: 0 ticks the first, 1 the second, any
// other value neither.
void ShowRadioPair(QRadioButton* first, QRadioButton* second, int choice);
