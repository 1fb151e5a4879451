#pragma once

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

// Each command that asks "save first?" stops, leaving the document as it is, when the user
// answers Yes and no file gets written (dialog cancelled, write failed).
void mnuNew_Click(const DocumentContext& doc);
void mnuOpen_Click(const DocumentContext& doc);
// True when the document file was written.
bool mnuSave_Click(const DocumentContext& doc);
// True when the document file was written.
bool mnuSaveAs_Click(const DocumentContext& doc);
void mnuClose_Click(const DocumentContext& doc);
// The step before a command replaces the document: a document that holds text counts as
// changed, and a changed one brings the question whether to save it first. False when the user
// answered Yes and no file got written, so the command stops.
bool OfferToSaveChanges(const DocumentContext& doc);
void mnuExit_Click(const DocumentContext& doc);

}  // namespace sarovik
