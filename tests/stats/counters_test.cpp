// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/counters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/text_box_model.h"
#include "stats/count_commands.h"
#include "support/scripted_dialogs.h"

namespace sarovik {
namespace {

// A model box that remembers which pointer was showing whenever its text was read.
class WatchedBox : public TextBoxModel {
 public:
  using TextBoxModel::TextBoxModel;
  // Mutable because the const read methods below add to it.
  mutable std::vector<int> pointers_at_read;
  std::vector<int> pointer_changes;

  std::string Text() const override {
    // The pointer is noted before the base class reads, so the entry shows what was set when the
    // read began.
    pointers_at_read.push_back(MousePointer());
    return TextBoxModel::Text();
  }
  std::size_t Length() const override {
    pointers_at_read.push_back(MousePointer());
    return TextBoxModel::Length();
  }
  TextPieces Pieces(std::string& scratch) const override {
    pointers_at_read.push_back(MousePointer());
    return TextBoxModel::Pieces(scratch);
  }
  void SetMousePointer(int pointer) override {
    pointer_changes.push_back(pointer);
    TextBoxModel::SetMousePointer(pointer);
  }
};

TEST(Counters, EdgeCasesOfTheSeparatorRules) {
  // Words are the spaces and carriage returns plus one, without the extra one if the text ends in
  // a space: "a b\r\n" gives 1 + 1 + 1 = 3. Lines are the carriage returns plus one. Sentences are
  // the codes 'A' and line feeds plus one, less one if the last code before trailing spaces is
  // 'A': "AA  " gives 2 + 1 - 1 = 2. Tabs separate nothing.
  const struct {
    std::string text;
    const char* words;
    const char* characters;
    const char* lines;
    const char* sentences;
  } cases[] = {
      {"", "1", "0", "1", "1"},
      {"abc", "1", "3", "1", "1"},
      {"abc ", "1", "4", "1", "1"},
      {" ", "1", "1", "1", "1"},
      {"a  b", "3", "4", "1", "1"},
      {"a\r\nb", "2", "4", "2", "2"},
      {"a b\r\n", "3", "5", "2", "2"},
      {"a\r\n\r\nb", "3", "6", "3", "3"},
      {"aAb", "1", "3", "1", "2"},
      {"aA", "1", "2", "1", "1"},
      {"aA ", "1", "3", "1", "1"},
      {"aA\r\n", "2", "4", "2", "3"},
      {"A", "1", "1", "1", "1"},
      {"AA  ", "2", "4", "1", "2"},
      {"a\tb\nc", "1", "5", "1", "2"},
      {"\n\n", "1", "2", "1", "3"},
      {"\r\r", "3", "2", "3", "1"},
      {std::string(5000, ' '), "5000", "5000", "1", "1"},
      {std::string(5000, '\r'), "5001", "5000", "5001", "1"},
      {std::string(5000, '\n'), "1", "5000", "1", "5001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text of " + std::to_string(c.text.size()) + ": " + c.text.substr(0, 20));
    TextBoxModel box(c.text);
    EXPECT_EQ(CountWords(box), c.words);
    EXPECT_EQ(CountCharacters(box), c.characters);
    EXPECT_EQ(CountLines(box), c.lines);
    EXPECT_EQ(CountSentences(box), c.sentences);
  }
}

// Counts by the plain rules over random texts that mix the separators with every other code,
// at every length around the eight-byte steps of the fast scan.
TEST(Counters, AgreeWithAPlainCountOnRandomTexts) {
  // The fixed seed gives the same texts on every run, so a length that fails will fail again.
  std::mt19937 random(3);
  const std::string separators = std::string(" \r\nA") + '\0' + "\x80\xff\x7f\x21\x0b";
  std::vector<std::size_t> lengths;
  for (std::size_t length = 0; length < 300; ++length) lengths.push_back(length);
  // 2040 is 255 steps of eight bytes, and 255 is the most one byte can hold; 8160 is four times
  // that. The neighbours test one byte to either side, and 65543 lies past the 16-bit range.
  for (std::size_t length : {2039u, 2040u, 2041u, 4090u, 8159u, 8160u, 8161u, 20000u, 65543u})
    lengths.push_back(length);
  for (std::size_t length : lengths) {
    // Long texts are nearly all separators, so that every byte lane of the scan fills up.
    const int separator_share = length > 1000 ? 15 : 8;
    std::string text(length, '\0');
    for (char& c : text) {
      // Of 16 equally likely values, 8 or 15 give a space, carriage return, line feed or 'A'; the
      // rest give a byte of any value.
      c = static_cast<int>(random() % 16) < separator_share ? separators[random() % 4]
                                                            : static_cast<char>(random());
    }
    const auto count = [&](char code) {
      return static_cast<std::size_t>(std::count(text.begin(), text.end(), code));
    };
    // The bracket adds 1 unless the text ends in a space; an empty text therefore counts as one
    // word.
    std::size_t words = count(' ') + count('\r') + (text.empty() || text.back() != ' ');
    std::size_t sentences = 1 + count('A') + count('\n');
    std::string trimmed = text;
    while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
    // Only spaces are trimmed, so an 'A' followed by a line end keeps its count: "aA " gives 1,
    // but "aA\r\n" gives 3.
    if (!trimmed.empty() && trimmed.back() == 'A') --sentences;
    ASSERT_EQ(WordsIn(text), words) << length;
    ASSERT_EQ(LinesIn(text), 1 + count('\r')) << length;
    ASSERT_EQ(SentencesIn(text), sentences) << length;
  }
}

// A text of one code only fills every byte lane of the scan to its limit and past it.
TEST(Counters, LongRunsOfOneSeparatorAreCountedExactly) {
  for (std::size_t length : {8159u, 8160u, 8161u, 16320u, 70001u}) {
    SCOPED_TRACE(length);
    EXPECT_EQ(LinesIn(std::string(length, '\r')), length + 1);
    // No extra one here, as the text ends in a space; in the run of 'A' below, the closing 'A'
    // takes the extra one away again.
    EXPECT_EQ(WordsIn(std::string(length, ' ')), length);
    EXPECT_EQ(SentencesIn(std::string(length, '\n')), length + 1);
    EXPECT_EQ(SentencesIn(std::string(length, 'A')), length);
  }
}

TEST(Counters, WordsAreCountedPastThe16BitRange) {
  std::string text(70000, 'a');
  // Spaces stand at 100, 200 and so on up to 69900, which makes 699 and so 700 words. It is the
  // positions that pass 65535, not the count: the 44 spaces from 65600 on would be missed by a
  // 16-bit index.
  for (std::size_t i = 100; i < text.size(); i += 100) text[i] = ' ';
  TextBoxModel box(text);
  EXPECT_EQ(CountWords(box), "700");
}

TEST(Counters, WordsAndCharactersShowTheHourglassWhileTheyReadLinesAndSentencesDoNot) {
  WatchedBox box("a b\r\nc");
  CountWords(box);
  CountCharacters(box);
  // Each of the two counters sets the hourglass, 11, and then puts back 0.
  EXPECT_EQ(box.pointer_changes, (std::vector<int>{11, 0, 11, 0}));
  // Without this check the loop below would pass even if no read had been recorded.
  EXPECT_FALSE(box.pointers_at_read.empty());
  for (int pointer : box.pointers_at_read) EXPECT_EQ(pointer, 11);
  box.pointer_changes.clear();
  CountLines(box);
  CountSentences(box);
  EXPECT_TRUE(box.pointer_changes.empty());
}

TEST(CountCommands, EachShowsOneBoxWithItsCountAndChangesNothing) {
  // For an empty text the commands show 0 words and 0 sentences, although CountWords and
  // CountSentences themselves give 1.
  const struct {
    void (*command)(TextBox&, Dialogs&);
    std::string text;
    std::string prompt;
    const char* title;
  } cases[] = {
      {mnuWords_Click, "", "Number of words in the file are: 0", "Sarovik: Word Count"},
      {mnuWords_Click, "a b", "Number of words in the file are: 2", "Sarovik: Word Count"},
      {mnuCharacters_Click, "", "Number of characters in the file are: 0",
       "Sarovik: Character Count"},
      {mnuCharacters_Click, std::string(500, '\n'), "Number of characters in the file are: 500",
       "Sarovik: Character Count"},
      {mnuSentences_Click, "", "Number of sentences in the file are: 0", "Sarovik: Sentence Count"},
      {mnuSentences_Click, "aAb", "Number of sentences in the file are: 2",
       "Sarovik: Sentence Count"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prompt);
    TextBoxModel box(c.text);
    // A selection is set so that the checks below can tell whether the command moved it. In an
    // empty text the box holds both values at 0.
    box.SetSelStart(1);
    box.SetSelLength(1);
    testing::ScriptedDialogs dialogs;
    c.command(box, dialogs);
    // Must stop the test here, since the lines below read the first box.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].prompt, c.prompt);
    EXPECT_EQ(dialogs.shown[0].title, c.title);
    EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::OK);
    EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::None);
    EXPECT_EQ(box.Text(), c.text);
    EXPECT_EQ(box.SelStart(), c.text.empty() ? 0u : 1u);
    EXPECT_EQ(box.SelLength(), c.text.empty() ? 0u : 1u);
    EXPECT_EQ(box.MousePointer(), 0);
  }
}

TEST(CountCommands, EmptyTextSkipsTheWordAndSentenceCounters) {
  WatchedBox box;
  testing::ScriptedDialogs dialogs;
  mnuWords_Click(box, dialogs);
  mnuSentences_Click(box, dialogs);
  // The word counter would have set 11 and then 0, so an untouched pointer shows that it was not
  // run.
  EXPECT_TRUE(box.pointer_changes.empty());
  mnuCharacters_Click(box, dialogs);
  // The character command does run its counter on an empty text, where the length of 0 is already
  // the right answer.
  EXPECT_EQ(box.pointer_changes, (std::vector<int>{11, 0}));
}

}  // namespace
}  // namespace sarovik
