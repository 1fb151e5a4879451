// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/qt_text_box.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <vector>

#include "qt/document_text.h"
#include "qt/twips.h"
#include "qt/virtual_keys.h"
#include "text/cp1252.h"

namespace sarovik {

namespace {

// Characters Find reads before its first search, and at most at once later on.
constexpr qsizetype kFindFirstRead = 1024;
constexpr qsizetype kFindLargestRead = 256 * 1024;
// One cursor edit costs about what assigning this many characters of text costs; Replace All
// edits through the cursor while its matches cost less than assigning the whole text.
constexpr qsizetype kCharactersPerCursorEdit = 200;

int Pixels(float twips) {
  return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

bool IsNavigationKey(int key) {
  switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    default:
      return false;
  }
}

}  // namespace

QtTextBox::QtTextBox(QWidget* parent) : QPlainTextEdit(parent) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  QFont f = font();
  f.setFamily(QStringLiteral("Kruti Dev 010"));
  f.setPointSizeF(15.75);
  ApplyFont(f);
}

QTextCursor QtTextBox::Cursor() const {
  return key_cursor_ ? *key_cursor_ : textCursor();
}

void QtTextBox::Place(const QTextCursor& c) {
  if (key_cursor_)
    *key_cursor_ = c;
  else
    setTextCursor(c);
}

void QtTextBox::RunKeyHandler(bool join, const std::function<void()>& handler) {
  const int revision = document()->revision();
  QTextCursor block(document());
  if (join)
    block.joinPreviousEditBlock();
  else
    block.beginEditBlock();
  key_cursor_ = textCursor();
  handler();
  const QTextCursor c = *key_cursor_;
  key_cursor_.reset();
  block.endEditBlock();
  // The widget's own cursor has followed the edits; it needs setting only when the handler
  // moved the caret or the selection elsewhere. Either way the view follows the caret once the
  // edits are laid out.
  const QTextCursor shown = textCursor();
  if (c.position() != shown.position() || c.anchor() != shown.anchor())
    setTextCursor(c);
  else if (document()->revision() != revision)
    ensureCursorVisible();
}

std::size_t QtTextBox::Clamp(std::size_t p) const {
  return std::min(p, Length());
}

std::string QtTextBox::Text() const {
  return DocumentTextToGlyphs(document()->toRawText());
}

void QtTextBox::SetText(std::string_view text) {
  // One undo step, so that even Clear All can be taken back.
  QTextCursor c(document());
  c.beginEditBlock();
  c.select(QTextCursor::Document);
  if (text.empty())
    c.removeSelectedText();
  else
    c.insertText(GlyphsToDocumentText(text));
  c.endEditBlock();
  c.setPosition(0);
  Place(c);
}

std::size_t QtTextBox::Length() const {
  return static_cast<std::size_t>(document()->characterCount() - 1);
}

std::size_t QtTextBox::SelStart() const {
  return static_cast<std::size_t>(Cursor().selectionStart());
}

void QtTextBox::SetSelStart(std::size_t p) {
  QTextCursor c = Cursor();
  c.setPosition(static_cast<int>(Clamp(p)));
  Place(c);
}

std::size_t QtTextBox::SelLength() const {
  const QTextCursor c = Cursor();
  return static_cast<std::size_t>(c.selectionEnd() - c.selectionStart());
}

void QtTextBox::SetSelLength(std::size_t n) {
  QTextCursor c = Cursor();
  const std::size_t start = static_cast<std::size_t>(c.selectionStart());
  c.setPosition(static_cast<int>(start));
  c.setPosition(static_cast<int>(Clamp(start + std::min(n, Length()))), QTextCursor::KeepAnchor);
  Place(c);
}

std::string QtTextBox::SelText() const {
  return DocumentTextToGlyphs(Cursor().selectedText());
}

void QtTextBox::SetSelText(std::string_view s) {
  QTextCursor c = Cursor();
  const QString text = GlyphsToDocumentText(s);
  // A rewrite that changes nothing leaves the document alone: no undo step, no new layout.
  if (c.selectedText() == text) {
    c.setPosition(c.selectionEnd());
  } else {
    c.insertText(text);
  }
  Place(c);
}

