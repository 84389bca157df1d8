// SPDX-License-Identifier: GPL-3.0-or-later
// The file commands: new, image, decode, map.
#include "CliCommon.h"

#include "eeprom/Image.h"
#include "eeprom/ImageMapText.h"
#include "model/CWQ500Doc.h"
#include "model/ModelTable.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

int CmdNew(const CliArgs& args) {
    ParsedArgs parsed;
    if (!ParseArgs(args, {0, {{"--model", true, true}, {"-o", true, true}}}, parsed))
        return kExitUsage;
    int model = 0;
    if (!IntOption(parsed, "--model", 0, kModelCount - 1, model))
        return kExitUsage;
    // File>New: the model list's selection copied into m_nModel, then the defaults.
    CWQ500Doc doc;
    doc.m_nModel = model;
    doc.SetDefaults();
    return doc.OnSaveDocument(parsed.Value("-o")) ? kExitOk : kExitFailure;
}

int CmdImage(const CliArgs& args) {
    ParsedArgs parsed;
    CWQ500Doc doc;
    int pllIc = 0;
    if (const int status =
            ParseAndLoadConfig(args, {1, {{"-o", true, true}, kPllIcOption}}, parsed, doc, &pllIc);
        status != kExitOk)
        return status;
    EncodeImage(doc);
    return WriteOutputFile(parsed.Value("-o"), g_abImage, kImageSize) ? kExitOk : kExitFailure;
}

int CmdDecode(const CliArgs& args) {
    ParsedArgs parsed;
    if (!ParseArgs(args, {1, {{"-o", true, true}}}, parsed))
        return kExitUsage;
    uint8_t image[kImageSize];
    if (!ReadImageFile(parsed.positional[0], image))
        return kExitFailure;
    CWQ500Doc doc;
    MakeStartupDocument(doc);
    std::memcpy(g_abImage, image, kImageSize);
    DecodeImage(doc);
    return doc.OnSaveDocument(parsed.Value("-o")) ? kExitOk : kExitFailure;
}

int CmdMap(const CliArgs& args) {
    ParsedArgs parsed;
    if (!ParseArgs(args, {1, {}}, parsed))
        return kExitUsage;
    uint8_t image[kImageSize];
    if (!ReadImageFile(parsed.positional[0], image))
        return kExitFailure;
    if (std::fputs(FormatMapText(image).c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        ShowMessage("Cannot write the map", MsgButtons::Ok, std::strerror(errno));
        return kExitFailure;
    }
    return kExitOk;
}
