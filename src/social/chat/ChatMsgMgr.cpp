/*
 * Files chat lines by channel or by pair of players, and keeps them clear of shielded players. A
 * pushed line enters through SychronizedPushChat and goes to a channel's list or a conversation; a
 * private line from another player also marks him in the open chat window, which is reached
 * through ChatHelper. Additions to the shield list purge all three stores at once, with Shielded
 * deciding for each. The two scroll routines move a list that has already been laid out.
 */
#include "social/chat/ChatMsgMgr.h"

#include <algorithm>

#include "engine/base/Sort.h"

#include "core/Log.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "engine/widgets/ScrollView.h"
#include "model/SocialRecords.h"
#include "model/SuperPvpRecords.h"
#include "social/chat/ChatView.h"
#include "ui/ListWidgets.h"

namespace {

constexpr float kSlideUnits = 135;
constexpr int kSlideSteps = 15;

// The same line: one sender, one moment, one text.
bool SameLine(const ChatInfo& a, const ChatInfo& b) {
  // The content kind counts too: the typed text "emotion_01" and the emotion of that name are two
  // different lines.
  return a.playerId == b.playerId && a.time == b.time && a.content == b.content && a.chatType == b.chatType;
}

}  // namespace

ChatMsgMgr& ChatMsgMgr::chatMsgMgr() {
  static ChatMsgMgr store;
  return store;
}

int64_t ChatMsgMgr::PlayerId() {
  Ptr<::UserData> user = UserInstance::UserData();
  return user ? user->playerId : 0;
}

void ChatMsgMgr::SychronizedPushChat(const Ptr<ChatInfo>& chatInfo) {
  if (!chatInfo) return;
  if (chatInfo->type == ChatInfo::CHAT_TYPE_PRIVATE)
    RefreshPrivateChatMsg(chatInfo);
  else
    RefreshGroupChat(chatInfo);
}

// World lines, horn lines and league invitations share one list; a type without a list here is
// dropped. An append to a list of 51 first removes the front line, so the size stays at 51.
void ChatMsgMgr::RefreshGroupChat(const Ptr<ChatInfo>& chatInfo) {
  std::vector<Ptr<ChatInfo>>* list = nullptr;
  switch (chatInfo->type) {
    case ChatInfo::CHAT_TYPE_WORLD:
    case ChatInfo::CHAT_TYPE_LEAGUE_INVITE:
      list = &worldChatInfos;
      break;
    case ChatInfo::CHAT_TYPE_LEAGUE:
      list = &leagueChatInfos;
      break;
    default:
      return;
  }
  if (list->size() >= kGroupCap) list->erase(list->begin());
  list->push_back(chatInfo);
}

// For a private line `extral` carries the receiver's id as text. Sender and receiver together pick
// the conversation, so both sides' lines land in the same one. The player's own lines are filed
// too, but leave the window's marks alone.
void ChatMsgMgr::RefreshPrivateChatMsg(const Ptr<ChatInfo>& chatInfo) {
  if (chatInfo->extral.empty()) return;
  const std::optional<int64_t> receiver = Text::ParseInt64(chatInfo->extral);
  if (!receiver) {
    GLog::Log("private chat line without a readable receiver: ", chatInfo->extral);
    return;
  }
  const int64_t a = chatInfo->playerId, b = *receiver;
  const bool fromOther = a != PlayerId();
  ChatView* view = ChatHelper::instance().View();
  const int index = GetChatMsgIndex(a, b);
  if (index < 0) {
    ChatMsg msg;
    msg.playerId = a;
    msg.playerIdB = b;
    msg.head = chatInfo->headId;
    msg.chatInfos.push_back(chatInfo);
    chatMsgs.push_back(std::move(msg));
    if (fromOther && view) view->PushNewPrivateChater(chatInfo);
    return;
  }
  auto& lines = chatMsgs.at(size_t(index)).chatInfos;
  if (lines.size() >= kPrivateCap) lines.erase(lines.begin());
  lines.push_back(chatInfo);
  if (fromOther && view) view->RefreshNewMsgRedPoint(a);
}

