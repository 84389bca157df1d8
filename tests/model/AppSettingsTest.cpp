// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "model/AppSettings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

TEST(AppSettings, MissingFileIsEmptyUnreadableOneIsRefused) {
    ScratchDir dir;
    CAppSettings missing(dir.File("none.conf"));
    EXPECT_TRUE(missing.Load());
    EXPECT_EQ(missing.Get("extra_ports", "-"), "-");

    // A folder where the file should be cannot be read: the caller must not save over it.
    mkdir(dir.File("folder.conf").c_str(), 0700);
    CAppSettings unreadable(dir.File("folder.conf"));
    EXPECT_FALSE(unreadable.Load());
}

TEST(AppSettings, SavedValuesComeBackAndLineBreaksCannotAddKeys) {
    ScratchDir dir;
    CAppSettings settings(dir.File("s.conf"));
    settings.Set("extra_ports", "/dev/pts/3,/tmp/radio");
    settings.Set("note", "one\nsecret=1");
    ASSERT_TRUE(settings.Save());
    CAppSettings again(dir.File("s.conf"));
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.Get("extra_ports"), "/dev/pts/3,/tmp/radio");
    EXPECT_EQ(again.Get("note"), "onesecret=1");
    EXPECT_EQ(again.Get("secret", "-"), "-");
}
