// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzSupport.h"

#include "eeprom/Image.h"
#include "model/Document.h"
#include "print/DataSheet.h"
#include "print/SheetText.h"

#include <cstdio>
#include <cstdlib>

// Gives the fuzz targets a message sink, a scripted radio and checks that abort on a broken rule.
// The sink remembers the one installed before it and puts it back on destruction, so nested
// instances must end in reverse order. The radio queues replies only in Sleep, and Get drains them
// first in, first out.
FuzzMessages::FuzzMessages() : m_previous(GetMessageSink()) {
    SetMessageSink(this);
}

FuzzMessages::~FuzzMessages() {
    SetMessageSink(m_previous);
}

MsgAnswer FuzzMessages::Show(const std::string& text, MsgButtons buttons, const std::string&) {
    texts.push_back(text);
    return buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
}

int FuzzRadioLink::Write(const uint8_t* data, int count) {
    if (data == nullptr || count < 0)
        FuzzFail("Write called with a bad buffer");
    // Touch every byte so that the address sanitizer checks the whole frame.
    volatile uint8_t sink = 0;
    for (int i = 0; i < count; ++i)
        sink = sink ^ data[i];
    ++m_writes;
    return count;
}

bool FuzzRadioLink::Get(uint8_t& out) {
    if (m_queue.empty())
        return false;
    out = m_queue.front();
    m_queue.pop_front();
    return true;
}

void FuzzRadioLink::Sleep(int milliseconds) {
    if (milliseconds < 0)
        FuzzFail("negative sleep");
    // Counted before the return at the end of the input, so a caller can still bound the waits on
    // a silent radio.
    ++m_sleeps;
    m_sleptMs += milliseconds;
    if (m_pos >= m_size)
        return;
    // The length may exceed what is left: input 03 41 42 queues just 41 and 42. A zero length uses
    // up its own byte and delivers nothing.
    const size_t length = m_data[m_pos++];
    for (size_t i = 0; i < length && m_pos < m_size; ++i)
        m_queue.push_back(m_data[m_pos++]);
}

void FuzzFail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "fuzz check failed: %s %s\n", what, detail.c_str());
    std::abort();
}

void UseDocumentDownstream(Document& doc) {
    SettleModemMode(doc);
    // The image is dropped, as the call is made only to run the encoder over the document's
    // values.
    EncodeImage(doc);
    // A text longer than a printed line means a value ran away in the formatting.
    constexpr size_t kLongestLine = 4096;
    const std::vector<PrintPage> pages = LayoutDataSheet(doc);
    for (const PrintPage& page : pages) {
        for (const PrintText& text : page.texts) {
            if (text.text.size() > kLongestLine)
                FuzzFail("runaway data sheet text", text.text.substr(0, 80));
        }
    }
    // The lines the command-line tool's show prints.
    for (const std::string& line : DataSheetLines(pages)) {
        if (line.size() > kLongestLine)
            FuzzFail("runaway data sheet line", line.substr(0, 80));
    }
}