std::size_t QtTextBox::Find(std::string_view pattern, std::size_t from) const {
  constexpr std::size_t npos = std::string_view::npos;
  const std::size_t n = Length();
  if (from > n) return npos;
  if (pattern.empty()) return from;
  if (pattern.size() > n - from) return npos;
  // Every glyph code is one character of the document, so the pattern in the document's own
  // characters matches exactly where the codes do, and positions carry over unchanged.
  const QString needle = GlyphsToDocumentText(pattern);
  const qsizetype keep = needle.size() - 1;
  const qsizetype length = static_cast<qsizetype>(n);
  // The document is read in stretches through a cursor's selection, which copies the stretch
  // fragment by fragment, paragraph separators included; the whole text is never copied. Each
  // stretch starts with the last keep characters of the one before, so that a match across two
  // stretches is found; stretches start small for a match nearby and grow for one far away.
  QTextCursor reader(document());
  qsizetype start = static_cast<qsizetype>(from);
  qsizetype read = std::max(kFindFirstRead, 2 * needle.size());
  for (;;) {
    const qsizetype end = std::min(length, start + read);
    reader.setPosition(static_cast<int>(start));
    reader.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
    const qsizetype hit = reader.selectedText().indexOf(needle);
    if (hit >= 0) return static_cast<std::size_t>(start + hit);
    if (end == length) return npos;
    start = end - keep;
    read = std::max(read, std::min(read * 2, kFindLargestRead));
  }
}

std::size_t QtTextBox::ReplaceAll(std::string_view what, std::string_view with) {
  last_replace_path_ = ReplacePath::kNone;
  std::size_t replaced = 0;
  if (!what.empty()) {
    const QString needle = GlyphsToDocumentText(what);
    const QString replacement = GlyphsToDocumentText(with);
    const QString whole = document()->toRawText();
    // The matches are counted in full; their places are kept only while they are few enough
    // for the cursor.
    const qsizetype cursor_limit = whole.size() / kCharactersPerCursorEdit;
    std::vector<qsizetype> places;
    for (qsizetype at = whole.indexOf(needle); at >= 0;
         at = whole.indexOf(needle, at + needle.size())) {
      if (static_cast<qsizetype>(places.size()) <= cursor_limit) places.push_back(at);
      ++replaced;
    }
    QTextCursor c(document());
    if (replaced != 0 && static_cast<qsizetype>(replaced) <= cursor_limit) {
      // From the last match to the first, so that the places ahead stay where they were.
      c.beginEditBlock();
      for (auto at = places.rbegin(); at != places.rend(); ++at) {
        c.setPosition(static_cast<int>(*at));
        c.setPosition(static_cast<int>(*at + needle.size()), QTextCursor::KeepAnchor);
        if (replacement.isEmpty())
          c.removeSelectedText();
        else
          c.insertText(replacement);
      }
      c.endEditBlock();
      last_replace_path_ = ReplacePath::kCursorEdits;
    } else if (replaced != 0) {
      QString result;
      result.reserve(whole.size() +
                     static_cast<qsizetype>(replaced) * (replacement.size() - needle.size()));
      qsizetype done = 0;
      for (qsizetype at = whole.indexOf(needle); at >= 0; at = whole.indexOf(needle, done)) {
        result.append(QStringView(whole).sliced(done, at - done));
        result.append(replacement);
        done = at + needle.size();
      }
      result.append(QStringView(whole).sliced(done));
      c.beginEditBlock();
      c.select(QTextCursor::Document);
      if (result.isEmpty())
        c.removeSelectedText();
      else
        c.insertText(result);
      c.endEditBlock();
      last_replace_path_ = ReplacePath::kAssignment;
    }
  }
  QTextCursor caret(document());
  Place(caret);
  return replaced;
}

std::string QtTextBox::FontName() const {
  return font().family().toStdString();
}

void QtTextBox::SetFontName(const std::string& name) {
  QFont f = font();
  f.setFamily(QString::fromStdString(name));
  ApplyFont(f);
}

