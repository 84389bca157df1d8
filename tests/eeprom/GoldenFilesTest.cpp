// SPDX-License-Identifier: GPL-3.0-or-later
// The full configuration against files kept under tests/data, byte for byte:
// its image, its configuration file, and the document decoded from the image.
// A change to the encoder, the decoder or the file layout shows here as the
// bytes that moved.
#include "ImageTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

std::string DataFile(const char* name) {
    return std::string(TPQ_SOURCE_DIR) + "/tests/data/" + name;
}

std::vector<uint8_t> Bytes(const EepromImage& image) {
    return std::vector<uint8_t>(image.begin(), image.end());
}

TEST(GoldenFiles, EncodeOfTheFullConfiguration) {
    EXPECT_EQ(Bytes(EncodeImage(FullConfiguration())),
              ReadBytes(DataFile("full-configuration.bin")));
}

TEST(GoldenFiles, SaveOfTheFullConfiguration) {
    ScratchDir dir;
    ASSERT_TRUE(FullConfiguration().OnSaveDocument(dir.File("saved.dat")));
    EXPECT_EQ(ReadBytes(dir.File("saved.dat")), ReadBytes(DataFile("full-configuration.dat")));
}

TEST(GoldenFiles, DecodeOfTheFullConfigurationsImage) {
    const std::vector<uint8_t> bytes = ReadBytes(DataFile("full-configuration.bin"));
    ASSERT_EQ(bytes.size(), static_cast<size_t>(kImageSize));
    EepromImage image;
    std::copy(bytes.begin(), bytes.end(), image.begin());
    // A document made at start-up, then the radio's image read into it.
    CWQ500Doc doc;
    DecodeImage(image, doc);
    ScratchDir dir;
    ASSERT_TRUE(doc.OnSaveDocument(dir.File("decoded.dat")));
    EXPECT_EQ(ReadBytes(dir.File("decoded.dat")),
              ReadBytes(DataFile("full-configuration-decoded.dat")));
}

// Every configuration file kept under tests/data, opened and saved again,
// keeps its bytes: the flags among them that hold 2 to 128 as well.
TEST(GoldenFiles, EveryConfigurationFileSavesAsItWasRead) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(DataFile(""))) {
        if (entry.path().extension() != ".dat")
            continue;
        ++files;
        const std::string path = entry.path().string();
        CWQ500Doc doc;
        ASSERT_TRUE(doc.OnOpenDocument(path)) << path;
        ScratchDir dir;
        ASSERT_TRUE(doc.OnSaveDocument(dir.File("again.dat"))) << path;
        EXPECT_EQ(ReadBytes(dir.File("again.dat")), ReadBytes(path)) << path;
    }
    EXPECT_GE(files, 2);
}

} // namespace
