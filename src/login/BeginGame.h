// The base view of the first screens (login, server selection, role creation). It carries the landing that runs
// once the game server has accepted the entry: role creation for an account without a role, or else the minors'
// online check, the player's extra data, the version report, notices and red points, the functions that open by
// level, the optional question whether to skip the guide, and the landing loading screen that ends in the hall or
// in the guide's story screen.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "hall/rules/HallRules.h"
#include "ui/BaseController.h"

class LeagueDyamicInfo;
class Notice;
class Player;
class PlayerExtra;
class RedPointInfo;

class BeginGame : public BaseView {
 public:
  static constexpr int kAdultAge = 18;

  Ptr<RedPointInfo> tempRedPointInfo;

  void AfterLoginAccount(int32_t i, int64_t id, Ptr<Player> player);
  void CheckPlayerOnlineCallBack(bool result, std::string desc);
  void OnPlayerExtra(Ptr<PlayerExtra> extra, Ptr<LeagueDyamicInfo> leagueDyamicInfo);
  void OnReportVerison(bool) {}
  void getNotice(std::vector<Ptr<Notice>> list);
  void PreCheckNewPlayer(Ptr<RedPointInfo> info);
  static void InitOpenFunction(int32_t playerLevel);
  void DoCheckHasGuide();
  void SkipGuide();
  void ContinueGuide();
  void getRedPointData(Ptr<RedPointInfo> info);

 private:
  Routine CheckPlayerOnline(int32_t birthday);
  Routine PlayerExtraRequest();
  void OpenRoleCreation();
};

// After the landing loading screen: the guide's story screen or the hall in the scene "Main".
namespace Landing {
void Finish();
}
