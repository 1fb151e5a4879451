// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/unicode/unicode_view.h"

#include <QColor>
#include <QFont>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QRectF>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <numeric>
#include <utility>

#include "unicode/kruti_to_unicode.h"

namespace sarovik {

namespace {

// A piece of a long line holds at least this many characters of the box and ends after a
// space, where no syllable goes on: converting it alone gives what converting the whole line
// gives there, and laying it out costs a small part of laying out the line. Only a stretch
// of twice this length is split, so that a piece an edit makes a little longer stays one.
constexpr qsizetype kPieceLength = 512;

std::vector<int> Split(QStringView text) {
  std::vector<int> pieces;
  qsizetype start = 0;
  while (text.size() - start > 2 * kPieceLength) {
    const qsizetype space = text.indexOf(u' ', start + kPieceLength - 1);
    if (space < 0 || space + 1 >= text.size()) break;
    pieces.push_back(static_cast<int>(space + 1 - start));
    start = space + 1;
  }
  pieces.push_back(static_cast<int>(text.size() - start));
  return pieces;
}

// The glyphs of a stretch of a line with a line break between its pieces, which converting
// keeps apart as it keeps lines apart.
void AppendPieces(std::string& glyphs, const std::string& line, const std::vector<int>& pieces) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i != 0) glyphs += '\n';
    glyphs.append(line, at, static_cast<std::size_t>(pieces[i]));
    at += static_cast<std::size_t>(pieces[i]);
  }
}

// The carriage return of a line break stays in the document's line; in the view the line
// itself is the break, and a carriage return inserted into it would split the line in two.
QString ViewText(const std::string& glyphs) {
  QString text = QString::fromStdString(KrutiToUnicode(glyphs));
  text.remove(u'\r');
  return text;
}

}  // namespace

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
  catch_up_.setSingleShot(true);
  catch_up_.setInterval(kCatchUpMs);
  connect(&catch_up_, &QTimer::timeout, this, &UnicodeView::CatchUp);
  Follow(true);
}

void UnicodeView::setVisible(bool visible) {
  QPlainTextEdit::setVisible(visible);
  if (visible != following_) Follow(visible);
}

