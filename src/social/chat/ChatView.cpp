/*
 * Runs the chat window: its tabs, rows, partner list, input line and opening and closing slides.
 * ShowView loads the template and hands it to InitStart, which leads through DoStart to
 * initPanelViewInfo; that draws a tab from the ChatMsgMgr store or asks the server first. Replies
 * are filed in the store and drawn if their tab is still open. Pushed lines arrive one at a time
 * through pushAddNewChatMsg. Lists are laid out a moment after their rows are made, by
 * resetGridInfo, and older rows are built on scrolling up.
 */
#include "social/chat/ChatView.h"

#include <algorithm>

#include "engine/base/Sort.h"
#include "engine/scene/NodeChildren.h"

#include "api/ReqLeague.h"
#include "api/ReqMoudleSwitch.h"
#include "api/ReqVymChat.h"
#include "core/AssetPaths.h"
#include "core/DataLookups.h"
#include "core/Log.h"
#include "core/ScreenFit.h"
#include "core/Strategies.h"
#include "core/UserInstance.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/UiRoot.h"
#include "hall/MainGameTeam.h"
#include "model/GuideRecords.h"
#include "model/LeagueRecords.h"
#include "model/SocialRecords.h"
#include "social/OtherPlayerInfo.h"
#include "social/chat/ChatMsgMgr.h"
#include "social/rules/SocialLinks.h"
#include "social/service/WxCustomerService.h"
#include "stages/rules/ChapterHelper.h"
#include "ui/GotoHelper.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/StaticModel.h"
#include "ui/Timers.h"
#include "ui/UIManager.h"
#include "ui/WidgetParts.h"

namespace {

// Shared by both slides and by SideAfterSlide, so the side panel appears when the window has
// arrived.
constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideDistance = 640;
constexpr float kLayoutDelay = 0.1f;
constexpr int kFewRows = 5;
// In parts of the scroll range, where 0 is the top: older rows are built within the first
// twentieth.
constexpr float kBuildOlderAt = 0.05f;
constexpr float kRowPadding = 50;
constexpr float kRowMinHeight = 86;
// The player id given to the support tab's head. PrivateChatHeadItem compares against it to leave
// that head without a tap.
constexpr int32_t kSupportPersona = 1;
constexpr int32_t kSupportHead = 19;
constexpr int32_t kSupportSwitch = 8;
// For this kind, a line's content is the name of a sprite, not text to show.
constexpr int32_t kEmotionContent = 1;
constexpr const char* kCantalk = "CANTALK";
constexpr const char* kTabOn = "green-button-small";
constexpr const char* kTabOff = "gold-button-small";

// Without user data the level is 0, which fails any positive level demand in SendGate.
int32_t PlayerLevel() {
  Ptr<UserData> u = UserInstance::UserData();
  return u ? u->level : 0;
}

void ShowHead(Node* picture, int32_t headId) {
  if (!picture) return;
  picture->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetBigHeadIconByItemId(headId));
}

// Searching backwards from position 0 can match at the very start alone, so a mark further inside
// the text does not count.
bool StartsWithMark(const std::string& text) { return text.rfind(ChatRules::kLocalCommandMark, 0) == 0; }

}  // namespace

namespace ChatEmotions {
// Names and Captions run in parallel: InitView pairs them by index and stops at the shorter one.
// An emotion needs an entry at the same place in both.
const std::vector<std::string>& Names() {
  static const std::vector<std::string> names = {"emotion_01", "emotion_02", "emotion_03", "emotion_04",
                                                 "emotion_05", "emotion_06", "emotion_07", "emotion_08",
                                                 "emotion_09", "emotion_10", "emotion_11", "emotion_12"};
  return names;
}
const std::vector<std::string>& Captions() {
  static const std::vector<std::string> captions = {"开心", "大笑", "喜欢", "爱你", "得意", "大哭",
                                                    "生气", "困了", "思考", "点赞", "庆祝", "玫瑰"};
  return captions;
}
}  // namespace ChatEmotions

// ---- ChatController ---------------------------------------------------------------------------------------------

void ChatController::ShowView() {
  // Loading takes place in a routine, so the window does not exist yet when this returns. Without
  // a UIManager nothing opens.
  UIManager* m = UIManager::instance();
  if (!m) return;
  // The window holds its own copy of the opening's settings: the caller's controller may be gone when it loads.
  ChatController copy = *this;
  m->StartRoutine(UIManager::ShowRemotePanel(kTemplate, [copy](Ref<Node> go) {
    // The node may be missing, or may come without a ChatView; in the second case it is destroyed,
    // so no dead panel stays on screen.
    ChatView* view = go ? go->GetComponent<ChatView>() : nullptr;
    if (!view) {
      if (go) DestroyImmediate(go);
      GLog::LogWarning("the chat window's template did not load");
      return;
    }
    // A window opened over another (the private tab from a card opened in chat) takes its place.
    if (ChatView* old = _view.get(); old && old != view) Destroy(old->node());
    _view = Ref<ChatView>(view);
    // The settings go in before InitStart and stay with the view, because Out later calls the
    // AfterCloseHide kept in them.
    view->chatController = copy;
    view->InitViewExtend();
    view->InitData();
    view->InitStart(copy.selectedPanel, copy.headChatInfo, copy.chatInfo);
    view->InitWindow();
  }));
}

// ---- ChatInfoItem -----------------------------------------------------------------------------------------------

void ChatInfoItem::Awake() {
  nameBtn->OnClick({this, &ChatInfoItem::OnClickName});
  headBtn->OnClick({this, &ChatInfoItem::OnClickName});
  joinBtn->OnClick({this, &ChatInfoItem::OnClickJoin});
  copyBox->onPress.Add({this, &ChatInfoItem::OnPressCopy});
}

std::string ChatInfoItem::getChatRecordTime(int64_t time) {
  return ChatRules::RecordTime(time, UserInstance::instance().GetServerTime());
}

