// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/DataSheet.h"

std::vector<PrintPage> LayoutDataSheet(const CWQ500Doc& doc) {
    return {LayoutChannelPage(doc), LayoutOptionPage(doc)};
}
