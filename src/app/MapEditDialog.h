// SPDX-License-Identifier: GPL-3.0-or-later
// CHANGE EEPROM MAP (template 152): one image byte, changed after the access
// password. The cell (MapCell, kept by the communication dialog) gives the
// row, the column and the byte, and takes the value typed; the dialog ends
// Accepted by OK, for the communication dialog to write the value into its
// image.
//
// The password and the value are taken when their boxes lose the focus to
// another control of the dialog. A check never runs inside itself: the focus
// changes that its own message box causes are not a second leaving.
#pragma once

#include "ui/TemplateDialog.h"

#include <cstdint>
#include <string>

class Document;
class LeaveBoxFilter;
class QLineEdit;

// The cell an edit works on, and what the edit made of it.
struct MapCell {
    int32_t m_mapRow = 0; // grid row and column, counted from 1
    int32_t m_mapColumn = 0;
    int32_t m_mapValue = 0; // the byte; after OK, the value typed
    int32_t m_password = 0; // the number the password box was read as
};

class MapEditDialog : public TemplateDialog {
    Q_OBJECT
public:
    // doc takes byte 184 (m_factory[13]) at once when that cell is edited.
    MapEditDialog(Document& doc, MapCell& cell, QWidget* parent);

    void OnInitDialog() override;
    void OnPasswordKillFocus();
    void OnInput();
    void OnValueKillFocus();
    void OnOK() override;
    void OnCancel() override;

    std::string m_value;
    std::string m_address;
    std::string m_passwordText;
    uint8_t m_row = 0;
    uint8_t m_column = 0;

private:
    // INPUT: the password typed opens the value box, or "Wrong password!".
    void TryPassword();
    void UpdateData();
    void ShowMembers();

    Document& m_doc;
    MapCell& m_cell;
    QLineEdit* m_passwordEdit;
    QLineEdit* m_valueEdit;
    LeaveBoxFilter* m_leave;
    bool m_valueTyped = false; // the value box changed since its last check
};