// Fills one row from a line. Both branches set the emotion's visibility and the text, so nothing
// of the template's state shows through. The order matters for text: the width is fixed first, the
// label then wraps to it, and the height is measured from the result.
void ChatInfoItem::initChatInfo(const Ptr<ChatInfo>& chat) {
  info = chat;
  if (!chat) return;
  const bool own = chat->playerId == ChatMsgMgr::PlayerId();
  nameLabel->SetText(ChatRules::NameText(chat->name, own));
  timeLabel->SetText(getChatRecordTime(chat->time));
  vipSprite->node().SetActive(chat->vip > 0);
  if (chat->vip > 0) vipSprite->SetSprite("vip_" + std::to_string(chat->vip));
  hornMark->node().SetActive(chat->chatType == ChatView::CHAT_CONTENT_TYPE_USERSPEAKER);
  ShowHead(headPicture.get(), chat->headId);
  const float width = chat->type == ChatInfo::CHAT_TYPE_PRIVATE ? kPrivateWidth : kPublicWidth;
  contentLabel->SetSize({width, contentLabel->size().y});
  // The emotion's height stands unless the line is text, which replaces it below; Layout sizes the
  // row from it in either case.
  float height = kEmotionHeight;
  if (chat->chatType == kEmotionContent) {
    contentLabel->SetText("");
    contentLabel->SetSize({width, kEmotionHeight});
    emotionSprite->node().SetActive(true);
    emotionSprite->SetSprite(chat->content);
  } else {
    emotionSprite->node().SetActive(false);
    // The label must grow with its text here, otherwise the printed size would not give the full
    // height of a wrapped line.
    contentLabel->SetOverflow(LabelOverflow::ResizeHeight);
    contentLabel->SetText(chat->content);
    // An empty or very short print still gets 1.3 times the font size: 26 units at a size of 20.
    height = std::max(contentLabel->printedSize().y, contentLabel->fontSize() * 1.3f);
    contentLabel->SetSize({width, height});
  }
  // Without user data, league and title count as 0, the values of a player in no league.
  const std::optional<int64_t> league = ChatRules::JoinLeagueOf(
      chat->inviate, chat->extral, UserInstance::UserData() ? UserInstance::UserData()->leagueId : 0,
      UserInstance::UserData() ? UserInstance::UserData()->title : 0);
  joinBtn->node().SetActive(league.has_value());
  // 0 while the join button is hidden; OnClickJoin reads this id when the button is tapped.
  joinLeagueId_ = league.value_or(0);
  // A line without a sender's id has no player to open, so its name and head do not react.
  nameBtn->SetInteractable(chat->playerId != 0);
  headBtn->SetInteractable(chat->playerId != 0);
  Layout(height);
}

// Sizes the backing and the copy area to the content. Content of 100 units gives a backing of 150
// and a copy area of 116; content of 30 would give 80, which the minimum raises to 86.
void ChatInfoItem::Layout(float contentHeight) {
  // The row's first child is its backing: the vertical list reads the row's height from it.
  if (Widget* back = node().childCount() > 0 ? node().children().front()->GetComponent<Widget>() : nullptr)
    back->SetSize({back->size().x, std::max(kRowMinHeight, contentHeight + kRowPadding)});
  if (Widget* b = copyBox->node().GetComponent<Widget>()) b->SetSize({b->size().x, contentHeight + 16});
}

void ChatInfoItem::OnClickName() {
  if (info && info->playerId != 0) OtherPlayerInfoController::Get().ShowOtherPlayerInfo(info->playerId);
}

// The level needed comes from the league data; without that data it is 0 and the level check lets
// the player through. The league is then fetched by its id, and its page opens when the reply
// holds one.
void ChatInfoItem::OnClickJoin() {
  Ptr<UserData> u = UserInstance::UserData();
  const Ptr<LeagueDyamicInfo>& league = UserInstance::instance().leagueDyamicInfo;
  const int32_t need = league ? league->joinLeagueLv : 0;
  if (u && u->level < need) {
    MsgToastController::Show(std::to_string(need) + "级才能加入家族");
    return;
  }
  ReqLeague().QueryLeague({this,
                           [this](Ptr<League> l) {
                             if (l)
                               GotoHelper(this).Go(SocialLinks::kJoinLeagueInfo, SocialLinks::JoinLeagueInfo{l, 0});
                           }},
                          joinLeagueId_);
}

// A press notes its start and starts CopyDelay; a release just sets the flag, which CopyDelay sees
// on a later frame. The routine runs on the UIManager, not on the row.
void ChatInfoItem::OnPressCopy(bool down) {
  if (!down) {
    copyTouchEnd = true;
    return;
  }
  copyTouchEnd = false;
  copyCurTime = Time::realtimeSinceStartup();
  if (UIManager* m = UIManager::instance()) m->StartRoutine(CopyDelay(Ref<ChatInfoItem>(this)));
}

// Copies once the press has lasted longer than kCopySeconds, measured in real time; an earlier
// release ends it without a copy. The row can be destroyed during the press, for instance when its
// list is refilled, so `self` is tested on each frame before it is used.
Routine ChatInfoItem::CopyDelay(Ref<ChatInfoItem> self) {
  for (;;) {
    if (!self) co_return;
    if (Time::realtimeSinceStartup() - self->copyCurTime > kCopySeconds) {
      if (!self->copyTouchEnd) self->Copy();
      co_return;
    }
    if (self->copyTouchEnd) co_return;
    co_await NextFrame();
  }
}

// An emotion is refused because its content is a sprite name, which would mean nothing when
// pasted.
void ChatInfoItem::Copy() {
  if (!info) return;
  if (info->chatType == kEmotionContent) {
    MessageController::Get().Show("表情不可以复制");
    return;
  }
  Global::loginStrategy().copy(info->content);
  MessageController::Get().Show("复制成功");
}

