// Prompts raised side by side share one dialog: none is lost.
#include <gtest/gtest.h>

#include "config/StartPrompts.h"

namespace {

TEST(StartPrompts, APromptRaisedWhileAnotherIsOpenShowsOnceItCloses) {
  StartPrompts::Reset();
  std::vector<std::string> shown;
  std::vector<std::function<void()>> buttons;
  StartPrompts::showDialog = [&](const std::string& text, std::function<void()> pressed) {
    shown.push_back(text);
    buttons.push_back(std::move(pressed));
  };
  std::vector<std::string> ran;
  StartPrompts::Ask("retry", [&] { ran.push_back("retry"); });
  StartPrompts::Ask("download", [&] { ran.push_back("download"); });
  EXPECT_EQ(shown, std::vector<std::string>{"retry"});
  EXPECT_EQ(StartPrompts::Waiting(), 1u);

  buttons[0]();
  buttons[0]();  // a second press of a closed dialog does nothing
  EXPECT_EQ(ran, std::vector<std::string>{"retry"});
  EXPECT_EQ(shown, (std::vector<std::string>{"retry", "download"}));
  buttons[1]();
  EXPECT_EQ(ran, (std::vector<std::string>{"retry", "download"}));
  EXPECT_FALSE(StartPrompts::IsOpen());

  // A prompt raised from a button's own action shows after that dialog closed.
  StartPrompts::Ask("again", [&] { StartPrompts::Ask("then", nullptr); });
  buttons.back()();
  EXPECT_EQ(shown.back(), "then");
  StartPrompts::showDialog = nullptr;
}

}  // namespace
