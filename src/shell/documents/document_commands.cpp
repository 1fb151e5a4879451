// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/documents/document_commands.h"

#include <optional>
#include <string>
#include <utility>

namespace sarovik {

namespace {

constexpr const char* kCloseQuestion =
    "Do you want to save changes made since you last opened the file?";
constexpr const char* kExitQuestion = "Do you want to save the file?";
constexpr const char* kOwnExtension = ".svk";

// A document that holds any text counts as changed for New, Open and Close.
void Mark(const DocumentContext& doc) {
  // Sets the flag but does not clear it, so a document that was edited and then emptied still
  // counts as changed.
  if (doc.txtMain.Length() != 0) doc.state.textboxused = true;
}

// False when the user cancels Save As or the write fails; callers then stop and leave the document
// as it is.
bool SaveFirst(const DocumentContext& doc) {
  return doc.state.NewFile ? mnuSaveAs_Click(doc) : mnuSave_Click(doc);
}

// The file holds the glyph codes byte for byte, followed by one line break; they are written
// from where the box holds them.
bool WriteDocument(const DocumentContext& doc, const std::string& path) {
  // Must outlive the write, since the pieces may point into it.
  std::string scratch;
  const TextPieces text = doc.txtMain.Pieces(scratch);
  const std::string_view parts[] = {text.first(), text.second(), "\r\n"};
  FileWriteResult result = doc.files.WriteParts(path, parts);
  if (!result.ok) {
    doc.dialogs.Message("The file could not be saved.\n\n" + path + "\n" + result.error,
                        "Sarovik: Save");
  }
  return result.ok;
}

bool EndsWith(const std::string& text, std::string_view tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A file read back from disk ends with the line break that Save added; dropping it makes Open
// followed by Save write the same bytes.
std::string WithoutSavedLineBreak(std::string bytes) {
  // Drops one line break at most: "ab\r\n\r\n" becomes "ab\r\n", so a break the user typed at the
  // end survives.
  if (EndsWith(bytes, "\r\n")) bytes.resize(bytes.size() - 2);
  return bytes;
}

void ClearDocument(const DocumentContext& doc, const std::string& caption) {
  doc.txtMain.SetText({});
  doc.window.SetCaption(caption);
  // NameofFile keeps its old path here. NewFile is what sends the next Save to Save As instead of
  // over that file.
  doc.state.NewFile = true;
  doc.state.textboxused = false;
}

}  // namespace

// True means the caller may discard the text: nothing counts as changed, the user said No, or the
// save succeeded. Cancel and a failed or cancelled save give false.
bool OfferToSaveChanges(const DocumentContext& doc) {
  Mark(doc);
  if (!doc.state.textboxused) return true;
  const MsgAnswer answer = doc.dialogs.MessageBox(kSaveChangesQuestion, MsgButtons::YesNoCancel,
                                                  MsgIcon::None, kAppTitle);
  if (answer == MsgAnswer::Cancel) return false;
  return answer != MsgAnswer::Yes || SaveFirst(doc);
}

bool MayReplace(const DocumentContext& doc, const std::string& path, const std::string& title) {
  if (!doc.files.Exists(path)) return true;
  return doc.dialogs.MessageBox(path + " already exists.\nDo you want to replace it?",
                                MsgButtons::YesNo, MsgIcon::None, title) == MsgAnswer::Yes;
}

bool HasUnsavedChanges(const DocumentContext& doc) {
  const FileReadResult file = doc.files.ReadAll(doc.state.NameofFile);
  if (!file.ok) return false;
  const std::string text = doc.txtMain.Text();
  // The text "ab" matches a file holding "ab" or "ab\r\n", because Save adds a line break that the
  // box does not hold.
  return file.bytes != text && file.bytes != text + "\r\n";
}

void mnuNew_Click(const DocumentContext& doc) {
  if (!OfferToSaveChanges(doc)) return;
  ClearDocument(doc, kNewDocumentCaption);
}

void mnuOpen_Click(const DocumentContext& doc) {
  if (!OfferToSaveChanges(doc)) return;
  std::optional<std::string> path = doc.dialogs.OpenFileDialog(kOpenFilter);
  // Cancelling the file dialog keeps the current document, even when the user has just chosen not
  // to save it.
  if (!path || path->empty()) return;
  OpenDocumentFile(doc, *path);
}

void OpenDocumentFile(const DocumentContext& doc, const std::string& path) {
  // The file is read before anything is changed, so a failure leaves the text, caption and state
  // of the current document in place.
  FileReadResult file = doc.files.ReadAll(path);
  if (!file.ok) {
    doc.dialogs.Message("The file could not be opened.\n\n" + path + "\n" + file.error,
                        "Sarovik: Open");
    return;
  }
  doc.txtMain.TakeText(WithoutSavedLineBreak(std::move(file.bytes)));
  doc.window.SetCaption("Sarovik: Hindi Word Processor  " + path);
  doc.state.NameofFile = path;
  doc.state.NewFile = false;
  doc.state.textboxused = false;
}

// A successful save leaves textboxused set, so that flag does not tell whether the file is up to
// date; HasUnsavedChanges compares the contents for that.
bool mnuSave_Click(const DocumentContext& doc) {
  if (doc.state.NewFile || doc.state.NameofFile.empty()) return mnuSaveAs_Click(doc);
  return WriteDocument(doc, doc.state.NameofFile);
}

bool mnuSaveAs_Click(const DocumentContext& doc) {
  std::optional<std::string> chosen = doc.dialogs.SaveFileDialog(kSaveFilter);
  if (!chosen || chosen->empty()) return false;

  // The file dialog does not confirm replacing, so that the one question names the final path,
  // extension appended or not.
  std::string path = *chosen;
  // The comparison is case-sensitive: "letter" becomes "letter.svk", and "letter.SVK" becomes
  // "letter.SVK.svk".
  if (!EndsWith(path, kOwnExtension)) path += kOwnExtension;
  if (!MayReplace(doc, path, "Sarovik: Save As")) return false;

  // Name, caption and NewFile change after the write has succeeded; a failed one leaves the
  // document tied to its former file.
  if (!WriteDocument(doc, path)) return false;
  doc.state.NameofFile = path;
  doc.window.SetCaption("Sarovik: Hindi Text Editor (" + path + ")");
  doc.state.NewFile = false;
  return true;
}

void mnuClose_Click(const DocumentContext& doc) {
  Mark(doc);
  if (!doc.state.textboxused) return;
  MsgAnswer answer =
      doc.dialogs.MessageBox(kCloseQuestion, MsgButtons::YesNoCancel, MsgIcon::None, kAppTitle);
  if (answer == MsgAnswer::Cancel) return;
  // No goes straight on to clearing. After Yes the text is cleared once it has been written.
  if (answer == MsgAnswer::Yes && !SaveFirst(doc)) return;
  ClearDocument(doc, "Sarovik: Hindi Word Processor");
}

void mnuExit_Click(const DocumentContext& doc) {
  // Mark is not called here, unlike in Close, so a file that was opened and not edited since does
  // not by its text alone raise the question. Yes asks for a file name even when the document
  // already has one.
  if (doc.state.textboxused) {
    MsgAnswer answer =
        doc.dialogs.MessageBox(kExitQuestion, MsgButtons::YesNoCancel, MsgIcon::None, kAppTitle);
    if (answer == MsgAnswer::Cancel) return;
    if (answer == MsgAnswer::Yes && !mnuSaveAs_Click(doc)) return;
  }
  doc.window.EndProgram();
}

}  // namespace sarovik
