// SPDX-License-Identifier: GPL-3.0-or-later
// The full configuration against files kept under tests/data, byte for byte:
// its image, its configuration file, and the document decoded from the image.
// A change to the encoder, the decoder or the file layout shows here as the
// bytes that moved. With TPQ_WRITE_GOLDEN_FILES=1 in the environment the
// tests write the files anew instead (tests/data/README.md says when).
#include "ImageTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Compares bytes with the kept file, or writes them as the file.
void ExpectDataFile(const std::vector<uint8_t>& bytes, const std::string& name) {
    EXPECT_EQ(bytes, KeptDataFile(name, bytes)) << "tests/data/" << name;
}

TEST(GoldenFiles, EncodeOfTheFullConfiguration) {
    ExpectDataFile(EncodedBytes(FullConfiguration()), "full-configuration.bin");
}

TEST(GoldenFiles, SaveOfTheFullConfiguration) {
    ScratchDir dir;
    ASSERT_TRUE(FullConfiguration().OnSaveDocument(dir.File("saved.dat")));
    ExpectDataFile(ReadBytes(dir.File("saved.dat")), "full-configuration.dat");
}

TEST(GoldenFiles, DecodeOfTheFullConfigurationsImage) {
    // When the files are written anew, the image's was written first above.
    const std::vector<uint8_t> bytes = ReadBytes(TestDataFile("full-configuration.bin"));
    ASSERT_EQ(bytes.size(), static_cast<size_t>(kImageSize));
    EepromImage image;
    std::copy(bytes.begin(), bytes.end(), image.begin());
    // A document made at start-up, then the radio's image read into it.
    Document doc;
    DecodeImage(image, doc);
    ScratchDir dir;
    ASSERT_TRUE(doc.OnSaveDocument(dir.File("decoded.dat")));
    ExpectDataFile(ReadBytes(dir.File("decoded.dat")), "full-configuration-decoded.dat");
}

// Every file kept there says what it is and how it is made.
TEST(GoldenFiles, EveryDataFileIsDescribed) {
    const std::string readme = ReadText(TestDataFile("README.md"));
    ASSERT_FALSE(readme.empty());
    for (const auto& entry : std::filesystem::directory_iterator(TestDataFile(""))) {
        const std::string name =
            entry.path().filename().string() + (entry.is_directory() ? "/" : "");
        if (name != "README.md") {
            EXPECT_NE(std::string::npos, readme.find("`" + name + "`")) << name;
        }
    }
}

// Every configuration file kept under tests/data, opened and saved again,
// keeps its bytes: the flags among them that hold 2 to 128 as well.
TEST(GoldenFiles, EveryConfigurationFileSavesAsItWasRead) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TestDataFile(""))) {
        if (entry.path().extension() != ".dat")
            continue;
        ++files;
        const std::string path = entry.path().string();
        Document doc;
        ASSERT_TRUE(doc.OnOpenDocument(path)) << path;
        ScratchDir dir;
        ASSERT_TRUE(doc.OnSaveDocument(dir.File("again.dat"))) << path;
        EXPECT_EQ(ReadBytes(dir.File("again.dat")), ReadBytes(path)) << path;
    }
    EXPECT_GE(files, 2);
}

} // namespace
