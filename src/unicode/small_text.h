#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace sarovik {

// A short run of bytes held in place, so that building one syllable allocates nothing. The
// storage has 16 bytes to spare, for whole-width copies of up to 16 bytes. Callers check Fits
// before they add.
template <std::size_t N>
class SmallText {
 public:
  static constexpr std::size_t kStorage = N + 16;

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  bool Fits(std::size_t more) const { return size_ + more <= N; }
  const char* data() const { return data_; }
  std::string_view view() const { return {data_, size_}; }
  void clear() { size_ = 0; }
  // Adds `length` bytes from `source`, which has 16 bytes readable.
  void AppendWide(const char* source, std::size_t length) {
    std::memcpy(data_ + size_, source, 16);
    size_ += length;
  }
  void Append(std::string_view s) {
    std::memcpy(data_ + size_, s.data(), s.size());
    size_ += s.size();
  }
  void Insert(std::size_t at, std::string_view s) {
    std::memmove(data_ + at + s.size(), data_ + at, size_ - at);
    std::memcpy(data_ + at, s.data(), s.size());
    size_ += s.size();
  }
  // Overwrites the three-byte UTF-8 letter (U+0800 to U+FFFF) that starts at `at`.
  void ReplaceLetter(std::size_t at, char32_t letter) {
    data_[at] = static_cast<char>(0xE0 | (letter >> 12));
    data_[at + 1] = static_cast<char>(0x80 | ((letter >> 6) & 0x3F));
    data_[at + 2] = static_cast<char>(0x80 | (letter & 0x3F));
  }
  char& operator[](std::size_t i) { return data_[i]; }

 private:
  char data_[kStorage];
  std::size_t size_ = 0;
};

}  // namespace sarovik
