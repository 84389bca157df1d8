// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"
#include "WaitFor.h"

#include <cctype>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <mutex>
#include <sys/stat.h>
#include <thread>

::testing::AssertionResult Succeeded(const CoreResult& result) {
    if (result)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << result.Text() << ": " << result.Reason();
}

ScratchDir::ScratchDir() {
    // mkdtemp writes the unique letters over the six X's in place, so the template has to be a
    // writable string of its own.
    std::string templ = std::filesystem::temp_directory_path().string() + "/tpqtest.XXXXXX";
    if (!mkdtemp(templ.data()))
        std::abort();
    m_path = templ;
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    // A test may have taken rights off the folder, and without write and search permission it
    // could not be emptied. Both calls report into ec, so a failed removal is dropped instead of
    // thrown from the destructor.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(m_path, ec);
}

namespace {
std::mutex g_recorderMutex;
}

// The sink in use is read before the body replaces it, so recorders can nest. They must end in
// reverse order, or an ended one is put back.
MessageRecorder::MessageRecorder() : m_previous(GetMessageSink()) {
    SetMessageSink(this);
}

MessageRecorder::~MessageRecorder() {
    SetMessageSink(m_previous);
}

MsgAnswer MessageRecorder::Show(const std::string& text, MsgButtons buttons,
                                const std::string& detail) {
    std::lock_guard<std::mutex> lock(g_recorderMutex);
    texts.push_back(text);
    details.push_back(detail);
    // An Ok message takes nothing from nextAnswers, so tests queue answers for questions only.
    if (buttons == MsgButtons::Ok)
        return MsgAnswer::Ok;
    if (nextAnswers.empty())
        return buttons == MsgButtons::SaveDiscardCancel ? MsgAnswer::Cancel : MsgAnswer::Yes;
    const MsgAnswer answer = nextAnswers.front();
    nextAnswers.erase(nextAnswers.begin());
    return answer;
}

std::vector<std::string> MessageRecorder::Texts() const {
    std::lock_guard<std::mutex> lock(g_recorderMutex);
    return texts;
}

// setlocale with nullptr only asks. Its result is copied into a string because the next setlocale
// call may overwrite it.
ScopedLocale::ScopedLocale(const char* name)
    : m_previousLocale(std::setlocale(LC_ALL, nullptr)), m_hadEnv(std::getenv("LC_ALL")) {
    if (m_hadEnv)
        m_previousEnv = std::getenv("LC_ALL");
    setenv("LC_ALL", name, 1);
    if (!std::setlocale(LC_ALL, name))
        ADD_FAILURE() << "locale " << name << " is not installed (scripts/install-deps makes it)";
}

ScopedLocale::~ScopedLocale() {
    std::setlocale(LC_ALL, m_previousLocale.c_str());
    if (m_hadEnv)
        setenv("LC_ALL", m_previousEnv.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

// Only the pointer to the name is kept, so it must outlive this object, as a literal does. The old
// value is copied before setenv can replace it.
ScopedEnv::ScopedEnv(const char* name, const std::string& value) : m_name(name) {
    if (const char* old = std::getenv(name)) {
        m_had = true;
        m_old = old;
    }
    setenv(name, value.c_str(), 1);
}

ScopedEnv::~ScopedEnv() {
    if (m_had)
        setenv(m_name, m_old.c_str(), 1);
    else
        unsetenv(m_name);
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
    // A file that did not open reads as ended at once, so it gives the same empty vector as an
    // empty file.
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

std::string ReadText(const std::string& path) {
    const std::vector<uint8_t> bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

void WriteText(const std::string& path, const std::string& text) {
    WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

std::string TestDataFile(const std::string& name) {
    return TPQ_SOURCE_DIR "/tests/data/" + name;
}

std::vector<uint8_t> KeptDataFile(const std::string& name, const std::vector<uint8_t>& made) {
    const std::string path = TestDataFile(name);
    // Being set is enough: the variable's value is not looked at.
    if (std::getenv("TPQ_WRITE_GOLDEN_FILES") != nullptr) {
        WriteBytes(path, made);
        std::cout << "written: tests/data/" << name << "\n";
    }
    return ReadBytes(path);
}

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the clock, so it runs at least once even with a limit of
    // zero, and one that came true during the last sleep still counts.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

std::string ParamName(const std::string& text) {
    if (text.empty())
        return "empty";
    std::string name;
    // isalnum is undefined for negative values, hence the cast. Different texts can give one name:
    // "a b" and "a-b" both become "a_b".
    for (char c : text)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}