double QtTextBox::FontSize() const {
  return font().pointSizeF();
}

void QtTextBox::SetFontSize(double points) {
  QFont f = font();
  f.setPointSizeF(points);
  ApplyFont(f);
}

bool QtTextBox::FontBold() const {
  return font().bold();
}

void QtTextBox::SetFontBold(bool on) {
  QFont f = font();
  f.setBold(on);
  ApplyFont(f);
}

bool QtTextBox::FontItalic() const {
  return font().italic();
}

void QtTextBox::SetFontItalic(bool on) {
  QFont f = font();
  f.setItalic(on);
  ApplyFont(f);
}

bool QtTextBox::FontUnderline() const {
  return font().underline();
}

void QtTextBox::SetFontUnderline(bool on) {
  QFont f = font();
  f.setUnderline(on);
  ApplyFont(f);
}

void QtTextBox::ApplyFont(const QFont& f) {
  setFont(f);
  document()->setDefaultFont(f);
}

void QtTextBox::SetMousePointer(int pointer) {
  pointer_ = pointer;
  viewport()->setCursor(pointer == kPointerHourglass ? Qt::WaitCursor : Qt::IBeamCursor);
}

void QtTextBox::SetLeft(float twips) {
  left_ = twips;
  ApplyGeometry();
}

void QtTextBox::SetTop(float twips) {
  top_ = twips;
  ApplyGeometry();
}

void QtTextBox::SetWidth(float twips) {
  width_ = twips;
  ApplyGeometry();
}

void QtTextBox::SetHeight(float twips) {
  height_ = twips;
  ApplyGeometry();
}

void QtTextBox::ApplyGeometry() {
  setGeometry(Pixels(left_), Pixels(top_), Pixels(width_), Pixels(height_));
}

bool QtTextBox::event(QEvent* e) {
  // Ctrl keys go to the window's shortcuts, whatever the widget would make of them; only undo
  // and redo stay with the box.
  if (e->type() == QEvent::ShortcutOverride) {
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->modifiers() & Qt::ControlModifier) {
      if (k->key() == Qt::Key_Z)
        e->accept();
      else
        e->ignore();
      return true;
    }
  }
  return QPlainTextEdit::event(e);
}

void QtTextBox::keyPressEvent(QKeyEvent* e) {
  const int shift = ShiftState(*e);
  // The key-up steps a key-down may run belong to the key pressed before: its undo step.
  if (keys_) {
    const int key_code = VirtualKeyCode(*e);
    if (keys_->EditsAtKeyDown())
      RunKeyHandler(join_key_up_, [&] { keys_->KeyDown(key_code, shift); });
    else
      keys_->KeyDown(key_code, shift);
  }
  join_key_up_ = false;
  if (shift & kCtrlBit) {
    CtrlKey(*e);
    return;
  }
  if (shift & kAltBit) return;
  if (const std::optional<int> code = CharacterCode(*e)) {
    TypeCode(*code, false);
    return;
  }
  if (e->key() == Qt::Key_Delete && shift == 0) {
    DeleteForward();
    return;
  }
  QPlainTextEdit::keyPressEvent(e);
  KeepCaretOffLineBreak(e->key() == Qt::Key_Right);
}

void QtTextBox::keyReleaseEvent(QKeyEvent* e) {
  if (e->isAutoRepeat()) return;
  if (!keys_) return;
  const int key_code = VirtualKeyCode(*e);
  const int shift = ShiftState(*e);
  // The release of a key whose steps already ran (keys typed with overlap) leaves the join to
  // the key-up that brings the last press its steps.
  if (!keys_->EditsAtKeyUp(key_code)) {
    keys_->KeyUp(key_code, shift);
    return;
  }
  RunKeyHandler(join_key_up_, [&] { keys_->KeyUp(key_code, shift); });
  join_key_up_ = false;
}

