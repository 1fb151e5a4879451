#include "engine/text_box_model.h"

#include <algorithm>
#include <cstring>

namespace sarovik {

namespace {
constexpr std::size_t kMinGap = 64;
}

std::string TextBoxModel::Text() const {
  return Slice(0, Length());
}

void TextBoxModel::SetText(std::string_view text) {
  buf_.assign(text.begin(), text.end());
  buf_.resize(text.size() + kMinGap);
  gap_begin_ = text.size();
  gap_end_ = buf_.size();
  sel_start_ = 0;
  sel_length_ = 0;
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

std::size_t TextBoxModel::Find(std::string_view pattern, std::size_t from) const {
  constexpr std::size_t npos = std::string_view::npos;
  const std::size_t n = Length();
  if (from > n) return npos;
  if (pattern.empty()) return from;
  // Matches lie before the gap, across it, or after it, in that order of position; only the few
  // characters around the gap are copied to find the ones across it.
  if (from < gap_begin_) {
    const std::string_view before(buf_.data(), gap_begin_);
    if (const std::size_t hit = before.find(pattern, from); hit != npos) return hit;
    const std::size_t m = pattern.size();
    const std::size_t s0 = std::max(from, gap_begin_ >= m ? gap_begin_ - (m - 1) : 0);
    const std::string across = Slice(s0, std::min(n - s0, gap_begin_ - s0 + m - 1));
    if (const std::size_t hit = across.find(pattern); hit != npos) return s0 + hit;
  }
  const std::string_view after(buf_.data() + gap_end_, buf_.size() - gap_end_);
  const std::size_t hit = after.find(pattern, std::max(from, gap_begin_) - gap_begin_);
  return hit == npos ? npos : gap_begin_ + hit;
}

std::string TextBoxModel::Slice(std::size_t from, std::size_t n) const {
  std::string out;
  out.reserve(n);
  const std::size_t to = from + n;
  if (from < gap_begin_) out.append(buf_.data() + from, std::min(to, gap_begin_) - from);
  if (to > gap_begin_) {
    const std::size_t after = std::max(from, gap_begin_);
    out.append(buf_.data() + gap_end_ + (after - gap_begin_), to - after);
  }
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
  // Grow geometrically so that a long run of insertions costs amortised constant time each.
  const std::size_t tail = buf_.size() - gap_end_;
  const std::size_t new_size = std::max(buf_.size() * 2, Length() + n + kMinGap);
  std::vector<char> grown(new_size);
  std::memcpy(grown.data(), buf_.data(), gap_begin_);
  std::memcpy(grown.data() + new_size - tail, buf_.data() + gap_end_, tail);
  buf_.swap(grown);
  gap_end_ = new_size - tail;
}

}  // namespace sarovik
