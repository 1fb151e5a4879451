// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/window/command_failure.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string_view>

#include "support/scripted_dialogs.h"

namespace sarovik {
namespace {

template <class E>
std::exception_ptr Failure(E e) {
  return std::make_exception_ptr(e);
}

TEST(CommandFailure, NamesTheCommandAndTheReason) {
  const struct {
    Command command;
    std::exception_ptr failure;
    const char* message;
  } kCases[] = {
      {Command::SaveAs, Failure(std::bad_alloc()),
       "\"Save As\" could not be completed: not enough memory"},
      {Command::Words, Failure(std::runtime_error("disk full")),
       "\"Words\" could not be completed: disk full"},
      {Command::ConvertToPDF, Failure(42),
       "\"Convert to PDF\" could not be completed: an unknown error"},
  };
  for (const auto& c : kCases) {
    testing::ScriptedDialogs dialogs;
    ReportCommandFailure(c.command, c.failure, dialogs);
    ASSERT_EQ(dialogs.shown.size(), 1u) << c.message;
    EXPECT_EQ(dialogs.shown[0].prompt, c.message);
    EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::OK);
    EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Critical);
    EXPECT_EQ(dialogs.shown[0].title, kAppTitle);
  }
}

// Menu commands go by their caption without the access-key marks; toolbar-only commands by
// their button's tooltip. None falls back to the window's internal name.
TEST(CommandFailure, EveryCommandHasTheTitleAUserSees) {
  const struct {
    Command command;
    const char* title;
  } kCases[] = {
      {Command::New, "New"},
      {Command::ExportUnicode, "Export as Unicode Text..."},
      {Command::Kruti10, "Kruti Dev 010"},
      {Command::FontSize8, "8"},
      {Command::Characters, "Characters"},
      {Command::VisitSite, "Visit Website"},
      {Command::ToggleBold, "Bold"},
      {Command::ToggleUnderline, "Underline"},
      {Command::ConvertToPDF, "Convert to PDF"},
  };
  for (const auto& c : kCases) EXPECT_EQ(CommandTitle(c.command), c.title);
  for (const CommandRow& row : kCommands) {
    const std::string title = CommandTitle(row.command);
    EXPECT_NE(title, row.name);
    EXPECT_EQ(title.find('&'), std::string::npos) << title;
  }
}

}  // namespace
}  // namespace sarovik
