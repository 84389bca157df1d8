// SPDX-License-Identifier: GPL-3.0-or-later
// " SQUELCH & CALIBRATION" (template 146): live commands to a connected
// radio. At start it opens the frame's selected port, asks the user to switch
// the radio off and on, sends the start query and lays itself out for the
// modem the radio reports. Each control then sends its command frame through
// the console engine and acts on the outcome; captions and enable states
// follow the radio's modes (transmit, custom squelch, alignment test, modem
// test data). CLOSE, Escape and Enter close the port.
#pragma once

#include "app/GuiRadioLink.h"
#include "link/ConsoleEngine.h"
#include "link/TraceLog.h"
#include "ui/TemplateDialog.h"

#include <initializer_list>
#include <string>

class SpinButton;
class Document;
class FormView;
class RadioSession;

// The console's members, kept apart so that a refused click can put them
// back as they were.
struct SquelchMembers {
    int m_custom = 0;
    std::string m_unmuted;
    std::string m_muted;
    int m_channelNumber = 1;
    int m_txMode = 0;
    int m_scanCmd = -1; // 0 stop, 1 start, 2 delete, -1 none
    int m_gpsPower = 0;
    int m_gpsData = -1; // 0, 1, 2 for 1082, 1084, 1083; -1 none
    int m_testData = 0;
    int m_modem = -1; // 0 GMSK, 1 FFSK, -1 none, 2 the radio reported no known modem
    int m_space = 0;
    int m_mark = 0;
    int m_txDisable = 0;
    int m_fwUpgrade = 0;
    // The modem the radio reported at start (as m_modem); the modem test
    // data release re-enables its radio button whatever was clicked since.
    int m_radioModem = -1;
};

class SquelchDialog : public TemplateDialog, public SquelchMembers {
    Q_OBJECT
public:
    explicit SquelchDialog(FormView& view);
    ~SquelchDialog() override;

    // Lays the window out; the start (port, power cycle, query) follows as
    // soon as the window's own loop runs.
    void OnInitDialog() override;
    void OnOK() override;     // Enter
    void OnCancel() override; // CLOSE, Escape, close box
    // True once the start has ended (the window may already be closing).
    bool IsStarted() const { return m_started; }

    // One handler per control, as a click reaches it.
    void OnCustom();
    void OnSetOpen();
    void OnSetClose();
    void OnSave();
    void OnDefault();
    void OnChannelSet();
    void OnRtxMode();
    void OnScanChoice(int scanCmd);
    void OnScanSet();
    void OnGpsPower();
    void OnGpsData(int choice);
    void OnTestData();
    void OnGmsk();
    void OnFfsk();
    void OnTxDisable();
    void OnMark();
    void OnSpace();
    void OnFwUpgrade();

    SpinButton* m_channelSpin;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The controls for the modem byte of the start answer (0, 1 or 2).
    void ShowModem(int modem);
    // The last start step: channel, default squelch levels, members shown.
    void FinishStart();
    // Everything, the edit boxes included.
    void ShowMembers();

private:
    void Start();
    void ApplyStartAnswer(const ConsoleStart& start);

    // Runs a handler as a click: the check boxes and radio buttons show the
    // members afterwards; a click the engine refused as busy leaves no trace.
    template <class Body> void Handle(Body body);
    ConsoleOutcome Exchange(ConsoleCommand command, int channelNumber = 1);
    bool MaySend(ConsoleCommand command);
    bool MaySend(const ConsoleCommandRow& row);
    // The guard of the controls that send nothing themselves.
    bool RefusedInTxMode();
    bool IsTicked(int id) const;
    // GMSK (0) or FFSK (1) clicked.
    void ChooseModem(int modem);

    void LockSetA();
    void ReleaseA();
    void LockSetB();
    void ReleaseB();
    void Enable(std::initializer_list<int> ids, bool enabled);
    void Show(std::initializer_list<int> ids, bool visible);
    void SetCaption(int id, const char* caption);
    // Tx Disable for GMSK (0), Space and Mark for FFSK (1), none otherwise.
    void ShowAlignmentTests(int modem);
    // Check boxes and radio buttons from the members.
    void ShowChoices();

    FormView& m_view;
    Document& m_doc;
    RadioSession& m_session;
    GuiRadioLink m_link;
    TracedLink m_tracedLink; // logs the line when the program runs with --trace
    ConsoleEngine m_engine;
    int m_exchanges = 0; // exchanges running: the close box waits for them
    bool m_busyRefused = false;
    bool m_started = false;
    bool m_waitCursor = false;
};
