#include "qt/unicode/unicode_view.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <utility>

#include "unicode/kruti_to_unicode.h"

namespace sarovik {

UnicodeView::UnicodeView(QPlainTextEdit* source, DocumentGlyphs glyphs, QWidget* parent)
    : QPlainTextEdit(parent), source_(source), glyphs_(std::move(glyphs)) {
  setReadOnly(true);
  setUndoRedoEnabled(false);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setFocusPolicy(Qt::ClickFocus);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  QFont f = font();
  f.setFamilies({QStringLiteral("Noto Sans Devanagari"), QStringLiteral("Lohit Devanagari")});
  f.setPointSizeF(15.75);
  setFont(f);
  Follow(true);
}

void UnicodeView::setVisible(bool visible) {
  QPlainTextEdit::setVisible(visible);
  if (visible != following_) Follow(visible);
}

void UnicodeView::Follow(bool on) {
  following_ = on;
  if (!on) {
    disconnect(changes_);
    disconnect(caret_);
    setPlainText(QString());
    return;
  }
  if (!source_) return;
  changes_ = connect(source_->document(), &QTextDocument::contentsChange, this,
                     &UnicodeView::OnContentsChange);
  caret_ =
      connect(source_, &QPlainTextEdit::cursorPositionChanged, this, &UnicodeView::FollowCaret);
  Resync();
}

void UnicodeView::Resync() {
  if (!source_ || !following_) return;
  const QTextDocument* doc = source_->document();
  setPlainText(Convert(doc->firstBlock(), doc->lastBlock()));
  FollowCaret();
}

QString UnicodeView::Convert(QTextBlock first, const QTextBlock& last) const {
  std::string glyphs;
  for (QTextBlock b = first; b.isValid(); b = b.next()) {
    glyphs += glyphs_(b.text());
    if (b == last) break;
    glyphs += '\n';
  }
  // The carriage return of a line break stays in the document's line; in the view the line
  // itself is the break, and a carriage return inserted into it would split the line in two.
  QString text = QString::fromStdString(KrutiToUnicode(glyphs));
  text.remove(u'\r');
  return text;
}

void UnicodeView::OnContentsChange(int position, int, int added) {
  // The change lies within [position, position + added] of the document as it is now. The
  // lines of the view before it and after it still match; the view's lines in between are
  // those that the change replaced, whose number follows from how many lines it added. A change
  // of every line (a new text) fills the view afresh.
  if (!source_) return;
  const QTextDocument* doc = source_->document();
  QTextBlock first = doc->findBlock(position);
  QTextBlock last = doc->findBlock(position + added);
  if (!first.isValid()) first = doc->lastBlock();
  if (!last.isValid()) last = doc->lastBlock();
  const int from = first.blockNumber();
  const int grown = doc->blockCount() - document()->blockCount();
  const int old_last = last.blockNumber() - grown;
  if (old_last < from || old_last >= document()->blockCount() ||
      (from == 0 && old_last == document()->blockCount() - 1)) {
    Resync();
    return;
  }
  ReplaceLines(from, old_last, Convert(first, last));
  FollowCaret();
}

void UnicodeView::ReplaceLines(int from, int last, const QString& text) {
  const QTextBlock begin = document()->findBlockByNumber(from);
  const QTextBlock end = document()->findBlockByNumber(last);
  QString old;
  for (QTextBlock b = begin; b.isValid(); b = b.next()) {
    old += b.text();
    if (b == end) break;
    old += u'\n';
  }
  // Only the stretch that differs is rewritten: a key changes a few letters of its line, and a
  // change that stays inside one line is redrawn alone, where rewriting the whole line would
  // redraw the whole view.
  const qsizetype shorter = std::min(old.size(), text.size());
  qsizetype head = 0;
  while (head < shorter && old[head] == text[head]) ++head;
  qsizetype tail = 0;
  while (tail < shorter - head && old[old.size() - 1 - tail] == text[text.size() - 1 - tail])
    ++tail;
  if (head == old.size() && head == text.size()) return;
  QTextCursor c(document());
  c.setPosition(begin.position() + static_cast<int>(head));
  c.setPosition(begin.position() + static_cast<int>(old.size() - tail), QTextCursor::KeepAnchor);
  const QString middle = text.mid(head, text.size() - head - tail);
  if (middle.isEmpty())
    c.removeSelectedText();
  else
    c.insertText(middle);
}

void UnicodeView::FollowCaret() {
  if (!source_) return;
  const QTextCursor caret = source_->textCursor();
  const QTextBlock line = caret.block();
  const QTextBlock shown = document()->findBlockByNumber(line.blockNumber());
  if (!shown.isValid()) return;
  if (shown.blockNumber() != caret_line_) {
    caret_line_ = shown.blockNumber();
    viewport()->update();
  }
  // The scroll bar counts visual lines. The caret's column, scaled to the length of the line
  // in the view, finds the visual line of a long wrapped line, without converting part of the
  // line once more; the view's own cursor stays where the user put it.
  int visual = shown.firstLineNumber();
  const QTextLayout* layout = shown.layout();
  if (layout != nullptr && layout->lineCount() > 1) {
    const qsizetype glyphs = line.length() - 1;
    const qsizetype letters = shown.length() - 1;
    const qsizetype column = glyphs == 0 ? 0 : caret.positionInBlock() * letters / glyphs;
    visual += layout->lineForTextPosition(static_cast<int>(column)).lineNumber();
  }
  QScrollBar* bar = verticalScrollBar();
  const int rows = std::max(1, viewport()->height() / fontMetrics().lineSpacing());
  if (visual < bar->value())
    bar->setValue(visual);
  else if (visual >= bar->value() + rows)
    bar->setValue(visual - rows + 1);
}

void UnicodeView::paintEvent(QPaintEvent* e) {
  const QTextBlock line = document()->findBlockByNumber(caret_line_);
  if (line.isValid()) {
    QRectF band = blockBoundingGeometry(line).translated(contentOffset());
    band.setLeft(0);
    band.setRight(viewport()->width());
    QColor tint = palette().highlight().color();
    tint.setAlpha(40);
    QPainter(viewport()).fillRect(band, tint);
  }
  QPlainTextEdit::paintEvent(e);
}

}  // namespace sarovik
