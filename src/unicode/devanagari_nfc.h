// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace sarovik {

// Canonical composition (NFC) as far as Devanagari needs it: the letters with nukta that
// Unicode keeps decomposed (क़ ख़ ग़ ज़ ड़ ढ़ फ़ य़) become letter and nukta, न र ळ with nukta
// become ऩ ऱ ऴ, and the nukta, the halant and the Vedic stress marks take their canonical
// order. Other characters, and bytes that are not UTF-8, are left as they are.
std::string NormalizeDevanagari(std::string_view utf8);

}  // namespace sarovik
