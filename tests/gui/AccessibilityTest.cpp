// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader can use the window: every control that can take the focus
// has an accessible name in every window and dialog, the grids expose their
// cells and their fixed rows as column headers, and a message box exposes
// its text.
#include "GuiTestSupport.h"

#include "WindowTexts.h"
#include "app/DialogPreview.h"
#include "app/FleetDialog.h"
#include "app/HelpWindow.h"

#include <QAccessible>
#include <QDialog>
#include <QMessageBox>
#include <QTabWidget>

namespace {
QString Describe(const QAccessibleInterface& iface) {
    QString place;
    for (const QObject* object = iface.object(); object; object = object->parent())
        place = object->objectName() + "/" + place;
    return place + " (role " + QString::number(iface.role()) + ")";
}

// The focusable controls under iface that a screen reader could not name.
// Grid cells are the grid's own business (their texts are their names).
void CollectNameless(QAccessibleInterface* iface, QStringList& nameless) {
    if (!iface || !iface->isValid())
        return;
    const QAccessible::State state = iface->state();
    if (state.invisible)
        return;
    const QAccessible::Role role = iface->role();
    if (role == QAccessible::Cell || role == QAccessible::ColumnHeader ||
        role == QAccessible::RowHeader || role == QAccessible::ListItem)
        return;
    if (state.focusable && iface->text(QAccessible::Name).trimmed().isEmpty())
        nameless << Describe(*iface);
    for (int i = 0; i < iface->childCount(); ++i)
        CollectNameless(iface->child(i), nameless);
}

// The nameless controls of the window, one a line ("" for none).
std::string Nameless(QWidget& window) {
    QStringList nameless;
    CollectNameless(QAccessible::queryAccessibleInterface(&window), nameless);
    return nameless.join('\n').toStdString();
}

class AccessibilityTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        Start();
    }
    // The window shown, as a screen reader meets it.
    std::string NamelessShown(QWidget& window) {
        window.show();
        Settle();
        std::string nameless = Nameless(window);
        window.hide();
        return nameless;
    }
};

TEST_F(AccessibilityTest, MainWindowNamesEveryFocusableControlOnEveryPage) {
    QTabWidget& sheet = *View().Sheet();
    for (int page = 0; page < sheet.count(); ++page) {
        sheet.setCurrentIndex(page);
        Settle();
        EXPECT_EQ(Nameless(Frame()), "") << "page " << page;
    }
}

TEST_F(AccessibilityTest, EveryDialogNamesEveryFocusableControl) {
    for (const DialogTemplate* tpl : g_allTemplates) {
        // The program's own dialog where it can be made alone, else the
        // template as the builder makes every dialog of it.
        std::unique_ptr<QDialog> dialog;
        if (const DialogFactory factory = FindDialogPreview(tpl->id))
            dialog.reset(factory(View()));
        else {
            dialog = std::make_unique<QDialog>();
            BuildTemplate(*tpl, *dialog);
        }
        EXPECT_EQ(NamelessShown(*dialog), "") << "dialog " << tpl->id;
    }
    FleetDialog fleet(Doc(), View().Session(), Frame());
    EXPECT_EQ(NamelessShown(fleet), "") << "fleet";
    Frame().ShowHelpWindow();
    EXPECT_EQ(NamelessShown(*Frame().Help()), "") << "help";
}

TEST_F(AccessibilityTest, GridExposesItsCellsAndItsFixedRowAsHeaders) {
    auto* grid = View().Sheet()->widget(0)->findChild<CellGrid*>();
    ASSERT_NE(grid, nullptr);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(grid);
    ASSERT_NE(iface, nullptr);
    QAccessibleTableInterface* table = iface->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), grid->GetRows());
    EXPECT_EQ(table->columnCount(), grid->GetCols());
    const QString header = grid->Text(0, 1);
    ASSERT_FALSE(header.isEmpty());
    QAccessibleInterface* cell = table->cellAt(3, 1);
    ASSERT_NE(cell, nullptr);
    const QList<QAccessibleInterface*> headers = cell->tableCellInterface()->columnHeaderCells();
    ASSERT_EQ(headers.size(), 1);
    EXPECT_EQ(headers.front()->text(QAccessible::Name), header);
    // Qt makes a header cell for each call and leaves it to the caller.
    for (QAccessibleInterface* headerCell : headers)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(headerCell));
    EXPECT_EQ(table->cellAt(3, 0)->text(QAccessible::Name), grid->Text(3, 0));
}

TEST_F(AccessibilityTest, MessageBoxExposesItsText) {
    std::unique_ptr<QMessageBox> box =
        MakeMessageBox("Write Complete!", MsgButtons::Ok, std::string(), nullptr);
    box->show();
    Settle();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box.get());
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Description), "Write Complete!");
    EXPECT_EQ(Nameless(*box), "");
}
} // namespace
