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
        {g_AboutTemplate, 100},      {g_FormViewTemplate, 101},    {g_ChannelPageTemplate, 103},
        {g_SystemPageTemplate, 104}, {g_ModemPageTemplate, 105},   {g_ChannelEditorTemplate, 132},
        {g_WarningTemplate, 134},    {g_NoticeTemplate, 136},      {g_DcsPickerTemplate, 137},
        {g_TwoToneTemplate, 138},    {g_CtcssPickerTemplate, 139}, {g_TurnOffTemplate, 145},
        {g_ConsoleTemplate, 146},    {g_ModemCondTemplate, 147},   {g_CommTemplate, 150},
        {g_MapEditTemplate, 152},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.dialog.id, c.id) << c.dialog.caption;
}

} // namespace
