// The chat store of one login: the world channel (with league invitations and horn messages), the league channel,
// one conversation per pair of players, and the shield list of players whose lines are hidden. The session's pushes
// and the chat window's history loads fill it; the chat window and the other-player card read and change it;
// logout empties it. `ChatHelper` links the store to the open chat window and turns horn pushes into chat lines.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

class ChatInfo;
class ChatView;
class MyVerticalGrid;
class ScrollView;
class SuperPlayerInfo;
class TalkMessage;

// The content kind of a horn's line in chat.
inline constexpr int32_t kHornContent = 3;

// One private conversation: its two sides in the order of the line that opened it, oldest line first.
struct ChatMsg {
  int64_t playerId = 0;
  int64_t playerIdB = 0;
  int32_t head = 0;
  std::vector<Ptr<ChatInfo>> chatInfos;
};

class ChatMsgMgr {
 public:
  // A channel holding this many lines or fewer is reloaded from the server when its tab opens.
  static constexpr size_t MIN_RECORDS = 10;
  static constexpr size_t MAX_RECORDS = 10;
  // A channel drops its oldest line before an append once it holds this many; a conversation at its own cap.
  static constexpr size_t kGroupCap = 51;
  static constexpr size_t kPrivateCap = 50;

  static ChatMsgMgr& chatMsgMgr();

  std::vector<Ptr<ChatInfo>> worldChatInfos;
  std::vector<Ptr<ChatInfo>> leagueChatInfos;
  std::vector<ChatMsg> chatMsgs;
  std::vector<Ptr<SuperPlayerInfo>> superPlayerInfos;

  // The logged-in player's id.
  static int64_t PlayerId();

  void SychronizedPushChat(const Ptr<ChatInfo>& chatInfo);
  void RefreshGroupChat(const Ptr<ChatInfo>& chatInfo);
  void RefreshPrivateChatMsg(const Ptr<ChatInfo>& chatInfo);

  int GetChatMsgIndex(int64_t playerIdA, int64_t playerIdB) const;
  ChatMsg* GetChatMsg(int64_t playerIdB);
  std::vector<Ptr<ChatInfo>> GetPrivateChats(int64_t playerIdB);
  // Files a partner's history into his conversation. Lines already held (same sender, time and text) are not
  // filed twice, so coming back to a partner never doubles his lines.
  void SetPrivateChats(int64_t playerIdB, const std::vector<Ptr<ChatInfo>>& chatInfos);

  void SetWorldChatInfos(std::vector<Ptr<ChatInfo>> list) { worldChatInfos = std::move(list); }
  const std::vector<Ptr<ChatInfo>>& GetWorldChatInfo() const { return worldChatInfos; }
  void SetLeagueChatInfos(std::vector<Ptr<ChatInfo>> list) { leagueChatInfos = std::move(list); }
  const std::vector<Ptr<ChatInfo>>& GetLeagueChatInfos() const { return leagueChatInfos; }

  void SetShieldPlayers(std::vector<Ptr<SuperPlayerInfo>> list);
  void AddShieldPlayer(const Ptr<SuperPlayerInfo>& info);
  // Removes the last entry for the player; lines removed when he was shielded do not come back.
  void RemoveShieldPlayer(int64_t playerId);
  const std::vector<Ptr<SuperPlayerInfo>>& GetShieldPlayers() const { return superPlayerInfos; }
  bool CheckeShield(int64_t playerId) const;
  bool isOtherShield(int64_t playerId) const { return CheckeShield(playerId); }

  void RemoveAllShieldChatRecords();
  void RemovGroups(std::vector<Ptr<ChatInfo>>& list) const;
  void RemovePrivateChats();
  // Drops the shielded players' lines from a list that came from the server, in place.
  void FilterShielded(std::vector<Ptr<ChatInfo>>& list) const { RemovGroups(list); }

  void Reset();

 private:
  bool Shielded(const std::string& idText) const;
};

class ChatHelper {
 public:
  static ChatHelper& instance();

  // The chat window last started, or none once it is gone.
  Ref<ChatView> chat;

  ChatHelper& SetView(ChatView* view);
  ChatView* View() const;
  // A chat line made from a horn push: a world line of content kind 3, stamped with the server's time now.
  static Ptr<ChatInfo> getUserSpeakInfo(const TalkMessage& tm);

  // Scroll routines that a chat list runs on its screen: to the top, or the last 135 units sliding into view over
  // 15 physics steps.
  static Routine ScrollToTop(Ref<ScrollView> scrollView);
  static Routine ScrollToBottom(Ref<MyVerticalGrid> grid, Ref<ScrollView> scrollView, float panelHeight);

  bool isInited() const { return false; }
  void Logout() {}
};
