// SPDX-License-Identifier: GPL-3.0-or-later
// Every modal dialog of the program runs through ExecModal, so tests can
// answer it without a person: a handler set for the dialog's objectName (its
// template number) runs once the dialog is up, inside its own event loop, and
// clicks what a user would. A dialog still open after its handler is closed
// with Cancel. In unattended mode a dialog without a handler is not shown at
// all and ends with Cancel, so a forgotten dialog can never hang a test.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

int ExecModal(QDialog& dialog);

namespace ModalSeam {
using Handler = std::function<void(QDialog&)>;
// One use: the next dialog of that name runs handler. Several queue up.
void SetNextHandler(const QString& dialogName, Handler handler);
void SetUnattended(bool on);
// Names of the dialogs run so far, in order.
QStringList Opened();
void Reset(); // forgets handlers and the list of opened dialogs
} // namespace ModalSeam
