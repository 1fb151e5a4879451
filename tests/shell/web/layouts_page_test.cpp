// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/key_table.h"

namespace sarovik {
namespace {

// The keys drawn on the layouts help page, by layout and character code: the glyph codes the
// page says each key types, none for a key that types nothing.
std::map<std::string, std::map<int, std::vector<int>>> KeysOnThePage() {
  std::ifstream in(SAROVIK_SOURCE_DIR "/help/layouts.htm", std::ios::binary);
  const std::string page(std::istreambuf_iterator<char>(in), {});
  const std::regex key(R"re(data-layout="(\w+)" data-char="(\d+)" data-glyphs="([\d ]*)")re");
  std::map<std::string, std::map<int, std::vector<int>>> out;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), key); it != std::sregex_iterator();
       ++it) {
    std::vector<int> glyphs;
    std::istringstream codes((*it)[3].str());
    for (int g; codes >> g;) glyphs.push_back(g);
    out[(*it)[1].str()][std::stoi((*it)[2].str())] = glyphs;
  }
  return out;
}

TEST(LayoutsPage, InscriptKeysTypeWhatTheEngineTypes) {
  const auto keys = KeysOnThePage()["inscript"];
  ASSERT_EQ(keys.size(), kInscriptKeys.size()) << "every printable key is drawn once";
  for (const auto& k : kInscriptKeys) {
    std::vector<int> expected;
    if (k.first != 0) expected.push_back(k.first);
    if (k.second != 0) expected.push_back(k.second);
    ASSERT_TRUE(keys.count(k.code)) << k.code;
    EXPECT_EQ(keys.at(k.code), expected) << "key " << static_cast<char>(k.code);
  }
}

// The keys that type nothing are marked so in the chart, and only those.
TEST(LayoutsPage, KeysThatTypeNothingAreMarked) {
  std::ifstream in(SAROVIK_SOURCE_DIR "/help/layouts.htm", std::ios::binary);
  const std::string page(std::istreambuf_iterator<char>(in), {});
  const std::regex key(R"re(<g class="key( none)?" data-layout="inscript" data-char="(\d+)")re");
  std::vector<int> marked, expected;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), key); it != std::sregex_iterator();
       ++it)
    if ((*it)[1].matched) marked.push_back(std::stoi((*it)[2].str()));
  for (const auto& k : kInscriptKeys)
    if (k.first == 0) expected.push_back(k.code);
  std::sort(marked.begin(), marked.end());
  EXPECT_EQ(marked, expected);
  EXPECT_EQ(expected.size(), 4u);
}

TEST(LayoutsPage, OldStyleKeysTypeTheirOwnCode) {
  const auto keys = KeysOnThePage()["normal"];
  ASSERT_EQ(keys.size(), 94u);
  for (const auto& [code, glyphs] : keys) EXPECT_EQ(glyphs, std::vector<int>{code});
}

}  // namespace
}  // namespace sarovik
