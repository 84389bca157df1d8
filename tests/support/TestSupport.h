// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the tests: a scratch folder, a message recorder, file
// bytes and names for the cases of parameterized tests.
#pragma once

#include "model/CoreResult.h"
#include "model/Messages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// For ASSERT_TRUE(Succeeded(...)): a failure prints its message and reason.
::testing::AssertionResult Succeeded(const CoreResult& result);

// A fresh folder below the system's temporary folder, removed with its contents.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// Installs itself as the message sink while it lives and records every text.
// Answers questions from a queue of next answers (when empty: Yes, and
// Cancel for Save/Discard/Cancel).
class MessageRecorder : public IMessageSink {
public:
    MessageRecorder();
    ~MessageRecorder() override;
    MsgAnswer Show(const std::string& text, MsgButtons buttons, const std::string& detail) override;
    // A copy taken under the recorder's lock: safe while the serial receive
    // thread may still be reporting.
    std::vector<std::string> Texts() const;
    std::vector<std::string> texts;
    std::vector<std::string> details;
    std::vector<MsgAnswer> nextAnswers;

private:
    IMessageSink* m_previous;
};

// Runs the process, and the programs it starts, in a locale while it lives:
// setlocale(LC_ALL) as Qt's application object does from LANG, and LC_ALL
// in the environment. The test fails when the locale is not installed
// (scripts/install-deps makes the ones below).
class ScopedLocale {
public:
    explicit ScopedLocale(const char* name);
    ~ScopedLocale();
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    std::string m_previousLocale;
    std::string m_previousEnv;
    bool m_hadEnv;
};

// Locales whose numbers use a decimal comma, as many technicians have.
constexpr const char* kDecimalCommaLocales[] = {"de_DE.UTF-8", "fr_FR.UTF-8"};

// Sets an environment variable while it lives, then puts back what was there.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    bool m_had = false;
    std::string m_old;
};

// A file's bytes (none when it cannot be read), and bytes written as a file.
std::vector<uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
// The same with the bytes as a string: a text file, or any file to search.
std::string ReadText(const std::string& path);
void WriteText(const std::string& path, const std::string& text);
// True when anything (a file, a folder, a link that leads somewhere) is at path.
bool FileExists(const std::string& path);
// A file kept under tests/data of the source tree.
std::string TestDataFile(const std::string& name);
// The bytes of the file kept as tests/data/name, for a test to compare what
// the code makes now with. With TPQ_WRITE_GOLDEN_FILES=1 in the environment
// made is first written as that file (tests/data/README.md says when).
std::vector<uint8_t> KeptDataFile(const std::string& name, const std::vector<uint8_t>& made);

// A valid name for a case of a parameterized test: letters and digits kept,
// every other character '_'; "" gives "empty".
std::string ParamName(const std::string& text);

// Names each case by how GoogleTest prints its value (its PrintTo or
// operator<<), made valid by ParamName.
struct PrintedParamName {
    template <class T> std::string operator()(const ::testing::TestParamInfo<T>& info) const {
        return ParamName(::testing::PrintToString(info.param));
    }
};
