// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>
#include <QTextCursor>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/key_pipeline.h"
#include "engine/text_box.h"

namespace sarovik {

// Where the text box sends its key events: Windows virtual-key codes, the shift state (bit 2
// is Ctrl) and character codes, in the order key-down, key-press, key-up.
class KeyEvents {
 public:
  virtual ~KeyEvents() = default;
  virtual void KeyDown(int key_code, int shift) = 0;
  // Returns the code the box inserts in place of char_code.
  virtual int KeyPress(int char_code) = 0;
  virtual void KeyUp(int key_code, int shift) = 0;
  // Whether the next key-down, or the key-up of key_code, may change the text; the box makes
  // the edits part of the undo step of the key they belong to.
  virtual bool EditsAtKeyDown() const { return false; }
  virtual bool EditsAtKeyUp(int /*key_code*/) const { return true; }
};

// The keyboard engine's three handlers, run on a box and the fields they share.
class EngineKeys : public KeyEvents {
 public:
  EngineKeys(EngineFields& fields, TextBox& box, PickerWindow* picker)
      : fields_(fields), box_(box), picker_(picker) {}
  void KeyDown(int key_code, int shift) override {
    txtMain_KeyDown(fields_, box_, key_code, shift);
  }
  int KeyPress(int char_code) override { return txtMain_KeyPress(fields_, char_code, picker_); }
  void KeyUp(int key_code, int shift) override { txtMain_KeyUp(fields_, box_, key_code, shift); }
  bool EditsAtKeyDown() const override {
    return !fields_.classic_keys && fields_.key_up_due != kNoKey;
  }
  bool EditsAtKeyUp(int key_code) const override {
    return fields_.classic_keys || fields_.key_up_due == key_code;
  }

 private:
  EngineFields& fields_;
  TextBox& box_;
  PickerWindow* picker_;
};

// The document box over a QPlainTextEdit. Each glyph code is one character of the widget's
// document (see document_text.h), so positions need no arithmetic, and every operation reads
// or writes only the stretch it names through a QTextCursor.
//
// Keys: every key-down, key-press and key-up goes to the KeyEvents given; the box inserts what
// the key-press handler returns. The edits of one key (its glyph, and what its key-up adds and
// rewrites) are one undo step. A key with Ctrl held never inserts a control character, and
// Ctrl shortcuts belong to the window's menus, except Ctrl+Z (undo) and Ctrl+Shift+Z (redo).
class QtTextBox : public QPlainTextEdit, public TextBox {
  Q_OBJECT

 public:
  explicit QtTextBox(QWidget* parent = nullptr);

  // nullptr: keys insert their own codes, with no handler in between.
  void SetKeyEvents(KeyEvents* keys) { keys_ = keys; }

  std::string Text() const override;
  void SetText(std::string_view text) override;
  std::size_t Length() const override;

  std::size_t SelStart() const override;
  void SetSelStart(std::size_t p) override;
  std::size_t SelLength() const override;
  void SetSelLength(std::size_t n) override;
  std::string SelText() const override;
  void SetSelText(std::string_view s) override;
  // Reads the document forward from the position in growing stretches, so that a search costs
  // about the distance to its match rather than a copy of the whole text.
  std::size_t Find(std::string_view pattern, std::size_t from) const override;
  // One undo step either way: where the matches are few, the document's own cursor edits
  // replace them one by one, so that layout and undo touch only what changed; where they are
  // many, the whole replaced text is assigned at once.
  std::size_t ReplaceAll(std::string_view what, std::string_view with) override;
  // How Replace All went about its last call.
  enum class ReplacePath { kNone, kCursorEdits, kAssignment };
  ReplacePath LastReplacePath() const { return last_replace_path_; }

  std::string FontName() const override;
  void SetFontName(const std::string& name) override;
  double FontSize() const override;
  void SetFontSize(double points) override;
  bool FontBold() const override;
  void SetFontBold(bool on) override;
  bool FontItalic() const override;
  void SetFontItalic(bool on) override;
  bool FontUnderline() const override;
  void SetFontUnderline(bool on) override;

  void SetMousePointer(int pointer) override;
  int MousePointer() const override { return pointer_; }

  void SetLeft(float twips) override;
  void SetTop(float twips) override;
  void SetWidth(float twips) override;
  void SetHeight(float twips) override;
  float Left() const override { return left_; }
  float Top() const override { return top_; }
  float Width() const override { return width_; }
  float Height() const override { return height_; }

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  QMimeData* createMimeDataFromSelection() const override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  // The cursor the operations work on: the widget's own, or during a key handler a private one
  // that the widget takes over when the handler is done, so that the handler's steps neither
  // repaint nor scroll one by one.
  QTextCursor Cursor() const;
  void Place(const QTextCursor& c);
  // Runs a handler's edits as one undo step, or as part of the step before with join.
  void RunKeyHandler(bool join, const std::function<void()>& handler);
  std::size_t Clamp(std::size_t p) const;
  void ApplyFont(const QFont& font);
  void ApplyGeometry();
  // The key press of one character: the handler's code goes in as one undo step. With
  // printable_only, a control code that the handler leaves is dropped instead.
  void TypeCode(int char_code, bool printable_only);
  // A key with Ctrl held: undo, redo and navigation; any other key runs the key-press handler
  // with the character it typed, and only a printable code the handler leaves goes in.
  void CtrlKey(const QKeyEvent& e);
  // The Delete key: the character after the caret, or the whole line break it stands before.
  void DeleteForward();
  // Moves the caret (and an anchor) that the user's own navigation put between a 13 and its 10
  // before the pair, or past it when the caret was moving forward over it.
  void KeepCaretOffLineBreak(bool forward);
  bool BetweenCrAndLf(int p) const;

  KeyEvents* keys_ = nullptr;
  ReplacePath last_replace_path_ = ReplacePath::kNone;
  std::optional<QTextCursor> key_cursor_;
  // The key-up that follows a key press joins its edits to the undo step of that press.
  bool join_key_up_ = false;
  int pointer_ = kPointerDefault;
  float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

}  // namespace sarovik
