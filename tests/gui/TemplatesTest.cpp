// SPDX-License-Identifier: GPL-3.0-or-later
// Each template is named for its window and keeps its resource number, the
// object name the window is found by.
#include "Templates.h"

#include <gtest/gtest.h>

namespace {

TEST(Templates, KeepTheirResourceNumbers) {
    const struct {
        const DialogTemplate& dialog;
        int id;
    } cases[] = {
        {g_aboutTemplate, 100},      {g_formViewTemplate, 101},    {g_channelPageTemplate, 103},
        {g_systemPageTemplate, 104}, {g_modemPageTemplate, 105},   {g_channelEditorTemplate, 132},
        {g_warningTemplate, 134},    {g_noticeTemplate, 136},      {g_dcsPickerTemplate, 137},
        {g_twoToneTemplate, 138},    {g_ctcssPickerTemplate, 139}, {g_turnOffTemplate, 145},
        {g_consoleTemplate, 146},    {g_modemCondTemplate, 147},   {g_commTemplate, 150},
        {g_mapEditTemplate, 152},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.dialog.id, c.id) << c.dialog.caption;
}

} // namespace
