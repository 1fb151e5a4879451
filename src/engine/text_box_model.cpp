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
