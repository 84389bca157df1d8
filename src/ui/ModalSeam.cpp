// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ModalSeam.h"

#include <QMap>
#include <QPointer>
#include <QQueue>
#include <QTimer>

namespace {
// A static inside the function is built on first use, so it does not depend on the initialisation
// order of other globals.
QMap<QString, QQueue<ModalSeam::Handler>>& Handlers() {
    static QMap<QString, QQueue<ModalSeam::Handler>> handlers;
    return handlers;
}
QStringList& OpenedList() {
    static QStringList opened;
    return opened;
}
bool g_unattended = false;
} // namespace

int ExecModal(QDialog& dialog) {
    const QString name = dialog.objectName();
    OpenedList().append(name);
    auto found = Handlers().find(name);
    if (found != Handlers().end() && !found->isEmpty()) {
        ModalSeam::Handler handler = found->dequeue();
        QPointer<QDialog> guard(&dialog);
        // Queued before exec(), so it fires inside the dialog's own event loop. The guard turns
        // null if the dialog is destroyed, which the handler itself may bring about.
        QTimer::singleShot(0, &dialog, [guard, handler] {
            if (!guard)
                return;
            handler(*guard);
            // A handler that accepted or rejected has already hidden the dialog, so its result
            // stands.
            if (guard && guard->isVisible())
                guard->reject();
        });
        return dialog.exec();
    }
    if (g_unattended) {
        // exec() never runs here, so the result is stored by hand and result() agrees with the
        // value returned.
        dialog.setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return dialog.exec();
}

namespace ModalSeam {
void SetNextHandler(const QString& dialogName, Handler handler) {
    Handlers()[dialogName].append(std::move(handler));
}
void SetUnattended(bool on) {
    g_unattended = on;
}
QStringList Opened() {
    return OpenedList();
}
// Unattended mode stays as it was set.
void Reset() {
    Handlers().clear();
    OpenedList().clear();
}
} // namespace ModalSeam
