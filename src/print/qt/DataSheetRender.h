// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the data sheet with Qt: both pages in one job on any paged device
// (a printer, a PDF writer), in twips from the top-left corner of the
// printable area, in the sheet's fixed-pitch font.
#pragma once

#include "model/Document.h"

#include <QFont>
#include <QPagedPaintDevice>

// "Courier New" at 200 twips (10 pt), normal weight, fixed pitch. Where the
// system has no Courier New, Liberation Mono (metric-compatible) stands in.
// The size is in twips, for a painter that maps twips as RenderDataSheet does.
QFont DataSheetFont();

// Draws page 1 and page 2 of the document's data sheet on the device. false
// when the device cannot be painted on or refuses the second page.
bool RenderDataSheet(QPagedPaintDevice& device, const Document& doc);
