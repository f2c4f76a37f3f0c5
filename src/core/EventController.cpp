/*
 * Passes server pushes and screen signals on to listeners, mostly through Raise. Pushed heroes,
 * equipment and furniture are merged into the shared UserInstance session before their list events
 * go out, so that a listener reading the session finds the new records. The other pushes are
 * handed on without being stored here. Where the fighting text or the arena red point is refreshed
 * as well, that comes after the listeners have run.
 */
#include "core/EventController.h"

#include <algorithm>

#include "core/DataHelper.h"
#include "core/UserInstance.h"
#include "model/DollHouseRecords.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"

namespace {

template <class E, class... A>
void Raise(E& event, const char* line, A&&... args) {
  // Without listeners neither the log line nor the dispatch happens; a null line means dispatch
  // without logging.
  if (event.Empty()) return;
  if (line) Log::i(line);
  event.Dispatch(std::forward<A>(args)...);
}

}  // namespace

Ptr<PlayerRoleAttr> AttrChange(const PlayerRole& old, const PlayerRole& now) {
  auto out = MakePtr<PlayerRoleAttr>();
  PlayerRoleAttr a = old.attr ? *old.attr : PlayerRoleAttr{};
  PlayerRoleAttr b = now.attr ? *now.attr : PlayerRoleAttr{};
  // New minus old, so a loss is negative: attack falling from 150 to 120 gives -30.
  out->attack = b.attack - a.attack;
  out->defence = b.defence - a.defence;
  out->maxhp = b.maxhp - a.maxhp;
  out->speed = b.speed - a.speed;
  out->hit = b.hit - a.hit;
  out->hitRes = b.hitRes - a.hitRes;
  out->crit = b.crit - a.crit;
  out->critRes = b.critRes - a.critRes;
  out->fighting = b.fighting - a.fighting;
  return out;
}

void EventController::sendUserDataChangeEvent() { UserDataChangeEvent.CallDirect(); }
void EventController::sendPushNoticeEvent(RecordList<Notice> list) {
  Raise(PushNoticeEvent, "广播 推送通知消息", list);
}
void EventController::sendPushPackUpdateEvent(RecordList<Pack> list) {
  Raise(PushPackUpdateEvent, "推送背包变更消息，用根据指定的packId替换", list);
}

// Pushed heroes replace the session's copies (moving to the end of the list); a hero that is new rebuilds every
// hero's red points. Entries absent from the pushed list are skipped.
void EventController::MergeFighters(RecordList<PlayerRole> list) {
  auto& session = UserInstance::instance();
  // Without playerExtra there is no list to merge into, and the red points are left alone too; the
  // caller still dispatches its list event.
  if (!session.playerExtra) return;
  auto& fighters = session.playerExtra->fighters;
  for (const auto& pushed : list) {
    if (!pushed) continue;
    auto it = std::find_if(fighters.begin(), fighters.end(),
                           [&](const Ptr<PlayerRole>& r) { return r && r->roleId == pushed->roleId; });
    const bool found = it != fighters.end();
    if (found) {
      // This Ptr keeps the replaced record alive past the erase, since its id and attributes are
      // still read for the difference. A roleId pushed twice is replaced twice, which leaves the
      // later record.
      Ptr<PlayerRole> old = *it;
      fighters.erase(it);
      sendPushSingleRoleUpdateEvent(old->roleId, AttrChange(*old, *pushed));
    }
    fighters.push_back(pushed);
    // Runs after push_back, so that the rebuild finds the new hero already in the list.
    if (!found) session.ReloadRedPoint(true);
  }
  // A second pass, made once the list is complete and the rebuilds are done, so that the points
  // looked up here are the current ones. A record with roleId 0 is merged above but skipped here.
  for (const auto& pushed : list) {
    if (!pushed || pushed->roleId == 0) continue;
    if (RoleRedPoint* point = session.GetRoleRedPoint(pushed->roleId)) {
      point->role = pushed;
      point->UpdateHenshinRedPoint();
      point->UpdateChangelifeRedPoint();
      point->UpdateEquipRedPoint();
      point->UpdateSkillRedPoint();
    }
  }
}

void EventController::sendPushFighterUpdateEvent(RecordList<PlayerRole> list) {
  // Merging first means the single-hero events go out before the list event. The log line and the
  // fighting text do not depend on there being listeners.
  MergeFighters(list);
  Log::i("广播 推送角色变更消息，用根据指定的fighterId替换");
  if (!PushFighterUpdateEvent.Empty()) PushFighterUpdateEvent.Dispatch(list);
  UserInstance::instance().SetFightingText();
}

