// The chat window: a pop-up that slides in over the current screen with the world, private, league and support
// tabs. It shows the chat store's lines, reloads a channel's history when the store holds little, sends text and
// emotions under the level gate and a per-tab cool-down, lists private partners with red points, and carries a side
// panel with the emotions, the horn and the shield list. A window lives from its opening until its slide-out ends,
// and survives the scene loads in between.
//
//   ChatController c(ChatRules::kPrivate);
//   c.headChatInfo = partner;    // opens the private tab on him, with his lines
//   c.ShowView();
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "social/chat/ChatRules.h"
#include "ui/EasySmall.h"
#include "ui/ListWidgets.h"

class ChatHelper;
class ChatInfo;
class ChatView;
class EmotionUserSpeakerView;
class MoudleSwitch;
class PlayerFeedbackInfo;
class ReqVymChat;
class TimerCountDown;
class TimeSpan;

class ChatController : public EasySmallController<ChatView> {
 public:
  static constexpr const char* kTemplate = "GameView/Prefab_Chat";

  explicit ChatController(int selectedPanel = ChatRules::kWorld) : selectedPanel(selectedPanel) {}

  int selectedPanel = ChatRules::kWorld;
  Ptr<ChatInfo> headChatInfo;
  std::optional<std::vector<Ptr<ChatInfo>>> chatInfo;
  std::function<void()> AfterCloseHide;
  static inline Ref<ChatView> _view;

  // Builds a new window from the template and shows it on the tab asked for. The controller is copied into the
  // window, so a caller may drop it at once.
  void ShowView();
  Ref<ChatView> CreateView() override { return {}; }
  void StartInitChatButNotShow() {}
};

// One line of chat.
class ChatInfoItem : public TemplateComponent {
 public:
  static constexpr float kPrivateWidth = 312, kPublicWidth = 430;
  static constexpr float kEmotionHeight = 44;
  static constexpr float kCopySeconds = 1;

  Ptr<ChatInfo> info;
  bool copyTouchEnd = true;
  bool canCopy = false;
  double copyCurTime = 0;

  void initChatInfo(const Ptr<ChatInfo>& chat);
  static std::string getChatRecordTime(int64_t time);

 private:
  void Awake() override;
  void OnClickName();
  void OnClickJoin();
  void OnPressCopy(bool down);
  static Routine CopyDelay(Ref<ChatInfoItem> self);
  void Copy();
  void Layout(float contentHeight);
  Outlet<Label> nameLabel{*this, "nameLabel"}, timeLabel{*this, "timeLabel"}, contentLabel{*this, "contentLabel"};
  Outlet<Sprite> vipSprite{*this, "vipSprite"}, emotionSprite{*this, "emotionSprite"}, hornMark{*this, "hornMark"};
  Outlet<Button> nameBtn{*this, "nameBtn"}, headBtn{*this, "headBtn"}, joinBtn{*this, "joinBtn"},
      copyBox{*this, "DragBoxCollider"};
  Outlet<Node> headPicture{*this, "headPicture"};
  int64_t joinLeagueId_ = 0;
};

// One private partner in the partner list; its node is named after his id.
class PrivateChatHeadItem : public TemplateComponent {
 public:
  int64_t playerId = 0;

  void initChatHeadItem(const ChatInfo& info);
  void SetRedPoint(bool on);
  void SetSelect(bool on);
  bool RedPointShown() const;

 private:
  Outlet<Node> headPicture{*this, "headPicture"}, redPoint{*this, "RedPoint"}, selectMark{*this, "selectMark"};
  Outlet<Label> nameLabel{*this, "nameLabel"};
  Outlet<Button> button{*this, "headButton"};
};

class ChatView : public EasySmallView {
 public:
  static inline Ref<ChatView> instance;
  // A horn message's content kind, and the support tab.
  static constexpr int32_t CHAT_CONTENT_TYPE_USERSPEAKER = 3;
  static constexpr int CHAT_TYPE_SUPPORT = ChatRules::kSupport;
  // Tab to button index, and the buttons in that order.
  static constexpr int kTabs = 4;
  // Lines built at once when a list fills, and again each time it scrolls up to its oldest built line.
  static constexpr size_t kRowsAtOnce = 16;