// ---- PrivateChatHeadItem ----------------------------------------------------------------------------------------

void PrivateChatHeadItem::initChatHeadItem(const ChatInfo& info) {
  // Clearing the mark also clears the one on the private tab's button, so a caller that wants a
  // new head marked must set it after this method, as PushNewPrivateChater does.
  SetRedPoint(false);
  playerId = info.playerId;
  ShowHead(headPicture.get(), info.headId);
  nameLabel->SetText(info.name);
  // The support persona is no player and has no conversation to choose, so its button gets no
  // handler.
  if (info.playerId == kSupportPersona) return;
  // The handler captures the id by value: `info` is a reference and may be gone by the time of a
  // tap, as with the local persona in initSupport.
  const int64_t id = info.playerId;
  button->OnClick({this, [id] {
                     if (ChatView* v = ChatView::instance.get()) v->ChooseChatPlayer(id);
                   }});
}

void PrivateChatHeadItem::SetRedPoint(bool on) {
  // The head's mark and the tab button's mark are switched together; the second needs an open
  // window.
  redPoint->SetActive(on);
  if (ChatView* v = ChatView::instance.get()) v->SetPrivateRedPoint(on);
}

void PrivateChatHeadItem::SetSelect(bool on) { selectMark->SetActive(on); }
bool PrivateChatHeadItem::RedPointShown() const { return redPoint->activeSelf(); }

// ---- ChatView ---------------------------------------------------------------------------------------------------

ScrollView& ChatView::scrollView() const {
  // The grid must sit somewhere below a ScrollView in the template. The callers take a reference,
  // so a missing one is reported by an exception here instead of a null further on.
  ScrollView* s = grid->node().GetComponentInParent<ScrollView>();
  if (!s) throw std::runtime_error("the chat list has no scrolling window");
  return *s;
}

ScrollView& ChatView::privateScrollView() const {
  ScrollView* s = privateGrid->node().GetComponentInParent<ScrollView>();
  if (!s) throw std::runtime_error("the private chat list has no scrolling window");
  return *s;
}

// Seconds with a fraction. The cool-down ends in `lastTimeDic` are on this clock, while the ages
// of lines are reckoned from the server's time.
double ChatView::Now() { return double(Time::WallMs()) / 1000.0; }

// Wires the buttons, hides the templates and fills the inline emotion area. It must run before the
// first tab is drawn, since it is what puts the templates out of sight.
void ChatView::InitView() {
  mask->OnClick({this, &ChatView::DoTurnOut});
  closeBtn->OnClick({this, &ChatView::DoTurnOut});
  worldBtn->OnClick({this, &ChatView::ClickWorld});
  privateBtn->OnClick({this, &ChatView::ClickPrivation});
  leagueBtn->OnClick({this, &ChatView::ClickLeague});
  // The support tab does not go through SwitchTab: it has no records to load and draws its persona
  // with initSupport. The tab is set first because initPanelView reads it.
  supportBtn->OnClick({this, [this] {
                         if (selectedPanel == ChatRules::kSupport) return;
                         selectedPanel = ChatRules::kSupport;
                         CloseEmotionPickers();
                         initPanelView();
                         initSupport();
                       }});
  contactServiceBtn->OnClick({this, &ChatView::ClickSupport});
  sendBtn->OnClick({this, &ChatView::DoSendMessage});
  emotionAreaBtn->OnClick({this, &ChatView::ToggleEmotion});
  // The keyboard's submit takes the same path as the send button, gate included.
  textInput->onSubmit.Add({this, [this](const std::string&) { DoSendMessage(); }});
  // These three nodes are patterns that AddRow and AddHead clone; the clones are switched on
  // there, while the patterns stay hidden.
  chatItem->SetActive(false);
  privateChatItem->SetActive(false);
  headItem->SetActive(false);
  emotionArea->SetActive(false);
  // The inline area's items are named by their captions, which a tap writes into the line.
  const auto& names = ChatEmotions::Names();
  const auto& captions = ChatEmotions::Captions();
  for (size_t i = 0; i < names.size() && i < captions.size(); ++i) {
    // A copy of its own for each cell, captured by value, so the handler does not depend on the
    // loop.
    const std::string caption = captions[i];
    Ref<Node> cell = Node::Create(caption, &emotionAreaGrid->node());
    Sprite& s = cell->AddComponent<Sprite>();
    s.SetSprite(names[i]);
    s.SetSize({44, 44});
    cell->AddComponent<Button>().OnClick({this, [this, caption] { ClickEmotion(caption); }});
  }
}

// `partner` and `infos` belong together: the private tab puts this partner on top and takes
// `infos` as his history in place of the server's records. Both must be stored before DoStart,
// which draws the first tab.
void ChatView::InitStart(int panel, Ptr<ChatInfo> partner, std::optional<std::vector<Ptr<ChatInfo>>> infos) {
  selectedPanel = panel;
  privateChatInfo = std::move(partner);
  outerChatInfos = infos.value_or(std::vector<Ptr<ChatInfo>>{});
  DoStart();
}