void UnicodeView::Follow(bool on) {
  following_ = on;
  catch_up_.stop();
  pending_ = QTextCursor();
  if (!on) {
    disconnect(changes_);
    disconnect(caret_);
    setPlainText(QString());
    pieces_.clear();
    extra_pieces_ = 0;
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
  catch_up_.stop();
  pending_ = QTextCursor();
  pieces_.clear();
  extra_pieces_ = 0;
  setPlainText(Convert(doc->firstBlock(), doc->lastBlock()));
  for (const auto& [line, pieces] : pieces_) MarkPieces(FirstPiece(line), line, line);
  FollowCaret();
}

QString UnicodeView::Convert(QTextBlock first, const QTextBlock& last) {
  std::string glyphs;
  for (QTextBlock b = first; b.isValid(); b = b.next()) {
    const QString line = b.text();
    Pieces pieces = Split(line);
    AppendPieces(glyphs, glyphs_(line), pieces);
    if (pieces.size() > 1) {
      extra_pieces_ += static_cast<int>(pieces.size()) - 1;
      pieces_[b.blockNumber()] = std::move(pieces);
    }
    if (b == last) break;
    glyphs += '\n';
  }
  return ViewText(glyphs);
}

QString UnicodeView::ConvertPieces(QStringView text, const Pieces& pieces) const {
  std::string glyphs;
  AppendPieces(glyphs, glyphs_(text), pieces);
  return ViewText(glyphs);
}

const UnicodeView::Pieces* UnicodeView::PiecesOf(int line) const {
  const auto it = pieces_.find(line);
  return it == pieces_.end() ? nullptr : &it->second;
}

int UnicodeView::PieceCount(int line) const {
  const Pieces* pieces = PiecesOf(line);
  return pieces == nullptr ? 1 : static_cast<int>(pieces->size());
}

int UnicodeView::FirstPiece(int line) const {
  int paragraph = line;
  for (const auto& [long_line, pieces] : pieces_) {
    if (long_line >= line) break;
    paragraph += static_cast<int>(pieces.size()) - 1;
  }
  return paragraph;
}

void UnicodeView::MarkPieces(int view_first, int first, int last) {
  QTextBlock b = document()->findBlockByNumber(view_first);
  for (int line = first; line <= last; ++line) {
    const int count = PieceCount(line);
    for (int piece = 0; piece < count && b.isValid(); ++piece, b = b.next())
      b.setUserState(piece == 0 ? -1 : kContinuedLine);
  }
}

void UnicodeView::OnContentsChange(int position, int removed, int added) {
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
  const int lines = document()->blockCount() - extra_pieces_;
  const int from = first.blockNumber();
  const int grown = doc->blockCount() - lines;
  const int old_last = last.blockNumber() - grown;
  if (first == last && grown == 0 && Gather(first, position, removed, added)) return;
  // The line whose edits wait is shown at once, after this edit unless this edit reconverts it;
  // by then the view numbers the lines outside this edit as the box does.
  QTextBlock waiting;
  const int lo = pending_lo_, hi = pending_hi_, delta = pending_delta_;
  if (!pending_.isNull()) {
    waiting = pending_.block();
    catch_up_.stop();
    pending_ = QTextCursor();
    if (waiting.blockNumber() >= from && waiting.blockNumber() <= last.blockNumber())
      waiting = QTextBlock();
  }
  if (first == last && grown == 0 && EditInsideLine(first, position, removed, added)) {
    if (waiting.isValid()) ShowWaiting(waiting, lo, hi, delta);
    FollowCaret();
    return;
  }
  if (old_last < from || old_last >= lines || (from == 0 && old_last == lines - 1)) {
    Resync();
    return;
  }
  const int view_from = FirstPiece(from);
  const int view_last = FirstPiece(old_last) + PieceCount(old_last) - 1;
  for (auto it = pieces_.lower_bound(from); it != pieces_.end() && it->first <= old_last;) {
    extra_pieces_ -= static_cast<int>(it->second.size()) - 1;
    it = pieces_.erase(it);
  }
  if (grown != 0) {
    std::map<int, Pieces> moved;
    for (auto it = pieces_.upper_bound(old_last); it != pieces_.end();) {
      auto node = pieces_.extract(it++);
      node.key() += grown;
      moved.insert(std::move(node));
    }
    pieces_.merge(moved);
  }
  ReplaceLines(view_from, view_last, Convert(first, last));
  MarkPieces(view_from, from, last.blockNumber());
  if (waiting.isValid()) ShowWaiting(waiting, lo, hi, delta);
  FollowCaret();
}

bool UnicodeView::Gather(const QTextBlock& line, int position, int removed, int added) {
  const int at = position - line.position();
  if (pending_.isNull()) {
    pending_ = QTextCursor(source_->document());
    pending_.setPosition(line.position());
    pending_lo_ = at;
    pending_hi_ = at + removed;
    pending_delta_ = added - removed;
    catch_up_.start();
    return true;
  }
  if (pending_.block() != line) return false;
  // The stretch grows to take in this edit, counted in the line as the view holds it.
  const int hi_now = std::max(pending_hi_ + pending_delta_, at + removed);
  pending_lo_ = std::min(pending_lo_, at);
  pending_hi_ = hi_now - pending_delta_;
  pending_delta_ += added - removed;
  return true;
}

void UnicodeView::CatchUp() {
  catch_up_.stop();
  if (pending_.isNull() || !source_) return;
  const QTextBlock line = pending_.block();
  pending_ = QTextCursor();
  ShowWaiting(line, pending_lo_, pending_hi_, pending_delta_);
  FollowCaret();
}

void UnicodeView::ShowWaiting(const QTextBlock& line, int lo, int hi, int delta) {
  if (!EditInsideLine(line, line.position() + lo, hi - lo, hi + delta - lo)) ReconvertLine(line);
}

void UnicodeView::ReconvertLine(const QTextBlock& line) {
  const int number = line.blockNumber();
  const int view_from = FirstPiece(number);
  const int view_last = view_from + PieceCount(number) - 1;
  if (const Pieces* held = PiecesOf(number)) {
    extra_pieces_ -= static_cast<int>(held->size()) - 1;
    pieces_.erase(number);
  }
  ReplaceLines(view_from, view_last, Convert(line, line));
  MarkPieces(view_from, number, number);
}

bool UnicodeView::EditInsideLine(const QTextBlock& line, int position, int removed, int added) {
  const QString text = line.text();
  const int length = static_cast<int>(text.size());
  const int at = position - line.position();
  const int number = line.blockNumber();
  const Pieces* held = PiecesOf(number);
  Pieces pieces = held != nullptr ? *held : Pieces{length - added + removed};
  const int held_length = std::accumulate(pieces.begin(), pieces.end(), 0);
  if (at < 0 || removed < 0 || added < 0 || at + added > length ||
      held_length + added - removed != length)
    return false;
  // The pieces touched: the one the edit starts in, to the one holding the first character
  // after what it removed (the last piece at the end of the line). The others keep their text,
  // each ending after a space that the edit did not touch.
  const auto piece_at = [&](int offset, std::size_t& index, int& start) {
    while (index + 1 < pieces.size() && offset >= start + pieces[index]) start += pieces[index++];
  };
  std::size_t a = 0;
  int start_a = 0;
  piece_at(at, a, start_a);
  std::size_t b = a;
  int start_b = start_a;
  piece_at(at + removed, b, start_b);
  const int region_length = start_b + pieces[b] + added - removed - start_a;
  const QStringView region = QStringView(text).mid(start_a, region_length);
  const Pieces region_pieces = Split(region);
  pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(a),
               pieces.begin() + static_cast<std::ptrdiff_t>(b) + 1);
  pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(a), region_pieces.begin(),
                region_pieces.end());

  const int view_first = FirstPiece(number);
  ReplaceLines(view_first + static_cast<int>(a), view_first + static_cast<int>(b),
               ConvertPieces(region, region_pieces));
  if (held != nullptr) extra_pieces_ -= static_cast<int>(held->size()) - 1;
  if (pieces.size() > 1) {
    extra_pieces_ += static_cast<int>(pieces.size()) - 1;
    pieces_[number] = std::move(pieces);
  } else {
    pieces_.erase(number);
  }
  MarkPieces(view_first, number, number);
  return true;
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
  // While edits wait, the caret is followed when they are shown.
  if (!source_ || !pending_.isNull()) return;
  const QTextCursor caret = source_->textCursor();
  const QTextBlock line = caret.block();
  const int number = line.blockNumber();
  // The piece that holds the caret, and the caret's column in it.
  int piece = 0;
  int column = caret.positionInBlock();
  int glyphs = line.length() - 1;
  if (const Pieces* pieces = PiecesOf(number)) {
    while (piece + 1 < static_cast<int>(pieces->size()) && column >= (*pieces)[piece])
      column -= (*pieces)[piece++];
    glyphs = (*pieces)[piece];
  }
  const int first = FirstPiece(number);
  const QTextBlock shown = document()->findBlockByNumber(first + piece);
  if (!shown.isValid()) return;
  if (shown.blockNumber() != caret_line_ || first != caret_first_ ||
      PieceCount(number) != caret_pieces_) {
    caret_line_ = shown.blockNumber();
    caret_first_ = first;
    caret_pieces_ = PieceCount(number);
    viewport()->update();
  }
  // The caret's column, scaled to the length of the piece in the view, finds the visual line
  // of a long wrapped piece, without converting part of the line once more; the view's own
  // cursor stays where the user put it. A line on screen needs no scrolling.
  const QTextLayout* layout = shown.layout();
  const qsizetype letters = shown.length() - 1;
  const int scaled = static_cast<int>(glyphs == 0 ? 0 : column * letters / glyphs);
  if (layout != nullptr && layout->lineCount() > 0) {
    const QRectF block = blockBoundingGeometry(shown).translated(contentOffset());
    const QTextLine row = layout->lineForTextPosition(scaled);
    const qreal top = block.top() + (row.isValid() ? row.y() : 0);
    const qreal height = row.isValid() ? row.height() : block.height();
    if (top >= 0 && top + height <= viewport()->height()) return;
  }
  // The scroll bar counts visual lines, which are known for the pieces before the caret's
  // once they are laid out.
  for (QTextBlock b = document()->findBlockByNumber(first); b.isValid() && b != shown; b = b.next())
    if (b.layout() == nullptr || b.layout()->lineCount() == 0) blockBoundingRect(b);
  int visual = shown.firstLineNumber();
  if (layout != nullptr && layout->lineCount() > 1)
    visual += layout->lineForTextPosition(scaled).lineNumber();
  QScrollBar* bar = verticalScrollBar();
  const int rows = std::max(1, viewport()->height() / fontMetrics().lineSpacing());
  if (visual < bar->value())
    bar->setValue(visual);
  else if (visual >= bar->value() + rows)
    bar->setValue(visual - rows + 1);
}

