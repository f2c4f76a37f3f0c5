// Mail: each player's mails (system mails with and without attachments, a league invitation, the support
// persona's letter, and a pay request that the client does not list) and his plunder records, read, claimed one by
// one or all at once, and deleted.
#include <algorithm>
#include <map>

#include "api/RemoteCodec.h"
#include "api/ReqMail.h"
#include "model/AllRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/PvpRecords.h"
#include "model/SocialRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/OtherPlayers.h"
#include "sandbox/handlers/PlayerRules.h"
#include "sandbox/handlers/Plunder.h"
#include "sandbox/handlers/PvpFights.h"

namespace {

constexpr int32_t kGoldPack = 30000, kDiamondPack = 100;

// One account's book. robs runs from newest to oldest, and nextRob starts above the seeded ids 801
// to 803, so an added record can't share an id with them.
struct MailBook {
  bool seeded = false;
  std::vector<Ptr<Mail>> mails;
  std::vector<Ptr<PvpRecord>> robs;
  std::map<int32_t, Ptr<BattleField>> fights;  // record id to the fight it replays
  int32_t nextRob = 811;
};
// Keyed by account id. A std::map keeps its elements in place as others are added, so a MailBook&
// stays good when another account's book is made.
std::map<int64_t, MailBook>& MailBooks(SandboxCall& c) { return c.kept.Get<std::map<int64_t, MailBook>>(); }

Ptr<Mail> MakeMail(int64_t id, int32_t type, const char* title, const char* content, int64_t sent, int32_t read) {
  auto m = MakePtr<Mail>();
  m->id = id;
  m->mailType = type;
  m->title = title;
  m->content = content;
  m->sendTime = sent;
  m->isRead = read;
  m->senderName = "晨铃小助手";
  return m;
}

// Gets the account's book and fills it on the first call. The seeded flag, not an empty list,
// decides this, so a player who has deleted all his mails doesn't get them back on the next call.
MailBook& MailsOf(SandboxCall& c) {
  MailBook& b = MailBooks(c)[c.account.id];
  if (b.seeded) return b;
  b.seeded = true;
  // Mail and record times are in milliseconds, while the call's clock counts seconds.
  const int64_t now = c.nowSeconds * 1000;
  auto reward = MakeMail(501, Mail::TYPE_SYS, "开服庆典礼包", "感谢一路相伴！这是开服庆典的礼物，请收下哦。",
                         now - 2 * kHourMs, 0);
  reward->awardlist = {MakeAward(Award::TYPE_GOLD, 0, kGoldPack), MakeAward(Award::TYPE_DIAMOND, 0, kDiamondPack),
                       MakeAward(Award::TYPE_ITEM, 46, 2)};
  b.mails.push_back(reward);
  b.mails.push_back(
      MakeMail(502, Mail::TYPE_SYS, "维护完成通知", "服务器维护已经完成，祝你游戏愉快。", now - 3 * kDayMs, 1));
  auto invite = MakeMail(503, Mail::TYPE_INVITE_JOIN_LEAGUE, "家族邀请", "月影花园邀请你加入家族。", now - kDayMs, 1);
  invite->extraInfo = "7002";
  b.mails.push_back(invite);
  b.mails.push_back(MakeMail(504, Mail::TYPE_RUI_YA, "芮雅姐姐的来信",
                             "遇到问题时别着急，随时来找芮雅姐姐，我会尽快帮你解决的。", now - 5 * kDayMs, 1));
  b.mails.push_back(MakeMail(505, Mail::TYPE_REQUEST_PAY, "代付请求", "好友请你帮忙代付。", now - kHourMs, 0));
  const auto& cast = Cast();
  // Adds one record, seen from the caller's side: the type decides who attacked. Record 801 is a
  // defence against cast.at(3), so attackId is 900004 and defendId is the caller; for the attack
  // 802 the two swap.
  auto rob = [&](int32_t id, int32_t type, int32_t result, int32_t revenge, const CastMember& m, int64_t ago, bool read,
                 int32_t fragment, bool taken) {
    auto r = MakePtr<PvpRecord>();
    r->id = id;
    r->type = type;
    r->result = result;
    r->revenge = revenge;
    r->name = m.name;
    r->head = m.head;
    r->level = m.level;
    r->attackId = type == PvpRecord::TYPE_ATTACK ? c.player().playerId : m.id;
    r->defendId = type == PvpRecord::TYPE_ATTACK ? m.id : c.player().playerId;
    r->createTime = now - ago;
    r->isDefenderRead = read;
    // The fragment fought over; the award list holds it when it changed hands.
    r->extra = std::to_string(fragment);
    if (taken) r->awardlist = {MakeAward(Award::TYPE_ITEM, fragment, 1)};
    b.robs.push_back(r);
  };
  // Added from newest to oldest (one hour, five hours, one day ago), the order that
  // AddPlunderRecord keeps by inserting at the front.
  rob(801, PvpRecord::TYPE_DEFEND, PvpRecord::RESULT_LOSE, PvpRecord::CAN_REVENGE, cast.at(3), kHourMs, false, 3021,
      true);
  rob(802, PvpRecord::TYPE_ATTACK, PvpRecord::RESULT_WIN, PvpRecord::CANNOT_REVENGE, cast.at(1), 5 * kHourMs, true,
      3051, true);
  rob(803, PvpRecord::TYPE_DEFEND, PvpRecord::RESULT_WIN, PvpRecord::CANNOT_REVENGE, cast.at(4), kDayMs, true, 3031,
      false);
  return b;
}

// Points into the book's own vector, or is null for an unknown id. Adding or erasing mails makes
// the pointer stale, so use it before either.
Ptr<Mail>* FindMail(MailBook& b, int64_t id) {
  for (auto& m : b.mails)
    if (m->id == id) return &m;
  return nullptr;
}

}  // namespace

