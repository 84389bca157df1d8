// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog, form or property page as data: its caption, size and font, and
// its controls in template order with positions in dialog units. One builder
// (TemplateBuilder.h) turns such a table into Qt widgets.
#pragma once

#include <cstdint>
#include <vector>

enum class CtlKind {
    Static,   // label
    GroupBox, // frame with a title, drawn beneath the other controls
    Button,   // push button
    Edit,     // one-line edit box
    Combo,    // drop-down list
    CheckBox, // tick box
    Radio,    // radio button; groups start at Style::GroupStart
    Progress, // progress bar
    Spin,     // up-down arrows, optionally driving the edit before it
    Grid,     // CellGrid
    Picture,  // image from the resources (text = resource path)
    Frame,    // black rectangle
};

// Style bits; each kind reads the ones that make sense for it.
namespace Style {
constexpr uint32_t Default = 1u << 0;    // Button: the default button (Enter)
constexpr uint32_t Center = 1u << 1;     // Static, Edit: centred text
constexpr uint32_t Right = 1u << 2;      // Static, Edit: right-aligned text
constexpr uint32_t ReadOnly = 1u << 3;   // Edit
constexpr uint32_t Number = 1u << 4;     // Edit: digits only
constexpr uint32_t Password = 1u << 5;   // Edit: typed characters hidden
constexpr uint32_t Sorted = 1u << 6;     // Combo: entries sorted
constexpr uint32_t GroupStart = 1u << 7; // Radio: first of a new group
constexpr uint32_t Hidden = 1u << 8;     // not visible at start
constexpr uint32_t Disabled = 1u << 9;   // disabled at start
constexpr uint32_t Vertical = 1u << 10;  // Progress, Spin
constexpr uint32_t PushLike = 1u << 11;  // CheckBox, Radio: drawn as a push button
constexpr uint32_t AutoBuddy = 1u << 12; // Spin: the control before it is its buddy edit
} // namespace Style

constexpr int kNoId = -1;

// The ids every dialog gives its accept and reject buttons (Enter and Escape).
namespace DlgId {
constexpr int Ok = 1;
constexpr int Cancel = 2;
} // namespace DlgId

// What a grid brings from its template; it never changes at run time.
struct GridSpec {
    int rows = 0;
    int cols = 0;
    int fixedRows = 0;
    int fixedCols = 0;
    const char* fontFamily = "Arial";
    double fontPoints = 9.75;
    bool bold = true;
};

struct ControlSpec {
    int id; // resource id, or kNoId
    CtlKind kind;
    const char* text;        // caption; Picture: resource path of the image
    int x, y, width, height; // dialog units
    uint32_t styles = 0;
    std::vector<const char*> items = {}; // Combo: entries in template order
    GridSpec grid = {};                  // Grid only
};

struct DialogTemplate {
    int id;              // template number, also the window's objectName
    const char* caption; // window title; a property page's tab text
    int width, height;   // dialog units
    const char* fontFamily;
    int fontPoints;
    std::vector<ControlSpec> controls;
};
