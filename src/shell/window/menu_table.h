#pragma once

#include <array>

namespace sarovik {

// One entry of the main window's menu bar. Rows of the same menu stand together, in the order
// they show; a row without a caption is a separator.
struct MenuRow {
  const char* menu;     // top-level menu caption
  const char* submenu;  // caption of the submenu heading the item sits under, or nullptr
  const char* caption;  // nullptr for a separator
  char shortcut;        // Ctrl plus this capital letter; 0 for none
  const char* handler;  // the main window operation the item runs; nullptr for a separator
};

inline constexpr auto kMenuRows = std::to_array<MenuRow>({
    {"&File", nullptr, "New", 'N', "mnuNew_Click"},
    {"&File", nullptr, "Open", 'O', "mnuOpen_Click"},
    {"&File", nullptr, nullptr, 0, nullptr},
    {"&File", nullptr, "Save", 0, "mnuSave_Click"},
    {"&File", nullptr, "Save As", 'S', "mnuSaveAs_Click"},
    {"&File", nullptr, "Export as Unicode Text...", 0, "mnuExportUnicode_Click"},
    {"&File", nullptr, "Import Unicode Text...", 0, "mnuImportUnicode_Click"},
    {"&File", nullptr, nullptr, 0, nullptr},
    {"&File", nullptr, "Print", 'P', "mnuPrint_Click"},
    {"&File", nullptr, "Print Preview", 0, "mnuPrintPreview_Click"},
    {"&File", nullptr, "Close", 0, "mnuClose_Click"},
    {"&File", nullptr, nullptr, 0, nullptr},
    {"&File", nullptr, "Exit", 'E', "mnuExit_Click"},

    {"&Edit", nullptr, "Cut", 'X', "mnuCut_Click"},
    {"&Edit", nullptr, "Copy", 'C', "mnuCopy_Click"},
    {"&Edit", nullptr, "Paste", 'V', "mnuPaste_Click"},
    {"&Edit", nullptr, "Copy as Unicode", 0, "mnuCopyUnicode_Click"},
    {"&Edit", nullptr, "Paste Unicode", 0, "mnuPasteUnicode_Click"},
    {"&Edit", nullptr, nullptr, 0, nullptr},
    {"&Edit", nullptr, "Select All", 'A', "mnuSelectAll_Click"},
    {"&Edit", nullptr, "Clear All", 'L', "mnuClearAll_Click"},
    {"&Edit", nullptr, nullptr, 0, nullptr},
    {"&Edit", nullptr, "Find", 'F', "mnuFind_Click"},
    {"&Edit", nullptr, "Replace", 'R', "mnuReplace_Click"},

    // Where a word processor has it, right after Edit; the item shows and hides the Unicode
    // view, and its check mark tells which.
    {"&View", nullptr, "Unicode View", 0, "mnuUnicodeView_Click"},

    {"&Keyboard", nullptr, "Inscript", 'I', "mnuInscript_Click"},
    {"&Keyboard", nullptr, "Old Style", 'D', "mnuNormal_Click"},

    {"F&ormat", "Change Font", "&Arial", 0, "mnuArial_Click"},
    {"F&ormat", "Change Font", "&Kruti Dev 010", 0, "mnuKruti10_Click"},
    {"F&ormat", "Change Font", "&Kruti Dev 020", 0, "mnuKruti20_Click"},
    {"F&ormat", "&Change Font Size", "8", 0, "mnuFontSize8_Click"},
    {"F&ormat", "&Change Font Size", "10", 0, "mnuFontSize10_Click"},
    {"F&ormat", "&Change Font Size", "12", 0, "mnuFontSize12_Click"},
    {"F&ormat", "&Change Font Size", "14", 0, "mnuFontSize14_Click"},
    {"F&ormat", "&Change Font Size", "16", 0, "mnuFontSize16_Click"},
    {"F&ormat", "&Change Font Size", "20", 0, "mnuFontSize20_Click"},
    {"F&ormat", "&Change Font Size", "24", 0, "mnuFontSize24_Click"},
    {"F&ormat", "&Change Font Size", "28", 0, "mnuFontSize28_Click"},
    {"F&ormat", "&Change Font Size", "32", 0, "mnuFontSize32_Click"},
    {"F&ormat", "&Change Font Size", "36", 0, "mnuFontSize36_Click"},
    {"F&ormat", "&Change Font Size", "40", 0, "mnuFontSize40_Click"},
    {"F&ormat", nullptr, "Font In Use", 0, "mnuFontUsed_Click"},
    {"F&ormat", nullptr, "&Keyboard In Use", 'K', "mnuKeyboardUsed_Click"},

    {"&Calculate", nullptr, "&Words", 'W', "mnuWords_Click"},
    {"&Calculate", nullptr, "C&haracters", 'H', "mnuCharacters_Click"},
    {"&Calculate", nullptr, "&Sentences", 'Y', "mnuSentences_Click"},

    {"&Web", nullptr, "&Send Mail", 0, "mnuSendMail_Click"},
    {"&Web", nullptr, "&Surf Hindi News", 0, "mnuSurfNews_Click"},

    {"&Memory", nullptr, "&Put to memory", 0, "mnuAddMemory_Click"},
    {"&Memory", nullptr, "&Append to memory", 0, "mnuAppendMemory_Click"},
    {"&Memory", nullptr, "Paste &from memory", 0, "mnuPasteFromMemory_Click"},
    {"&Memory", nullptr, "&Empty memory", 0, "mnuEmptyMemory_Click"},

    {"&Help", nullptr, "&How to use Sarovik", 0, "mnuTips_Click"},
    {"&Help", nullptr, "&Keyboard Layouts", 0, "mnuLayouts_Click"},
    {"&Help", nullptr, "About &Sarovik", 'M', "mnuAbout_Click"},
    {"&Help", nullptr, "&Visit Website", 0, "mnuVisitSite_Click"},
});

}  // namespace sarovik
