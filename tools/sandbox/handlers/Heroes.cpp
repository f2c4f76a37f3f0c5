// Heroes and the profile: saving the default line-up, renaming (free once, then for diamonds), the sex, the head
// picture, and wearing or buying a head frame or background. The stand-in keeps what the profile and the hall show
// and checks what each change needs: owned heroes, owned decorations, enough diamonds.
#include <algorithm>

#include "api/PushDefault.h"
#include "api/ReqBattle.h"
#include "api/ReqLogin.h"
#include "api/ReqPlayerDecoration.h"
#include "model/ActivityRecords.h"
#include "model/DollHouseRecords.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"

namespace {

constexpr int32_t kRenamePrice = 300;
constexpr int32_t kTooFewDiamonds = 10009;
constexpr int32_t kHeadFrameKind = 0;
constexpr int32_t kDefaultHeadFrame = 1001, kDefaultBackground = 1;

// The decorations on sale in the sample content, as its decoration table lists them.
struct OnSale {
  int32_t id, xtype, diamond;
};
// Head frames, and the main-screen backgrounds sold for diamonds.
constexpr OnSale kDecorations[] = {{1001, 2, 0}, {1002, 2, 300}, {2, 1, 600}, {3, 1, 880}, {6, 1, 1280}};

bool Owns(const PlayerExtra& extra, int32_t roleId) {
  return std::any_of(extra.fighters.begin(), extra.fighters.end(),
                     [roleId](const auto& r) { return r && r->roleId == roleId; });
}

bool HasDecoration(const PlayerExtra& extra, int32_t id) {
  if (id == kDefaultHeadFrame || id == kDefaultBackground) return true;
  return std::any_of(extra.playerDecorationList.begin(), extra.playerDecorationList.end(),
                     [id](const auto& d) { return d && d->decorationId == id; });
}

}  // namespace

void AddHeroesHandlers(GameCalls& calls) {
  // Saving the line-up is answered with the line-up editors' calls.
  calls.On(ReqLogin::kChangeName, [](SandboxCall& c, const std::string& name) {
    PlayerExtra& extra = c.extra();
    if (name.empty()) return false;
    if (!extra.lastingInfo) extra.lastingInfo = MakePtr<LastingInfo>();
    Player& p = c.player();
    if (extra.lastingInfo->hasChangeName != 0) {
      if (p.diamond < kRenamePrice) Refuse(kTooFewDiamonds);
      p.diamond -= kRenamePrice;
    }
    p.name = name;
    extra.lastingInfo->hasChangeName = 1;
    c.Push(PushDefault::kPushLastingInfo, {extra.lastingInfo});
    return true;
  });
  calls.On(ReqLogin::kChangeSex, [](SandboxCall& c, int32_t sex) {
    if (sex != 0 && sex != 1) return false;
    c.player().sex = sex;
    return true;
  });
  calls.On(ReqLogin::kChangeHead, [](SandboxCall& c, int32_t roleId) {
    if (!Owns(c.extra(), roleId)) Refuse(GameCode::kHeroNotOwned, "hero not owned");
    c.player().head = roleId;
    return roleId;
  });
  calls.On(ReqPlayerDecoration::kUpdateHeadFrameOrBackGround, [](SandboxCall& c, int32_t type, int32_t id) {
    if (!HasDecoration(c.extra(), id)) return false;
    if (type == kHeadFrameKind)
      c.player().headFrame = id;
    else
      c.player().bg = id;
    return true;
  });
  calls.On(ReqPlayerDecoration::kBuyHeadFrameOrBackGround, [](SandboxCall& c, int32_t id, int32_t) {
    PlayerExtra& extra = c.extra();
    const OnSale* sale = nullptr;
    for (const OnSale& s : kDecorations)
      if (s.id == id) sale = &s;
    if (!sale || HasDecoration(extra, id)) return false;
    Player& p = c.player();
    if (p.diamond < sale->diamond) Refuse(kTooFewDiamonds);
    p.diamond -= sale->diamond;
    auto d = MakePtr<PlayerDecoration>();
    d->decorationId = id;
    d->xtype = sale->xtype;
    extra.playerDecorationList.push_back(d);
    c.Push(PushDefault::kPushDecorationUpdate, {extra.playerDecorationList});
    return true;
  });
}