// Links the view to the rest of the program, starts the slide and draws the first tab. The
// instance and the ChatHelper link come first, because partner heads and pushed lines reach the
// window through them.
void ChatView::DoStart() {
  instance = Ref<ChatView>(this);
  ChatHelper::instance().SetView(this);
  _limstSendPublicMessage = GameTool::GetFuncMallDataByKey(kCantalk);
  UserInstance::instance().redPoint.hasNewGlobalTalk = false;
  UpdatePanelTop();
  // Under the program's UI root, which outlives scenes, the window stays through a scene load until it closes.
  if (UiRoot* root = UiRoot::For(node())) node().SetParent(&root->node(), true);
  if (EmotionUserSpeakerView* side = sidePanel.get()) side->chat = Ref<ChatView>(this);
  // The template's own position is the resting place, so it is read before the window is moved.
  // From x = 0 the window starts at -640; Out slides it back to that same point.
  shownPos_ = chatWindow->localPosition();
  hiddenPos_ = shownPos_ - Vec3{kSlideDistance, 0, 0};
  chatWindow->SetLocalPosition(hiddenPos_);
  slide_ = Tweens::LocalMoveTo(*chatWindow, shownPos_, kSlideSeconds);
  StartRoutine(SideAfterSlide(Ref<ChatView>(this)));
  // Opened over a screen with the top resource bar (the friends, a league mine), the bar would stand over the
  // window's tabs and its close button: it steps aside until the window goes.
  if (Ref<Node> bar = StaticModelController::staticModel(); bar && bar->activeSelf()) {
    StaticModelController::HideStaticMoudle();
    // True just when the bar really went away, so that Out does not bring back a bar this window
    // did not hide.
    hidTopBar_ = !bar->activeSelf();
  }
  // The hall's amounts, cut by the window's right edge, step aside as well.
  StaticModelController::CoverTop(true);
  coversTop_ = true;
  Ptr<UserData> u = UserInstance::UserData();
  // The button is hidden without user data, below the level, or without a league.
  leagueBtn->node().SetActive(u && u->level >= ChatRules::kLeagueTabLevel && u->leagueId != 0);
  initPanelViewInfo();
}

// The window may be destroyed or already closing when the wait ends; the side panel must then stay
// away.
Routine ChatView::SideAfterSlide(Ref<ChatView> self) {
  co_await Seconds(kSlideSeconds);
  if (self && !self->closing)
    if (EmotionUserSpeakerView* side = self->sidePanel.get()) side->ShowRightPanel();
}

// When another window has taken this one's place, the ChatHelper link already belongs to that one
// and must not be cleared. The cover is lifted here too, for a window destroyed without passing
// through Out.
void ChatView::OnDestroy() {
  if (ChatHelper::instance().View() == this) ChatHelper::instance().SetView(nullptr);
  UncoverTop();
}

// Both Out and OnDestroy come here; the flag makes the second call do nothing.
void ChatView::UncoverTop() {
  if (coversTop_) StaticModelController::CoverTop(false);
  coversTop_ = false;
}

// A tap on the open tab changes nothing and sends no new request. Otherwise `selectedPanel` is set
// before drawing, since the drawing methods and the server's replies go by it.
void ChatView::SwitchTab(int tab) {
  if (selectedPanel == tab) return;
  selectedPanel = tab;
  CloseEmotionPickers();
  initPanelViewInfo();
}

void ChatView::CloseEmotionPickers() {
  HideEmotion();
  if (EmotionUserSpeakerView* side = sidePanel.get()) side->CloseEmotion();
}

// The mark is cleared even if the private tab is already open, where SwitchTab returns at once.
void ChatView::ClickPrivation() {
  SetPrivateRedPoint(false);
  SwitchTab(ChatRules::kPrivate);
}

// Switching the mark off also drops the session's note of new private talk; switching it on leaves
// that note as it is.
void ChatView::SetPrivateRedPoint(bool on) {
  WidgetParts::SetActive(privateBtn->node(), "RedPoint", on);
  if (!on) UserInstance::instance().redPoint.hasNewPrivateTalk = false;
}

void ChatView::UpdatePanelTop() {
  noChatPanel->SetActive(false);
  // This order must match ChatRules::ButtonIndexOfTab: the support button is third although its
  // tab number is 5.
  Button* buttons[kTabs] = {worldBtn.get(), privateBtn.get(), supportBtn.get(), leagueBtn.get()};
  const int on = ChatRules::ButtonIndexOfTab(selectedPanel);
  for (int i = 0; i < kTabs; ++i) ChapterHelper::ChangeButtonSprite(*buttons[i], i == on ? kTabOn : kTabOff);
}

// Sets up everything of a tab except its lines. Private and support share `privateRoot`. The
// contact button starts hidden and is shown by ApplySupportSwitch.
void ChatView::initPanelView() {
  UpdatePanelTop();
  const bool pub = selectedPanel == ChatRules::kWorld || selectedPanel == ChatRules::kLeague;
  publicRoot->SetActive(pub);
  privateRoot->SetActive(!pub);
  contactServiceBtn->node().SetActive(false);
  // Cool-downs are kept per tab, so the input must change with it: one tab may be counting while
  // the next is free. A running cool-down implies an entry in the map, which is why `at` does not
  // throw here.
  if (isCountdown())
    countdown(lastTimeDic.at(selectedPanel));
  else
    countdownOver();
}

// A channel with 10 lines or fewer is fetched again and the reply replaces its list; with 11 or
// more the stored lines are drawn without a request. The private tab asks on each call. The
// support tab loads nothing here.
void ChatView::initPanelViewInfo() {
  initPanelView();
  ChatMsgMgr& store = ChatMsgMgr::chatMsgMgr();
  switch (selectedPanel) {
    case ChatRules::kLeague:
      if (store.leagueChatInfos.size() <= ChatMsgMgr::MIN_RECORDS) {
        ReqVymChat().QueryChatLeagueIdRecords({this, [this](std::vector<Ptr<ChatInfo>> list) {
                                                 ChatMsgMgr& s = ChatMsgMgr::chatMsgMgr();
                                                 s.FilterShielded(list);
                                                 s.leagueChatInfos = std::move(list);
                                                 // The player may have changed tabs while waiting:
                                                 // the reply is stored regardless, but drawn just for
                                                 // its own tab.
                                                 if (selectedPanel == ChatRules::kLeague) ShowPublic(s.leagueChatInfos);
                                               }});
      } else {
        ShowPublic(store.leagueChatInfos);
      }
      break;
    case ChatRules::kWorld:
      if (store.worldChatInfos.size() <= ChatMsgMgr::MIN_RECORDS) {
        ReqVymChat().QueryChatWordRecords({this, [this](std::vector<Ptr<ChatInfo>> list) {
                                             ChatMsgMgr& s = ChatMsgMgr::chatMsgMgr();
                                             s.FilterShielded(list);
                                             s.worldChatInfos = std::move(list);
                                             if (selectedPanel == ChatRules::kWorld) ShowPublic(s.worldChatInfos);
                                           }});
      } else {
        ShowPublic(store.worldChatInfos);
      }
      break;
    case ChatRules::kPrivate:
      ReqVymChat().QueryChatPrivateRecords(
          {this, [this](std::vector<Ptr<ChatInfo>> heads, std::vector<Ptr<ChatInfo>> records) {
             if (selectedPanel == ChatRules::kPrivate) initPrivateChatRecordInfos(std::move(heads), std::move(records));
           }});
      break;
    default:
      break;
  }
}

