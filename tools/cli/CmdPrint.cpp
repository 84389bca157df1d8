// SPDX-License-Identifier: GPL-3.0-or-later
// The data sheet commands: show (the sheet's texts on the terminal) and
// print (the sheet as a PDF file).
#include "CliCommon.h"
#include "Json.h"

#include "model/Document.h"
#include "model/ModelTable.h"
#include "print/DataSheet.h"
#include "print/SheetText.h"

#include <cstdio>

#ifdef TPQ_HAVE_PDF
#include "DataSheetLoader.h"
#endif

namespace {
// Both commands load the configuration named on the command line and hand on the loader's exit
// status when that fails. One lays the document out as data sheet lines and writes them to stdout,
// plain or inside a JSON document that also carries the channels' raw fields. The other, built
// only with TPQ_HAVE_PDF, gets the finished PDF as a string from the data-sheet module and writes
// it to the -o path.
const char* const kRxOptionNames[] = {"none", "ctcss", "dcs", "twoTone"};
const char* const kTxOptionNames[] = {"none", "ctcss", "dcs"};

// N comes from the array itself, so each table sets its own limit: 3 gives "twoTone" from the
// receive table but "unknown" from the three-entry transmit table. The sign is tested before the
// cast, as a negative number would turn into a huge index.
template <size_t N> const char* OptionName(const char* const (&names)[N], int32_t option) {
    return option >= 0 && static_cast<size_t>(option) < N ? names[option] : "unknown";
}

// The configuration as one JSON document: the model, the 16 channels by
// field, and the sheet's lines (the options as the data sheet words them).
std::string ShowJson(const Document& doc, const std::vector<std::string>& lines) {
    JsonWriter json;
    json.BeginObject();
    // A model number with no table entry still gives a valid document: the name reads "unknown"
    // and model_index keeps the number itself.
    const ModelInfo* model = FindModel(doc.m_model);
    json.Field("model", model ? model->listText : "unknown");
    json.Field("model_index", static_cast<int>(doc.m_model));
    json.Key("channels");
    json.BeginArray();
    for (int i = 0; i < Document::kChannels; ++i) {
        const ChannelSettings& ch = doc.m_channel[i];
        json.BeginObject();
        json.Field("channel", i + 1);
        json.Field("rx_mhz", ch.m_rxFreq);
        json.Field("tx_mhz", ch.m_txFreq);
        json.Field("rx_option", OptionName(kRxOptionNames, static_cast<int32_t>(ch.m_rxOpt)));
        json.Field("rx_ctcss", ch.m_rxCtcss);
        json.Field("rx_dcs", static_cast<int>(ch.m_rxDcs));
        json.Field("tx_option", OptionName(kTxOptionNames, static_cast<int32_t>(ch.m_txOpt)));
        json.Field("tx_ctcss", ch.m_txCtcss);
        json.Field("tx_dcs", static_cast<int>(ch.m_txDcs));
        json.Field("scan", ch.m_scan != 0);
        json.Field("wide", ch.m_wide != 0);
        json.Field("power_high", ch.m_powerHigh != 0);
        json.EndObject();
    }
    json.EndArray();
    json.Key("sheet");
    json.BeginArray();
    for (const std::string& line : lines)
        json.String(line);
    json.EndArray();
    json.EndObject();
    return json.Text();
}
} // namespace

int CmdShow(const ParsedArgs& parsed) {
    Document doc;
    if (const int status = LoadConfigArgument(parsed, doc); status != kExitOk)
        return status;
    const std::vector<std::string> lines = DataSheetLines(LayoutDataSheet(doc));
    if (parsed.Has("--json"))
        return WriteStdout(ShowJson(doc, lines)) ? kExitOk : kExitFailure;
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return WriteStdout(text) ? kExitOk : kExitFailure;
}

#ifdef TPQ_HAVE_PDF
int CmdPrint(const ParsedArgs& parsed) {
    const std::string path = parsed.Value("-o");
    // Tested before anything is loaded, so an output that is refused ends as a usage error.
    if (!BinaryOutputFits(path))
        return kExitUsage;
    Document doc;
    if (const int status = LoadConfigArgument(parsed, doc); status != kExitOk)
        return status;
    const CoreValue<std::string> pdf = DataSheetPdfFromModule(doc);
    // The PDF's value is used only past this test; a failure is shown and no file is written.
    if (!ShowIfFailed(pdf.Result().Named("Cannot Save File!")))
        return kExitFailure;
    return WriteOutputFile(path, pdf.Value().data(), pdf.Value().size()) ? kExitOk : kExitFailure;
}
#endif
