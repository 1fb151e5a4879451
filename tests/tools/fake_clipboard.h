#pragma once

#include <string>

#include "tools/clipboard.h"

namespace sarovik::testing {

// A clipboard held in memory: the glyphs last put on it, and what a paste gives back.
class FakeClipboard : public Clipboard {
 public:
  GlyphText content;

  void SetText(std::string_view glyphs) override { content = {std::string(glyphs), 0}; }
  GlyphText GetText() override { return content; }
};

}  // namespace sarovik::testing