// The list is taken by value, so sorting it leaves the store's order alone. Lines of the same time
// keep their order.
void ChatView::ShowPublic(std::vector<Ptr<ChatInfo>> list) {
  StableSort(list.begin(), list.end(),
             [](const Ptr<ChatInfo>& a, const Ptr<ChatInfo>& b) { return a && b && a->time < b->time; });
  InitScrollView(list, *grid, scrollView());
}

// The old rows go at once, so the new ones are not mixed with them and resetGridInfo counts just
// the new rows.
void ChatView::ClearList(Node& g) { DestroyChildrenNow(&g); }

// Refills a list: clears it, keeps the lines belonging to the open tab, builds the newest and sets
// the rest aside. Laying out and scrolling follow later in resetGridInfo.
void ChatView::InitScrollView(const std::vector<Ptr<ChatInfo>>& list, MyVerticalGrid& g, ScrollView& scroll) {
  ClearList(g.node());
  std::vector<Ptr<ChatInfo>> rows;
  for (const Ptr<ChatInfo>& info : list)
    if (info && ChatRules::TabOfType(info->type) == selectedPanel) rows.push_back(info);
  // The newest lines are built at once; older ones wait above them and are built as the list scrolls up to them,
  // so that a long history opens as fast as a short one.
  std::vector<Ptr<ChatInfo>>& older = &g == privateGrid.get() ? olderPrivate_ : olderPublic_;
  const size_t built = std::min(rows.size(), kRowsAtOnce);
  older.assign(rows.begin(), rows.end() - std::ptrdiff_t(built));
  for (size_t i = rows.size() - built; i < rows.size(); ++i) AddRow(rows[i], g);
  // The scroll window outlives its rows, so it gets one handler however often the list is
  // refilled; a second one would build older rows twice for one movement.
  if (!older.empty() && !watching_.contains(&scroll)) {
    watching_.insert(&scroll);
    scroll.onMove.Add({this, [this, sv = Ref<ScrollView>(&scroll)] {
                         if (sv) BuildOlderRows(*sv);
                       }});
  }
  StartRoutine(resetGridInfo(Ref<ChatView>(this), Ref<MyVerticalGrid>(&g), Ref<ScrollView>(&scroll)));
}

// Adds the next batch of waiting lines above the rows shown. The grid found below the scroll
// window tells which of the two waiting lists applies.
void ChatView::BuildOlderRows(ScrollView& scroll) {
  MyVerticalGrid* g = scroll.node().GetComponentInChildren<MyVerticalGrid>();
  if (!g) return;
  std::vector<Ptr<ChatInfo>>& older = g == privateGrid.get() ? olderPrivate_ : olderPublic_;
  // While a layout is under way the routines set the position to 0 themselves, which would
  // otherwise look like the player scrolling to the top.
  if (layingOut_ > 0 || older.empty() || scroll.NormalizedPosition() > kBuildOlderAt) return;
  // The content's height before the batch. If it grows from 900 to 1500 units, the content is
  // moved by the difference of 600.
  const float before = -float(g->ShowTotalY());
  const size_t take = std::min(older.size(), kRowsAtOnce);
  // Goes from the newest waiting line to the oldest, putting each on top. With A, B, C waiting, C
  // goes up first, then B above it, then A, so the rows read in order of time.
  for (size_t i = 0; i < take; ++i) {
    AddRow(older[older.size() - 1 - i], *g);
    g->node().children().back()->SetSiblingIndex(0);
  }
  // The lines just built were the last ones of the waiting list, so cutting its tail leaves the
  // older ones for the next time.
  older.resize(older.size() - take);
  g->Reposition();
  // The lines in view stay where they were: the content grows upwards by what was added above them.
  scroll.MoveBy({0, -float(g->ShowTotalY()) - before}, true);
}

// The grid decides which template is cloned. The row becomes the last child, which is the bottom
// of the list; BuildOlderRows relies on that to find it. Its position is not right until the grid
// is repositioned.
void ChatView::AddRow(const Ptr<ChatInfo>& info, MyVerticalGrid& g) {
  Ref<Node> row = Node::Instantiate(&g == privateGrid.get() ? *privateChatItem : *chatItem, &g.node());
  if (!row) return;
  row->SetActive(true);
  if (ChatInfoItem* item = row->GetComponent<ChatInfoItem>()) item->initChatInfo(info);
}

// Lays the rows out after a short delay and then scrolls to the right end. The references are
// checked after the wait, because the window can close meanwhile.
Routine ChatView::resetGridInfo(Ref<ChatView> self, Ref<MyVerticalGrid> g, Ref<ScrollView> scroll) {
  // A counter and not a flag, since a pushed line can start a second run before the first has
  // ended. Each way out with a living view takes its one back; a count left over would stop
  // BuildOlderRows for good.
  if (self) ++self->layingOut_;
  co_await Seconds(kLayoutDelay);
  if (!self) co_return;
  if (!g || !scroll) {
    --self->layingOut_;
    co_return;
  }
  g->Reposition();
  scroll->PlaceContent();
  // A few lines that fit stand at the top; a list that does not fit shows its newest line, however few its lines
  // are (tall lines would otherwise hide the one just sent).
  const float height = scroll->panel().LocalClip().h;
  // Both conditions are needed for the top: 4 short rows stay there, while 4 rows taller than the
  // window scroll to the newest.
  if (g->node().childCount() <= kFewRows && height >= -float(g->ShowTotalY())) {
    co_await ChatHelper::ScrollToTop(scroll);
  } else {
    co_await ChatHelper::ScrollToBottom(g, scroll, height);
  }
  if (self) --self->layingOut_;
}

