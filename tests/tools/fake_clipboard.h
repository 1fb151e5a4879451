// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "tools/clipboard.h"

namespace sarovik::testing {

// A clipboard held in memory: the glyphs last put on it, and what a paste gives back; and
// apart from them, the Unicode text last put on it or to be pasted.
class FakeClipboard : public Clipboard {
 public:
  GlyphText content;
  std::string unicode;

  void SetText(std::string_view glyphs) override { content = {std::string(glyphs), 0}; }
  GlyphText GetText() override { return content; }
  void SetUnicodeText(std::string_view utf8) override { unicode = utf8; }
  std::string GetUnicodeText() override { return unicode; }
};

}  // namespace sarovik::testing
