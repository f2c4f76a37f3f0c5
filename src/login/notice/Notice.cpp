/*
 * Fills one panel with either the login reply's notices or a fixed text, and opens that panel. A
 * manager call builds the panel, then stores the callbacks and the defaultNotice flag on it; Start
 * reads them, so they must be in place before it runs. ShowTab and ShowNotice both hand their text
 * to ShowBody. They are linked by selectedTab: ShowTab sets it, and ShowNotice looks up its notice
 * by it. The agreement texts are shared statics that PrivacyView::QueryProtocolInfos fills.
 */
#include "login/notice/Notice.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/base/Text.h"
#include "login/privacy/PrivacyView.h"
#include "ui/UIManager.h"

namespace {

// A scroll element keeps its scrolling part on the inner node "view".
void ScrollNoticeBack(Node& scroll) {
  Node* view = scroll.Find("view");
  if (ScrollView* sv = view ? view->GetComponent<ScrollView>() : nullptr) sv->ResetPosition();
}

constexpr int kFirstTab = NoticeInfo::TYPE_NOTICE, kLastTab = NoticeInfo::TYPE_MERGE_SERVER;

// The age-rating advice that the client carries.
constexpr const char* kAgeTipsText =
    "[C94F78]本游戏适合8岁以上的玩家进入。[-]\n\n"
    "1. 本游戏是一款卡牌养成类游戏，画面为童话绘本风格，没有血腥、暴力和恐怖的内容。\n"
    "2. 游戏中有基于文字和图片的角色扮演与剧情，能帮助玩家了解友谊、勇气与合作。\n"
    "3. 游戏中有用户间的好友与聊天功能，请玩家文明交流，保护好自己的个人信息。\n"
    "4. 未满18周岁的玩家须完成实名认证；游戏时长和充值金额按国家规定受到限制。\n"
    "5. 请合理安排游戏时间，注意休息，享受健康生活。";

std::string Lighten(std::string content) {
  const std::string dark = NoticeView::kDarkText, light = NoticeView::kLightText;
  // The search goes on behind the inserted code, so replaced text is not scanned again:
  // "[2f2117]Hi[-]" becomes "[F2E8C9]Hi[-]".
  for (size_t at = content.find(dark); at != std::string::npos; at = content.find(dark, at + light.size()))
    content.replace(at, dark.size(), light);
  return content;
}

}  // namespace

void NoticeView::ReadAttributes(const Attributes& attrs) {
  tabOn = attrs.Get("tab-on", tabOn);
  tabOff = attrs.Get("tab-off", tabOff);
  if (attrs.Has("color-on")) selectedColor = attrs.GetColor("color-on");
  if (attrs.Has("color-off")) unselectedColor = attrs.GetColor("color-off");
}

void NoticeView::Awake() {
  // ShowTab turns a notice type into an index of this array, so the order here must follow the
  // numbering of the types.
  leftButtons = {tabNotice.get(), tabUpdate.get(), tabNewServer.get(), tabMergeServer.get()};
  for (size_t i = 0; i < leftButtons.size(); ++i) leftLabels[i] = leftButtons[i]->caption();
  tabNotice->OnClick({this, &NoticeView::OnClickNotice});
  tabUpdate->OnClick({this, &NoticeView::OnClickUpdateInfo});
  tabNewServer->OnClick({this, &NoticeView::OnClickOpenServer});
  tabMergeServer->OnClick({this, &NoticeView::OnClickMergeServer});
  btnClose->OnClick({this, &NoticeView::OnCloseNoticePanel});
}

// After the code that opened the panel has set it up.
void NoticeView::Start() {
  if (defaultNotice) ShowNotice(true, "", "");
  if (OnViewInited) OnViewInited(*this);
}

const NoticeInfo* NoticeView::Find(int type) const {
  if (!noticeInfos) return nullptr;
  for (const NoticeInfo& n : *noticeInfos)
    if (n.type == type) return &n;
  return nullptr;
}

// Selects a type and shows its notice. All tabs are switched off first, so a type outside the four
// tabs, such as the privacy policy, leaves none lit; so does a tab without a notice, which also
// keeps the former title and body.
void NoticeView::ShowTab(int type) {
  selectedTab = type;
  for (size_t i = 0; i < leftButtons.size(); ++i) {
    leftButtons[i]->SetSprite(tabOff);
    if (leftLabels[i]) leftLabels[i]->SetColor(unselectedColor);
  }
  if (!noticeInfos || type < kFirstTab || type > kLastTab) return;
  const NoticeInfo* n = Find(selectedTab);
  if (!n) return;
  title->SetText(n->title);
  ShowBody(n->content);
  // The first tab's type gives index 0 and the next type 1; the clamp keeps the index inside the
  // array.
  const size_t at = static_cast<size_t>(std::clamp(selectedTab - kFirstTab, 0, int(leftButtons.size()) - 1));
  leftButtons[at]->SetSprite(tabOn);
  if (leftLabels[at]) leftLabels[at]->SetColor(selectedColor);
}

