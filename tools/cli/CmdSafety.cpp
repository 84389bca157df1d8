// SPDX-License-Identifier: GPL-3.0-or-later
// The safety-net commands: restore a kept image to a radio, verify a radio
// against a configuration, and diff two configurations or images, each
// difference named as the window names its field.
#include "CliCommon.h"
#include "CliFleet.h"
#include "CliRadio.h"
#include "Json.h"

#include "eeprom/Image.h"
#include "eeprom/ImageCompare.h"
#include "link/ProtocolFrames.h"
#include "link/TraceLog.h"
#include "model/Document.h"
#include "model/ImageBackup.h"
#include "model/NumberFormat.h"
#include "model/ServiceLog.h"

#include <cstdio>

namespace {

using Image = EepromImage;

// ---- Comparing images ----

// The comparison of bytes 0..last on stdout: a line per differing field in
// the window's words, then the count of differing bytes or `same`; with
// --json one document. Returns the exit status: identical or different.
int ReportComparison(const Image& a, const Image& b, int last, const std::string& same, bool asJson,
                     int radioVersion = -1) {
    const std::vector<ByteDifference> differences = CompareImages(a, b, last);
    const std::vector<FieldDifference> changes =
        differences.empty() ? std::vector<FieldDifference>() : CompareImageFields(a, b, last);
    std::string text;
    if (asJson) {
        // {"identical": false, "count": 1, "differences": [{"address": 16,
        //  "a": 2, "b": 3, "fields": "..."}], "changes": [{"channel": 3,
        //  "field": "rx_frequency", "a": "460.0125", "b": "460.0250",
        //  "text": "..."}], "radio_version": 17}
        JsonWriter json;
        json.BeginObject();
        json.Field("identical", differences.empty());
        json.Field("count", static_cast<int>(differences.size()));
        json.Key("differences");
        json.BeginArray();
        for (const ByteDifference& d : differences) {
            json.BeginObject();
            json.Field("address", d.address);
            json.Field("a", d.expected);
            json.Field("b", d.actual);
            json.Field("fields", ChangedFields(d.address, d.expected, d.actual));
            json.EndObject();
        }
        json.EndArray();
        json.Key("changes");
        json.BeginArray();
        for (const FieldDifference& c : changes) {
            json.BeginObject();
            json.Field("channel", c.channel);
            json.Field("field", c.key);
            json.Field("a", c.from);
            json.Field("b", c.to);
            json.Field("text", c.text);
            json.EndObject();
        }
        json.EndArray();
        if (radioVersion >= 0)
            json.Field("radio_version", radioVersion);
        json.EndObject();
        text = json.Text();
    } else {
        for (const FieldDifference& c : changes)
            text += c.text + "\n";
        text += (differences.empty() ? same : DifferenceCountText(differences.size())) + "\n";
    }
    if (!WriteStdout(text))
        return kExitTrouble;
    return differences.empty() ? kExitOk : kExitDiffer;
}

// ---- A session with the radio ----

// One press on the radio at --port, after the power-cycle request, recorded
// in the service log; empty when the user did not confirm.
std::optional<RadioResult> PressOnce(const ParsedArgs& parsed, const BatchJob& job) {
    StartProgramTrace(parsed);
    const std::vector<RadioPort> ports = {ResolveRadioPort(parsed.Value("--port"))};
    auto results = RunBatch(ports, job, [&] { return WaitForPowerCycle(parsed.Has("--yes")); });
    if (!results)
        return std::nullopt;
    return std::move(results->front());
}

constexpr int kLastWritten = kWriteBlocks * kBlockSize - 1; // a write sends bytes 0 to 415

} // namespace

int CmdRestore(const ParsedArgs& parsed) {
    if (!StdinLeftForEnter(parsed.positional[0], !parsed.Has("--yes")))
        return kExitUsage;
    Image image;
    if (!ReadImageFile(parsed.positional[0], image))
        return kExitFailure;
    BatchJob job;
    MakeStartupDocument(job.doc);
    // The image goes out as it is kept; the write sets byte 16 for the radio's firmware.
    job.image = image;
    job.press = RadioPress::Write;
    job.operation = kOpRestore;
    job.file = parsed.positional[0];
    const std::optional<RadioResult> result = PressOnce(parsed, job);
    return result && result->ok ? kExitOk : kExitFailure;
}

int CmdVerify(const ParsedArgs& parsed) {
    if (!StdinLeftForEnter(parsed.positional[0], !parsed.Has("--yes")))
        return kExitUsage;
    Document doc;
    int pllIc = 0;
    if (const int status = LoadConfigArgument(parsed, doc, &pllIc); status != kExitOk)
        return status == kExitUsage ? kExitUsage : kExitTrouble;
    const EepromImage file = EncodeImage(doc);

    // What a write of the file would have put into the radio: bytes 0 to 415,
    // byte 16 by the radio's firmware. The radio keeps bytes 416 to 447.
    const auto expectedFor = [&file](const RadioResult& r) {
        EepromImage expected = file;
        expected[kVersionByteIndex] = VersionByte16(static_cast<uint8_t>(r.versionByte));
        return expected;
    };
    BatchJob job;
    MakeStartupDocument(job.doc, pllIc);
    job.press = RadioPress::Read;
    job.operation = kOpVerify;
    job.file = parsed.positional[0];
    job.quietVersion = parsed.Has("--json");
    job.judge = [&](const RadioResult& r) {
        const size_t count = CompareImages(expectedFor(r), r.image, kLastWritten).size();
        return count == 0 ? std::string() : DifferenceCountText(count);
    };
    const std::optional<RadioResult> result = PressOnce(parsed, job);
    if (!result || !result->completed)
        return kExitTrouble;
    ShowIfFailed(KeepReadBackup(result->image.data(), kImageSize, result->doc.m_model).Result());
    return ReportComparison(expectedFor(*result), result->image, kLastWritten,
                            "the radio holds " + parsed.positional[0], parsed.Has("--json"),
                            result->versionByte);
}

int CmdDiff(const ParsedArgs& parsed) {
    if (!AtMostOneStream(parsed.positional, "stdin"))
        return kExitUsage;
    Image a;
    Image b;
    if (!LoadAsImage(parsed.positional[0], a) || !LoadAsImage(parsed.positional[1], b))
        return kExitTrouble;
    return ReportComparison(a, b, kImageSize - 1, "the images are the same", parsed.Has("--json"));
}
