// SPDX-License-Identifier: GPL-3.0-or-later
// The radio commands: ports, write, read. The port is opened as the
// communication dialog opens it (4800 baud, RTS raised, DTR dropped) and the
// transfer is the dialog's WRITE or READ, run by the protocol engine. Several
// --port options write or read that many radios at once; --repeat makes a
// production line of it.
#include "AnswerLine.h"
#include "CliCommon.h"
#include "CliFleet.h"
#include "CliOutputs.h"
#include "CliRadio.h"
#include "Json.h"

#include "link/PortCatalog.h"
#include "link/TraceLog.h"
#include "model/CoreResult.h"
#include "model/ImageBackup.h"
#include "model/ServiceLog.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>

namespace {

constexpr const char kNextBatch[] =
    "Connect the next radio(s), switch off and on, then press Enter (q to stop)";

// --cycles N, left out of the help: the same press N times in one process,
// so that a soak run can watch one long-lived program.
constexpr int kMostCycles = 100000;

// Every --port looked up, all from one scan; false (a usage error) when one
// is given twice.
bool ResolvePorts(const ParsedArgs& parsed, std::vector<RadioPort>& ports) {
    const std::vector<std::string> names = parsed.Values("--port");
    std::set<std::string> seen;
    for (const std::string& name : names) {
        if (!seen.insert(name).second) {
            UsageError("--port " + name + " is given twice");
            return false;
        }
    }
    ports = ResolveRadioPorts(names);
    return true;
}

// The trace: the program's for one radio, one file per radio for several
// (and with --verbose each radio's exchanges on stderr, its port before them).
std::string TraceFor(const ParsedArgs& parsed, size_t radios) {
    if (radios == 1) {
        StartProgramTrace(parsed);
        return std::string();
    }
    return parsed.Value("--trace");
}

// True when the user asks for another batch; false at q, the end of
// standard input or Ctrl+C. The prompt goes to stderr, so that the results
// on stdout can be kept in a file.
bool NextBatchWanted() {
    std::fprintf(stderr, "%s\n", kNextBatch);
    std::fflush(stderr);
    std::string line;
    const Answer answer = ReadAnswerLine(line);
    if (answer == Answer::TooLong)
        std::fprintf(stderr, "%s: %s; no more batches\n", kProgramName, kAnswerTooLong);
    if (answer != Answer::Line || StopRequested())
        return false;
    return line != "q" && line != "Q";
}

struct BatchPlan {
    bool productionLine = false; // --repeat: until q or the end of input
    int cycles = 1;              // --cycles: this many batches without asking
    bool powerCycleFirst = false;
    bool yes = false;
};

// What the command does with one batch's results.
using BatchDone = std::function<void(const std::vector<RadioResult>& results)>;

// Runs the batches and says how they went; the command's exit status.
// prepare: the job for the batch (counted from 1).
int RunBatches(const std::vector<RadioPort>& ports, BatchJob& job, const BatchPlan& plan,
               const std::function<void(BatchJob&, int batch)>& prepare, const BatchDone& done) {
    int succeeded = 0;
    int failed = 0;
    for (int batch = 1;; ++batch) {
        const bool ask = plan.productionLine && batch > 1;
        if (ask && !NextBatchWanted())
            break;
        prepare(job, batch);
        const bool powerCycle = !ask && plan.powerCycleFirst;
        std::optional<std::vector<RadioResult>> ran =
            RunBatch(ports, job, [&] { return !powerCycle || WaitForPowerCycle(plan.yes); });
        if (!ran)
            return kExitFailure;
        const std::vector<RadioResult>& results = *ran;
        if (ports.size() > 1 || plan.productionLine)
            PrintResultTable(results);
        for (const RadioResult& r : results)
            ++(r.ok ? succeeded : failed);
        done(results);
        if (StopRequested() || (!plan.productionLine && batch == plan.cycles))
            break;
        if (!plan.productionLine && failed > 0)
            break;
    }
    if (plan.productionLine)
        std::printf("Radios done: %d, failed: %d\n", succeeded, failed);
    return failed == 0 ? kExitOk : kExitFailure;
}

// A read's outputs on stdout ("-"): one of the two, of one radio's one read.
bool StdoutTakesTheRead(const ParsedArgs& parsed, size_t radios, const BatchPlan& plan) {
    const std::vector<std::string> outputs = {parsed.Value("-o"), parsed.Value("--image")};
    if (!AtMostOneStream(outputs, "stdout") || !BinaryOutputFits(outputs[0]) ||
        !BinaryOutputFits(outputs[1]))
        return false;
    if (std::count(outputs.begin(), outputs.end(), kStdStream) == 0 ||
        (radios == 1 && !plan.productionLine && plan.cycles == 1))
        return true;
    UsageError("- (stdout) holds one radio's read: not with several --port, --repeat or --cycles");
    return false;
}

// False (a usage error, printed) when two radios' outputs would be one file.
bool OutputsDiffer(
    const std::vector<RadioPort>& ports, const ParsedArgs& parsed,
    const std::function<std::string(const std::string&, const RadioPort&, int)>& output) {
    std::map<std::string, std::string> portOf;
    for (const char* option : {"-o", "--image"}) {
        if (!parsed.Has(option) || parsed.Value(option) == kStdStream)
            continue;
        for (const RadioPort& port : ports) {
            const std::string path = output(option, port, 1);
            const auto [taken, isNew] = portOf.emplace(path, port.name);
            if (!isNew && taken->second != port.name) {
                UsageError("--port " + taken->second + " and --port " + port.name +
                           " would both be read into " + path + ": name the ports differently");
                return false;
            }
        }
    }
    return true;
}

bool ParsePlan(const ParsedArgs& parsed, BatchPlan& plan) {
    plan.productionLine = parsed.Has("--repeat");
    plan.yes = parsed.Has("--yes");
    if (!IntOption(parsed, "--cycles", 1, kMostCycles, plan.cycles))
        return false;
    if (plan.productionLine && parsed.Has("--cycles")) {
        UsageError("--repeat and --cycles exclude each other");
        return false;
    }
    return true;
}

} // namespace