// Builds the partner list and opens the first partner's conversation. Partners stand newest first,
// without shielded players; a partner the window was opened for goes above them all.
void ChatView::initPrivateChatRecordInfos(std::vector<Ptr<ChatInfo>> heads, std::vector<Ptr<ChatInfo>> records) {
  ClearList(chatUserGrid->node());
  ClearList(privateGrid->node());
  // Nulls must go before the sort, whose comparison reads the time unchecked.
  heads.erase(std::remove(heads.begin(), heads.end(), nullptr), heads.end());
  StableSort(heads.begin(), heads.end(),
             [](const Ptr<ChatInfo>& a, const Ptr<ChatInfo>& b) { return a->time > b->time; });
  ChatMsgMgr& store = ChatMsgMgr::chatMsgMgr();
  store.FilterShielded(heads);
  // The partner given at opening is used once and then cleared, so a later return to this tab
  // follows the server's order and records.
  if (privateChatInfo) {
    auto same = std::find_if(heads.begin(), heads.end(),
                             [&](const Ptr<ChatInfo>& h) { return h->playerId == privateChatInfo->playerId; });
    if (same != heads.end()) {
      // Held on its own before the erase, which makes the iterator invalid.
      Ptr<ChatInfo> moved = *same;
      heads.erase(same);
      heads.insert(heads.begin(), moved);
    } else {
      heads.insert(heads.begin(), privateChatInfo);
    }
    records = outerChatInfos;
    privateChatInfo = nullptr;
  }
  if (heads.empty()) {
    noChatPanel->SetActive(true);
    // A partner of 0 makes SendGate refuse a message with the toast about a missing partner.
    chattingPlayerId = 0;
    return;
  }
  // Heads are appended in turn, so the order of the list becomes the order on screen.
  for (const Ptr<ChatInfo>& h : heads) AddHead(*h, false);
  if (PrivateChatHeadItem* first = HeadOf(heads.front()->playerId)) first->SetSelect(true);
  SetPrivateRedPoint(false);
  chattingPlayerId = heads.front()->playerId;
  store.FilterShielded(records);
  // The conversation takes the history without doubling what it holds; the list shows the merged conversation.
  store.SetPrivateChats(chattingPlayerId, records);
  InitScrollView(store.GetPrivateChats(chattingPlayerId), *privateGrid, privateScrollView());
  LayPartners();
}

// A head is found by its node's name, which AddHead sets to the player's id; the two must keep the
// same form.
PrivateChatHeadItem* ChatView::HeadOf(int64_t playerId) const {
  Node* n = chatUserGrid->node().Find(std::to_string(playerId));
  return n ? n->GetComponent<PrivateChatHeadItem>() : nullptr;
}

// Adds a head unselected and unmarked. The list is not laid out here: callers finish with
// LayPartners, once for however many heads they add.
PrivateChatHeadItem* ChatView::AddHead(const ChatInfo& info, bool atTop) {
  Ref<Node> n = Node::Instantiate(*headItem, &chatUserGrid->node());
  if (!n) return nullptr;
  n->name = std::to_string(info.playerId);
  n->SetActive(true);
  if (atTop) n->SetAsFirstSibling();
  PrivateChatHeadItem* item = n->GetComponent<PrivateChatHeadItem>();
  if (item) {
    item->initChatHeadItem(info);
    item->SetSelect(false);
  }
  return item;
}

void ChatView::MoveHeadToTop(PrivateChatHeadItem& head) {
  head.node().SetAsFirstSibling();
  LayPartners();
}

void ChatView::LayPartners() {
  chatUserGrid->Reposition();
  if (ScrollView* sv = chatUserGrid->node().GetComponentInParent<ScrollView>()) sv->PlaceContent();
}

// Opens a partner's conversation, from the store if it holds any line of it, otherwise from the
// server.
void ChatView::reqChatPrivateRecord(int64_t playerId) {
  // Needs the previous partner's id, so it comes before `chattingPlayerId` changes.
  RefreshSelectStatus(chattingPlayerId, playerId);
  chattingPlayerId = playerId;
  std::vector<Ptr<ChatInfo>> held = ChatMsgMgr::chatMsgMgr().GetPrivateChats(playerId);
  if (!held.empty()) {
    InitScrollView(held, *privateGrid, privateScrollView());
    return;
  }
  ReqVymChat().QueryChatPrivateRecord({this,
                                       [this, playerId](std::vector<Ptr<ChatInfo>> list) {
                                         // The reply is filed under the player it was asked for,
                                         // whoever is selected by now, and drawn just when he is
                                         // still the open partner.
                                         ChatMsgMgr& s = ChatMsgMgr::chatMsgMgr();
                                         s.FilterShielded(list);
                                         s.SetPrivateChats(playerId, list);
                                         if (chattingPlayerId == playerId && selectedPanel == ChatRules::kPrivate)
                                           InitScrollView(s.GetPrivateChats(playerId), *privateGrid,
                                                          privateScrollView());
                                       }},
                                      playerId);
}

// The old head is released before the new one is selected, so the selection also holds when both
// ids are the same. A head that no longer exists is passed over.
void ChatView::RefreshSelectStatus(int64_t before, int64_t now) {
  if (PrivateChatHeadItem* b = HeadOf(before)) b->SetSelect(false);
  if (PrivateChatHeadItem* n = HeadOf(now)) {
    n->SetSelect(true);
    n->SetRedPoint(false);
  }
}

