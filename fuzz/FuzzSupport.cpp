// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzSupport.h"

#include "eeprom/Image.h"
#include "model/CWQ500Doc.h"
#include "print/DataSheet.h"
#include "print/SheetText.h"

#include <cstdio>
#include <cstdlib>

CFuzzMessages::CFuzzMessages() : m_previous(GetMessageSink()) {
    SetMessageSink(this);
}

CFuzzMessages::~CFuzzMessages() {
    SetMessageSink(m_previous);
}

MsgAnswer CFuzzMessages::Show(const std::string& text, MsgButtons buttons, const std::string&) {
    texts.push_back(text);
    return buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
}

int CFuzzRadioLink::Write(const uint8_t* data, int count) {
    if (data == nullptr || count < 0)
        FuzzFail("Write called with a bad buffer");
    // Touch every byte so that the address sanitizer checks the whole frame.
    volatile uint8_t sink = 0;
    for (int i = 0; i < count; ++i)
        sink = sink ^ data[i];
    ++m_nWrites;
    return count;
}

bool CFuzzRadioLink::Get(uint8_t& out) {
    if (m_queue.empty())
        return false;
    out = m_queue.front();
    m_queue.pop_front();
    return true;
}

void CFuzzRadioLink::Sleep(int milliseconds) {
    if (milliseconds < 0)
        FuzzFail("negative sleep");
    ++m_nSleeps;
    m_nSleptMs += milliseconds;
    if (m_pos >= m_size)
        return;
    const size_t length = m_data[m_pos++];
    for (size_t i = 0; i < length && m_pos < m_size; ++i)
        m_queue.push_back(m_data[m_pos++]);
}

void FuzzFail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "fuzz check failed: %s %s\n", what, detail.c_str());
    std::abort();
}

void UseDocumentDownstream(CWQ500Doc& doc) {
    SettleModemMode(doc);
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