void QtTextBox::TypeCode(int char_code, bool printable_only) {
  const int code = keys_ ? keys_->KeyPress(char_code) : char_code;
  if (printable_only && (code < 32 || code == 127)) return;
  const int steps = document()->availableUndoSteps();
  RunKeyHandler(false, [&] { InsertTypedCode(*this, code); });
  join_key_up_ = document()->availableUndoSteps() > steps;
}

void QtTextBox::CtrlKey(const QKeyEvent& e) {
  const int key = e.key();
  const QString text = e.text();
  int code = -1;
  if (text.size() == 1) {
    if (const auto glyph = UnicodeToGlyph(text.front().unicode())) code = *glyph;
  }
  if (key == Qt::Key_Z) {
    if (keys_ && code >= 0) keys_->KeyPress(code);
    if (e.modifiers() & Qt::ShiftModifier)
      redo();
    else
      undo();
    return;
  }
  if (IsNavigationKey(key)) {
    QKeyEvent copy(e.type(), key, e.modifiers(), text, e.isAutoRepeat(), e.count());
    QPlainTextEdit::keyPressEvent(&copy);
    KeepCaretOffLineBreak(key == Qt::Key_Right);
    return;
  }
  if (code >= 0) TypeCode(code, true);
}

void QtTextBox::DeleteForward() {
  QTextCursor block(document());
  block.beginEditBlock();
  if (SelLength() == 0) {
    SetSelLength(2);
    if (SelText() != "\r\n") SetSelLength(1);
  }
  SetSelText({});
  block.endEditBlock();
}

void QtTextBox::inputMethodEvent(QInputMethodEvent* e) {
  // Characters composed by an input method arrive without keys: each goes in as a key press.
  for (const QChar ch : e->commitString()) {
    if (const auto code = UnicodeToGlyph(ch.unicode())) TypeCode(*code, false);
  }
  e->accept();
}

bool QtTextBox::BetweenCrAndLf(int p) const {
  const QTextDocument* doc = document();
  return p > 0 && p < static_cast<int>(Length()) &&
         doc->characterAt(p - 1) == QChar(kCarriageReturnMark) &&
         doc->characterAt(p) == QChar(QChar::ParagraphSeparator);
}

void QtTextBox::KeepCaretOffLineBreak(bool forward) {
  QTextCursor c = textCursor();
  const int position = c.position();
  const int anchor = c.anchor();
  int new_position = position;
  if (BetweenCrAndLf(position)) new_position = forward ? position + 1 : position - 1;
  int new_anchor = new_position;
  if (anchor != position) new_anchor = BetweenCrAndLf(anchor) ? anchor - 1 : anchor;
  if (new_position == position && new_anchor == anchor) return;
  c.setPosition(new_anchor);
  c.setPosition(new_position, QTextCursor::KeepAnchor);
  setTextCursor(c);
}

void QtTextBox::mousePressEvent(QMouseEvent* e) {
  QPlainTextEdit::mousePressEvent(e);
  KeepCaretOffLineBreak(false);
}

void QtTextBox::mouseMoveEvent(QMouseEvent* e) {
  QPlainTextEdit::mouseMoveEvent(e);
  KeepCaretOffLineBreak(false);
}

void QtTextBox::mouseReleaseEvent(QMouseEvent* e) {
  QPlainTextEdit::mouseReleaseEvent(e);
  KeepCaretOffLineBreak(false);
}

void QtTextBox::mouseDoubleClickEvent(QMouseEvent* e) {
  QPlainTextEdit::mouseDoubleClickEvent(e);
  KeepCaretOffLineBreak(false);
}

QMimeData* QtTextBox::createMimeDataFromSelection() const {
  auto* data = new QMimeData;
  data->setText(QString::fromStdU16String(GlyphsToUtf16(SelText())));
  return data;
}

bool QtTextBox::canInsertFromMimeData(const QMimeData* source) const {
  return source->hasText();
}

void QtTextBox::insertFromMimeData(const QMimeData* source) {
  if (!source->hasText()) return;
  QTextCursor block(document());
  block.beginEditBlock();
  SetSelText(Utf16ToGlyphs(source->text().toStdU16String()).glyphs);
  block.endEditBlock();
}

}  // namespace sarovik