// The pair matches in either order: (7, 9) finds a conversation opened as (9, 7). The result is -1
// when there is none.
int ChatMsgMgr::GetChatMsgIndex(int64_t playerIdA, int64_t playerIdB) const {
  for (size_t i = 0; i < chatMsgs.size(); ++i) {
    const ChatMsg& m = chatMsgs[i];
    if ((m.playerId == playerIdA && m.playerIdB == playerIdB) || (m.playerId == playerIdB && m.playerIdB == playerIdA))
      return int(i);
  }
  return -1;
}

// The pointer leads into `chatMsgs`, so adding or removing a conversation can leave it dangling.
ChatMsg* ChatMsgMgr::GetChatMsg(int64_t playerIdB) {
  const int index = GetChatMsgIndex(PlayerId(), playerIdB);
  return index < 0 ? nullptr : &chatMsgs.at(size_t(index));
}

std::vector<Ptr<ChatInfo>> ChatMsgMgr::GetPrivateChats(int64_t playerIdB) {
  ChatMsg* m = GetChatMsg(playerIdB);
  return m ? m->chatInfos : std::vector<Ptr<ChatInfo>>{};
}

void ChatMsgMgr::SetPrivateChats(int64_t playerIdB, const std::vector<Ptr<ChatInfo>>& chatInfos) {
  ChatMsg* m = GetChatMsg(playerIdB);
  if (!m) {
    ChatMsg fresh;
    fresh.playerId = PlayerId();
    fresh.playerIdB = playerIdB;
    chatMsgs.push_back(std::move(fresh));
    // Taken after the push, which may move the vector's elements; nothing below adds a
    // conversation, so it stays valid.
    m = &chatMsgs.back();
  }
  for (const Ptr<ChatInfo>& line : chatInfos) {
    if (!line) continue;
    // The check runs against the growing list, so a line repeated within `chatInfos` is also filed
    // once.
    const bool held = std::any_of(m->chatInfos.begin(), m->chatInfos.end(),
                                  [&](const Ptr<ChatInfo>& have) { return have && SameLine(*have, *line); });
    if (!held) m->chatInfos.push_back(line);
  }
  // The history can be older than the pushed lines already held. Lines with the same time keep the
  // order in which they were filed.
  StableSort(m->chatInfos.begin(), m->chatInfos.end(),
             [](const Ptr<ChatInfo>& x, const Ptr<ChatInfo>& y) { return x && y && x->time < y->time; });
}

// Nulls are left out because Shielded and RemoveShieldPlayer dereference the entries unchecked.
void ChatMsgMgr::SetShieldPlayers(std::vector<Ptr<SuperPlayerInfo>> list) {
  superPlayerInfos.clear();
  for (auto& s : list)
    if (s) superPlayerInfos.push_back(std::move(s));
  RemoveAllShieldChatRecords();
}

void ChatMsgMgr::AddShieldPlayer(const Ptr<SuperPlayerInfo>& info) {
  if (!info) return;
  superPlayerInfos.push_back(info);
  RemoveAllShieldChatRecords();
}

void ChatMsgMgr::RemoveShieldPlayer(int64_t playerId) {
  const std::string id = std::to_string(playerId);
  for (size_t i = superPlayerInfos.size(); i-- > 0;)
    if (superPlayerInfos[i]->extral == id) {
      superPlayerInfos.erase(superPlayerInfos.begin() + std::ptrdiff_t(i));
      return;
    }
}

// A shield entry keeps the player's id as text in `extral`, so the callers turn their number into
// text first.
bool ChatMsgMgr::Shielded(const std::string& idText) const {
  return std::any_of(superPlayerInfos.begin(), superPlayerInfos.end(),
                     [&](const Ptr<SuperPlayerInfo>& s) { return s->extral == idText; });
}

