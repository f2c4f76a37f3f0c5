// Chat and the player card: each player's world, league and private history with the cast of other players, his
// shield list, the sends that come back as pushes (the client never shows a line of its own), the horn, and the
// cards, friendship states and houses of the others. Histories come back whole: hiding a shielded player's lines is
// the client's work.
#include <algorithm>
#include <map>

#include "engine/base/Sort.h"

#include "api/PushDefault.h"
#include "api/RemoteCodec.h"
#include "api/ReqLeague.h"
#include "api/ReqLeagueInviteMgr.h"
#include "api/ReqLeagueMonster.h"
#include "api/ReqMoudleSwitch.h"
#include "api/ReqPack.h"
#include "api/ReqPlayerFriend.h"
#include "api/ReqRank.h"
#include "api/ReqRole.h"
#include "api/ReqRoleRing.h"
#include "api/ReqVymChat.h"
#include "model/AllRecords.h"
#include "model/DollHouseRecords.h"
#include "model/GuideRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "model/ShopRecords.h"
#include "model/SkillRecords.h"
#include "model/SocialRecords.h"
#include "model/SuperPvpRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/OtherPlayers.h"
#include "sandbox/handlers/PlayerRules.h"

namespace {

// The id of the item the horn handler takes one of for each message.
constexpr int32_t kHornItem = 46;
// The chatType given to a horn's line in the world history, so that it can be told from lines sent
// as ordinary chat.
constexpr int32_t kHornContent = 3;
constexpr int32_t kSupportSwitch = 8;
constexpr int64_t kMinuteMs = 60'000;

// One account's chat. The three histories run from old to new: new lines go on the back, and the
// private overview takes back() as a partner's latest line. A shield entry keeps the shielded
// player's id as text in extral, and that text is what the lookups compare.
struct ChatBook {
  bool seeded = false;
  std::vector<Ptr<ChatInfo>> world, league;
  std::map<int64_t, std::vector<Ptr<ChatInfo>>> privates;  // by partner
  std::vector<Ptr<SuperPlayerInfo>> shields;
};
// The books by account id. BookOf is the way in for the handlers, since an entry made here
// directly would still be unseeded.
std::map<int64_t, ChatBook>& Books(SandboxCall& c) { return c.kept.Get<std::map<int64_t, ChatBook>>(); }

// A line spoken by one of the cast. The time is in milliseconds. The chatType and extral stay at
// their defaults, so a caller that needs them sets them on the result.
Ptr<ChatInfo> LineOf(const CastMember& m, int32_t type, const std::string& text, int64_t time) {
  auto l = MakePtr<ChatInfo>();
  l->playerId = m.id;
  l->name = m.name;
  l->vip = m.vip;
  l->headId = m.head;
  l->content = text;
  l->type = type;
  l->time = time;
  return l;
}

// A line spoken by the player, stamped with the present time in milliseconds. The type tells the
// channel: 1 for world, 2 for private, 3 for league. A private line also needs the partner's id in
// extral, which the caller adds.
Ptr<ChatInfo> OwnLine(SandboxCall& c, int32_t type, int32_t chatType, const std::string& text) {
  Player& p = c.player();
  auto l = MakePtr<ChatInfo>();
  l->playerId = p.playerId;
  l->name = p.name;
  l->vip = p.vipLevel;
  l->headId = p.head;
  l->content = text;
  l->chatType = chatType;
  l->type = type;
  l->time = c.nowSeconds * 1000;
  return l;
}

// The chat the player finds on his first look: the world talking over the last hours, a league invitation, the
// league's own talk, and two private conversations.
ChatBook& BookOf(SandboxCall& c) {
  // The index creates the book on an account's first call. The reference stays good while other
  // accounts are added, because a std::map does not move its nodes.
  ChatBook& b = Books(c)[c.account.id];
  if (b.seeded) return b;
  // The mark is what keeps the seed lines from being added again at the next call.
  b.seeded = true;
  const int64_t now = c.nowSeconds * 1000;
  const auto& cast = Cast();
  // The field who is a position in the cast list, not a player id. The lines below use positions 0
  // to 4, and at() throws if the cast is shorter than that.
  struct Said {
    size_t who;
    int minutesAgo;
    const char* text;
  };
  const Said world[] = {
      {0, 190, "有人一起刷精英副本吗？第七章的首领好难打"},
      {2, 150, "月影花园招人啦，每天都有家族任务奖励哦"},
      {1, 96, "刚抽到了新角色，好开心！"},
      {3, 64, "求问灵宠怎么提升成长？"},
      {0, 58, "多给灵宠喂成长果实，再去小屋提升颜值就行"},
      {4, 40, "晚上好呀，大家今天签到了吗"},
      {2, 31, "竞技场第四名求挑战～"},
      {1, 22, "娃娃屋的新家具好可爱，已经摆满了"},
      {3, 12, "谢谢楼上的攻略！"},
      {0, 8, "今晚八点家族首领，记得上线"},
      {4, 5, "有没有一起去看星空的小伙伴"},
      {2, 2, "欢迎新来的小伙伴加入我们～"},
  };
  // Times count back from the first look, not from a fixed date: a line of 190 minutes ago gets
  // now minus 11,400,000 ms.
  for (const Said& s : world) b.world.push_back(LineOf(cast.at(s.who), 1, s.text, now - s.minutesAgo * kMinuteMs));
  // An invitation has its own type, 4, and carries the inviting league's id as text in extral.
  auto invite = LineOf(cast.at(2), 4, "月影花园诚邀各位加入，一起守护晨铃！", now - 20 * kMinuteMs);
  invite->inviate = 1;
  invite->extral = std::to_string(cast.at(2).leagueId);
  b.world.insert(b.world.end() - 3, invite);
  b.world.back()->chatType = 0;
  const Said league[] = {{0, 30, "家族捐献别忘了哦"}, {2, 12, "今天的家族任务我做完啦"}};
  for (const Said& s : league) b.league.push_back(LineOf(cast.at(s.who), 3, s.text, now - s.minutesAgo * kMinuteMs));
  const int64_t me = c.player().playerId;
  // Files a line under the partner, whoever spoke it. The extral names the other side: the partner
  // for the player's own line, the player for the partner's. Both builders' times are replaced by
  // the one counted back from now.
  auto say = [&](const CastMember& m, bool fromMe, const char* text, int minutesAgo) {
    Ptr<ChatInfo> l = fromMe ? OwnLine(c, 2, 0, text) : LineOf(m, 2, text, 0);
    l->time = now - minutesAgo * kMinuteMs;
    l->extral = std::to_string(fromMe ? m.id : me);
    b.privates[m.id].push_back(l);
  };
  // The lines of one partner have to be added from old to new, because the last one added counts
  // as his latest.
  say(cast.at(0), false, "你好呀，要不要一起打副本？", 45);
  say(cast.at(0), true, "好呀，等我十分钟", 44);
  say(cast.at(0), false, "好的，我先去准备", 43);
  say(cast.at(1), false, "谢谢你上次借我的角色～", 300);
  return b;
}

// The id is turned into text once and compared with extral, where the shield handler stores it.
bool Shielded(const ChatBook& b, int64_t id) {
  const std::string text = std::to_string(id);
  return std::any_of(b.shields.begin(), b.shields.end(),
                     [&](const Ptr<SuperPlayerInfo>& s) { return s->extral == text; });
}

}  // namespace

