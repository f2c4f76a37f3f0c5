#include "LoginFixture.h"
#include "engine/host/Settings.h"
#include "login/notice/Notice.h"
#include "login/privacy/PrivacyView.h"
#include "login/role/ServerController.h"

namespace {
struct LoginScreens : LoginTest {};
}  // namespace

TEST_F(LoginScreens, TemplatesBuild) {
  for (const char* path :
       {"UIPrefab/ServerSelect/Prefab_Server", "UIPrefab/OP/Prefab_OP", "UIPrefab/Common/Prefab_MessagerRecharge",
        "UIPrefab/Login/Prefab_Notice", "UIPrefab/Login/Prefab_RealNameView", "UIPrefab/Login/Prefab_Privacy"}) {
    std::string error;
    auto built = Templates::Instantiate(path, nullptr, &error);
    EXPECT_TRUE(built) << path << ": " << error;
  }
}

// Notices of one login reply: the panel opens on the notices tab; a missing notice leaves the texts as they were.
TEST_F(LoginScreens, NoticeTabsAndTheProtocolPages) {
  std::vector<NoticeInfo> list = {{NoticeInfo::TYPE_UPDATE_INFO, "更新", "[2f2117]新版本[-]"}};
  NoticeView::noticeInfos = &list;
  bool closed = false;
  NoticeView* v = NoticeManager::NoticeInstance().ShowNoticePanel([&] { closed = true; });
  ASSERT_TRUE(v);
  Frames(2);
  EXPECT_EQ(v->selectedTab, NoticeInfo::TYPE_NOTICE);
  EXPECT_EQ(v->BodyText(), "") << "no login notice: the notices tab stays empty";
  v->OnClickUpdateInfo();
  EXPECT_EQ(v->TitleText(), "更新");
  EXPECT_EQ(v->BodyText(), "[F2E8C9]新版本[-]");
  v->ShowNotice(true, "", "");
  EXPECT_EQ(v->selectedTab, NoticeInfo::TYPE_UPDATE_INFO) << "a second notice call does not jump back";
  v->OnCloseNoticePanel();
  EXPECT_TRUE(closed);

  ProtocolTexts::privateProtocolTitle = "隐私政策";
  ProtocolTexts::privateProtocolBody = "我们保护你的信息";
  NoticeView* p = NoticeManager::NoticeInstance().ShowNoticePanel([](NoticeView& pv) { pv.ShowPrivacy(); }, {});
  ASSERT_TRUE(p);
  Frames(2);
  EXPECT_EQ(p->selectedTab, NoticeInfo::TYPE_PRIVACY);
  EXPECT_EQ(p->BodyText(), "我们保护你的信息");
  EXPECT_EQ(p->TitleText(), "隐私政策");
  NoticeView* age = NoticeManager::NoticeInstance().ShowAgeTips({});
  ASSERT_TRUE(age);
  EXPECT_EQ(age->TitleText(), "适龄提示");
  EXPECT_NE(age->BodyText().find("8岁"), std::string::npos);
  NoticeView::noticeInfos = nullptr;
  ProtocolTexts::privateProtocolTitle.clear();
  ProtocolTexts::privateProtocolBody.clear();
}

// Before the texts arrive both buttons answer "加载中"; agreeing stores the consent and loads the start scene.
TEST_F(LoginScreens, ConsentPanel) {
  std::string loaded;
  PrivacyView::loadScene = [&](const std::string& s) { loaded = s; };
  ProtocolTexts::userProtocolTitle.clear();
  Ref<Node> panel = UIManager::ShowPanel("Login/Prefab_Privacy");
  ASSERT_TRUE(panel);
  auto* v = panel->GetComponent<PrivacyView>();
  v->OnClickGameUser();
  Frames(2);
  EXPECT_TRUE(root->FindVisibleText(PrivacyView::kLoading));
  ProtocolTexts::userProtocolTitle = "用户协议";
  ProtocolTexts::userProtocolBody = "协议正文";
  v->OnClickGameUser();
  Frames(2);
  EXPECT_TRUE(root->FindVisibleText("协议正文"));
  v->OnClickBack();
  Settings::SetString(PrivacyView::kConsentKey, "");
  Global::customType = "WeChat";
  EXPECT_TRUE(PrivacyView::NeedsConsent());
  v->Confirm();
  EXPECT_EQ(Settings::GetString(PrivacyView::kConsentKey), "1");
  EXPECT_EQ(loaded, "BeginGame");
  EXPECT_FALSE(PrivacyView::NeedsConsent());
  Global::customType = "default";
  PrivacyView::loadScene = nullptr;
  ProtocolTexts::userProtocolTitle.clear();
  ProtocolTexts::userProtocolBody.clear();
}