// With isNotice set, the text comes from the notice list and the content argument is replaced when
// a notice is found; with no notice, the empty strings that Start passes leave title and body
// blank. Otherwise the given content is shown.
void NoticeView::ShowNotice(bool isNotice, const std::string& heading, std::string content) {
  title->SetText(heading);
  if (isNotice) {
    if (!isGetNoticeData) {
      ShowTab(NoticeInfo::TYPE_NOTICE);
      isGetNoticeData = true;
    }
  } else if (content.empty()) {
    // With no text to show, the heading is set and a fetch started with no follow-up action; the
    // body stays as it was.
    StartRoutine(GetProtocolData({}));
    return;
  }
  if (const NoticeInfo* n = Find(selectedTab)) {
    if (isNotice) content = n->content;
    title->SetText(n->title);
  }
  ShowBody(content);
}

void NoticeView::ShowBody(const std::string& content) {
  labelContent->SetText(Lighten(content));
  // Done after the new text is set, so that it does not open at the scroll position of the
  // previous one.
  ScrollNoticeBack(*scrollView);
}

Routine NoticeView::GetProtocolData(std::function<void()> action) {
  co_await PrivacyView::QueryProtocolInfos();
  // Runs after a failed fetch too, so the action must cope with texts that are still empty.
  if (action) action();
}

void NoticeView::ShowProtocol() {
  ShowTab(NoticeInfo::TYPE_PROTOCAL);
  if (!ProtocolTexts::userProtocolBody.empty()) {
    ShowNotice(false, "用户协议", ProtocolTexts::userProtocolBody);
    return;
  }
  // The lambda reads the body when it runs, after the fetch has stored it; a copy taken here would
  // still be empty.
  StartRoutine(GetProtocolData([this] { ShowNotice(false, "用户协议", ProtocolTexts::userProtocolBody); }));
}

void NoticeView::ShowPrivacy() {
  ShowTab(NoticeInfo::TYPE_PRIVACY);
  if (!ProtocolTexts::privateProtocolTitle.empty()) {
    ShowNotice(false, "隐私政策", ProtocolTexts::privateProtocolBody);
    return;
  }
  StartRoutine(GetProtocolData([this] { ShowNotice(false, "隐私政策", ProtocolTexts::privateProtocolBody); }));
}

void NoticeView::ShowAgeTips() {
  ShowTab(NoticeInfo::TYPE_AGE_TIPS);
  ShowNotice(false, "适龄提示", kAgeTipsText);
}

void NoticeView::OnCloseNoticePanel() {
  // The callback runs before the node is handed to Destroy.
  if (OnClosePanel) OnClosePanel();
  Destroy(node());
}

std::string NoticeView::BodyText() const { return labelContent->text(); }
std::string NoticeView::TitleText() const { return title->text(); }

NoticeManager& NoticeManager::NoticeInstance() {
  static NoticeManager manager;
  return manager;
}

NoticeView* NoticeManager::ShowNoticePanel(std::function<void()> OnClosePanel) {
  Ref<Node> go = UIManager::ShowPanel(kTemplate);
  NoticeView* v = go ? go->GetComponent<NoticeView>() : nullptr;
  if (!v) {
    Log::e("notice panel: the template " + std::string(kTemplate) + " could not be built");
    // A template that was built but has no NoticeView would stay on screen with nothing to close
    // it.
    if (go) DestroyImmediate(go);
    return nullptr;
  }
  v->OnClosePanel = std::move(OnClosePanel);
  return v;
}

NoticeView* NoticeManager::ShowNoticePanel(std::function<void(NoticeView&)> AfterNoticeLoad,
                                           std::function<void()> OnClosePanel) {
  NoticeView* v = ShowNoticePanel(std::move(OnClosePanel));
  if (v) v->OnViewInited = std::move(AfterNoticeLoad);
  return v;
}

NoticeView* NoticeManager::ShowProtocol(std::function<void()> OnClosePanel) {
  NoticeView* v = ShowNoticePanel(std::move(OnClosePanel));
  if (!v) return nullptr;
  // Must come before the view's Start, which would otherwise draw the default notice over the
  // agreement.
  v->ShowDefaultNotice(false);
  v->ShowProtocol();
  return v;
}

NoticeView* NoticeManager::ShowPrivacy(std::function<void()> OnClosePanel) {
  NoticeView* v = ShowNoticePanel(std::move(OnClosePanel));
  if (!v) return nullptr;
  v->ShowDefaultNotice(false);
  v->ShowPrivacy();
  return v;
}

NoticeView* NoticeManager::ShowAgeTips(std::function<void()> OnClosePanel) {
  NoticeView* v = ShowNoticePanel(std::move(OnClosePanel));
  if (!v) return nullptr;
  v->ShowDefaultNotice(false);
  v->ShowAgeTips();
  return v;
}
