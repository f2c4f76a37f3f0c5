// Binds the session's push handlers to the core services: the snapshot and base values of UserInstance, the flags
// of Global and the events of the hub. Screens of the features listen to the hub or to SessionPushes' signals.
#include "core/DataHelper.h"
#include "core/EventController.h"
#include "core/Global.h"
#include "core/GlobalManager.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "model/ActivityRecords.h"
#include "model/DollHouseRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/QuestRecords.h"
#include "net/SessionPushes.h"

namespace {

// Tests HasInstance before touching the singleton, so a handler that fires while no user is held
// gets null and can skip its work.
UserInstance* Session() { return UserInstance::HasInstance() ? &UserInstance::instance() : nullptr; }

// The base record as the session holds it, with its flat level and VIP level.
Ptr<Player> HeldPlayer() {
  auto data = UserInstance::UserData();
  if (!data) return {};
  // A copy is taken because the two levels are written over it next; writing them into the shared
  // record would change the session's own data. With no record yet, a blank Player still carries
  // the levels, so ApplyPlayerInfo can compare them.
  auto held = data->player ? MakePtr<Player>(*data->player) : MakePtr<Player>();
  held->level = data->level;
  held->vipLevel = data->vipLevel;
  return held;
}

}  // namespace

namespace SessionPushes {

void BindCore() {
  // Each session's initView calls this, while the state and signals are process-wide statics.
  // Without the guard a second session would add the handlers again and one push would be
  // announced twice.
  static bool bound = false;
  if (bound) return;
  bound = true;
  auto& state = State();
  state.playerExtra = [] { return Session() ? Session()->playerExtra : Ptr<PlayerExtra>(); };
  state.currentPlayer = HeldPlayer;
  state.applyPlayer = [](const Ptr<Player>& p) {
    if (auto data = UserInstance::UserData()) DataHelper::InjectionPlayerToUser(data, p);
  };
  state.storeVipLevel = [](int32_t level) {
    if (auto data = UserInstance::UserData()) data->vipLevel = level;
  };
  state.isLogin = [] { return UserInstance::isLogin; };
  state.battleShown = [] { return UserInstance::hooks.battleShown && UserInstance::hooks.battleShown(); };
  state.chargeArrivalToast = [] {
    return Global::customType == Global::distributionChannel || Global::customType == "WeChat" ||
           Global::terminal == "APPLE";
  };

  using P = PushDefault;
  auto& s = Signals();
  // The lambdas capture this reference, which binds them to the controller itself and not to the
  // local name, so they stay valid after the function returns; the controller has to live as long
  // as the signals.
  auto& ec = GlobalManager::eventController();
  s.upgraded.Add(Callback<Ptr<Player>>([&ec](Ptr<Player> p) {
    // ApplyPlayerInfo raises this signal before it calls applyPlayer, so UserData still holds the
    // record from before the upgrade and it can be kept as OldPlayerData.
    if (auto* u = Session()) u->OldPlayerData = UserInstance::UserData() ? UserInstance::UserData()->player : nullptr;
    ec.OnUpgrade(p);
  }));
  s.heroRedPoints.Add(Callback<>([] {
    auto* u = Session();
    if (!u || !u->roleRedPoints) return;
    for (auto& r : *u->roleRedPoints) {
      r.UpdateChangelifeRedPoint();
      r.UpdateEquipRedPoint();
      r.UpdateSkillRedPoint();
    }
  }));
  s.tenLuckyDrawRedPoint.Add(Callback<>([] {
    if (auto* u = Session()) u->UpdateTenLuckyDrawRedPoint();
  }));
  s.newMail.Add(Callback<>([&ec] {
    // The flag is set before the event goes out, so a listener that reads it during the event
    // finds it already true; the achievement handler below keeps the same order.
    Global::_isNewMail = true;
    ec.sendPushNewMail();
  }));
  s.newAchievements.Add(Callback<std::vector<int32_t>>([&ec](std::vector<int32_t> list) {
    Global::isHaveNewAchievement = true;
    Global::newAchievementList = list;
    ec.SendPushNewAchievement(list);
  }));
  Of(P::kPushNotice).Add(Callback<std::vector<Ptr<Notice>>>([&ec](std::vector<Ptr<Notice>> l) {
    ec.sendPushNoticeEvent(l);
  }));
  Of(P::kPushPackUpdate).Add(Callback<std::vector<Ptr<Pack>>>([&ec](std::vector<Ptr<Pack>> l) {
    // This push is registered through Then, so the packs are already merged into packList when the
    // hub hears of them.
    ec.sendPushPackUpdateEvent(l);
  }));
  Of(P::kPushRoleUpdate).Add(Callback<std::vector<Ptr<PlayerRole>>>([&ec](std::vector<Ptr<PlayerRole>> l) {
    ec.sendPushFighterUpdateEvent(l);
  }));
  Of(P::kPushPlayerInfo).Add(Callback<Ptr<Player>>([&ec](Ptr<Player> p) { ec.sendPushPlayerInfoEvent(p); }));
  Of(P::kPushPlayerCareer).Add(Callback<Ptr<PlayerCareer>>([](Ptr<PlayerCareer> c) {
    if (auto* u = Session()) u->SetPlayerCareer(c);
  }));
  Of(P::kPushDailyInfo).Add(Callback<Ptr<DailyInfo>>([](Ptr<DailyInfo> d) {
    if (auto* u = Session()) u->SetDailyInfo(d);
  }));
  Of(P::kPushExtendUpdate).Add(Callback<Ptr<PlayerExtend>>([&ec](Ptr<PlayerExtend> e) {
    // Injected before the announcement, and this whole handler runs before the activity red points
    // are raised, because the push is registered with After.
    DataHelper::InjectionPlayerExtend(e);
    ec.sendPushExtendUpdate(e);
  }));
  Of(P::kPushQuestProgress).Add(Callback<std::vector<Ptr<QuestProgress>>>([&ec](std::vector<Ptr<QuestProgress>> l) {
    ec.updateAchievementPanel(l);
  }));
  Of(P::kPushDailyQuestProgress)
      .Add(Callback<std::vector<Ptr<QuestProgress>>>(
          [&ec](std::vector<Ptr<QuestProgress>> l) { ec.updateTaskPanel(l); }));
  Of(P::kPushPlayerPermit).Add(Callback<Ptr<PlayerPermit>>([&ec](Ptr<PlayerPermit> p) { ec.updatePassportInfo(p); }));
  Of(P::kPlayerDefaultRole).Add(Callback<Ptr<PlayerDefaultRole>>([&ec](Ptr<PlayerDefaultRole> r) {
    ec.sendPlayerDefaultRole(r);
  }));
  // The hub gets the whole pushed list, including garments under id 1000 that PushRoleGarment does
  // not store.
  Of(P::kPushRoleGarmentUpdate).Add(Callback<std::vector<Ptr<RoleGarment>>>([&ec](std::vector<Ptr<RoleGarment>> l) {
    ec.UpdateRoleGarment(l);
  }));
  Of(P::kPushRoleEquip).Add(Callback<std::vector<Ptr<RoleEquip>>>([&ec](std::vector<Ptr<RoleEquip>> l) {
    ec.UpdateRoleEquip(l);
  }));
  Of(P::kPushDollHouseItemUpdate)
      .Add(Callback<std::vector<Ptr<DollHouseItem>>>(
          [&ec](std::vector<Ptr<DollHouseItem>> l) { ec.UpdateDollHouseItem(l); }));
}

}  // namespace SessionPushes
