// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MapEditDialog.h"

#include "Templates.h"
#include "app/DialogPreview.h"
#include "app/FormView.h"
#include "eeprom/Image.h"
#include "model/AccessPassword.h"
#include "model/Document.h"
#include "model/Messages.h"
#include "model/NumberFormat.h"
#include "model/NumberText.h"
#include "ui/EnterKeyFilter.h"
#include "ui/LeaveBoxFilter.h"
#include "ui/Translation.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
// The cell of image address 184, whose value goes to m_factory[13] at once.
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
const DialogPreview kPreview(152, [](FormView& view) {
    Document& doc = view.GetDocument();
    static MapCell cell;
    cell.m_mapRow = kFactory13Row + 1;
    cell.m_mapColumn = kFactory13Col + 1;
    cell.m_mapValue = EncodeImage(doc)[kFactory13Row * 16 + kFactory13Col];
    return new MapEditDialog(doc, cell, &view);
});
} // namespace

MapEditDialog::MapEditDialog(Document& doc, MapCell& cell, QWidget* parent)
    : TemplateDialog(g_mapEditTemplate, parent), m_doc(doc), m_cell(cell),
      m_leave(new LeaveBoxFilter(this)) {
    m_passwordEdit = Control<QLineEdit>(MapEditDlgId::Password);
    m_valueEdit = Control<QLineEdit>(MapEditDlgId::Value);
    // Its label is the address's: the box holds the byte at that address.
    m_valueEdit->setAccessibleName(Translated(ContextOf(*this), "Value"));
    m_leave->Watch(m_passwordEdit, [this] { OnPasswordKillFocus(); });
    m_leave->Watch(m_valueEdit, [this] { OnValueKillFocus(); });
    connect(Control<QPushButton>(MapEditDlgId::Input), &QPushButton::clicked, this,
            [this] { OnInput(); });
    connect(m_valueEdit, &QLineEdit::textEdited, this, [this] { m_valueTyped = true; });
    // Enter in the password box is INPUT, with the password taken first as
    // leaving the box would; the editor stays open for the value.
    new EnterKeyFilter(*m_passwordEdit, [this] {
        OnPasswordKillFocus();
        Control<QPushButton>(MapEditDlgId::Input)->click();
    });
}

void MapEditDialog::UpdateData() {
    m_passwordText = m_passwordEdit->text().toStdString();
    m_value = m_valueEdit->text().toStdString();
}

void MapEditDialog::ShowMembers() {
    Control<QLineEdit>(MapEditDlgId::Address)->setText(QString::fromStdString(m_address));
    m_valueEdit->setText(QString::fromStdString(m_value));
    m_passwordEdit->setText(QString::fromStdString(m_passwordText));
}

void MapEditDialog::OnInitDialog() {
    m_column = static_cast<uint8_t>(m_cell.m_mapColumn - 1);
    m_row = static_cast<uint8_t>(m_cell.m_mapRow - 1);
    m_address = PrintfText("0x%x%x", m_row, m_column);
    m_value = PrintfText("%02X", static_cast<unsigned>(m_cell.m_mapValue & 0xFF));
    m_valueEdit->setEnabled(false);
    ShowMembers();
}

void MapEditDialog::OnPasswordKillFocus() {
    UpdateData();
    m_cell.m_password = TextToInt(m_passwordText);
}

void MapEditDialog::OnInput() {
    // The focus moves below are no leaving of the boxes.
    m_leave->RunExclusive([this] { TryPassword(); });
}

void MapEditDialog::TryPassword() {
    UpdateData();
    if (CheckAccessPassword(m_cell.m_password)) {
        m_valueEdit->setEnabled(true);
        m_valueEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    ShowMessage("Wrong password!");
    m_passwordEdit->setFocus(Qt::OtherFocusReason);
}

void MapEditDialog::OnValueKillFocus() {
    m_valueTyped = false;
    UpdateData();
    const size_t length = m_value.size();
    if (length == 0) {
        ShowMessage("Input Hexa code!");
        m_valueEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    int value = 0;
    for (char c : m_value) {
        const int digit = HexDigit(c);
        // A byte has two hex digits: a longer entry is no byte either.
        if (digit < 0 || length > 2) {
            ShowMessage("Wrong Hexa data input");
            return;
        }
        value = value * 16 + digit;
    }
    m_cell.m_mapValue = value;
    if (m_row == kFactory13Row && m_column == kFactory13Col)
        m_doc.m_factory[13] = static_cast<uint8_t>(value);
    ShowMembers();
}

void MapEditDialog::OnOK() {
    // Enter in the value box ends the dialog without leaving the box first:
    // take what was typed since the box was last checked, as leaving it would.
    if (m_valueTyped && m_valueEdit->isEnabled())
        m_leave->RunExclusive([this] { OnValueKillFocus(); });
    m_leave->StopWatching();
    EndDialog(Accepted);
}

void MapEditDialog::OnCancel() {
    m_leave->StopWatching();
    EndDialog(Rejected);
}
