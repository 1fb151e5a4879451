// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/glyph_box_typing.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

#include "engine/key_pipeline.h"
#include "engine/text_box.h"
#include "qt/tools/glyph_qstring.h"
#include "qt/twips.h"
#include "qt/virtual_keys.h"

namespace sarovik {

namespace {

// Makes a QLineEdit take its typing through the keyboard engine. An event filter on the box turns
// a key press into a character code, runs the engine's key-down and key-press steps and inserts
// the resulting code; a release goes to the key-up step. The engine reaches the box through an
// adapter built anew for each event, so what has to last from key to key is kept in fields_.
constexpr int kBackspace = 8;

// A QLineEdit as the keyboard engine sees a text box: one glyph code per character.
class LineEditTextBox : public TextBox {
 public:
  explicit LineEditTextBox(QLineEdit& edit) : edit_(edit) {}

  std::string Text() const override { return QStringToGlyphs(edit_.text()).glyphs; }
  void SetText(std::string_view text) override {
    edit_.setText(GlyphsToQString(text));
    // setText leaves the cursor at the end, so it is moved to the start here.
    edit_.setCursorPosition(0);
  }
  std::size_t Length() const override { return static_cast<std::size_t>(edit_.text().size()); }
  std::size_t SelStart() const override {
    // With a selection the cursor may stand at either end of it. Selecting from 2 to 5 leaves the
    // cursor at 5, but the start is 2.
    return static_cast<std::size_t>(edit_.hasSelectedText() ? edit_.selectionStart()
                                                            : edit_.cursorPosition());
  }
  void SetSelStart(std::size_t p) override {
    // Moving the cursor drops the selection, so SelStart has to be set before SelLength.
    edit_.setCursorPosition(static_cast<int>(std::min(p, Length())));
  }
  std::size_t SelLength() const override {
    return static_cast<std::size_t>(edit_.selectedText().size());
  }
  void SetSelLength(std::size_t n) override {
    const std::size_t start = SelStart();
    // Cut to the text after the start: with 10 characters, start 7 and n = 5, three are selected.
    edit_.setSelection(static_cast<int>(start), static_cast<int>(std::min(n, Length() - start)));
  }
  std::string SelText() const override { return QStringToGlyphs(edit_.selectedText()).glyphs; }
  // insert deletes the selected text first, so this replaces a selection, or inserts at the cursor
  // when there is none.
  void SetSelText(std::string_view s) override { edit_.insert(GlyphsToQString(s)); }

  std::string FontName() const override { return edit_.font().family().toStdString(); }
  void SetFontName(const std::string& name) override {
    QFont f = edit_.font();
    f.setFamily(QString::fromStdString(name));
    edit_.setFont(f);
  }
  double FontSize() const override { return edit_.font().pointSizeF(); }
  void SetFontSize(double points) override {
    QFont f = edit_.font();
    f.setPointSizeF(points);
    edit_.setFont(f);
  }
  bool FontBold() const override { return edit_.font().bold(); }
  void SetFontBold(bool on) override { Style(&QFont::setBold, on); }
  bool FontItalic() const override { return edit_.font().italic(); }
  void SetFontItalic(bool on) override { Style(&QFont::setItalic, on); }
  bool FontUnderline() const override { return edit_.font().underline(); }
  void SetFontUnderline(bool on) override { Style(&QFont::setUnderline, on); }

  void SetMousePointer(int pointer) override {
    if (pointer == kPointerHourglass)
      edit_.setCursor(Qt::WaitCursor);
    else
      edit_.unsetCursor();
  }
  int MousePointer() const override {
    return edit_.cursor().shape() == Qt::WaitCursor ? kPointerHourglass : kPointerDefault;
  }

  void SetLeft(float twips) override { edit_.move(Pixels(twips), edit_.y()); }
  void SetTop(float twips) override { edit_.move(edit_.x(), Pixels(twips)); }
  void SetWidth(float twips) override { edit_.resize(Pixels(twips), edit_.height()); }
  void SetHeight(float twips) override { edit_.resize(edit_.width(), Pixels(twips)); }
  float Left() const override { return static_cast<float>(edit_.x() * kTwipsPerPixel); }
  float Top() const override { return static_cast<float>(edit_.y() * kTwipsPerPixel); }
  float Width() const override { return static_cast<float>(edit_.width() * kTwipsPerPixel); }
  float Height() const override { return static_cast<float>(edit_.height() * kTwipsPerPixel); }

 private:
  static int Pixels(float twips) { return qRound(twips / kTwipsPerPixel); }
  void Style(void (QFont::*set)(bool), bool on) {
    QFont f = edit_.font();
    (f.*set)(on);
    edit_.setFont(f);
  }

  QLineEdit& edit_;
};

}  // namespace

GlyphBoxTyping::GlyphBoxTyping(QLineEdit& box, const EngineFields& mode)
    : QObject(&box), box_(box), mode_(mode) {
  box.installEventFilter(this);
}

void GlyphBoxTyping::Install(QLineEdit& box, const EngineFields& mode) {
  // The box is the filter's QObject parent and deletes it, so no pointer is kept.
  new GlyphBoxTyping(box, mode);
}

bool GlyphBoxTyping::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &box_) return false;
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  const int shift = ShiftState(key);
  // Keys held with Ctrl or Alt skip the engine, which leaves shortcuts such as Ctrl+C to the box.
  if (shift & (kCtrlBit | kAltBit)) return false;
  fields_.keyboard = mode_.keyboard;
  fields_.classic_keys = mode_.classic_keys;
  LineEditTextBox box(box_);
  if (event->type() == QEvent::KeyRelease) {
    // A held key can send auto-repeat releases between its presses; only the real release counts
    // as key-up.
    if (!key.isAutoRepeat()) txtMain_KeyUp(fields_, box, VirtualKeyCode(key), shift);
    return false;
  }
  const std::optional<int> code = CharacterCode(key);
  // Enter and Tab stay the box's own, as does every other control key but Backspace.
  if (!code || (*code < 32 && *code != kBackspace)) return false;
  // Runs before the key-press step on the same fields_ and box, so that step sees whatever this
  // one changed.
  txtMain_KeyDown(fields_, box, VirtualKeyCode(key), shift);
  InsertTypedCode(box, txtMain_KeyPress(fields_, *code, nullptr));
  // The typed code is already handled, so the event stops here; passed on, it would make the box
  // insert the plain character as well.
  return true;
}

}  // namespace sarovik
