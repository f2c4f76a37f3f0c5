// The preparation card: the small pop-up that shows an opponent's three teams before a three-team fight, each in a
// row of hero heads with its pet and fighting power, dealt to the rows in a random order. It serves the super PVP
// opponents (computer-run ones, with negative ids, from the tables) and the league trial's enemies. One controller
// serves the whole process; each opening builds a fresh card.
//
//   SuperPvpInfoController::Get().showOtherPlayer(playerId);
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "items/rules/PetRoleData.h"
#include "ui/EasySmall.h"

class PlayerPet;
class PlayerRole;
class SuperPvpNpcRole;
class SuperPvpTeamInfo;
class SuperPvpInfoView;

class SuperPvpInfoController : public EasySmallController<SuperPvpInfoView> {
 public:
  static constexpr const char* kTemplate = "SuperPvpInfo/Prefab_SuperPvpInfoView";
  static SuperPvpInfoController& Get();

  // A super PVP opponent; a negative id is one of the server's own, read from the tables.
  void showOtherPlayer(int64_t playerId);
  // A league trial enemy.
  void showLeagueOtherPlayer(int64_t playerId);
  Ref<SuperPvpInfoView> CreateView() override { return goView; }

 private:
  void Open(int64_t playerId, bool league);
};

// One head of a row: a hero of the opponent (or of the tables) or his pet.
class FightInfoItem : public TemplateComponent {
 public:
  int64_t playerId = 0;
  int32_t roleId = 0;
  std::vector<std::string> teams;
  std::vector<Ptr<PlayerRole>> playerRoles;
  int64_t leagueId = 0;
  std::optional<PetRoleData> petRoleData;
  bool npc = false;

  void Init(int64_t owner, int32_t role, const std::vector<Ptr<PlayerRole>>& roles,
            const std::vector<std::string>& entries);
  void InitNpcRole(const SuperPvpNpcRole& r);
  void InitPet(const PlayerPet& pet);
  void OnClick();

 protected:
  void Awake() override;

 private:
  void Draw(int32_t role, int32_t rebirth, int32_t level);
  void SetSprite(const char* child, const std::string& name);
  void QueryRole();
};

// One row: a team's heroes, its pet and its fighting power.
class LineUpItem : public TemplateComponent {
 public:
  std::vector<Ref<FightInfoItem>> fightHeroList;
  Ref<FightInfoItem> fightPetItem;
  Ref<Label> fightLabel;
  std::vector<Ptr<PlayerRole>> playerRoles;

  void InitOther(int64_t owner, const SuperPvpTeamInfo& info, const std::string& heroTeam, const std::string& petTeam,
                 int64_t fighting);
  void InitNpc(const std::string& heroTeam, int64_t fighting);

 protected:
  void Awake() override;
};

class SuperPvpInfoView : public EasySmallView {
 public:
  static constexpr const char* kNpcInfo = "该角色为NPC,无法查看信息！";

  SuperPvpInfoView() { effect = AppearEffect{AppearType::SHRINK, 0, 0, true}; }

  int64_t id = 0;

  void InitOther(int64_t playerId, bool league);
  void InitNpcLineup(int64_t playerId);
  void Fill(Ptr<SuperPvpTeamInfo> info);
  void onClickClose();
  void OnClickInfo();

 protected:
  void InitView() override;

 private:
  std::array<Ref<LineUpItem>, 3> enemyLineUpItems;
  bool npc_ = false;
  Outlet<Node> otherPlayerPanel{*this, "otherPlayerPanel"};
  Outlet<Label> nameLabel{*this, "nameLabel"};
  Outlet<Button> infoBtn{*this, "infoBtn"}, closeBtn{*this, "closeBtn"}, mask{*this, "cardWindow/shade"};
};
