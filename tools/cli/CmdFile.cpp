// SPDX-License-Identifier: GPL-3.0-or-later
// The file commands: new, image, decode, map.
#include "CliCommon.h"
#include "Json.h"

#include "eeprom/Image.h"
#include "eeprom/ImageMapText.h"
#include "model/CoreResult.h"
#include "model/Document.h"
#include "model/ModelTable.h"

#include <cstring>

// Commands that turn a configuration into an EEPROM image and back, or print an image. A Document
// is the middle stage: CmdNew fills one with defaults, CmdImage encodes one and CmdDecode fills
// one from an image, while CmdMap formats the image directly. Those that write a binary file check
// the output with BinaryOutputFits before they read input or build anything.
int CmdNew(const ParsedArgs& parsed) {
    const int32_t model = ModelByName(parsed.Value("--model"));
    if (model < 0)
        return UsageError("--model takes 0 to 5 or a model's name (WQ640, wq640e, \"WQ610 E\"), "
                          "not \"" +
                          parsed.Value("--model") + "\"");
    if (!BinaryOutputFits(parsed.Value("-o")))
        return kExitUsage;
    // File>New: the model list's selection copied into m_model, then the defaults.
    Document doc;
    doc.m_model = ModelAt(model);
    doc.SetDefaults();
    return ShowIfFailed(SaveConfiguration(doc, parsed.Value("-o"))) ? kExitOk : kExitFailure;
}

int CmdImage(const ParsedArgs& parsed) {
    if (!BinaryOutputFits(parsed.Value("-o")))
        return kExitUsage;
    Document doc;
    int pllIc = 0;
    // A status other than kExitOk is passed on as the command's own exit code.
    if (const int status = LoadConfigArgument(parsed, doc, &pllIc); status != kExitOk)
        return status;
    const EepromImage image = EncodeImage(doc);
    return WriteOutputFile(parsed.Value("-o"), image.data(), kImageSize) ? kExitOk : kExitFailure;
}

int CmdDecode(const ParsedArgs& parsed) {
    if (!BinaryOutputFits(parsed.Value("-o")))
        return kExitUsage;
    EepromImage image;
    if (!ReadImageFile(parsed.positional[0], image))
        return kExitFailure;
    Document doc;
    // DecodeImage writes into an existing document, so it is given the startup state first.
    MakeStartupDocument(doc);
    DecodeImage(image, doc);
    return ShowIfFailed(SaveConfiguration(doc, parsed.Value("-o"))) ? kExitOk : kExitFailure;
}

namespace {
// {"rows": [{"address": 0, "bytes": [..16 numbers..]}, ...]}: the 28 rows of the map.
std::string MapJson(const EepromImage& image) {
    JsonWriter json;
    json.BeginObject();
    json.Key("rows");
    json.BeginArray();
    // Addresses step by 16, so the 28th row, row 27, starts at 432.
    for (int row = 0; row < kImageSize / 16; ++row) {
        json.BeginObject();
        json.Field("address", row * 16);
        json.Key("bytes");
        json.BeginArray();
        // Row 2, column 3 is image[35].
        for (int column = 0; column < 16; ++column)
            json.Number(image[row * 16 + column]);
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    return json.Text();
}
} // namespace

int CmdMap(const ParsedArgs& parsed) {
    EepromImage image;
    if (!ReadImageFile(parsed.positional[0], image))
        return kExitFailure;
    // Either form is built whole before output starts, so an image that cannot be read leaves
    // stdout empty.
    const std::string text = parsed.Has("--json") ? MapJson(image) : FormatMapText(image);
    return WriteStdout(text) ? kExitOk : kExitFailure;
}
