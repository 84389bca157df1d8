// SPDX-License-Identifier: GPL-3.0-or-later
// File > Import Channel List: a CSV channel list (docs/INTERCHANGE.md) asked
// for with the open dialog, its rows chosen in CsvRowsDialog, the ticked rows
// read into the channels all or nothing. A list that cannot be read or used
// is answered with a message and changes nothing.
#pragma once

class Document;
class QWidget;

// The number of channels the import set; 0 when the document is as it was.
int ImportChannelList(QWidget* parent, Document& doc);
