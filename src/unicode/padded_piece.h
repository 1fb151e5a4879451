// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace sarovik {

// A short string padded to Size bytes, so that the converters can copy it in wide blocks and
// then advance by its true length.
template <std::size_t Size>
struct PaddedPiece {
  char bytes[Size] = {};
  std::uint8_t length = 0;
};

template <std::size_t Size>
PaddedPiece<Size> MakePaddedPiece(std::string_view s) {
  PaddedPiece<Size> p;
  std::memcpy(p.bytes, s.data(), s.size());
  p.length = static_cast<std::uint8_t>(s.size());
  return p;
}

}  // namespace sarovik