// Registers the handlers; what a handler returns is the reply to its call. They all go through
// BookOf, so whichever chat call comes first seeds the book, and a line sent before any history
// was asked for still lands after the seeded ones.
void AddSocialHandlers(GameCalls& calls) {
  calls.On(ReqVymChat::kQueryShieldPlayers, [](SandboxCall& c) { return BookOf(c).shields; });
  calls.On(ReqVymChat::kQueryChatWordRecords, [](SandboxCall& c) { return BookOf(c).world; });
  calls.On(ReqVymChat::kQueryChatLeagueIdRecords, [](SandboxCall& c) {
    // Without a league the history is simply empty, whereas sending to the league is refused.
    if (c.player().leagueId == 0) return std::vector<Ptr<ChatInfo>>{};
    return BookOf(c).league;
  });
  // One line a partner (his latest), newest partner first, and the lines with that first partner.
  calls.On(ReqVymChat::kQueryChatPrivateRecords, [](SandboxCall& c) {
    // With the seeded book the first partner's latest line is 43 minutes old and the second's 300,
    // so the heads come in that order and the second list holds the first partner's three lines.
    ChatBook& b = BookOf(c);
    std::vector<std::pair<int64_t, Ptr<ChatInfo>>> latest;
    for (auto& [partner, lines] : b.privates)
      if (!lines.empty()) latest.emplace_back(partner, lines.back());
    StableSort(latest, [](auto& x, auto& y) { return x.second->time > y.second->time; });
    std::vector<Ptr<ChatInfo>> heads, first;
    for (auto& [partner, line] : latest) {
      const CastMember* m = CastById(partner);
      if (!m) continue;
      // The head is built from the partner's name and picture even when the player spoke last;
      // only the text and the time are taken from the latest line.
      Ptr<ChatInfo> head = LineOf(*m, 2, line->content, line->time);
      heads.push_back(head);
    }
    // The guard matters because front() on an empty list is undefined; with no conversations both
    // lists go back empty.
    if (!latest.empty()) first = b.privates[latest.front().first];
    return std::make_tuple(heads, first);
  });
  calls.On(ReqVymChat::kQueryChatPrivateRecord, [](SandboxCall& c, int64_t partner) {
    ChatBook& b = BookOf(c);
    // A lookup with find leaves the book unchanged, where the index operator would add an empty
    // conversation for an unknown partner.
    auto it = b.privates.find(partner);
    return it == b.privates.end() ? std::vector<Ptr<ChatInfo>>{} : it->second;
  });
  // The reply is only true; the line itself reaches the client through the push. The same record
  // is stored and pushed, so a later change to it would show in the history too.
  calls.On(ReqVymChat::kSendChatForWorld, [](SandboxCall& c, int32_t chatType, std::string content) {
    Ptr<ChatInfo> line = OwnLine(c, 1, chatType, content);
    BookOf(c).world.push_back(line);
    c.Push(PushDefault::kPushWorldChatMessage, {line});
    return true;
  });
  calls.On(ReqVymChat::kSendChatForLeagueId, [](SandboxCall& c, int32_t chatType, std::string content) {
    // The check stands before the line is made, so a refused send leaves neither a history entry
    // nor a push.
    if (c.player().leagueId == 0) Refuse(99005, "您还没有加入家族");
    Ptr<ChatInfo> line = OwnLine(c, 3, chatType, content);
    BookOf(c).league.push_back(line);
    c.Push(PushDefault::kPushWorldChatMessage, {line});
    return true;
  });
  calls.On(ReqVymChat::kSendChatForPrivate, [](SandboxCall& c, int64_t partner, int32_t chatType, std::string content) {
    // This check keeps the private book to partners of the cast, which the overview needs in order
    // to find a name and picture for each of them.
    if (!CastById(partner)) Refuse(99005, "对方不在线");
    Ptr<ChatInfo> line = OwnLine(c, 2, chatType, content);
    // The partner's id goes into extral as in the seeded lines, so the client can tell whose
    // conversation its own line belongs to.
    line->extral = std::to_string(partner);
    BookOf(c).privates[partner].push_back(line);
    c.Push(PushDefault::kPushWorldChatMessage, {line});
    return true;
  });
  calls.On(ReqVymChat::kShieldPlayer, [](SandboxCall& c, int64_t id) {
    const CastMember* m = CastById(id);
    // Refuse must not return here: m is read a few lines further on.
    if (!m) Refuse(99005, "没有这个玩家");
    ChatBook& b = BookOf(c);
    auto s = MakePtr<SuperPlayerInfo>();
    s->name = m->name;
    s->level = m->level;
    s->extral = std::to_string(id);
    // Shielding the same player twice adds no second entry, yet the reply still carries his
    // record.
    if (!Shielded(b, id)) b.shields.push_back(s);
    return s;
  });
  calls.On(ReqVymChat::kRemoveShieldPlayers, [](SandboxCall& c, int64_t id) {
    ChatBook& b = BookOf(c);
    const std::string text = std::to_string(id);
    // The size before and after tells whether the player was shielded at all; the reply is false
    // when nothing was removed.
    const auto before = b.shields.size();
    std::erase_if(b.shields, [&](const Ptr<SuperPlayerInfo>& s) { return s->extral == text; });
    return b.shields.size() != before;
  });
  // The horn spends one loudspeaker and goes round the world as a horn push.
  calls.On(ReqPack::kLoudspeaker, [](SandboxCall& c, int32_t color, std::string words) {
    // Empty words are turned down before the item is taken, so they cost nothing.
    if (words.empty()) Refuse(99005, "输入不能为空!");
    // The item is taken before anything is stored or pushed, so a refusal raised in this call
    // would leave no horn behind.
    c.TakeItem(kHornItem, 1);
    Player& p = c.player();
    auto talk = MakePtr<TalkMessage>();
    talk->playerTalkInfo = MakePtr<PlayerTalkInfo>();
    talk->playerTalkInfo->playerId = p.playerId;
    talk->playerTalkInfo->name = p.name;
    talk->playerTalkInfo->level = p.level;
    talk->playerTalkInfo->vipLevel = p.vipLevel;
    talk->playerTalkInfo->headIco = p.head;
    talk->msg = words;
    talk->channel = std::string(TalkMessage::TALK_CHANNEL_WORLD);
    talk->msgType = TalkMessage::MSGTYPE_LOUDSPEAKER;
    // This time is in seconds, while the times of ChatInfo lines are in milliseconds.
    talk->createTime = int32_t(c.nowSeconds);
    // The horn exists in two forms: a ChatInfo for the world history, found there by later
    // queries, and the TalkMessage that is pushed now.
    Ptr<ChatInfo> line = OwnLine(c, 1, kHornContent, words);
    BookOf(c).world.push_back(line);
    c.Push(PushDefault::kPushUserSpeak, {talk});
    (void)color;
    return true;
  });

  calls.On(ReqRank::kQueryInfo, [](SandboxCall& c, int64_t id) { return CardOf(c, id, false); });
  // Copies the whole card into the base part of the larger record and then adds the friendship
  // state. The two handlers below capture it by value, because this local is gone once the
  // registration returns.
  auto relation = [](SandboxCall& c, int64_t id, bool defence) {
    Ptr<OtherPlayer> card = CardOf(c, id, defence);
    auto r = MakePtr<OtherPlayerAndFriend>();
    static_cast<OtherPlayer&>(*r) = *card;
    r->state = FriendshipWith(c, id);
    return r;
  };
  calls.On(ReqRank::kQueryOtherPlayerAndFriend,
           [relation](SandboxCall& c, int64_t id) { return relation(c, id, false); });
  calls.On(ReqRank::kQueryOtherPlayerAndFriendDefend,
           [relation](SandboxCall& c, int64_t id) { return relation(c, id, true); });
  // Answers whether the invitation could go out: the player needs a title, and the invited one
  // must be in the cast and without a league. It changes no state.
  calls.On(ReqLeagueInviteMgr::kInviteJoinLeague, [](SandboxCall& c, int64_t id) {
    const CastMember* m = CastById(id);
    return c.player().title != 0 && m && m->leagueId == 0;
  });
  // Another player's hero: of his level and grade, with its pieces at level 1.
  calls.On(ReqRole::kQueryOneRole, [](SandboxCall& c, int64_t id, int32_t roleId) {
    auto role = MakePtr<PlayerRole>();
    const CastMember* m = CastById(id);
    if (!m) Refuse(99005, "没有这个玩家");
    // The attack line-up is searched first and the defence only fills in when that found nothing,
    // so a hero standing in both is shown as it is in the attack.
    for (const CastHero& h : m->attack)
      if (h.roleId == roleId) {
        role->roleId = h.roleId;
        role->level = h.level;
        role->rebirth = h.rebirth;
        role->attr = MakePtr<PlayerRoleAttr>(OtherHeroAttr(h.roleId, h.level, h.rebirth));
      }
    for (const CastHero& h : m->defence)
      if (h.roleId == roleId && role->roleId == 0) {
        role->roleId = h.roleId;
        role->level = h.level;
        role->rebirth = h.rebirth;
        role->attr = MakePtr<PlayerRoleAttr>(OtherHeroAttr(h.roleId, h.level, h.rebirth));
      }
    c.player();
    // A roleId still at 0 means that neither line-up holds the hero; the reply then has a null
    // role instead of a refusal.
    if (role->roleId == 0) role = nullptr;
    return std::make_tuple(role, std::vector<Ptr<RoleEquip>>{}, std::vector<Ptr<RingPassiveSkill>>{});
  });
  // A league's beast and its magic powers: the stand-in's leagues keep no beast yet, so none comes back.
  calls.On(ReqLeagueMonster::kQueryLeagueMonsterMagical, [](SandboxCall& c, int64_t) {
    c.player();
    return Ptr<LeagueMonster>();
  });
  // Another player's hero's rings: the first slot open and empty, the others locked, no roll pending.
  calls.On(ReqRoleRing::kViewOneRole, [](SandboxCall& c, int64_t id, int32_t) {
    if (!CastById(id)) Refuse(99005, "没有这个玩家");
    c.player();
    std::vector<Ptr<RingPassiveSkill>> slots;
    for (int i = 0; i < 4; ++i) {
      auto slot = MakePtr<RingPassiveSkill>();
      // The effectId doubles as the slot's state, so an empty and a locked slot differ only in
      // this value.
      slot->effectId = i == 0 ? RingPassiveSkill::SKILL_NONE : RingPassiveSkill::SKILL_LOCK;
      slots.push_back(slot);
    }
    return std::make_tuple(slots, std::vector<Ptr<RingPassiveSkill>>{});
  });
  // An id other than the support switch is not refused: it comes back with its id, no name or url,
  // and display 0.
  calls.On(ReqMoudleSwitch::kQueryMoudleSwitch, [](SandboxCall&, int32_t id) {
    auto s = MakePtr<MoudleSwitch>();
    s->id = id;
    s->name = id == kSupportSwitch ? "联系客服" : "";
    s->url = id == kSupportSwitch ? "https://service.chenling.example/help" : "";
    s->display = id == kSupportSwitch ? 1 : 0;
    return s;
  });
  calls.On(ReqLeague::kQueryLeague, [](SandboxCall& c, int64_t leagueId) {
    c.player();
    Ptr<League> league;
    // The league is put together from the first cast member who belongs to it and carries only id
    // and name. A league without such a member gives null.
    for (const CastMember& m : Cast())
      if (m.leagueId == leagueId && !league) {
        league = MakePtr<League>();
        league->id = leagueId;
        league->name = m.leagueName;
      }
    return league;
  });
}