int CmdPorts(const ParsedArgs& parsed) {
    PortCatalog catalog;
    const std::vector<PortEntry> ports = catalog.Scan();
    if (parsed.Has("--json")) {
        // {"ports": [{"com": "COM1", "number": 1, "device": "/dev/ttyS0", "maker": "",
        //   "product": "", "serial": "", "vendor_id": "", "product_id": ""}, ...]}
        JsonWriter json;
        json.BeginObject();
        json.Key("ports");
        json.BeginArray();
        for (const PortEntry& entry : ports) {
            json.BeginObject();
            json.Field("com", ComName(entry.comNumber));
            json.Field("number", entry.comNumber);
            json.Field("device", entry.device);
            json.Field("maker", entry.usb.maker);
            json.Field("product", entry.usb.product);
            json.Field("serial", entry.usb.serial);
            json.Field("vendor_id", entry.usb.vendorId);
            json.Field("product_id", entry.usb.productId);
            json.EndObject();
        }
        json.EndArray();
        json.EndObject();
        return WriteStdout(json.Text()) ? kExitOk : kExitFailure;
    }
    if (ports.empty()) {
        std::fprintf(stderr, "%s: no serial ports found\n", kProgramName);
    }
    // "COM3  FTDI FT232R USB UART  A10K1234  /dev/ttyUSB0"
    std::string text;
    for (const PortEntry& entry : ports)
        text += PortListing(entry) + "\n";
    return WriteStdout(text) ? kExitOk : kExitFailure;
}

