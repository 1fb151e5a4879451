// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text_box_model.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace sarovik {

namespace {
constexpr std::size_t kMinGap = 64;
// A full gap grows by this share of the text: a long run of insertions still costs amortised
// constant time each, and the buffer stays close to the size of the text.
constexpr std::size_t kGrowthShare = 8;
}  // namespace

std::string TextBoxModel::Text() const {
  return Slice(0, Length());
}

void TextBoxModel::SetText(std::string_view text) {
  std::string buf;
  buf.reserve(text.size() + kMinGap);
  buf.append(text);
  TakeText(std::move(buf));
}

void TextBoxModel::TakeText(std::string text) {
  buf_ = std::move(text);
  gap_begin_ = buf_.size();
  buf_.resize(buf_.capacity());
  gap_end_ = buf_.size();
  sel_start_ = 0;
  sel_length_ = 0;
}

TextPieces TextBoxModel::Pieces(std::string&) const {
  return TextPieces(std::string_view(buf_.data(), gap_begin_),
                    std::string_view(buf_.data() + gap_end_, buf_.size() - gap_end_));
}

void TextBoxModel::SetSelStart(std::size_t p) {
  sel_start_ = std::min(p, Length());
  sel_length_ = 0;
}

void TextBoxModel::SetSelLength(std::size_t n) {
  sel_length_ = std::min(n, Length() - sel_start_);
}

std::string TextBoxModel::SelText() const {
  return Slice(sel_start_, sel_length_);
}

void TextBoxModel::SetSelText(std::string_view s) {
  // Delete the selection by widening the gap over it, then fill the gap from its start.
  MoveGapTo(sel_start_);
  gap_end_ += sel_length_;
  ReserveGap(s.size());
  if (!s.empty()) std::memcpy(buf_.data() + gap_begin_, s.data(), s.size());
  gap_begin_ += s.size();
  sel_start_ = gap_begin_;
  sel_length_ = 0;
}

std::string TextBoxModel::Slice(std::size_t from, std::size_t n) const {
  std::string out;
  out.reserve(n);
  std::string unused;
  Pieces(unused).AppendTo(out, from, from + n);
  return out;
}

void TextBoxModel::MoveGapTo(std::size_t p) {
  if (p < gap_begin_) {
    const std::size_t n = gap_begin_ - p;
    std::memmove(buf_.data() + gap_end_ - n, buf_.data() + p, n);
    gap_begin_ -= n;
    gap_end_ -= n;
  } else if (p > gap_begin_) {
    const std::size_t n = p - gap_begin_;
    std::memmove(buf_.data() + gap_begin_, buf_.data() + gap_end_, n);
    gap_begin_ += n;
    gap_end_ += n;
  }
}

void TextBoxModel::ReserveGap(std::size_t n) {
  if (GapSize() >= n) return;
  const std::size_t tail = buf_.size() - gap_end_;
  const std::size_t gap = n + kMinGap + Length() / kGrowthShare;
  std::string grown;
  grown.reserve(Length() + gap);
  grown.append(buf_.data(), gap_begin_);
  grown.append(gap, '\0');
  grown.append(buf_.data() + gap_end_, tail);
  buf_.swap(grown);
  gap_end_ = gap_begin_ + gap;
}

}  // namespace sarovik
