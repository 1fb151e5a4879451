// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

#include "shell/window/command.h"

namespace sarovik {

// One entry of the main window's menu bar. Rows of the same menu stand together, in the order
// they show; a row without a caption is a separator.
struct MenuRow {
  const char* menu;                // top-level menu caption
  const char* submenu;             // caption of the submenu heading the item sits under, or nullptr
  const char* caption;             // nullptr for a separator
  char shortcut;                   // Ctrl plus this capital letter; 0 for none
  std::optional<Command> command;  // what the item runs; none for a separator
};

inline constexpr auto kMenuRows = std::to_array<MenuRow>({
    {"&File", nullptr, "New", 'N', Command::New},
    {"&File", nullptr, "Open", 'O', Command::Open},
    {"&File", nullptr, nullptr, 0, std::nullopt},
    {"&File", nullptr, "Save", 0, Command::Save},
    {"&File", nullptr, "Save As", 'S', Command::SaveAs},
    {"&File", nullptr, "Export as Unicode Text...", 0, Command::ExportUnicode},
    {"&File", nullptr, "Import Unicode Text...", 0, Command::ImportUnicode},
    {"&File", nullptr, "Export PDF with Embedded Font...", 0, Command::ExportPdfEmbedded},
    {"&File", nullptr, nullptr, 0, std::nullopt},
    {"&File", nullptr, "Print", 'P', Command::Print},
    {"&File", nullptr, "Print Preview", 0, Command::PrintPreview},
    {"&File", nullptr, "Close", 0, Command::Close},
    {"&File", nullptr, nullptr, 0, std::nullopt},
    {"&File", nullptr, "Exit", 'E', Command::Exit},

    {"&Edit", nullptr, "Cut", 'X', Command::Cut},
    {"&Edit", nullptr, "Copy", 'C', Command::Copy},
    {"&Edit", nullptr, "Paste", 'V', Command::Paste},
    {"&Edit", nullptr, "Copy as Unicode", 0, Command::CopyUnicode},
    {"&Edit", nullptr, "Paste Unicode", 0, Command::PasteUnicode},
    {"&Edit", nullptr, nullptr, 0, std::nullopt},
    {"&Edit", nullptr, "Select All", 'A', Command::SelectAll},
    {"&Edit", nullptr, "Clear All", 'L', Command::ClearAll},
    {"&Edit", nullptr, nullptr, 0, std::nullopt},
    {"&Edit", nullptr, "Find", 'F', Command::Find},
    {"&Edit", nullptr, "Replace", 'R', Command::Replace},

    // Where a word processor has it, right after Edit; the item shows and hides the Unicode
    // view, and its check mark tells which.
    {"&View", nullptr, "Unicode View", 0, Command::UnicodeView},

    {"&Keyboard", nullptr, "Inscript", 'I', Command::Inscript},
    {"&Keyboard", nullptr, "Old Style", 'D', Command::Normal},
    {"&Keyboard", nullptr, nullptr, 0, std::nullopt},
    // Checked: the classic key table, and the key-up steps at every key-up as it comes.
    {"&Keyboard", nullptr, "Classic Key Handling", 0, Command::ClassicKeys},

    {"F&ormat", "Change Font", "&Arial", 0, Command::Arial},
    {"F&ormat", "Change Font", "&Kruti Dev 010", 0, Command::Kruti10},
    {"F&ormat", "Change Font", "&Kruti Dev 020", 0, Command::Kruti20},
    {"F&ormat", "&Change Font Size", "8", 0, Command::FontSize8},
    {"F&ormat", "&Change Font Size", "10", 0, Command::FontSize10},
    {"F&ormat", "&Change Font Size", "12", 0, Command::FontSize12},
    {"F&ormat", "&Change Font Size", "14", 0, Command::FontSize14},
    {"F&ormat", "&Change Font Size", "16", 0, Command::FontSize16},
    {"F&ormat", "&Change Font Size", "20", 0, Command::FontSize20},
    {"F&ormat", "&Change Font Size", "24", 0, Command::FontSize24},
    {"F&ormat", "&Change Font Size", "28", 0, Command::FontSize28},
    {"F&ormat", "&Change Font Size", "32", 0, Command::FontSize32},
    {"F&ormat", "&Change Font Size", "36", 0, Command::FontSize36},
    {"F&ormat", "&Change Font Size", "40", 0, Command::FontSize40},
    {"F&ormat", nullptr, "Font In Use", 0, Command::FontUsed},
    {"F&ormat", nullptr, "&Keyboard In Use", 'K', Command::KeyboardUsed},

    {"&Calculate", nullptr, "&Words", 'W', Command::Words},
    {"&Calculate", nullptr, "C&haracters", 'H', Command::Characters},
    {"&Calculate", nullptr, "&Sentences", 'Y', Command::Sentences},

    {"&Web", nullptr, "&Send Mail", 0, Command::SendMail},
    {"&Web", nullptr, "&Surf Hindi News", 0, Command::SurfNews},

    {"&Memory", nullptr, "&Put to memory", 0, Command::AddMemory},
    {"&Memory", nullptr, "&Append to memory", 0, Command::AppendMemory},
    {"&Memory", nullptr, "Paste &from memory", 0, Command::PasteFromMemory},
    {"&Memory", nullptr, "&Empty memory", 0, Command::EmptyMemory},

    {"&Help", nullptr, "&How to use Sarovik", 0, Command::Tips},
    {"&Help", nullptr, "&Keyboard Layouts", 0, Command::Layouts},
    {"&Help", nullptr, "About &Sarovik", 'M', Command::About},
    {"&Help", nullptr, "&Visit Website", 0, Command::VisitSite},
});

}  // namespace sarovik
