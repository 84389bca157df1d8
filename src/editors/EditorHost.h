// SPDX-License-Identifier: GPL-3.0-or-later
// What the editors need from the window that holds them: the document they
// edit, the state they share while editing, the property sheet whose pages
// show it, and the window their dialogs are modal over. The form view
// implements it and hands itself to the sheet, the pages and the dialogs,
// which so never depend on the view.
#pragma once

class Document;
struct EditingState;
class OptionSheet;
class QWidget;

#include <string>

class IEditorHost {
public:
    virtual Document& GetDocument() = 0;
    virtual EditingState& Editing() = 0;
    // The property sheet; nullptr until the window's first update builds it.
    virtual OptionSheet* Sheet() = 0;
    // The window the editors' dialogs belong to.
    virtual QWidget* DialogParent() = 0;
    // A command changed the document: one undo step named stepName ("Paste
    // 3 channels"), or named after the fields that changed when it is "".
    virtual void RecordChange(const std::string& stepName) = 0;

protected:
    ~IEditorHost() = default;
};
