// SPDX-License-Identifier: GPL-3.0-or-later
// A page of the property sheet, built from its template in the sheet's font.
// The tab shows the template's caption. OnInitDialog runs once, when the page
// is first shown, so a page fills its controls when it is first seen.
#pragma once

#include "ui/TemplateBuilder.h"

#include <QWidget>

class SheetPage : public QWidget {
    Q_OBJECT
public:
    SheetPage(const DialogTemplate& tpl, const QFont& sheetFont, QWidget* parent = nullptr);

    template <class T> T* Control(int id) const { return FindControl<T>(*this, id); }
    QString Caption() const { return m_caption; }

    // Sets every control from the document; the view calls it after model
    // change, New, Open and a read, once the page has been created.
    virtual void Refresh() {}
    // The page has been shown once, so its OnInitDialog ran.
    bool IsInitialised() const { return m_initDone; }

protected:
    virtual void OnInitDialog() {}
    void showEvent(QShowEvent* event) override;

private:
    QString m_caption;
    bool m_initDone = false;
};
