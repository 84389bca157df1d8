// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CMapEditDlg.h"

#include "Templates.h"
#include "app/CWQ500View.h"
#include "app/DialogPreview.h"
#include "eeprom/Image.h"
#include "model/AccessPassword.h"
#include "model/CWQ500Doc.h"
#include "model/Messages.h"
#include "model/NumberFormat.h"
#include "model/NumberText.h"
#include "ui/EnterKeyFilter.h"
#include "ui/LeaveBoxFilter.h"
#include "ui/Translation.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
// The cell of image address 184, whose value goes to m_abFactory[13] at once.
constexpr int kFactory13Row = 11;
constexpr int kFactory13Col = 8;

// The value of a hex digit, or -1.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The picture of the editor: the cell of image byte 184, as a double-click
// on row B, column 8 of the map opens it.
const DialogPreview kPreview(152, [](CWQ500View& view) {
    CWQ500Doc& doc = view.GetDocument();
    static CMapCell cell;
    cell.m_nMapRow = kFactory13Row + 1;
    cell.m_nMapCol = kFactory13Col + 1;
    cell.m_nMapValue = EncodeImage(doc)[kFactory13Row * 16 + kFactory13Col];
    return new CMapEditDlg(doc, cell, &view);
});
} // namespace

CMapEditDlg::CMapEditDlg(CWQ500Doc& doc, CMapCell& cell, QWidget* parent)
    : CTemplateDialog(g_MapEditTemplate, parent), m_doc(doc), m_cell(cell),
      m_pLeave(new CLeaveBoxFilter(this)) {
    m_editPassword = Control<QLineEdit>(MapEditDlgId::Password);
    m_editValue = Control<QLineEdit>(MapEditDlgId::Value);
    // Its label is the address's: the box holds the byte at that address.
    m_editValue->setAccessibleName(Translated(ContextOf(*this), "Value"));
    m_pLeave->Watch(m_editPassword, [this] { OnPasswordKillFocus(); });
    m_pLeave->Watch(m_editValue, [this] { OnValueKillFocus(); });
    connect(Control<QPushButton>(MapEditDlgId::Input), &QPushButton::clicked, this,
            [this] { OnInput(); });
    connect(m_editValue, &QLineEdit::textEdited, this, [this] { m_bValueTyped = true; });
    // Enter in the password box is INPUT, with the password taken first as
    // leaving the box would; the editor stays open for the value.
    new EnterKeyFilter(*m_editPassword, [this] {
        OnPasswordKillFocus();
        Control<QPushButton>(MapEditDlgId::Input)->click();
    });
}

void CMapEditDlg::UpdateData() {
    m_strPassword = m_editPassword->text().toStdString();
    m_strValue = m_editValue->text().toStdString();
}

void CMapEditDlg::ShowMembers() {
    Control<QLineEdit>(MapEditDlgId::Address)->setText(QString::fromStdString(m_strAddress));
    m_editValue->setText(QString::fromStdString(m_strValue));
    m_editPassword->setText(QString::fromStdString(m_strPassword));
}

void CMapEditDlg::OnInitDialog() {
    m_byCol = static_cast<uint8_t>(m_cell.m_nMapCol - 1);
    m_byRow = static_cast<uint8_t>(m_cell.m_nMapRow - 1);
    m_strAddress = PrintfText("0x%x%x", m_byRow, m_byCol);
    m_strValue = PrintfText("%02X", static_cast<unsigned>(m_cell.m_nMapValue & 0xFF));
    m_editValue->setEnabled(false);
    ShowMembers();
}

void CMapEditDlg::OnPasswordKillFocus() {
    UpdateData();
    m_cell.m_nPassword = TextToInt(m_strPassword);
}

void CMapEditDlg::OnInput() {
    // The focus moves below are no leaving of the boxes.
    m_pLeave->RunExclusive([this] { TryPassword(); });
}

void CMapEditDlg::TryPassword() {
    UpdateData();
    if (CheckAccessPassword(m_cell.m_nPassword)) {
        m_editValue->setEnabled(true);
        m_editValue->setFocus(Qt::OtherFocusReason);
        return;
    }
    ShowMessage("Wrong password!");
    m_editPassword->setFocus(Qt::OtherFocusReason);
}

void CMapEditDlg::OnValueKillFocus() {
    m_bValueTyped = false;
    UpdateData();
    const size_t length = m_strValue.size();
    if (length == 0) {
        ShowMessage("Input Hexa code!");
        m_editValue->setFocus(Qt::OtherFocusReason);
        return;
    }
    int value = 0;
    for (char c : m_strValue) {
        const int digit = HexDigit(c);
        // A byte has two hex digits: a longer entry is no byte either.
        if (digit < 0 || length > 2) {
            ShowMessage("Wrong Hexa data input");
            return;
        }
        value = value * 16 + digit;
    }
    m_cell.m_nMapValue = value;
    if (m_byRow == kFactory13Row && m_byCol == kFactory13Col)
        m_doc.m_abFactory[13] = static_cast<uint8_t>(value);
    ShowMembers();
}

void CMapEditDlg::OnOK() {
    // Enter in the value box ends the dialog without leaving the box first:
    // take what was typed since the box was last checked, as leaving it would.
    if (m_bValueTyped && m_editValue->isEnabled())
        m_pLeave->RunExclusive([this] { OnValueKillFocus(); });
    m_pLeave->StopWatching();
    m_cell.m_bMapChanged = 1;
    EndDialog(Accepted);
}

void CMapEditDlg::OnCancel() {
    m_pLeave->StopWatching();
    m_cell.m_bMapChanged = 0;
    EndDialog(Rejected);
}
