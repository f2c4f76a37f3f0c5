// The notice panel: the login reply's notices (notice, update information, new and merged servers) under four
// tabs, and on the same panel the user agreement, the privacy policy and the age-rating advice. It lies over
// whatever screen is open, outside the screen stack; each opening builds a new panel.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "login/NoticeInfo.h"
#include "ui/BaseController.h"

class NoticeView : public TemplateComponent {
 public:
  static constexpr const char* kDarkText = "2f2117";
  static constexpr const char* kLightText = "F2E8C9";
  static constexpr const char* kAgeTipsResource = "AgeTips";

  // The notices of the last accepted login; none before a login. The login reply fills it.
  static inline std::vector<NoticeInfo>* noticeInfos = nullptr;

  int selectedTab = NoticeInfo::TYPE_NOTICE;
  bool isGetNoticeData = false;
  bool defaultNotice = true;
  std::function<void()> OnClosePanel;
  std::function<void(NoticeView&)> OnViewInited;

  void ShowTab(int type);
  void ShowNotice(bool isNotice, const std::string& heading, std::string content);
  void ShowProtocol();
  void ShowPrivacy();
  void ShowAgeTips();
  void ShowDefaultNotice(bool b) { defaultNotice = b; }
  Routine GetProtocolData(std::function<void()> action);

  void OnClickNotice() { ShowTab(NoticeInfo::TYPE_NOTICE); }
  void OnClickUpdateInfo() { ShowTab(NoticeInfo::TYPE_UPDATE_INFO); }
  void OnClickOpenServer() { ShowTab(NoticeInfo::TYPE_NEW_SERVER); }
  void OnClickMergeServer() { ShowTab(NoticeInfo::TYPE_MERGE_SERVER); }
  void OnCloseNoticePanel();

  // What the body and title show (tests).
  std::string BodyText() const;
  std::string TitleText() const;

 protected:
  void ReadAttributes(const Attributes& attrs) override;
  void Awake() override;
  void Start() override;

 private:
  const NoticeInfo* Find(int type) const;
  void ShowBody(const std::string& content);
  Outlet<Label> title{*this, "title"}, labelContent{*this, "labelContent"};
  Outlet<Node> scrollView{*this, "scrollView"};
  Outlet<Button> tabNotice{*this, "tabNotice"}, tabUpdate{*this, "tabUpdate"}, tabNewServer{*this, "tabNewServer"},
      tabMergeServer{*this, "tabMergeServer"}, btnClose{*this, "btnClose"};
  std::array<Button*, 4> leftButtons{};
  std::array<Label*, 4> leftLabels{};
  std::string tabOn = "btn_yellow", tabOff = "btn_brown";
  Color selectedColor = Color::Rgb(0x5D411D), unselectedColor = Color::Rgb(0x956A44);
};

class NoticeManager {
 public:
  static constexpr const char* kTemplate = "Login/Prefab_Notice";
  static NoticeManager& NoticeInstance();

  NoticeView* ShowNoticePanel(std::function<void()> OnClosePanel);
  NoticeView* ShowNoticePanel(std::function<void(NoticeView&)> AfterNoticeLoad, std::function<void()> OnClosePanel);
  NoticeView* ShowProtocol(std::function<void()> OnClosePanel);
  NoticeView* ShowPrivacy(std::function<void()> OnClosePanel);
  NoticeView* ShowAgeTips(std::function<void()> OnClosePanel);
};
