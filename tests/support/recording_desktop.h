// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "app/desktop.h"

namespace sarovik::testing {

// A desktop for tests: a fixed screen, and every pointer change recorded.
class RecordingDesktop : public Desktop {
 public:
  float width_twips = 15360;   // 1024 pixels
  float height_twips = 11520;  // 768 pixels
  std::vector<int> pointers;

  void SetAppPointer(int pointer) override { pointers.push_back(pointer); }
  float ScreenWidthTwips() const override { return width_twips; }
  float ScreenHeightTwips() const override { return height_twips; }
  int Pointer() const { return pointers.empty() ? 0 : pointers.back(); }
};

}  // namespace sarovik::testing
