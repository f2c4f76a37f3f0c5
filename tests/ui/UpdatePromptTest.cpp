// The update prompt: filled from the login reply, one prompt however often it is asked for, and it stays after
// the player went to the download page.
#include "UiFrameFixture.h"
#include "engine/host/Device.h"
#include "engine/widgets/Label.h"
#include "ui/MessagerUpdate.h"

namespace {

struct UpdatePrompt : UiFrameTest {
  std::vector<std::string> links;
  void SetUp() override {
    UiFrameTest::SetUp();
    // Links land in this list instead of being opened. The lambda holds `this`, so TearDown takes
    // it out again before the fixture goes.
    Device::SetLinkOpener([this](const std::string& url) { links.push_back(url); });
  }
  void TearDown() override {
    Device::SetLinkOpener(nullptr);
    MessagerUpdateController::content = nullptr;
    MessagerUpdateController::updateUrl = nullptr;
    UiFrameTest::TearDown();
  }
  // Counts the manager's direct children that carry the prompt's view, so a second prompt beside
  // the first would give 2.
  int Prompts() const {
    int n = 0;
    for (auto& ch : UIManager::getGameObject()->children()) n += ch->GetComponent<MessagerUpdateView>() != nullptr;
    return n;
  }
};

TEST_F(UpdatePrompt, ShowsTheReplysTextAndStaysAfterTheDownloadPage) {
  std::string text = "当前版本过旧，请下载新版本。";
  // Captures `text` by reference: changing the variable below changes what the next Show() reads,
  // as a new login reply would.
  MessagerUpdateController::content = [&] { return text; };
  MessagerUpdateController::updateUrl = [] { return std::string("https://example.com/morningbell.apk"); };
  MessagerUpdateController::Get().Show();
  Wait(0.5);
  root->Prepare();
  EXPECT_TRUE(root->FindVisibleText("更新提示"));
  EXPECT_TRUE(root->FindVisibleText(text));

  TapText("前往下载");
  Wait(0.5);
  EXPECT_EQ(links, std::vector<std::string>({"https://example.com/morningbell.apk"}));
  root->Prepare();
  EXPECT_TRUE(root->FindVisibleText("更新提示"));

  text = "请前往商店更新。";
  // Asks again while the first prompt is still up: the count must stay 1 and the text must be the
  // new one.
  MessagerUpdateController::Get().Show();
  Wait(0.5);
  EXPECT_EQ(Prompts(), 1);
  root->Prepare();
  EXPECT_TRUE(root->FindVisibleText(text));
}

TEST_F(UpdatePrompt, WithoutAManagerNothingShows) {
  // Takes away the UI manager that SetUp made, so Show() has nothing to put a view under and must
  // leave view() empty.
  World::Reset();
  MessagerUpdateController::Get().Show();
  EXPECT_FALSE(MessagerUpdateController::Get().view());
}

}  // namespace
