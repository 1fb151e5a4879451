// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/documents/unicode_commands.h"

#include <optional>
#include <string>
#include <string_view>

#include "unicode/kruti_to_unicode.h"
#include "unicode/unicode_to_kruti.h"

namespace sarovik {

namespace {

constexpr const char* kPasteTitle = "Sarovik: Paste Unicode";
constexpr const char* kExportTitle = "Sarovik: Export as Unicode Text";
constexpr const char* kImportTitle = "Sarovik: Import Unicode Text";
constexpr std::string_view kExportExtension = ".txt";

// Every line break of the document (CR LF, or a lone CR) as the line feed of this desktop.
std::string WithLineFeeds(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Every line break of text that comes from outside (CR LF, a lone LF, a lone CR) as the
// document's CR LF.
std::string WithDocumentLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 32);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      out += "\r\n";
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += c;
    }
  }
  return out;
}

// The glyph codes for Unicode text from outside, and, when some characters could not be
// written faithfully, what to tell the user about them; `verb` is "pasted" or "imported".
struct IncomingText {
  std::string glyphs;
  std::string notice;
};

IncomingText FromUnicode(std::string_view utf8, const std::string& verb) {
  KrutiWriteCounts counts;
  IncomingText in{UnicodeToKruti(WithDocumentLineBreaks(utf8), &counts), {}};
  if (counts.no_glyph == 1) {
    in.notice = "1 character has no glyph in the Kruti Dev font; it was " + verb + " as \"?\".";
  } else if (counts.no_glyph > 1) {
    in.notice = std::to_string(counts.no_glyph) +
                " characters have no glyph in the Kruti Dev font; each was " + verb + " as \"?\".";
  }
  if (counts.kept_ascii != 0 && !in.notice.empty()) in.notice += "\n\n";
  if (counts.kept_ascii == 1) {
    in.notice += "1 Latin letter or sign has no glyph of its own in the Kruti Dev font; it was " +
                 verb + " as it stands and shows as another glyph.";
  } else if (counts.kept_ascii > 1) {
    in.notice += std::to_string(counts.kept_ascii) +
                 " Latin letters or signs have no glyph of their own in the Kruti Dev font; "
                 "they were " +
                 verb + " as they stand and show as other glyphs.";
  }
  return in;
}

// The name as the user gave it, or with ".txt" when its last part has no extension.
std::string ExportPath(const std::string& chosen) {
  const std::size_t name = chosen.find_last_of('/');
  const std::size_t dot = chosen.find_last_of('.');
  if (dot != std::string::npos && (name == std::string::npos || dot > name)) return chosen;
  return chosen + std::string(kExportExtension);
}

}  // namespace

void mnuCopyUnicode_Click(TextBox& txtMain, Clipboard& clipboard) {
  if (txtMain.SelLength() == 0) return;
  clipboard.SetUnicodeText(WithLineFeeds(KrutiToUnicode(txtMain.SelText())));
}

void mnuPasteUnicode_Click(AppState& state, TextBox& txtMain, Clipboard& clipboard,
                           Dialogs& dialogs) {
  const IncomingText in = FromUnicode(clipboard.GetUnicodeText(), "pasted");
  const bool changes = txtMain.SelLength() != 0 || !in.glyphs.empty();
  txtMain.SetSelText(in.glyphs);
  if (changes) state.textboxused = true;
  if (!in.notice.empty()) dialogs.Message(in.notice, kPasteTitle);
}

void mnuExportUnicode_Click(const DocumentContext& doc) {
  const std::optional<std::string> chosen = doc.dialogs.SaveFileDialog(kUnicodeTextFilter);
  if (!chosen || chosen->empty()) return;
  const std::string path = ExportPath(*chosen);
  if (!MayReplace(doc, path, kExportTitle)) return;
  const FileWriteResult written = doc.files.WriteAll(path, KrutiToUnicode(doc.txtMain.Text()));
  if (!written.ok) {
    doc.dialogs.Message("The file could not be written.\n\n" + path + "\n" + written.error,
                        kExportTitle);
  }
}

void mnuImportUnicode_Click(const DocumentContext& doc) {
  if (!OfferToSaveChanges(doc)) return;
  const std::optional<std::string> path = doc.dialogs.OpenFileDialog(kUnicodeTextFilter);
  if (!path || path->empty()) return;

  const FileReadResult file = doc.files.ReadAll(*path);
  if (!file.ok) {
    doc.dialogs.Message("The file could not be opened.\n\n" + *path + "\n" + file.error,
                        kImportTitle);
    return;
  }
  const IncomingText in = FromUnicode(file.bytes, "imported");
  doc.txtMain.SetText(in.glyphs);
  doc.window.SetCaption(kNewDocumentCaption);
  doc.state.NewFile = true;
  doc.state.textboxused = !in.glyphs.empty();
  if (!in.notice.empty()) doc.dialogs.Message(in.notice, kImportTitle);
}

}  // namespace sarovik