// This is the kept list itself, not a copy: what a caller changes in it stays changed.
std::vector<Ptr<PvpRecord>>& PlunderRecords(SandboxCall& c) { return MailsOf(c).robs; }

Ptr<PvpRecord> PlunderRecord(SandboxCall& c, int32_t id) {
  for (const Ptr<PvpRecord>& r : MailsOf(c).robs)
    if (r && r->id == id) return r;
  return nullptr;
}

// Overwrites whatever id the record carried and returns the new one. The id has to be set before
// the fight is stored, since it is the key that PlunderPlayback looks up.
int32_t AddPlunderRecord(SandboxCall& c, Ptr<PvpRecord> record, Ptr<BattleField> fight) {
  MailBook& b = MailsOf(c);
  record->id = b.nextRob++;
  b.fights[record->id] = std::move(fight);
  b.robs.insert(b.robs.begin(), record);
  return record->id;
}

// The seeded records have no entry in fights, and an added record may hold a null fight; both fall
// through to MailPlayback.
Ptr<BattleField> PlunderPlayback(SandboxCall& c, int32_t id) {
  MailBook& b = MailsOf(c);
  if (auto it = b.fights.find(id); it != b.fights.end() && it->second) return it->second;
  return MailPlayback(c, id);
}

void AddMailHandlers(GameCalls& calls) {
  calls.On(ReqMail::kQueryList, [](SandboxCall& c) {
    MailBook& b = MailsOf(c);
    return std::make_tuple(b.mails, b.robs);
  });
  calls.On(ReqMail::kRead, [](SandboxCall& c, int64_t id) {
    Ptr<Mail>* m = FindMail(MailsOf(c), id);
    // Refuse has to leave the handler here, because the next line dereferences m.
    if (!m) Refuse(99005, "邮件不存在");
    (*m)->isRead = 1;
    return *m;
  });
  // Unknown, already claimed and empty mails all answer false instead of a refusal. Clearing the
  // list afterwards is what lets delete-all take the mail once it is read.
  calls.On(ReqMail::kReceive, [](SandboxCall& c, int64_t id) {
    Ptr<Mail>* m = FindMail(MailsOf(c), id);
    if (!m || (*m)->isReceive == 1 || (*m)->awardlist.empty()) return false;
    GiveAwards(c, (*m)->awardlist);
    (*m)->isReceive = 1;
    (*m)->awardlist.clear();
    return true;
  });
  // Answers whether a mail was removed, so a second delete of the same id gives false. Attachments
  // still unclaimed go with the mail.
  calls.On(ReqMail::kDelete, [](SandboxCall& c, int64_t id) {
    MailBook& b = MailsOf(c);
    const auto before = b.mails.size();
    std::erase_if(b.mails, [id](const Ptr<Mail>& m) { return m->id == id; });
    return b.mails.size() != before;
  });
  // Claiming all takes every listed mail's attachments; those mails go.
  calls.On(ReqMail::kOneKeyReceiveAllAward, [](SandboxCall& c) {
    MailBook& b = MailsOf(c);
    std::vector<Ptr<Award>> all;
    for (auto& m : b.mails)
      if (m->mailType != Mail::TYPE_REQUEST_PAY && !m->awardlist.empty()) {
        GiveAwards(c, m->awardlist);
        // The awards are copied into the reply before the mail's list is cleared; the other way
        // round the reply would be empty. The mail itself stays in the book, read and emptied, and
        // so fits the test of delete-all.
        all.insert(all.end(), m->awardlist.begin(), m->awardlist.end());
        m->awardlist.clear();
        m->isReceive = 1;
        m->isRead = 1;
      }
    return all;
  });
  // Deleting all removes the read mails that hold nothing more.
  calls.On(ReqMail::kOneKeyDeleteAllEmail, [](SandboxCall& c) {
    MailBook& b = MailsOf(c);
    std::vector<Ptr<Mail>> gone;
    // The predicate also gathers the removed mails for the reply; erase_if runs it once for each
    // mail, so none is listed twice. On a freshly seeded book 502, 503 and 504 go, while 501
    // (unread, with awards) and 505 (a pay request) stay.
    std::erase_if(b.mails, [&](const Ptr<Mail>& m) {
      const bool go = m->isRead == 1 && m->awardlist.empty() && m->mailType != Mail::TYPE_REQUEST_PAY;
      if (go) gone.push_back(m);
      return go;
    });
    return gone;
  });
  // Marks the kept record itself, so later queries show it as read. An id that matches no record
  // is refused with the same code as an unknown mail.
  calls.On(ReqMail::kReadPvpRecord, [](SandboxCall& c, int32_t id) {
    for (auto& r : MailsOf(c).robs)
      if (r->id == id) {
        r->isDefenderRead = true;
        return r;
      }
    Refuse(99005, "记录不存在");
  });
}
