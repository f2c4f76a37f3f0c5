// The chat store against hand-worked cases: the caps of the channels and conversations, where each channel's
// lines go, shields and their purge, history merged into a conversation without doubles, and logout.
#include <gtest/gtest.h>

#include "core/UserInstance.h"
#include "model/SocialRecords.h"
#include "model/SuperPvpRecords.h"
#include "social/chat/ChatMsgMgr.h"

namespace {

// Drives the program's single ChatMsgMgr by pushes, shield calls and history merges, then reads
// its public lists back. The fixture logs in player 500 and clears the store, and the two builders
// make records with just the fields that a test needs. The extral text has two uses here: on a
// private line (type 2) it holds the receiver's id, on a shield record the id of the shielded
// player.
constexpr int64_t kMe = 500, kHim = 900001, kOther = 900002;

// With extral left out, a private line has no receiver. The shared default text leaves lines of
// one sender to be told apart by their time.
Ptr<ChatInfo> Line(int64_t from, int32_t type, int64_t time, std::string extral = {}, std::string text = "话") {
  auto l = MakePtr<ChatInfo>();
  l->playerId = from;
  l->type = type;
  l->time = time;
  l->extral = std::move(extral);
  l->content = std::move(text);
  return l;
}

Ptr<SuperPlayerInfo> Shield(int64_t id) {
  auto s = MakePtr<SuperPlayerInfo>();
  s->extral = std::to_string(id);
  return s;
}

class ChatStore : public ::testing::Test {
 protected:
  void SetUp() override {
    UserInstance::Reset();
    auto me = MakePtr<UserData>();
    me->playerId = kMe;
    UserInstance::SetUserData(me);
    // The store outlives a test, so without this the lines and shields of the test before would
    // enter the counts.
    store().Reset();
  }
  static ChatMsgMgr& store() { return ChatMsgMgr::chatMsgMgr(); }
};

TEST_F(ChatStore, ChannelsSettleAtTheirCaps) {
  // Times 0 to 59 go in and 51 lines stay, so the nine oldest (0 to 8) are gone and the front is
  // 9.
  for (int i = 0; i < 60; ++i) store().SychronizedPushChat(Line(kHim, 1, i));
  ASSERT_EQ(store().worldChatInfos.size(), 51u);
  EXPECT_EQ(store().worldChatInfos.front()->time, 9);
  EXPECT_EQ(store().worldChatInfos.back()->time, 59);
  // A private conversation settles one lower than the world list: 50 of the 60 stay, so its front
  // is time 10.
  for (int i = 0; i < 60; ++i) store().SychronizedPushChat(Line(kHim, 2, i, std::to_string(kMe)));
  ASSERT_EQ(store().chatMsgs.size(), 1u);
  EXPECT_EQ(store().chatMsgs[0].chatInfos.size(), 50u);
  EXPECT_EQ(store().chatMsgs[0].chatInfos.front()->time, 10);
}

TEST_F(ChatStore, ALongHistoryKeepsItsLengthAsPushesReplaceItsOldest) {
  std::vector<Ptr<ChatInfo>> history;
  for (int i = 0; i < 80; ++i) history.push_back(Line(kHim, 1, i));
  // A list set whole is not cut to the push cap: all 80 lines stay. Each of the ten pushes then
  // drops one oldest line, so times 0 to 9 go and the length holds at 80.
  store().SetWorldChatInfos(history);
  for (int i = 80; i < 90; ++i) store().SychronizedPushChat(Line(kHim, 1, i));
  ASSERT_EQ(store().worldChatInfos.size(), 80u);
  EXPECT_EQ(store().worldChatInfos.front()->time, 10);
}

TEST_F(ChatStore, EachChannelFilesWhereItBelongs) {
  struct Case {
    int32_t type;
    // Types 1 and 4 share the world list and 3 goes to the league's; 5 and 0 reach neither.
    size_t world, league;
  } cases[] = {{1, 1, 0}, {4, 1, 0}, {3, 0, 1}, {5, 0, 0}, {0, 0, 0}};
  for (const Case& c : cases) {
    store().Reset();
    store().SychronizedPushChat(Line(kHim, c.type, 1));
    EXPECT_EQ(store().worldChatInfos.size(), c.world) << "type " << c.type;
    EXPECT_EQ(store().leagueChatInfos.size(), c.league) << "type " << c.type;
  }
}

TEST_F(ChatStore, BothDirectionsMeetInOneConversationAndAReceiverlessLineIsDropped) {
  store().SychronizedPushChat(Line(kHim, 2, 1, std::to_string(kMe)));
  store().SychronizedPushChat(Line(kMe, 2, 2, std::to_string(kHim)));
  // Neither an empty receiver nor one that is no number adds a line or opens a conversation, so
  // the counts below stay at one conversation with two lines.
  store().SychronizedPushChat(Line(kHim, 2, 3));
  store().SychronizedPushChat(Line(kHim, 2, 4, "not a number"));
  ASSERT_EQ(store().chatMsgs.size(), 1u);
  EXPECT_EQ(store().GetPrivateChats(kHim).size(), 2u);
  // The pair is looked up without regard to order, and -1 means that the two have no conversation.
  EXPECT_EQ(store().GetChatMsgIndex(kMe, kHim), 0);
  EXPECT_EQ(store().GetChatMsgIndex(kHim, kMe), 0);
  EXPECT_EQ(store().GetChatMsgIndex(kMe, kOther), -1);
  EXPECT_TRUE(store().GetPrivateChats(kOther).empty());
}

TEST_F(ChatStore, ShieldingPurgesEveryChannelAndLiftingRestoresNothing) {
  store().SychronizedPushChat(Line(kHim, 1, 1));
  store().SychronizedPushChat(Line(kOther, 1, 2));
  store().SychronizedPushChat(Line(kHim, 3, 3));
  store().SychronizedPushChat(Line(kHim, 2, 4, std::to_string(kMe)));
  // The player's own line to someone else must survive the purge, which takes the whole
  // conversation with the shielded partner.
  store().SychronizedPushChat(Line(kMe, 2, 5, std::to_string(kOther)));
  store().AddShieldPlayer(Shield(kHim));
  EXPECT_TRUE(store().CheckeShield(kHim));
  ASSERT_EQ(store().worldChatInfos.size(), 1u);
  EXPECT_EQ(store().worldChatInfos[0]->playerId, kOther);
  EXPECT_TRUE(store().leagueChatInfos.empty());
  ASSERT_EQ(store().chatMsgs.size(), 1u);
  EXPECT_EQ(store().chatMsgs[0].playerIdB, kOther);
  store().RemoveShieldPlayer(kHim);
  EXPECT_FALSE(store().CheckeShield(kHim));
  EXPECT_EQ(store().worldChatInfos.size(), 1u);
}

TEST_F(ChatStore, LiftingATwiceShieldedPlayerRemovesOneEntry) {
  // The list keeps the double entry. One lifting takes three entries to two with kHim still at the
  // front, so he still counts as shielded.
  store().SetShieldPlayers({Shield(kHim), Shield(kOther), Shield(kHim)});
  store().RemoveShieldPlayer(kHim);
  ASSERT_EQ(store().GetShieldPlayers().size(), 2u);
  EXPECT_EQ(store().GetShieldPlayers()[0]->extral, std::to_string(kHim));
  EXPECT_TRUE(store().isOtherShield(kHim));
}

TEST_F(ChatStore, HistoryMergesIntoAConversationWithoutDoubles) {
  store().SychronizedPushChat(Line(kHim, 2, 3, std::to_string(kMe), "三"));
  // The last record repeats the pushed line's values in a separate object, so a double has to be
  // known by its values and not by its pointer.
  const std::vector<Ptr<ChatInfo>> history = {Line(kHim, 2, 1, std::to_string(kMe), "一"),
                                              Line(kMe, 2, 2, std::to_string(kHim), "二"),
                                              Line(kHim, 2, 3, std::to_string(kMe), "三")};
  // The older lines go in ahead of the one already held, giving 一, 二, 三.
  store().SetPrivateChats(kHim, history);
  store().SetPrivateChats(kHim, history);  // the same partner opened again
  const auto lines = store().GetPrivateChats(kHim);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]->content, "一");
  EXPECT_EQ(lines[2]->content, "三");
  store().SetPrivateChats(kOther, {});
  EXPECT_EQ(store().chatMsgs.size(), 2u);  // a partner without lines still gets his conversation
}

