// ScreenLooks of the loading screen, the tips card, the update prompt, the message box and a task toast on the
// theme, and the dialog's award cells, over the login picture, for the eye (MB_TEST_OUT names the folder).
#include "UiFrameFixture.h"
#include "config/DbUtil.h"
#include "config/XmlSysConfig.h"
#include "engine/render/gl/GlContext.h"
#include "model/ItemRecords.h"
#include "resources/LoadingManager.h"
#include "ui/CommTips.h"
#include "ui/LandLoading.h"
#include "ui/MessageBox.h"
#include "ui/MessagerUpdate.h"
#include "ui/QueuedToasts.h"

namespace {

// Puts real screens on the theme and saves a PNG of each for a person to judge; the assertions
// cover only the headless GL context and the saving, not the look. SetUp opens a backdrop screen
// first, so whatever a test shows is drawn over it. A test feeds its data through static stores
// and hooks, opens the widget, lets frames or seconds pass and then takes the shot.
struct ScreenLooks : UiFrameTest {
  std::unique_ptr<GlContext> gl;
  void SetUp() override {
    UiFrameTest::SetUp();
    std::string error;
    gl = GlContext::Headless(&error);
    ASSERT_TRUE(gl) << error;
    // The label is empty and the button is 1 by 1 at x -2000, so neither shows in a shot.
    memory["UIPrefab/Test/Backdrop"] =
        "<frame name=\"Backdrop\" anchor=\"stretch\" view=\"TestScreenView\"><picture name=\"sky\" file=\"" +
        Builtin() +
        "/UI/login.png\" anchor=\"stretch\"/>"
        "<label name=\"title\" text=\"\" size=\"10 10\"/><button name=\"back\" text=\"\" size=\"1 1\" pos=\"-2000 "
        "0\"/></frame>";
    UIManager::CreateFirstMoudle(Screen("BagController", "Backdrop"));
    Frames();
  }
  // A failed save ends only this helper, so the calling test still runs its later shots and
  // clean-up.
  void Shot(const std::string& name) {
    std::string error;
    ASSERT_TRUE(root->SaveScreenshot(OutDir() + "/" + name, &error)) << error;
  }
};

TEST_F(ScreenLooks, LoadingScreen) {
  auto loading = MakePtr<LandLoadingController>();
  UIManager::NextMoudle(loading);
  Frames(3);
  LoadingManager::instance().SetValue(0.62f);
  Wait(0.3);
  Shot("landing.png");
}

TEST_F(ScreenLooks, TipsCardUpdatePromptMessageBoxAndTaskToast) {
  DbUtil::ClearStore();
  XmlSysConfig::Reset();
  auto item = MakePtr<ItemBase>();
  item->id = 101, item->name = "红苹果", item->info = "清晨摘下的苹果，甜得像刚响起的晨铃。使用后恢复20点体力。";
  auto file = MakePtr<ConfigFile<ItemBase>>();
  file->version = "1";
  file->list = {item};
  // The table is stored encoded under its file name, which lets "101,1" below find the item with
  // id 101.
  DbUtil::xmlBytes.Set("ItemBase.xml", DbUtil::EncodeConfig(Ptr<ConfigFile<ItemBase>>(file)));
  AwardLooks::lookup = [](const AwardItem&) { return std::optional<AwardLook>(AwardLook{3, "icon_apple"}); };
  CommTipsController::Get().ShowTips("101,1");
  Wait(0.6);
  Shot("tips.png");
  CommTipsController::Get().goView->CloseTips();
  Wait(1.5);

  MessagerUpdateController::content = [] {
    return std::string("当前客户端版本过旧，请前往下载最新版本后再进入游戏。");
  };
  MessagerUpdateController::Get().Show();
  Wait(0.6);
  Shot("update.png");
  DestroyImmediate(Ref<Node>(&MessagerUpdateController::Get().view()->node()));
  MessagerUpdateController::content = nullptr;

  UIManager::instance()->messageBoxPath = "Common/Prefab_MessageBox";
  MessageBox::Show("确定要离开晨铃小镇吗？", ButtonType::OkCancelClose, {}, "提示");
  Frames(2);
  Shot("messagebox.png");
  // Destroy leaves the node among the children until a frame ends, so this loop can go on over
  // them; the two frames after it clear the box from the next shot.
  for (auto& ch : UIManager::getGameObject()->children())
    if (ch->GetComponent<MessageBox>()) Destroy(Ref<Node>(ch.get()));
  Frames(2);

  ToastTaskContrller::Get().Show("完成每日任务：浇灌花园", "任务完成");
  // A task toast slides in for 0.5 and stands still for 1, so 0.7 catches it at rest.
  Wait(0.7);
  Shot("task-toast.png");
  XmlSysConfig::Reset();
  DbUtil::ClearStore();
}

}  // namespace

namespace {
TEST_F(ScreenLooks, AwardDialogWithAnAwardWithoutADefinition) {
  // Item 4242 gets no look and sits between two awards that have one, so the shot shows its cell
  // beside normal ones.
  AwardLooks::lookup = [](const AwardItem& a) -> std::optional<AwardLook> {
    if (a.itemId == 1001) return AwardLook{3, "icon_apple"};
    return std::nullopt;
  };
  MessageController::Get().Show("恭喜获得", std::vector<AwardItem>{{1, 1001, 5}, {1, 4242, 7}, {1, 1001, 2}});
  Wait(0.6);
  Shot("award-dialog.png");
  AwardLooks::lookup = nullptr;
}
}  // namespace
