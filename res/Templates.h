// Every dialog, form and page template of the program, each defined as a
// table in its own file res/Template<N>.cpp. A template declared here but not
// yet defined costs nothing until code uses it.
#pragma once

#include "ui/DialogTemplate.h"

extern const DialogTemplate g_Template100; // About box
extern const DialogTemplate g_Template101; // form view
extern const DialogTemplate g_Template103; // channel table page
extern const DialogTemplate g_Template104; // system and GPS option page
extern const DialogTemplate g_Template105; // modem option page
extern const DialogTemplate g_Template132; // channel editor
extern const DialogTemplate g_Template134; // WARNING
extern const DialogTemplate g_Template136; // NOTICE
extern const DialogTemplate g_Template137; // DCS picker
extern const DialogTemplate g_Template138; // two-tone picker
extern const DialogTemplate g_Template139; // CTCSS picker
extern const DialogTemplate g_Template145; // turn the radio off and on
extern const DialogTemplate g_Template146; // squelch and calibration console
extern const DialogTemplate g_Template147; // modem condition
extern const DialogTemplate g_Template150; // communication
extern const DialogTemplate g_Template152; // EEPROM map cell editor