TEST_F(ChatStore, AServerListLosesTheShieldedPlayersLines) {
  store().SetShieldPlayers({Shield(kHim)});
  std::vector<Ptr<ChatInfo>> list = {Line(kHim, 1, 1), Line(kOther, 1, 2), Line(kHim, 1, 3)};
  // The caller's own vector is filtered in place, and both of the shielded player's lines go, not
  // just the first.
  store().FilterShielded(list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->playerId, kOther);
}

TEST_F(ChatStore, AHornPushBecomesAWorldLineOfItsOwnKind) {
  TalkMessage tm;
  tm.playerTalkInfo = MakePtr<PlayerTalkInfo>();
  tm.playerTalkInfo->playerId = kHim;
  tm.playerTalkInfo->name = "星河小铃";
  tm.playerTalkInfo->vipLevel = 3;
  tm.playerTalkInfo->headIco = 7;
  tm.msg = "大家好";
  Ptr<ChatInfo> line = ChatHelper::getUserSpeakInfo(tm);
  // The two fields are independent: type 1 files the line in the world list, while chatType 3
  // marks its kind and has nothing to do with the league's type 3.
  EXPECT_EQ(line->chatType, 3);
  EXPECT_EQ(line->type, 1);
  EXPECT_EQ(line->vip, 3);
  EXPECT_EQ(line->headId, 7);
  EXPECT_EQ(line->content, "大家好");
  EXPECT_EQ(line->inviate, 0);
  EXPECT_TRUE(line->extral.empty());
}

TEST_F(ChatStore, ResetEmptiesEverythingShieldsIncluded) {
  store().SychronizedPushChat(Line(kHim, 1, 1));
  store().SychronizedPushChat(Line(kHim, 3, 1));
  store().SychronizedPushChat(Line(kHim, 2, 1, std::to_string(kMe)));
  // The shield is on a player without lines, because shielding kHim would purge his lines first
  // and leave Reset nothing to empty.
  store().AddShieldPlayer(Shield(kOther));
  store().Reset();
  EXPECT_TRUE(store().worldChatInfos.empty());
  EXPECT_TRUE(store().leagueChatInfos.empty());
  EXPECT_TRUE(store().chatMsgs.empty());
  EXPECT_TRUE(store().GetShieldPlayers().empty());
}

}  // namespace