  int selectedPanel = ChatRules::kWorld;
  int64_t chattingPlayerId = 0;
  int32_t _limstSendPublicMessage = 0;
  Ptr<ChatInfo> privateChatInfo;
  std::vector<Ptr<ChatInfo>> outerChatInfos;
  int32_t contentChatType = 0;
  // Tab to the time (device clock, seconds) at which its cool-down ends.
  std::map<int, double> lastTimeDic;
  Ptr<MoudleSwitch> supportMoudleSwitch;
  ChatController chatController;
  bool _activeEmotionArea = false;
  bool closing = false;
  bool hidTopBar_ = false;  // the top resource bar stood over the window's tabs and close button: hidden while it is up
  bool coversTop_ = false;  // the screen under it hides its own amounts at the top while the window is up

  void InitStart(int selectedPanel, Ptr<ChatInfo> privateChatInfo, std::optional<std::vector<Ptr<ChatInfo>>> infos);
  void DoStart();
  void ClickWorld() { SwitchTab(ChatRules::kWorld); }
  void ClickPrivation();
  void ClickLeague() { SwitchTab(ChatRules::kLeague); }
  void UpdatePanelTop();
  void initPanelView();
  void initPanelViewInfo();
  void pushAddNewChatMsg(const Ptr<ChatInfo>& info);
  void PushNewPrivateChater(const Ptr<ChatInfo>& info);
  void RefreshNewMsgRedPoint(int64_t playerId);
  void DoSendMessage();
  void ToggleEmotion();
  void HideEmotion();
  void ClickEmotion(const std::string& name);
  void ChooseChatPlayer(int64_t playerId);
  void DoTurnOut();
  void Out();
  void initSupport();
  void ClickSupport();
  void clickContactService() {}
  void AnnouceSupportBack(const PlayerFeedbackInfo&) {}
  // The input's label: what the side panel's emotion writes before it sends.
  void SetInputText(const std::string& text);
  void SetPrivateRedPoint(bool on);

  // The lines shown, for tests.
  int PublicRows() const;
  bool IsCountingDown() const { return isCountdown(); }

 protected:
  void InitView() override;
  void OnDestroy() override;

 private:
  void SwitchTab(int tab);
  // A tab change closes the emotion pickers: what they write belongs to the tab they were opened on.
  void CloseEmotionPickers();
  void UncoverTop();
  void ShowPublic(std::vector<Ptr<ChatInfo>> list);
  void InitScrollView(const std::vector<Ptr<ChatInfo>>& list, MyVerticalGrid& grid, ScrollView& scroll);
  void AddRow(const Ptr<ChatInfo>& info, MyVerticalGrid& grid);
  void BuildOlderRows(ScrollView& scroll);
  static Routine resetGridInfo(Ref<ChatView> self, Ref<MyVerticalGrid> grid, Ref<ScrollView> scroll);
  void initPrivateChatRecordInfos(std::vector<Ptr<ChatInfo>> heads, std::vector<Ptr<ChatInfo>> records);
  void reqChatPrivateRecord(int64_t playerId);
  void RefreshSelectStatus(int64_t before, int64_t now);
  PrivateChatHeadItem* HeadOf(int64_t playerId) const;
  PrivateChatHeadItem* AddHead(const ChatInfo& info, bool atTop);
  void MoveHeadToTop(PrivateChatHeadItem& head);
  void LayPartners();
  void ClearList(Node& grid);
  bool isCountdown() const;
  void setCountdownDateTime();
  void countdown(double end);
  void countdownOver();
  void cleanInput();
  bool DoLocalCmd(const std::string& text);
  void initConnectServerBtnInfo();
  void ApplySupportSwitch();
  void OnTick(TimeSpan left, int seconds);
  void OnCountdownEnd();
  void OnPushedSend(bool) {}
  static double Now();
  static Routine SideAfterSlide(Ref<ChatView> self);
  // The scrolling windows of the public and private lists.
  ScrollView& scrollView() const;
  ScrollView& privateScrollView() const;