int CmdWrite(const ParsedArgs& parsed) {
    WatchStopSignals();
    int pllIc = 0;
    BatchPlan plan;
    std::vector<RadioPort> ports;
    if (!IntOption(parsed, "--pll-ic", 0, 1, pllIc) || !ParsePlan(parsed, plan) ||
        !ResolvePorts(parsed, ports) ||
        !StdinLeftForEnter(parsed.positional[0], !plan.yes || plan.productionLine))
        return kExitUsage;
    plan.powerCycleFirst = true;
    BatchJob job;
    job.tracePath = TraceFor(parsed, ports.size());
    job.verbose = parsed.Has("--verbose");
    if (!LoadForWrite(job.doc, parsed.positional[0], pllIc))
        return kExitFailure;
    job.image = EncodeImage(job.doc);
    job.press = RadioPress::Write;
    job.verify = parsed.Has("--verify");
    job.operation = job.verify ? kOpWriteVerify : kOpWrite;
    job.file = parsed.positional[0];
    return RunBatches(
        ports, job, plan, [](BatchJob&, int) {},
        [&](const std::vector<RadioResult>& results) {
            if (ports.size() == 1 && !plan.productionLine && !results[0].ok)
                std::fprintf(stderr, "%s: the write did not complete\n", kProgramName);
        });
}

int CmdRead(const ParsedArgs& parsed) {
    WatchStopSignals();
    BatchPlan plan;
    std::vector<RadioPort> ports;
    if (!ParsePlan(parsed, plan) || !ResolvePorts(parsed, ports) ||
        !StdoutTakesTheRead(parsed, ports.size(), plan))
        return kExitUsage;
    const bool imageToStdout = parsed.Value("--image") == kStdStream;
    const bool toStdout = imageToStdout || parsed.Value("-o") == kStdStream;
    // A read needs no power cycle first; a production line asks between batches.
    BatchJob job;
    job.tracePath = TraceFor(parsed, ports.size());
    job.verbose = parsed.Has("--verbose");
    MakeStartupDocument(job.doc);
    job.press = RadioPress::Read;
    job.operation = kOpRead;
    job.quietVersion = toStdout;
    // Several radios, or later batches of a production line: the port and the batch in the name.
    std::map<std::string, std::string> tagOf;
    const std::vector<std::string> tags = PortTags(ports);
    for (size_t i = 0; i < ports.size(); ++i)
        tagOf[ports[i].name] = tags[i];
    const auto output = [&](const std::string& option, const RadioPort& port, int batch) {
        std::string path = parsed.Value(option);
        if (ports.size() > 1)
            path = WithTag(path, tagOf[port.name]);
        if (plan.productionLine && batch > 1)
            path = WithTag(path, std::to_string(batch));
        return path;
    };
    if (!OutputsDiffer(ports, parsed, output))
        return kExitUsage;
    // The batch the outputs are named for, set before its transfers start.
    int batchNow = 1;
    // Both outputs of a radio or neither, saved before the read's record is
    // appended, so that the record says whether they were kept. One on
    // stdout goes last, as it cannot be taken back.
    job.keep = [&](RadioResult& r) {
        OutputFiles outputs;
        const auto writeImage = [&] {
            const std::string image = output("--image", r.port, batchNow);
            outputs.WillWrite(image);
            return TryWriteOutputFile(image, r.image.data(), kImageSize);
        };
        if (parsed.Has("--image") && !imageToStdout) {
            if (CoreResult written = writeImage(); !written)
                return written;
        }
        const std::string dat = output("-o", r.port, batchNow);
        outputs.WillWrite(dat);
        if (CoreResult saved = SaveConfiguration(r.doc, dat); !saved)
            return saved;
        if (imageToStdout) {
            if (CoreResult written = writeImage(); !written)
                return written;
        }
        outputs.Keep();
        return CoreResult();
    };
    return RunBatches(
        ports, job, plan,
        [&](BatchJob& j, int batch) {
            batchNow = batch;
            j.files.clear();
            for (const RadioPort& port : ports)
                j.files.push_back(output("-o", port, batch));
        },
        [&](const std::vector<RadioResult>& results) {
            for (const RadioResult& r : results) {
                // A read whose outputs were not saved is still kept as a backup.
                if (r.completed)
                    ShowIfFailed(
                        KeepReadBackup(r.image.data(), kImageSize, r.doc.m_model).Result());
                else if (ports.size() == 1 && !plan.productionLine)
                    std::fprintf(stderr, "%s: nothing was read; no file written\n", kProgramName);
            }
        });
}
