// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace sarovik {

// Every operation a menu item or a toolbar key of the main window runs. The menu table, the
// toolbar table and the window's own table of operations all name them by this type, so that a
// command missing from the window is a compile error rather than a dead item.
enum class Command {
  New,
  Open,
  Save,
  SaveAs,
  ExportUnicode,
  ImportUnicode,
  ExportPdfEmbedded,
  Print,
  PrintPreview,
  Close,
  Exit,
  Cut,
  Copy,
  Paste,
  CopyUnicode,
  PasteUnicode,
  SelectAll,
  ClearAll,
  Find,
  Replace,
  UnicodeView,
  Inscript,
  Normal,
  ClassicKeys,
  Arial,
  Kruti10,
  Kruti20,
  FontSize8,
  FontSize10,
  FontSize12,
  FontSize14,
  FontSize16,
  FontSize20,
  FontSize24,
  FontSize28,
  FontSize32,
  FontSize36,
  FontSize40,
  FontUsed,
  KeyboardUsed,
  Words,
  Characters,
  Sentences,
  SendMail,
  SurfNews,
  AddMemory,
  AppendMemory,
  PasteFromMemory,
  EmptyMemory,
  Tips,
  Layouts,
  About,
  VisitSite,
  ToggleBold,
  ToggleItalic,
  ToggleUnderline,
  ConvertToPDF,
};

inline constexpr std::size_t kCommandCount = static_cast<std::size_t>(Command::ConvertToPDF) + 1;

constexpr std::size_t Index(Command command) {
  return static_cast<std::size_t>(command);
}

// True when a table has one row per command, row i naming the i-th, so that it can be indexed
// by the command.
template <class Table>
constexpr bool OneRowPerCommandInOrder(const Table& table) {
  if (table.size() != kCommandCount) return false;
  for (std::size_t i = 0; i < table.size(); ++i)
    if (Index(table[i].command) != i) return false;
  return true;
}

// A command and the name of the window operation that runs it; menu items carry the name as
// their object name, which is how tests and scripts find them.
struct CommandRow {
  Command command;
  const char* name;
};

inline constexpr auto kCommands = std::to_array<CommandRow>({
    {Command::New, "mnuNew_Click"},
    {Command::Open, "mnuOpen_Click"},
    {Command::Save, "mnuSave_Click"},
    {Command::SaveAs, "mnuSaveAs_Click"},
    {Command::ExportUnicode, "mnuExportUnicode_Click"},
    {Command::ImportUnicode, "mnuImportUnicode_Click"},
    {Command::ExportPdfEmbedded, "mnuExportPdfEmbedded_Click"},
    {Command::Print, "mnuPrint_Click"},
    {Command::PrintPreview, "mnuPrintPreview_Click"},
    {Command::Close, "mnuClose_Click"},
    {Command::Exit, "mnuExit_Click"},
    {Command::Cut, "mnuCut_Click"},
    {Command::Copy, "mnuCopy_Click"},
    {Command::Paste, "mnuPaste_Click"},
    {Command::CopyUnicode, "mnuCopyUnicode_Click"},
    {Command::PasteUnicode, "mnuPasteUnicode_Click"},
    {Command::SelectAll, "mnuSelectAll_Click"},
    {Command::ClearAll, "mnuClearAll_Click"},
    {Command::Find, "mnuFind_Click"},
    {Command::Replace, "mnuReplace_Click"},
    {Command::UnicodeView, "mnuUnicodeView_Click"},
    {Command::Inscript, "mnuInscript_Click"},
    {Command::Normal, "mnuNormal_Click"},
    {Command::ClassicKeys, "mnuClassicKeys_Click"},
    {Command::Arial, "mnuArial_Click"},
    {Command::Kruti10, "mnuKruti10_Click"},
    {Command::Kruti20, "mnuKruti20_Click"},
    {Command::FontSize8, "mnuFontSize8_Click"},
    {Command::FontSize10, "mnuFontSize10_Click"},
    {Command::FontSize12, "mnuFontSize12_Click"},
    {Command::FontSize14, "mnuFontSize14_Click"},
    {Command::FontSize16, "mnuFontSize16_Click"},
    {Command::FontSize20, "mnuFontSize20_Click"},
    {Command::FontSize24, "mnuFontSize24_Click"},
    {Command::FontSize28, "mnuFontSize28_Click"},
    {Command::FontSize32, "mnuFontSize32_Click"},
    {Command::FontSize36, "mnuFontSize36_Click"},
    {Command::FontSize40, "mnuFontSize40_Click"},
    {Command::FontUsed, "mnuFontUsed_Click"},
    {Command::KeyboardUsed, "mnuKeyboardUsed_Click"},
    {Command::Words, "mnuWords_Click"},
    {Command::Characters, "mnuCharacters_Click"},
    {Command::Sentences, "mnuSentences_Click"},
    {Command::SendMail, "mnuSendMail_Click"},
    {Command::SurfNews, "mnuSurfNews_Click"},
    {Command::AddMemory, "mnuAddMemory_Click"},
    {Command::AppendMemory, "mnuAppendMemory_Click"},
    {Command::PasteFromMemory, "mnuPasteFromMemory_Click"},
    {Command::EmptyMemory, "mnuEmptyMemory_Click"},
    {Command::Tips, "mnuTips_Click"},
    {Command::Layouts, "mnuLayouts_Click"},
    {Command::About, "mnuAbout_Click"},
    {Command::VisitSite, "mnuVisitSite_Click"},
    {Command::ToggleBold, "ToggleBold"},
    {Command::ToggleItalic, "ToggleItalic"},
    {Command::ToggleUnderline, "ToggleUnderline"},
    {Command::ConvertToPDF, "ConvertToPDF"},
});

static_assert(OneRowPerCommandInOrder(kCommands), "one row per command, in the order of the enum");

constexpr const char* CommandName(Command command) {
  return kCommands[Index(command)].name;
}

}  // namespace sarovik
