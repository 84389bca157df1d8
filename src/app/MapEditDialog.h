// SPDX-License-Identifier: GPL-3.0-or-later
// CHANGE EEPROM MAP (template 152): one image byte, changed after the access
// password. The cell (CMapCell, kept by the communication dialog) gives the
// row, the column and the byte; OK sets its m_bMapChanged for the
// communication dialog to write the value into its image.
//
// The password and the value are taken when their boxes lose the focus to
// another control of the dialog. A check never runs inside itself: the focus
// changes that its own message box causes are not a second leaving.
#pragma once

#include "ui/CTemplateDialog.h"

#include <cstdint>
#include <string>

class CWQ500Doc;
class CLeaveBoxFilter;
class QLineEdit;

// The cell an edit works on, and what the edit made of it.
struct CMapCell {
    int32_t m_nMapRow = 0; // grid row and column, counted from 1
    int32_t m_nMapCol = 0;
    int32_t m_nMapValue = 0;   // the byte; after OK, the value typed
    int32_t m_bMapChanged = 0; // OK ended the edit
    int32_t m_nPassword = 0;   // the number the password box was read as
};

class CMapEditDlg : public CTemplateDialog {
    Q_OBJECT
public:
    // doc takes byte 184 (m_abFactory[13]) at once when that cell is edited.
    CMapEditDlg(CWQ500Doc& doc, CMapCell& cell, QWidget* parent);

    void OnInitDialog() override;
    void OnPasswordKillFocus();
    void OnInput();
    void OnValueKillFocus();
    void OnOK() override;
    void OnCancel() override;

    std::string m_strValue;
    std::string m_strAddress;
    std::string m_strPassword;
    uint8_t m_byRow = 0;
    uint8_t m_byCol = 0;

private:
    // INPUT: the password typed opens the value box, or "Wrong password!".
    void TryPassword();
    void UpdateData();
    void ShowMembers();

    CWQ500Doc& m_doc;
    CMapCell& m_cell;
    QLineEdit* m_editPassword;
    QLineEdit* m_editValue;
    CLeaveBoxFilter* m_pLeave;
    bool m_bValueTyped = false; // the value box changed since its last check
};
