// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "app/app_state.h"
#include "app/dialogs.h"
#include "app/main_window.h"
#include "engine/text_box.h"
#include "shell/documents/document_files.h"

namespace sarovik {

inline constexpr const char* kOpenFilter =
    "Sarovik Files|*.svk*|Text Files|*.txt*|HTML Files|*.htm*|All Files|*.*|";
inline constexpr const char* kSaveFilter = "Sarovik Files|*.svk*|Text Files|*.txt*|All Files|*.*";
inline constexpr const char* kSaveChangesQuestion = "Do you want to save changes made to file?";
inline constexpr const char* kNewDocumentCaption =
    "Sarovik: Hindi Word Processor  (New Unsaved File)";

// What the six document commands work on: the main window's fields, its text box, its dialogs,
// the window itself (caption, end of the program) and the files.
struct DocumentContext {
  AppState& state;
  TextBox& txtMain;
  Dialogs& dialogs;
  MainWindow& window;
  DocumentFiles& files;
};

// The step before a command replaces the document: a document that holds text counts as
// changed, and a changed one brings the question "Do you want to save changes made to file?"
// (Yes, No, Cancel). False when the command must stop: Cancel (also Escape and the close box),
// or Yes without a file written.
bool OfferToSaveChanges(const DocumentContext& doc);
// True when nothing stands at path or the user agrees to replace it.
bool MayReplace(const DocumentContext& doc, const std::string& path, const std::string& title);

// True when the document's file does not hold the text in the editor: the file as Save writes
// it (the text and one line break) or as Open reads it (the text alone) counts as the same. A
// file that cannot be read counts as unchanged; whoever reads it next reports it.
bool HasUnsavedChanges(const DocumentContext& doc);

// Each command that asks "save first?" stops, leaving the document as it is, when the user
// answers Yes and no file gets written (dialog cancelled, write failed).
void mnuNew_Click(const DocumentContext& doc);
// Reads the file's bytes as they stand, except one final line break, which Save writes back.
void mnuOpen_Click(const DocumentContext& doc);
// The reading half of Open, for a file named without the dialog (the command line): the file
// becomes the document with Open's caption and fields, or Open's message says why it could not
// be read and the document stays as it was.
void OpenDocumentFile(const DocumentContext& doc, const std::string& path);
// True when the document file was written.
bool mnuSave_Click(const DocumentContext& doc);
// True when the document file was written.
bool mnuSaveAs_Click(const DocumentContext& doc);
void mnuClose_Click(const DocumentContext& doc);
void mnuExit_Click(const DocumentContext& doc);

}  // namespace sarovik
