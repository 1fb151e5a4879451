// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "shell/window/command.h"

namespace sarovik {

// A picture of the toolbar's image list, 19 by 19 pixels, light grey (192, 192, 192) being
// transparent. Its icon file is named after the key.
struct Picture {
  int index;  // 1-based place in the list
  const char* key;
  const char* tag;    // nullptr for none
  const char* shows;  // what the picture is of
};

inline constexpr auto kImageList1 = std::to_array<Picture>({
    {1, "Underline", "Underline", "an underlined capital U"},
    {2, "Copy", "Copy", "two overlapping pages"},
    {3, "Cut", "Cut", "a pair of scissors"},
    {4, "Italic", "Italic", "an italic capital I"},
    {5, "New", "New", "a blank page"},
    {6, "Open", "Open", "an opened folder with a curved arrow"},
    {7, "Paste", "Paste", "a clipboard with a page on it"},
    {8, "Print", "Print", "a printer"},
    {9, "Save", "Save", "a floppy disk"},
    {10, "Bold", "Bold", "a bold capital B"},
    {11, "KeyboardRemington", "Keyboard Remington", "a keyboard marked RM"},
    {12, "KeyboardInscript", "Keyboard Inscript", "a keyboard marked IN"},
    {13, "ClearScreen", "Clear Screen", "a broom"},
    {14, "Lines", "Count Lines", "a yellow sheet of ruled paper"},
    {15, "Words", "Words", "a ruled page headed NOTE"},
    {16, "Characters", "Characters", "a page showing a capital A"},
    {17, "AddMemory", nullptr, "an open cardboard box"},
    {18, "AppendMemory", nullptr, "an open box with a plus sign"},
    {19, "PasteFromMemory", nullptr, "a box being unpacked"},
    {20, "ClearMemory", nullptr, "an empty open box"},
    {21, "Email", "Send Email", "a card with an arrow pointing right"},
    {22, "Web", "Surf Hindi News", "a window frame"},
    {23, "Help", "How To Use Sarovik", "a speech bubble with a question mark"},
    {24, "Layout", "Keyboard Layouts", "three keyboard keys"},
    {25, "Convert", "Convert to PDF", "a PDF document symbol"},
});

// A button of the toolbar; a place without a key is a separator.
struct ToolbarButton {
  const char* key;
  const char* tooltip;
  int picture;  // index into kImageList1; 0 for a separator
};

// The toolbar's places, left to right.
inline constexpr auto kToolbarButtons = std::to_array<ToolbarButton>({
    {"New", "New", 5},
    {"Open", "Open", 6},
    {"Save", "Save", 9},
    {"Print", "Print", 8},
    {nullptr, nullptr, 0},
    {"Cut", "Cut", 3},
    {"Copy", "Copy", 2},
    {"Paste", "Paste", 7},
    {nullptr, nullptr, 0},
    {"Bold", "Bold", 10},
    {"Italic", "Italic", 4},
    {"Underline", "Underline", 1},
    {nullptr, nullptr, 0},
    {"ClearAll", "Clear All Text", 13},
    {nullptr, nullptr, 0},
    {"KeyboardOld", "Keyboard Old (Remington)", 11},
    {"KeyboardNew", "Keyboard Inscript", 12},
    {nullptr, nullptr, 0},
    {"Sentences", "Count Sentences", 14},
    {"Characters", "Count Characters", 16},
    {"Words", "Count Words", 15},
    {nullptr, nullptr, 0},
    {"AddMemory", "Clear memory and add new text to it", 17},
    {"AppendMemory", "Append more text to memory", 18},
    {"PasteFromMemory", "Paste text from memory", 19},
    {"EmptyMemory", "Empty memory", 20},
    {nullptr, nullptr, 0},
    {"Email", "Email text", 21},
    {"Web", "Surf Hindi News Website", 22},
    {nullptr, nullptr, 0},
    {"Layout", "Keyboard Layouts", 24},
    {"Help", "How to use Sarovik", 23},
});

// The button that stands apart from the places above; the window puts it after the last of
// them, behind a separator.
inline constexpr ToolbarButton kConvertButton{"Convert", "Convert to PDF", 25};

// Which command a toolbar key runs.
struct ToolbarRoute {
  const char* key;
  Command command;
};

inline constexpr auto kToolbarRoutes = std::to_array<ToolbarRoute>({
    {"New", Command::New},
    {"Open", Command::Open},
    {"Save", Command::Save},
    {"Print", Command::Print},
    {"Cut", Command::Cut},
    {"Copy", Command::Copy},
    {"Paste", Command::Paste},
    {"Bold", Command::ToggleBold},
    {"Italic", Command::ToggleItalic},
    {"Underline", Command::ToggleUnderline},
    {"ClearAll", Command::ClearAll},
    {"KeyboardNew", Command::Inscript},
    {"KeyboardOld", Command::Normal},
    {"Characters", Command::Characters},
    {"Sentences", Command::Sentences},
    {"Words", Command::Words},
    {"AddMemory", Command::AddMemory},
    {"AppendMemory", Command::AppendMemory},
    {"PasteFromMemory", Command::PasteFromMemory},
    {"EmptyMemory", Command::EmptyMemory},
    {"Convert", Command::ConvertToPDF},
    {"Email", Command::SendMail},
    {"Web", Command::SurfNews},
    {"Layout", Command::Layouts},
    {"Help", Command::Tips},
});

// The command Toolbar1_ButtonClick runs for a button key, compared exactly; none for a key
// that is not routed.
constexpr std::optional<Command> ToolbarCommand(std::string_view key) {
  for (const ToolbarRoute& route : kToolbarRoutes)
    if (key == route.key) return route.command;
  return std::nullopt;
}

static_assert(
    [] {
      for (const ToolbarButton& b : kToolbarButtons)
        if (b.key != nullptr && !ToolbarCommand(b.key)) return false;
      return ToolbarCommand(kConvertButton.key).has_value();
    }(),
    "every button runs a command");

}  // namespace sarovik