void ChatView::ChooseChatPlayer(int64_t playerId) {
  if (playerId != chattingPlayerId) reqChatPrivateRecord(playerId);
}

// Draws one new line at the bottom without rebuilding the list; filing it is the store's work. A
// line for another tab is not drawn and shows when that tab is opened from the store.
void ChatView::pushAddNewChatMsg(const Ptr<ChatInfo>& info) {
  if (!info || info->type < 1 || info->type > 4) return;
  if (info->type == ChatInfo::CHAT_TYPE_PRIVATE) {
    if (selectedPanel != ChatRules::kPrivate) return;
    // Lines from the open partner and the player's own pass; those of other partners are left to
    // the marks on their heads.
    if (info->playerId != chattingPlayerId && info->playerId != ChatMsgMgr::PlayerId()) return;
    AddRow(info, *privateGrid);
    StartRoutine(resetGridInfo(Ref<ChatView>(this), Ref<MyVerticalGrid>(privateGrid.get()),
                               Ref<ScrollView>(&privateScrollView())));
    return;
  }
  if (ChatRules::TabOfType(info->type) != selectedPanel) return;
  AddRow(info, *grid);
  StartRoutine(resetGridInfo(Ref<ChatView>(this), Ref<MyVerticalGrid>(grid.get()), Ref<ScrollView>(&scrollView())));
}

// Called for the first line of a conversation the store did not hold. The partner may still have a
// head, from the server's list; then it is marked and moved up instead of added again.
void ChatView::PushNewPrivateChater(const Ptr<ChatInfo>& info) {
  if (!info || selectedPanel != ChatRules::kPrivate) return;
  if (PrivateChatHeadItem* head = HeadOf(info->playerId)) {
    if (info->playerId != chattingPlayerId) head->SetRedPoint(true);
    MoveHeadToTop(*head);
    return;
  }
  noChatPanel->SetActive(false);
  // The mark is set after AddHead, which clears it while filling the head.
  if (PrivateChatHeadItem* head = AddHead(*info, true)) head->SetRedPoint(true);
  LayPartners();
}

// For a conversation already held: the sender's head moves to the top and is marked unless he is
// the open partner. Without a head, as before the private tab has been built, the tab's button
// alone is marked.
void ChatView::RefreshNewMsgRedPoint(int64_t playerId) {
  if (PrivateChatHeadItem* head = HeadOf(playerId)) {
    if (playerId != chattingPlayerId) head->SetRedPoint(true);
    MoveHeadToTop(*head);
  }
  SetPrivateRedPoint(true);
}

void ChatView::SetInputText(const std::string& text) { textInput->SetValue(text); }

// True means the text was a command and must not be sent, even if its arguments were missing and
// nothing changed.
bool ChatView::DoLocalCmd(const std::string& text) {
  const ChatRules::LocalCommand cmd = ChatRules::ParseLocalCommand(text);
  switch (cmd.kind) {
    case ChatRules::LocalCommand::Kind::Graphic:
      if (cmd.quality) GameTool::LoadGraphicSetting(*cmd.quality);
      return true;
    case ChatRules::LocalCommand::Kind::Background:
      // The scale is stored and applied just while the hall's team is there to reload it.
      if (cmd.x && cmd.y)
        if (UIMainGameTeam* team = UIMainGameTeam::Instance()) {
          GameTool::SetMainBgScaleData(*cmd.x, *cmd.y);
          team->ReloadScale();
        }
      return true;
    default:
      return false;
  }
}

// Gathers the state for SendGate, and after acceptance sends by tab, empties the input and starts
// the cool-down.
void ChatView::DoSendMessage() {
  HideEmotion();
  const std::string typed = textInput->value();
  ChatRules::GateInput in;
  in.text = typed;
  in.tab = selectedPanel;
  in.level = PlayerLevel();
  in.needLevel = _limstSendPublicMessage;
  in.partner = chattingPlayerId;
  in.coolingDown = isCountdown();
  // A command needs the private tab, the mark and a known kind. "$$$hello" has the mark but no
  // known kind, so it goes through the gate as a message.
  const bool command = selectedPanel == ChatRules::kPrivate && StartsWithMark(typed) &&
                       ChatRules::ParseLocalCommand(typed).kind != ChatRules::LocalCommand::Kind::None;
  in.localCommand = command;
  const ChatRules::Gate gate = ChatRules::SendGate(in);
  if (gate != ChatRules::Gate::Accepted) {
    // A refused emotion must not leave the next typed line marked as an emotion.
    contentChatType = 0;
    // The support tab takes no messages: the line is removed without a toast.
    if (gate == ChatRules::Gate::SupportTab) {
      cleanInput();
      return;
    }
    MsgToastController::Show(ChatRules::GateToast(gate, _limstSendPublicMessage));
    return;
  }
  const std::string text = typed;  // the special-text filter leaves a line as it is
  ReqVymChat req;
  switch (selectedPanel) {
    case ChatRules::kLeague:
      req.SendChatForLeagueId({this, &ChatView::OnPushedSend}, contentChatType, text);
      break;
    case ChatRules::kPrivate:
      // A handled command stays on the device; anything else typed here goes to the open partner.
      if (!(command && DoLocalCmd(text)))
        req.SendChatForPrivate({this, &ChatView::OnPushedSend}, chattingPlayerId, contentChatType, text);
      break;
    case ChatRules::kWorld:
      req.SendChatForWorld({this, &ChatView::OnPushedSend}, contentChatType, text);
      break;
    default:
      break;
  }
  // Must come before the countdown, which writes its own text into the input.
  cleanInput();
  setCountdownDateTime();
}

// The content kind goes back to plain text together with the line, so one emotion does not colour
// the next message.
void ChatView::cleanInput() {
  contentChatType = 0;
  textInput->SetValue("");
}