void EventController::sendPushSingleRoleUpdateEvent(int32_t roleId, const Ptr<PlayerRoleAttr>& attr) {
  Raise(SingleRoleUpdateEvent, nullptr, roleId, attr);
}
void EventController::sendPlayerDefaultRole(const Ptr<PlayerDefaultRole>& playerDefault) {
  Raise(PushUpdatePlayerDefault, "推送，部署阵容", playerDefault);
  // Refreshed even when the line-up event has no listeners, because Raise returns early only for
  // itself.
  UserInstance::instance().SetFightingText();
}
void EventController::sendPushPlayerInfoEvent(const Ptr<Player>& player) {
  Raise(PushPlayerInfoEvent, "广播 推送玩家基本信息变更", player);
}
void EventController::sendPushDailyInfoEvent(const Ptr<DailyInfo>& di) {
  Raise(PushDailyInfoEvent, "广播 每日操作", di);
}
void EventController::sendPushExtendUpdate(const Ptr<PlayerExtend>& extra) {
  Raise(PushExtendUpdateEvent, "广播 推送玩家基本信息变更", extra);
}
void EventController::sendPushNewMail() { Raise(PushNewMailEvent, "广播 推送新邮件信息"); }
void EventController::SendPushNewAchievement(const std::vector<int32_t>& achList) {
  Raise(PushNewAchievementEvent, "广播 有新成就信息", achList);
}
void EventController::SendPushMissionFinishEvent(const std::vector<int32_t>& list) {
  Raise(PushMissionFinishEvent, "广播 有任务完成信息", list);
}
void EventController::sendPushLoginOutEvent() { Raise(PushLoginOutEvent, "广播   游戏登出事件"); }
void EventController::sendSoundChangeEvent() { Raise(PushSoundChangeEvent, "广播 游戏声音修改事件"); }
void EventController::hideHenshinModelEvent() { Raise(PushHideHenshinModelEvent, nullptr); }
void EventController::showHenshinModelEvent() { Raise(PushShowHenshinModelEvent, nullptr); }
void EventController::hideEasySmallViewEvent() { Raise(PushHideEasySmallViewEvent, nullptr); }
void EventController::showEasySmallViewEvent() { Raise(PushShowEasySmallViewEvent, nullptr); }
void EventController::updatePassportInfo(const Ptr<PlayerPermit>& info) {
  Raise(PushUpdatePassportInfoEvent, "推送，玩家通行证信息", info);
}
void EventController::updatePassportTaskPanel(RecordList<QuestProgress> list) {
  Raise(PushUpdatePassportTaskPanelEvent, nullptr, list);
}
void EventController::updateTaskPanel(RecordList<QuestProgress> list) {
  Raise(PushUpdateTaskPanelEvent, "推送，日常任务进度", list);
}
void EventController::updateAchievementPanel(RecordList<QuestProgress> list) {
  Raise(PushUpdateAchievementPanelEvent, "推送，成就进度", list);
}
void EventController::UpdateRoleGarment(RecordList<RoleGarment> list) {
  // Logged here and not by Raise, so the line appears without listeners too.
  Log::i("推送，角色时装更新");
  Raise(updateRoleGarment, nullptr, list);
}
void EventController::UpdateRoleEquip(RecordList<RoleEquip> list) {
  DataHelper::MergeEquip(list);
  Log::i("推送，角色装备更新");
  Raise(updateRoleEquip, nullptr, list);
}

void EventController::UpdateDollHouseItem(RecordList<DollHouseItem> list) {
  Log::i("推送，娃娃屋更新");
  auto& session = UserInstance::instance();
  if (session.playerExtra) {
    auto& items = session.playerExtra->houseItemList;
    for (const auto& pushed : list) {
      if (!pushed) continue;
      auto it = std::find_if(items.begin(), items.end(),
                             [&](const Ptr<DollHouseItem>& i) { return i && i->itemId == pushed->itemId; });
      // Erasing and appending moves a replaced item to the end: ids 5, 7, 9 with 7 pushed become
      // 5, 9, 7. An itemId not yet in the list is just appended.
      if (it != items.end()) items.erase(it);
      items.push_back(pushed);
    }
  }
  // Listeners get the pushed records, not the merged list, and get them even when the session has
  // no playerExtra.
  Raise(updateDollHouseItem, nullptr, list);
}

void EventController::OnUpgrade(const Ptr<Player>& player) {
  onUpgrade.CallDirect(player);
  UserInstance::instance().UpdateArenaRedPointOnUpgrade(player);
}
