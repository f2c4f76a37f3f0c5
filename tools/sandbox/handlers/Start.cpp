// Entering the game and the calls that the client makes right after it (the start handler and the player handler).
#include <algorithm>

#include "api/PushDefault.h"
#include "api/RemoteCodec.h"
#include "api/ReqLogin.h"
#include "model/AllRecords.h"
#include "model/GuideRecords.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "model/SocialRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Guide.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/League.h"
#include "sandbox/handlers/PlayerRules.h"
#include "sandbox/handlers/SignIn.h"

// Energy comes back by itself, one point every five minutes, up to the 200 that the hall shows as the top; a
// player at or above it waits a whole interval from now for the next point.
constexpr int32_t kEnergyRecoverSeconds = 300;
constexpr int32_t kEnergyRecoverCap = 200;

// Settles the points earned since the last recovery and stamps the record with the server's time, so that the
// client counts down to the next point from what it is sent.
void RecoverEnergy(Player& p, int64_t nowSeconds) {
  const int64_t nowMs = nowSeconds * 1000;
  if (p.engeryRecover <= 0) p.engeryRecover = kEnergyRecoverSeconds;
  const int64_t stepMs = int64_t{p.engeryRecover} * 1000;
  if (p.energy < kEnergyRecoverCap && p.lastEnergyRecoverTime > 0 && p.lastEnergyRecoverTime <= nowMs) {
    const int64_t points = (nowMs - p.lastEnergyRecoverTime) / stepMs;
    p.energy = static_cast<int32_t>(std::min<int64_t>(kEnergyRecoverCap, p.energy + points));
    p.lastEnergyRecoverTime += points * stepMs;
  }
  if (p.energy >= kEnergyRecoverCap || p.lastEnergyRecoverTime <= 0 || p.lastEnergyRecoverTime > nowMs)
    p.lastEnergyRecoverTime = nowMs;
  p.serverTime = nowMs;
}

namespace {

using S = std::string;
constexpr int32_t kNameTaken = 10004;
using Entry = std::tuple<int32_t, int64_t, Ptr<Player>>;

// The entry reply: a status, the server's time and the role (absent when the account has none yet).
Entry EnterWith(SandboxCall& c, int64_t accountId, const S& token) {
  if (accountId != c.socketAccountId || accountId != c.account.id || token.empty() || token != c.account.token)
    Refuse(SandboxCode::kBadToken, "token");
  if (c.account.player) RecoverEnergy(*c.account.player, c.nowSeconds);
  return {0, c.nowSeconds * 1000, c.account.player};
}

}  // namespace

void AddStartHandlers(GameCalls& calls) {
  calls.On(ReqLogin::kShowServerVersion, [](SandboxCall& c, int64_t, const S&, const S&, const S&, const S&, const S&,
                                            const S&) { return c.version; });
  calls.On(ReqLogin::kFastEnterGame,
           [](SandboxCall& c, int64_t, const S&, int64_t accountId, const S& token, const S&, const S&, const S&,
              const S&, const S&) { return EnterWith(c, accountId, token); });
  calls.On(ReqLogin::kReconnect, [](SandboxCall& c, int64_t, const S&, const S&, int64_t accountId, const S& token,
                                    const S&) { return EnterWith(c, accountId, token); });
  calls.On(ReqLogin::kCreatePlayer,
           [](SandboxCall& c, int64_t, const S& name, const S&, int32_t head, const S&, const S&, const S&,
              const S&) -> Entry {
             if (c.account.HasRole()) Refuse(GameCode::kRoleExists, "the role exists");
             if (name.empty()) Refuse(GameCode::kBadName, "name");
             for (const auto& other : c.accounts.All())
               if (other->player && other->player->name == name) Refuse(kNameTaken, "name taken");
             c.accounts.MakeStarter(c.account, name, head, Player::SEX_WOMAN);
             StartNewRoleGuide(*c.account.extra);
             return {0, c.nowSeconds * 1000, c.account.player};
           });
  calls.On(ReqLogin::kQueryPlayerExtra, [](SandboxCall& c) {
    c.player();
    AddressWebPictures(c);
    return std::tuple{c.account.extra, LeagueLoginInfo(c)};
  });
  calls.On(ReqLogin::kQueryRedPoint, [](SandboxCall& c) {
    c.player();
    if (!c.account.redPoint) c.account.redPoint = MakePtr<RedPointInfo>();
    SetFriendRedPoints(c, *c.account.redPoint);
    SetLeagueHallRedPoints(c, *c.account.redPoint);
    ApplyWelfareRedPoints(c, *c.account.redPoint);
    return c.account.redPoint;
  });
  calls.On(ReqLogin::kQueryNotice, [](SandboxCall& c, const S& serverId) {
    auto notice = MakePtr<Notice>();
    notice->noticeId = 1;
    notice->title = "公告";
    notice->body = "欢迎来到晨铃物语";
    notice->serverId = serverId;
    notice->xtype = Notice::XTYPE_LOGIN;
    notice->startTime = (c.nowSeconds - 3600) * 1000;
    notice->endTime = (c.nowSeconds + 86400) * 1000;
    // The rolling banner's notice: within its window it comes back five minutes after each showing.
    auto rolling = MakePtr<Notice>();
    rolling->noticeId = 2;
    rolling->title = "活动";
    rolling->body = "今晚八点到十点全服双倍经验，和小伙伴们一起冒险吧！";
    rolling->serverId = serverId;
    rolling->xtype = Notice::XTYPE_IMMEDIATELY;
    rolling->delaySecond = 300;
    rolling->startTime = (c.nowSeconds - 600) * 1000;
    rolling->endTime = (c.nowSeconds + 7200) * 1000;
    return std::vector<Ptr<Notice>>{notice, rolling};
  });
  // The world's news rides on the heartbeat: one player's event each time, for the rolling banner.
  calls.On(ReqLogin::kHeartBeat, [](SandboxCall& c) {
    static const char* const kEvents[] = {"恭喜月光小兔在召唤中获得了稀有角色！", "星河小铃的家族晨星之家升到了5级！",
                                          "恭喜糖果骑士登上了竞技场第一名！", "晚风糖的娃娃屋颜值突破了一万！"};
    struct NewsTold {
      size_t next = 0;
    };
    size_t& next = c.kept.Get<NewsTold>().next;
    c.Push(PushDefault::kPushUserEvent, {std::string(kEvents[next++ % std::size(kEvents)])});
    return true;
  });
  calls.On(ReqLogin::kReportVersion, [](SandboxCall&, const S&) { return true; });
  calls.On(ReqLogin::kLogout, [](SandboxCall&) { return true; });
  calls.On(ReqLogin::kEnegryRecover, [](SandboxCall& c) {
    RecoverEnergy(c.player(), c.nowSeconds);
    return true;
  });
}