  Outlet<Node> chatWindow{*this, "chatWindow"};
  Outlet<Button> mask{*this, "mask"}, closeBtn{*this, "closeBtn"};
  Outlet<Button> worldBtn{*this, "worldBtn"}, privateBtn{*this, "privateBtn"}, supportBtn{*this, "supportBtn"},
      leagueBtn{*this, "leagueBtn"};
  Outlet<Node> publicRoot{*this, "publicRoot"}, privateRoot{*this, "privateRoot"}, noChatPanel{*this, "noChatPanel"};
  Outlet<MyVerticalGrid> grid{*this, "grid"}, privateGrid{*this, "privateGrid"};
  Outlet<LayoutGroup> chatUserGrid{*this, "chatUserGrid"};
  Outlet<Node> chatItem{*this, "chatItem"}, privateChatItem{*this, "privateChatItem"}, headItem{*this, "headItem"};
  Outlet<TextInput> textInput{*this, "textInput"};
  Outlet<Button> sendBtn{*this, "sendBtn"}, emotionAreaBtn{*this, "emotionAreaBtn"},
      contactServiceBtn{*this, "contactServiceBtn"};
  Outlet<Node> emotionArea{*this, "emotionArea"};
  Outlet<LayoutGroup> emotionAreaGrid{*this, "emotionAreaGrid"};
  Outlet<EmotionUserSpeakerView> sidePanel{*this, "sidePanel"};
  Vec3 shownPos_{}, hiddenPos_{};
  Tween slide_;
  // Lines of the public and private lists not built yet, oldest first; the scroll views that build them.
  std::vector<Ptr<ChatInfo>> olderPublic_, olderPrivate_;
  std::set<ScrollView*> watching_;
  int layingOut_ = 0;  // layout routines running: their own scrolling builds nothing
};

// The side panel beside the chat window: the horn, the emotions and the shield list.
class EmotionUserSpeakerView : public TemplateComponent {
 public:
  static constexpr int32_t kHornItem = 46;
  static constexpr float kSlideIn = 0.5f, kSlideOut = 0.05f;

  int _colorIndex = 0;
  std::string _content;
  int _sameClickSpeakerTimes = 0, _sameClickEmotionTimes = 0;
  int64_t playerId = 0;
  int32_t _limstSendMessageLevel = 0;
  Ref<ChatView> chat;

  void ShowRightPanel();
  void HideRightPanel();
  void OnClickSendUserSpeak();
  void CheckHornCount();
  void BuyHorn();
  void ShowUserSpeakerPanel();
  void OnClickSendBtn();
  void OnClickSendEmotion();
  void ShowEmotionPanel();
  void OnClickEmotionItem(const std::string& name);
  void onClickShieldList();
  void onClickCloseShieldList();
  void initBlockList();
  void onClickLiftShieldBtn(const std::string& carried);
  void CloseEmotion();

 protected:
  void Awake() override;

 private:
  void CloseHorn();
  Outlet<Node> panel{*this, "sideButtons"};
  Outlet<Node> plate{*this, "sidePlate"};  // under the buttons, and so slides in and out with them
  Outlet<Button> hornBtn{*this, "hornBtn"}, emotionBtn{*this, "emotionBtn"}, shieldBtn{*this, "shieldBtn"};
  Outlet<Node> hornPanel{*this, "hornPanel"}, emotionPanel{*this, "emotionPanel"}, shieldPanel{*this, "shieldPanel"};
  Outlet<TextInput> hornInput{*this, "hornInput"};
  Outlet<Button> hornSend{*this, "hornSend"}, shieldClose{*this, "shieldClose"};
  Outlet<LayoutGroup> colourRow{*this, "colourRow"}, emotionGrid{*this, "emotionGrid"}, shieldGrid{*this, "shieldGrid"};
  Outlet<Node> shieldItem{*this, "shieldItem"}, shieldEmpty{*this, "shieldEmpty"};
  Vec3 shownPos_{}, plateShown_{};  // where the buttons and their plate stand slid in
  bool wired_ = false, placed_ = false;
};

namespace ChatEmotions {
// The emotion pictures, in the set's order: the sprite names that an emotion line carries as its content.
const std::vector<std::string>& Names();
// Their captions, in the same order: what the input's emotion area writes after a slash.
const std::vector<std::string>& Captions();
}  // namespace ChatEmotions
