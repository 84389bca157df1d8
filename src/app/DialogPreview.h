// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs that can be shown on their own, for pictures of them
// (tpq482e --screenshot-dialog N FILE). A window's dialog registers a factory
// with a file-scope object in its own file:
//     static const DialogPreview kPreview(150, [](FormView& v) { return new CommunicationDialog(v);
//     });
// The editors' dialogs, which do not know the view, are listed in
// DialogPreview.cpp. The factory gets the running view (document, frame and
// port included).
#pragma once

#include <QDialog>
#include <functional>

class FormView;

using DialogFactory = std::function<QDialog*(FormView& view)>;

struct DialogPreview {
    DialogPreview(int templateId, DialogFactory factory);
};

// The factory registered for that template, or an empty function.
DialogFactory FindDialogPreview(int templateId);