bool ChatView::isCountdown() const {
  auto it = lastTimeDic.find(selectedPanel);
  return ChatRules::CoolingDown(it == lastTimeDic.end() ? std::nullopt : std::optional<double>(it->second), Now());
}

// A tab without a cool-down passes the present moment as the end, which leaves 0 seconds and so
// opens the input. A send on the world tab at 100.0 is stored with an end of 110.0.
void ChatView::setCountdownDateTime() {
  const int seconds = ChatRules::CooldownOf(selectedPanel);
  if (seconds <= 0) {
    countdown(Now());
    return;
  }
  const double end = Now() + seconds;
  lastTimeDic[selectedPanel] = end;
  countdown(end);
}

// Locks the input and lets a timer on its node show the seconds. It serves both a fresh send and a
// return to a tab that is still counting. With less than a whole second left it opens the input at
// once.
void ChatView::countdown(double end) {
  const int64_t left = ChatRules::SecondsLeft(end, Now());
  if (left < 1) {
    countdownOver();
    return;
  }
  textInput->interactable = false;
  // One timer stays on the input for all tabs; a new countdown overwrites its values instead of
  // adding a second timer.
  auto& timer = textInput->node().GetOrAddComponent<TimerCountDown>();
  timer.totalSeconds = int(left);
  timer.s = TimeSpan::FromSeconds(left);
  timer.running = true;
  timer.tempTime = 1;
  timer.OnChange = {this, &ChatView::OnTick};
  timer.OnOver = {this, &ChatView::OnCountdownEnd};
  // As the first tick will show it a second from now.
  textInput->SetValue(ChatRules::CountdownText(left - 1));
}

void ChatView::OnTick(TimeSpan left, int) { textInput->SetValue(ChatRules::CountdownText(left.Seconds())); }

// The input still holds the countdown text at this point, so it is emptied as it opens.
void ChatView::OnCountdownEnd() {
  textInput->interactable = true;
  cleanInput();
}

// A timer exists once a countdown has run in this input. Before that there is nothing to undo, and
// text already typed survives a change of tab.
void ChatView::countdownOver() {
  TimerCountDown* timer = textInput->node().GetComponent<TimerCountDown>();
  if (!timer) return;
  textInput->interactable = true;
  cleanInput();
  // Without its handlers the stopped timer can no longer write a countdown into the text the
  // player types next.
  timer->OnChange = {};
  timer->OnOver = {};
  timer->running = false;
}

void ChatView::ToggleEmotion() {
  _activeEmotionArea = !_activeEmotionArea;
  emotionArea->SetActive(_activeEmotionArea);
}

void ChatView::HideEmotion() {
  _activeEmotionArea = false;
  emotionArea->SetActive(false);
}

// While locked, the input's text is the countdown and must not be added to. Otherwise "hi"
// followed by a tap on 开心 becomes "hi/开心".
void ChatView::ClickEmotion(const std::string& name) {
  if (!textInput->interactable) return;
  textInput->SetValue(textInput->value() + "/" + name);
}

// Shows one fixed head and an empty list, made on the device without the store. The contact button
// waits for the server's switch.
void ChatView::initSupport() {
  ClearList(chatUserGrid->node());
  ClearList(privateGrid->node());
  ChatInfo persona;
  persona.name = "芮雅姐姐";
  persona.headId = kSupportHead;
  persona.playerId = kSupportPersona;
  AddHead(persona, false);
  LayPartners();
  initConnectServerBtnInfo();
}

// A switch once received is used again. If the reply was null, the next visit to the tab asks
// anew.
void ChatView::initConnectServerBtnInfo() {
  if (supportMoudleSwitch) {
    ApplySupportSwitch();
    return;
  }
  ReqMoudleSwitch().QueryMoudleSwitch({this,
                                       [this](Ptr<MoudleSwitch> s) {
                                         supportMoudleSwitch = std::move(s);
                                         ApplySupportSwitch();
                                       }},
                                      kSupportSwitch);
}

void ChatView::ClickSupport() { WxCustomerService::WeChatCustomerServiceForHelp(); }

// The tab is checked because the reply can come after the player has left it; a missing switch
// hides the button.
void ChatView::ApplySupportSwitch() {
  contactServiceBtn->node().SetActive(selectedPanel == ChatRules::kSupport && supportMoudleSwitch &&
                                      supportMoudleSwitch->display == 1);
}

void ChatView::DoTurnOut() {
  // A second tap on the mask or the close button during the slide must not start the closing
  // again.
  if (closing) return;
  selectedPanel = ChatRules::kWorld;
  Out();
}

// Starts the slide out and undoes what the opening changed on the screen. `closing` is set first,
// so SideAfterSlide does not bring up the side panel any more.
void ChatView::Out() {
  closing = true;
  if (EmotionUserSpeakerView* side = sidePanel.get()) side->HideRightPanel();
  // The opening slide may still be running; it would pull the window the other way.
  Tweens::Kill(*chatWindow);
  // The window goes once it has slid out: each opening makes a new one.
  Tweens::LocalMoveTo(*chatWindow, hiddenPos_, kSlideSeconds).OnComplete({this, [this] { Destroy(node()); }});
  // The mask goes at once, so it does not catch taps while the window is sliding out.
  mask->node().SetActive(false);
  // The bar comes back as the screen on top wants it.
  if (hidTopBar_)
    if (Ptr<BaseController> c = UIManager::getCurrUIController()) StaticModelController::CheckHideTop(*c);
  hidTopBar_ = false;
  UncoverTop();
  // The callback runs as the slide begins, while the window still exists.
  if (chatController.AfterCloseHide) chatController.AfterCloseHide();
}

// Counts the rows built so far; older lines still waiting to be built are not included.
int ChatView::PublicRows() const { return grid->node().childCount(); }
