#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace sarovik {

// Gathers the output of a conversion in a block of its own and hands it on to the string a
// block at a time, so that the many short pieces of a conversion each cost one copy of a
// fixed size. Pieces are copied whole-width from sources with at least that many bytes
// readable; the block keeps room for the widest piece past its end.
class OutputBuffer {
 public:
  // Room for everything one step of a conversion writes before the next Settle.
  static constexpr std::size_t kSlack = 512;

  explicit OutputBuffer(std::string& out) : out_(out) {}
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;
  ~OutputBuffer() { Drain(); }

  // Copies `length` bytes from `source`, which has at least Width bytes readable.
  template <std::size_t Width>
  void PutWide(const char* source, std::size_t length) {
    std::memcpy(block_ + size_, source, Width);
    size_ += length;
  }
  void Put(std::string_view s) {
    std::memcpy(block_ + size_, s.data(), s.size());
    size_ += s.size();
  }
  void Put(char c) { block_[size_++] = c; }

  // Called between steps: passes the block on once it is full.
  void Settle() {
    if (size_ >= kBlock) Drain();
  }
  void Drain() {
    out_.append(block_, size_);
    size_ = 0;
  }

 private:
  static constexpr std::size_t kBlock = 16384;

  std::string& out_;
  std::size_t size_ = 0;
  char block_[kBlock + kSlack];
};

}  // namespace sarovik
