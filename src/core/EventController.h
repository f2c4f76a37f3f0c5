// EventController: the hub through which server pushes and a few screen-to-screen signals reach the screens.
// Push handlers update the session and raise; screens add a callback when they open and remove it when they close.
// For heroes, equipment and furniture the hub merges the pushed records into the session's snapshot before it
// tells the listeners. One per process, through GlobalManager::instance().eventController().
#pragma once
#include <cstdint>
#include <vector>

#include "core/HubEvent.h"
#include "engine/base/Ptr.h"

class Notice;
class Pack;
class PlayerRole;
class PlayerDefaultRole;
class PlayerRoleAttr;

// What changed from `old` to `now` in every attribute and the fighting power; a missing attribute set counts as zero.
Ptr<PlayerRoleAttr> AttrChange(const PlayerRole& old, const PlayerRole& now);
class Player;
class DailyInfo;
class PlayerExtend;
class PlayerPermit;
class QuestProgress;
class RoleGarment;
class RoleEquip;
class DollHouseItem;

template <class T>
using RecordList = const std::vector<Ptr<T>>&;

class EventController {
 public:
  HubEvent<> UserDataChangeEvent{"Action"};
  HubEvent<RecordList<Notice>> PushNoticeEvent{"Action<List<Notice>>"};
  HubEvent<RecordList<Pack>> PushPackUpdateEvent{"Action<List<Pack>>"};
  HubEvent<RecordList<PlayerRole>> PushFighterUpdateEvent{"Action<List<PlayerRole>>"};
  static inline bool isNewRole = false;
  HubEvent<const Ptr<PlayerDefaultRole>&> PushUpdatePlayerDefault{"Action<PlayerDefaultRole>"};
  HubEvent<int32_t, const Ptr<PlayerRoleAttr>&> SingleRoleUpdateEvent{"Action<int,PlayerRoleAttr>"};
  HubEvent<const Ptr<Player>&> PushPlayerInfoEvent{"Action<Player>"};
  HubEvent<const Ptr<DailyInfo>&> PushDailyInfoEvent{"Action<DailyInfo>"};
  HubEvent<const Ptr<PlayerExtend>&> PushExtendUpdateEvent{"Action<PlayerExtend>"};
  HubEvent<> PushNewMailEvent{"Action"};
  HubEvent<const std::vector<int32_t>&> PushNewAchievementEvent{"Action<List<int>>"};
  HubEvent<const std::vector<int32_t>&> PushMissionFinishEvent{"Action<List<int>>"};
  HubEvent<> PushLoginOutEvent{"Action"};
  HubEvent<> PushSoundChangeEvent{"Action"};
  HubEvent<> PushHideHenshinModelEvent{"Action"};
  HubEvent<> PushShowHenshinModelEvent{"Action"};
  HubEvent<> PushHideEasySmallViewEvent{"Action"};
  HubEvent<> PushShowEasySmallViewEvent{"Action"};
  HubEvent<const Ptr<PlayerPermit>&> PushUpdatePassportInfoEvent{"Action<PlayerPermit>"};
  HubEvent<RecordList<QuestProgress>> PushUpdatePassportTaskPanelEvent{"Action<List<QuestProgress>>"};
  HubEvent<RecordList<QuestProgress>> PushUpdateTaskPanelEvent{"Action<List<QuestProgress>>"};
  HubEvent<RecordList<QuestProgress>> PushUpdateAchievementPanelEvent{"Action<List<QuestProgress>>"};
  HubEvent<RecordList<RoleGarment>> updateRoleGarment{"Action<List<RoleGarment>>"};
  HubEvent<RecordList<RoleEquip>> updateRoleEquip{"Action<List<RoleEquip>>"};
  HubEvent<RecordList<DollHouseItem>> updateDollHouseItem{"Action<List<DollHouseItem>>"};
  HubEvent<const Ptr<Player>&> onUpgrade{"Action<Player>"};

  void sendUserDataChangeEvent();
  void sendPushNoticeEvent(RecordList<Notice> list);
  void sendPushPackUpdateEvent(RecordList<Pack> list);
  void sendPushFighterUpdateEvent(RecordList<PlayerRole> list);
  void sendPushSingleRoleUpdateEvent(int32_t roleId, const Ptr<PlayerRoleAttr>& attr);
  void sendPlayerDefaultRole(const Ptr<PlayerDefaultRole>& playerDefault);
  void sendPushPlayerInfoEvent(const Ptr<Player>& player);
  void sendPushDailyInfoEvent(const Ptr<DailyInfo>& di);
  void sendPushExtendUpdate(const Ptr<PlayerExtend>& extra);
  void sendPushNewMail();
  void SendPushNewAchievement(const std::vector<int32_t>& achList);
  void SendPushMissionFinishEvent(const std::vector<int32_t>& list);
  void sendPushLoginOutEvent();
  void sendSoundChangeEvent();
  void hideHenshinModelEvent();
  void showHenshinModelEvent();
  void hideEasySmallViewEvent();
  void showEasySmallViewEvent();
  void updatePassportInfo(const Ptr<PlayerPermit>& info);
  void updatePassportTaskPanel(RecordList<QuestProgress> list);
  void updateTaskPanel(RecordList<QuestProgress> list);
  void updateAchievementPanel(RecordList<QuestProgress> list);
  void UpdateRoleGarment(RecordList<RoleGarment> list);
  void UpdateRoleEquip(RecordList<RoleEquip> list);
  void UpdateDollHouseItem(RecordList<DollHouseItem> list);
  void OnUpgrade(const Ptr<Player>& player);

 private:
  void MergeFighters(RecordList<PlayerRole> list);
};
