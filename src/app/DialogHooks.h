// SPDX-License-Identifier: GPL-3.0-or-later
// Where the view and the channel page open the windows they do not include
// themselves. Each hook lives in its own file under src/app/hooks/, the one
// place that names the window's class, so the view, the sheet and the pages
// need not include each other.
#pragma once

class CWQ500View;
class CSheetPage;
class CModemPageBase;
class QFont;
class QWidget;

// The communication dialog (template 150) for W/R (32778) and Read/Write
// (32772), modal. True when it closed with OK (CLOSE).
bool RunCommDialog(CWQ500View& view);

// The squelch and calibration console (template 146), toolbar 32771, modal.
void RunSquelchConsole(CWQ500View& view);

// The channel editor (template 132) for the document's m_nCurChannel, modal.
void RunChannelEditor(CWQ500View& view);

// The system and GPS page (template 104) and the modem page (template 105) of
// the property sheet, built in the sheet's font as children of parent;
// nullptr while they do not exist. The sheet owns what they return.
CSheetPage* CreateMyPage2(CWQ500View& view, const QFont& sheetFont, QWidget* parent);
CModemPageBase* CreateMyPage3(CWQ500View& view, const QFont& sheetFont, QWidget* parent);
