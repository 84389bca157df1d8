// SPDX-License-Identifier: GPL-3.0-or-later
// A modal dialog built from its template. Button 1 runs OnOK, button 2 and
// the Escape key and close box run OnCancel, so every way out cancels;
// OnInitDialog runs once, just before the dialog is first shown. Derived
// dialogs override these and find their controls with Control<T>(id).
#pragma once

#include "ui/TemplateBuilder.h"

#include <QDialog>

class TemplateDialog : public QDialog {
    Q_OBJECT
public:
    explicit TemplateDialog(const DialogTemplate& tpl, QWidget* parent = nullptr);

    template <class T> T* Control(int id) const { return FindControl<T>(*this, id); }

    // Runs the dialog through the modal seam (ModalSeam.h); returns the result code.
    int DoModal();

    virtual void OnInitDialog() {}
    virtual void OnOK() { EndDialog(Accepted); }
    virtual void OnCancel() { EndDialog(Rejected); }
    void EndDialog(int result) { QDialog::done(result); }

    void reject() override { OnCancel(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_initDone = false;
};
