// Helpers shared by the tests: a scratch folder and a message recorder.
#pragma once

#include "model/Messages.h"

#include <cstdint>
#include <string>
#include <vector>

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
// Answers YES/NO questions from a queue of next answers (Yes when empty).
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

std::vector<uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
