// SPDX-License-Identifier: GPL-3.0-or-later
// TWO TONE DATA (template 138): frequency and duration of tone A and tone B
// of the channel being edited, and the group of tones it answers to. Every
// box and radio stores into the channel at once; OK ends with the group's
// text as the result, Cancel keeps what was stored.
#pragma once

#include "model/FieldLists.h"
#include "ui/TemplateDialog.h"

#include <string>

class ChannelDialog;
class LeaveBoxFilter;
struct ChannelSettings;
struct TwoToneBox;

class TwoToneDialog : public TemplateDialog {
    Q_OBJECT
public:
    explicit TwoToneDialog(ChannelDialog& editor);
    ~TwoToneDialog() override;

    void OnInitDialog() override;
    void OnOK() override;
    // The group's text ("Tone B"); "" for a channel without a group.
    const std::string& Result() const { return m_result; }

private:
    ChannelSettings& Channel();
    void OnBoxLeft(const TwoToneBox& box);
    void OnGroup(ToneGroup group);
    void EnableBoxes();

    ChannelDialog& m_editor;
    LeaveBoxFilter* m_leave;
    ToneGroup m_group{-1}; // none until the dialog opens
    std::string m_result;
};
