// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/settings.h"

namespace sarovik {

// The About window's controls, in twips from the top left corner of its client area.
struct AboutControl {
  const char* name;
  int left;
  int top;
  int width;
  int height;
};

struct AboutLine {
  const char* name;
  int x1;
  int y1;
  int x2;
  int y2;
};

inline constexpr int kAboutClientWidth = 5715;
inline constexpr int kAboutClientHeight = 4935;

inline constexpr auto kAboutControls = std::to_array<AboutControl>({
    {"Label2", 1920, 120, 1695, 495},
    {"Label1", 360, 840, 5055, 1335},
    {"Label4", 360, 2520, 3855, 255},
    {"Label5", 360, 2760, 4935, 255},
    {"Image1", 120, 3240, 4800, 600},
    {"Label3", 360, 3960, 5055, 255},
    {"Command1", 2160, 4440, 1575, 375},
});

inline constexpr auto kAboutLines = std::to_array<AboutLine>({
    {"Line1", 1800, 600, 3600, 600},
    {"Line3", 360, 3240, 5160, 3240},
    {"Line2", 360, 3840, 5160, 3840},
});

inline constexpr const char* kAboutCaption = "About Sarovik";
inline constexpr const char* kAboutProductName = "Sarovik";
inline constexpr const char* kAboutDescription =
    "Sarovik is a basic word processor to work in languages that use Devanagari script (Hindi, "
    "Sanskrit, Marathi, Konkani, Nepali etc.). It has been specially developed for those who like "
    "to use official Indian Inscript style keyboard for typing text.";
inline constexpr const char* kAboutCredit = "Sarovik 1.0, for Devanagari typists";
inline constexpr const char* kAboutContact = "Contact: Help, Visit Website";
inline constexpr const char* kAboutCloseCaption = "&Close";

// The host name in an address: what stands between "//" (or the start) and the next "/", "?"
// or "#", without a user name before "@" or a port after ":".
std::string HostOf(std::string_view address);

// Label3: the line that names the news portal's site.
std::string AboutVisitLine(const Settings& settings);

}  // namespace sarovik
