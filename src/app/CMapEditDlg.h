// SPDX-License-Identifier: GPL-3.0-or-later
// CHANGE EEPROM MAP (template 152): one image byte, changed after the access
// password. The cell comes from the document's m_nMapRow and m_nMapCol, the
// byte in m_nMapValue; OK sets m_bMapChanged for the communication dialog to
// write the value into its image.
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

class CMapEditDlg : public CTemplateDialog {
    Q_OBJECT
public:
    CMapEditDlg(CWQ500Doc& doc, QWidget* parent);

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
    QLineEdit* m_editPassword;
    QLineEdit* m_editValue;
    CLeaveBoxFilter* m_pLeave;
    bool m_bValueTyped = false; // the value box changed since its last check
};
