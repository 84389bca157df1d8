// Shared by the GUI tests: a started application (document, frame, view) as
// the program makes it, with a fake list of serial ports, seams reset for
// each test; and user-like grid double-clicks.
#pragma once

#include "app/CMainFrame.h"
#include "app/CWQ500App.h"
#include "app/CWQ500View.h"
#include "ui/CMSFlexGrid.h"
#include "ui/FileDialogs.h"
#include "ui/GuiMessageSink.h"
#include "ui/ModalSeam.h"
#include "ui/PrintDialogSeam.h"
#include "ui/TemplateBuilder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class GuiFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the application with these command-line arguments (after the program name).
    void Start(const QStringList& arguments = {});
    // Lets queued events (first-draw dialog, device changes) run.
    static void Settle();

    CWQ500App& App() { return *m_pApp; }
    CMainFrame& Frame() { return *App().GetMainFrame(); }
    CWQ500View& View() { return Frame().GetActiveView(); }
    CWQ500Doc& Doc() { return App().GetDocument(); }

    // The serial ports the fake system lists, in its order; a test may change
    // them and then call Frame().OnDeviceChange().
    std::vector<std::string> m_ports = {"COM1", "COM3"};
    bool m_bPortListReadable = true;

    // A double-click on a cell as the user gives it.
    static void DoubleClickCell(CMSFlexGrid& grid, int row, int col);

private:
    std::unique_ptr<CWQ500App> m_pApp;
};