bool ChatMsgMgr::CheckeShield(int64_t playerId) const { return Shielded(std::to_string(playerId)); }

void ChatMsgMgr::RemoveAllShieldChatRecords() {
  RemovGroups(worldChatInfos);
  RemovGroups(leagueChatInfos);
  RemovePrivateChats();
}

// Runs from the back, since an erase shifts just the lines behind it, which have been checked
// already. Null lines go as well.
void ChatMsgMgr::RemovGroups(std::vector<Ptr<ChatInfo>>& list) const {
  for (size_t i = list.size(); i-- > 0;)
    if (!list[i] || Shielded(std::to_string(list[i]->playerId))) list.erase(list.begin() + std::ptrdiff_t(i));
}

// One shielded side is enough to drop the whole conversation. `m` refers into the vector and must
// not be used after the erase.
void ChatMsgMgr::RemovePrivateChats() {
  for (size_t i = chatMsgs.size(); i-- > 0;) {
    const ChatMsg& m = chatMsgs[i];
    if (Shielded(std::to_string(m.playerId)) || Shielded(std::to_string(m.playerIdB)))
      chatMsgs.erase(chatMsgs.begin() + std::ptrdiff_t(i));
  }
}

void ChatMsgMgr::Reset() {
  worldChatInfos.clear();
  leagueChatInfos.clear();
  chatMsgs.clear();
  superPlayerInfos.clear();
}

// ---- ChatHelper -------------------------------------------------------------------------------------------------

ChatHelper& ChatHelper::instance() {
  static ChatHelper helper;
  return helper;
}

ChatHelper& ChatHelper::SetView(ChatView* view) {
  GLog::Log("Settingchat : ", view ? view->node().name : std::string("none"));
  chat = view ? Ref<ChatView>(view) : Ref<ChatView>();
  return *this;
}

ChatView* ChatHelper::View() const { return chat.get(); }

Ptr<ChatInfo> ChatHelper::getUserSpeakInfo(const TalkMessage& tm) {
  auto info = MakePtr<ChatInfo>();
  if (tm.playerTalkInfo) {
    info->playerId = tm.playerTalkInfo->playerId;
    info->name = tm.playerTalkInfo->name;
    info->vip = tm.playerTalkInfo->vipLevel;
    info->headId = tm.playerTalkInfo->headIco;
  }
  info->content = tm.msg;
  info->chatType = kHornContent;
  info->type = ChatInfo::CHAT_TYPE_WORLD;
  info->time = UserInstance::instance().GetServerTime();
  return info;
}

Routine ChatHelper::ScrollToTop(Ref<ScrollView> scrollView) {
  if (scrollView) scrollView->SetNormalizedPosition(0);
  co_await NextFrame();
}

// Position 0 is the top and 1 the bottom. ShowTotalY is negative downwards, so its negation is the
// content's height; content shorter than the panel stays at the top. With 1350 units `f` is 0.1:
// the slide starts at 0.9, gains 0.1/15 a step, and the last line sets exactly 1.
Routine ChatHelper::ScrollToBottom(Ref<MyVerticalGrid> grid, Ref<ScrollView> scrollView, float panelHeight) {
  if (!scrollView || !grid) co_return;
  scrollView->SetNormalizedPosition(0);
  const float total = -float(grid->ShowTotalY());
  if (panelHeight > total) co_return;
  const float f = kSlideUnits / total;
  for (int i = 0; i < kSlideSteps; ++i) {
    // The window can close during a wait, so the reference is tested again before each step.
    if (!scrollView) co_return;
    scrollView->SetNormalizedPosition((1 - f) + float(i) * f / float(kSlideSteps));
    co_await FixedStep();
  }
  if (scrollView) scrollView->SetNormalizedPosition(1);
}
