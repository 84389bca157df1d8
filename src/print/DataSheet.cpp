// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/DataSheet.h"

// PageLines and RenderDataSheet take the pages in this order, channels first.
std::vector<PrintPage> LayoutDataSheet(const Document& doc) {
    return {LayoutChannelPage(doc), LayoutOptionPage(doc)};
}