bool UnicodeView::event(QEvent* e) {
  // Read-only, the view would leave Copy and Select All to the window's shortcuts, which work
  // on the document box; typed here they are the view's own.
  if (e->type() == QEvent::ShortcutOverride) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->matches(QKeySequence::Copy) || k->matches(QKeySequence::SelectAll)) {
      e->accept();
      return true;
    }
  }
  return QPlainTextEdit::event(e);
}

void UnicodeView::paintEvent(QPaintEvent* e) {
  const QTextBlock top = document()->findBlockByNumber(caret_first_);
  const QTextBlock bottom = document()->findBlockByNumber(caret_first_ + caret_pieces_ - 1);
  if (top.isValid() && bottom.isValid()) {
    QRectF band = blockBoundingGeometry(top).translated(contentOffset());
    band.setBottom(blockBoundingGeometry(bottom).translated(contentOffset()).bottom());
    band.setLeft(0);
    band.setRight(viewport()->width());
    QColor tint = palette().highlight().color();
    tint.setAlpha(40);
    QPainter(viewport()).fillRect(band, tint);
  }
  QPlainTextEdit::paintEvent(e);
}

// Copying joins the pieces of a line again.
QMimeData* UnicodeView::createMimeDataFromSelection() const {
  const QTextCursor c = textCursor();
  const int start = c.selectionStart();
  const int end = c.selectionEnd();
  QString text;
  for (QTextBlock b = document()->findBlock(start); b.isValid() && b.position() <= end;
       b = b.next()) {
    if (b.position() > start && b.userState() != kContinuedLine) text += u'\n';
    const int from = std::max(start, b.position()) - b.position();
    const int to = std::min(end, b.position() + b.length() - 1) - b.position();
    text += b.text().mid(from, std::max(0, to - from));
  }
  auto* data = new QMimeData;
  data->setText(text);
  return data;
}

}  // namespace sarovik
