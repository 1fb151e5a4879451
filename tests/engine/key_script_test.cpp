// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/key_script.h"

#include <gtest/gtest.h>

#include "engine/text_box_model.h"
#include "engine/us_keyboard.h"

namespace sarovik::testing {
namespace {

// Checks how typed bytes map to US keyboard keys, how a key script is parsed into events, and what
// those events put into a text box. ParseKeyScript returns either all the events or, for a
// malformed script, no events but the number of the first bad line and a message. ApplyKeyEvent
// then takes the events in order, with the fields and the box carrying mode and text from one to
// the next.
TEST(UsKeyboard, VirtualKeysOfBytes) {
  // Both characters of a key share its number, so '0' and ')' give 48; bytes that no key types,
  // such as 1, 127 and 200, give 0.
  const struct {
    int byte, vk;
  } cases[] = {{'a', 65},  {'A', 65},  {'z', 90},  {'Z', 90},   {'0', 48},  {'9', 57},  {')', 48},
               {'!', 49},  {'@', 50},  {'#', 51},  {'(', 57},   {';', 186}, {':', 186}, {'=', 187},
               {'+', 187}, {',', 188}, {'<', 188}, {'-', 189},  {'_', 189}, {'.', 190}, {'>', 190},
               {'/', 191}, {'?', 191}, {'`', 192}, {'~', 192},  {'[', 219}, {'{', 219}, {'\\', 220},
               {'|', 220}, {']', 221}, {'}', 221}, {'\'', 222}, {'"', 222}, {' ', 32},  {'\n', 13},
               {'\r', 13}, {'\b', 8},  {'\t', 9},  {27, 27},    {0, 0},     {1, 0},     {31, 0},
               {127, 0},   {128, 0},   {200, 0},   {255, 0}};
  for (const auto& c : cases) EXPECT_EQ(UsVirtualKey(c.byte), c.vk) << c.byte;
  EXPECT_EQ(UsCharCode('\n'), 13);
  EXPECT_EQ(UsCharCode('\r'), 13);
  EXPECT_EQ(UsCharCode('k'), 'k');
}

TEST(KeyScript, ReadsEveryKindOfEvent) {
  // Seven lines give six events: the empty one is skipped, and the "up" line shows that leading
  // blanks, tabs and a carriage return at the end do no harm.
  const KeyScript s = ParseKeyScript(
      "down 75 0\npress 75\n\n  up\t75   2 \r\nmode normal\nmode inscript\npress 65535\n");
  ASSERT_EQ(s.bad_line, 0u) << s.error;
  ASSERT_EQ(s.events.size(), 6u);
  EXPECT_EQ(s.events[0].kind, KeyEvent::Kind::Down);
  EXPECT_EQ(s.events[0].code, 75);
  EXPECT_EQ(s.events[1].kind, KeyEvent::Kind::Press);
  EXPECT_EQ(s.events[2].kind, KeyEvent::Kind::Up);
  EXPECT_EQ(s.events[2].shift, 2);
  EXPECT_EQ(s.events[3].kind, KeyEvent::Kind::ModeNormal);
  EXPECT_EQ(s.events[4].kind, KeyEvent::Kind::ModeInscript);
  EXPECT_EQ(s.events[5].code, 65535);
  EXPECT_TRUE(ParseKeyScript("").events.empty());
  // The last line counts even without a newline.
  EXPECT_EQ(ParseKeyScript("press 1").events.size(), 1u);
}

TEST(KeyScript, NamesTheFirstMalformedLine) {
  const struct {
    const char* script;
    std::size_t line;
  } cases[] = {
      {"press\n", 1},           {"press 1 2\n", 1}, {"press -1\n", 1},      {"press 65536\n", 1},
      {"press x\n", 1},         {"press 1x\n", 1},  {"down 75\n", 1},       {"down 256 0\n", 1},
      {"up 75 8\n", 1},         {"up 75 0 0\n", 1}, {"mode\n", 1},          {"mode Normal\n", 1},
      {"mode normal x\n", 1},   {"jump 1\n", 1},    {"Press 1\n", 1},       {"press 1\n\nbad\n", 3},
      {"press 1\r\nup 1\n", 2}, {"press +5\n", 1},  {"press 0000001\n", 1},
  };
  for (const auto& c : cases) {
    const KeyScript s = ParseKeyScript(c.script);
    EXPECT_EQ(s.bad_line, c.line) << c.script;
    EXPECT_FALSE(s.error.empty()) << c.script;
    // Events read before the bad line are dropped too, so a script is never half applied.
    EXPECT_TRUE(s.events.empty()) << c.script;
  }
}

// The message quotes the bad line, never more than its first 80 bytes, with every byte that
// could drive a terminal escaped.
TEST(KeyScript, TheErrorQuotesTheBadLineShortAndEscaped) {
  // The limit counts bytes of the script, not of their escaped form: 80 z are quoted whole, and
  // the 81st brings the dots after the closing quote.
  const struct {
    std::string script;
    std::string error;
  } cases[] = {
      {"jump 1\n", "unknown event in \"jump 1\""},
      {"down 75\r\n",
       "expected \"down VK SHIFT\" with VK from 0 to 255 and SHIFT from 0 to 7 in "
       "\"down 75\""},
      {"up 1 9\n",
       "expected \"up VK SHIFT\" with VK from 0 to 255 and SHIFT from 0 to 7 in "
       "\"up 1 9\""},
      {"press \"\\\x01\x7f\xe0\xa4\x95",
       "expected \"press CODE\" with CODE from 0 to 65535 in "
       "\"press \\\"\\\\\\x01\\x7f\\xe0\\xa4\\x95\""},
      {std::string(80, 'z'), "unknown event in \"" + std::string(80, 'z') + "\""},
      {std::string(81, 'z'), "unknown event in \"" + std::string(80, 'z') + "\"..."},
      {"mode " + std::string(10 << 20, '\x1b'),
       "expected \"mode inscript\" or \"mode normal\" in \"mode " +
           [] {
             std::string escaped;
             // "mode " uses 5 of the 80 quoted bytes, which leaves 75 escape characters, each
             // written as four.
             for (int i = 0; i < 75; ++i) escaped += "\\x1b";
             return escaped;
           }() +
           "\"..."},
  };
  for (const auto& c : cases) {
    const KeyScript s = ParseKeyScript(c.script);
    // The script is cut for the failure output, since one of them is 10 MiB long.
    EXPECT_EQ(s.error, c.error) << c.script.substr(0, 100);
  }
}

TEST(KeyScript, PressInsertsWhatTheHandlerReturns) {
  EngineFields f;
  TextBoxModel box;
  // Binding the loop to the events member keeps the whole temporary script alive until the loop
  // ends. In normal mode k and a line break go in, and the single backspace removes the break,
  // both its bytes; inscript mode then adds d, a line break and a space.
  for (const KeyEvent& e :
       ParseKeyScript("mode normal\npress 107\npress 13\npress 0\npress 300\npress 8\n"
                      "mode inscript\npress 107\npress 13\npress 0\n")
           .events)
    ApplyKeyEvent(f, box, e, nullptr);
  // Codes 0 and above 255 insert nothing; in Inscript mode 0 is translated into a space.
  EXPECT_EQ(box.Text(), "kd\r\n ");
}

}  // namespace
}  // namespace sarovik::testing
