// ReqLeagueMonster: the server calls of the league beast: state, magic, shapes, name, skill and buff, magic rings,
// equipment, level, rebirth and skills (handler "LeagueMonsterHandler").
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "api/AbsRequest.h"

class LeagueMonster;
class LeagueMonsterEquip;
class LeagueMonsterRing;
class LeagueMonsterSuits;

class ReqLeagueMonster : public AbsRequest {
 public:
  static constexpr Remote<"G:LeagueMonsterHandler.buyMonsterId", Args<int32_t>, Reply<LeagueMonsterSuits>>
      kBuyMonsterId{};
  static constexpr Remote<"G:LeagueMonsterHandler.changeLeagueMoster", Args<int32_t>, Reply<LeagueMonster>>
      kChangeLeagueMoster{};
  static constexpr Remote<"G:LeagueMonsterHandler.changeName", Args<std::string>, Reply<bool>> kChangeName{};
  static constexpr Remote<"G:LeagueMonsterHandler.createMonster", Args<int64_t, int32_t>, Reply<bool>> kCreateMonster{};
  static constexpr Remote<"G:LeagueMonsterHandler.queryLeagueMonster", Args<>,
                          Reply<LeagueMonster, List<LeagueMonsterEquip>>>
      kQueryLeagueMonster{};
  static constexpr Remote<"G:LeagueMonsterHandler.queryLeagueMonsterMagical", Args<int64_t>, Reply<LeagueMonster>>
      kQueryLeagueMonsterMagical{};
  static constexpr Remote<"G:LeagueMonsterHandler.queryMonsterSuits", Args<>, Reply<List<LeagueMonsterSuits>>>
      kQueryMonsterSuits{};
  static constexpr Remote<"G:LeagueMonsterHandler.setBuffId", Args<int32_t>, Reply<LeagueMonster>> kSetBuffId{};
  static constexpr Remote<"G:LeagueMonsterHandler.setSkillId", Args<int32_t>, Reply<LeagueMonster>> kSetSkillId{};
  static constexpr Remote<"G:LeagueMonsterHandler.unlockMagical", Args<int32_t>, Reply<LeagueMonster>> kUnlockMagical{};
  static constexpr Remote<"G:LeagueMonsterHandler.upgradeEquipLv", Args<int32_t, int32_t>,
                          Reply<LeagueMonster, LeagueMonsterEquip>>
      kUpgradeEquipLv{};
  static constexpr Remote<"G:LeagueMonsterHandler.upgradeMagicalLv", Args<int32_t, int32_t>,
                          Reply<LeagueMonster, LeagueMonsterRing>>
      kUpgradeMagicalLv{};
  static constexpr Remote<"G:LeagueMonsterHandler.upgradeMonsteLv", Args<int32_t>, Reply<LeagueMonster>>
      kUpgradeMonsteLv{};
  static constexpr Remote<"G:LeagueMonsterHandler.upgradeMonsterRebirth", Args<int32_t>, Reply<LeagueMonster>>
      kUpgradeMonsterRebirth{};
  static constexpr Remote<"G:LeagueMonsterHandler.upgradeMonsterSkill", Args<int32_t, int32_t>, Reply<LeagueMonster>>
      kUpgradeMonsterSkill{};

  void BuyMonsterId(Callback<Ptr<LeagueMonsterSuits>> callback, int32_t monsterId);
  void ChangeLeagueMoster(Callback<Ptr<LeagueMonster>> callback, int32_t monsterId);
  void ChangeName(Callback<bool> callback, const std::string& name);
  void CreateMonster(Callback<bool> callback, int64_t leagueId, int32_t monsterId);
  void QueryLeagueMonster(Callback<Ptr<LeagueMonster>, std::vector<Ptr<LeagueMonsterEquip>>> callback);
  void QueryLeagueMonsterMagical(Callback<Ptr<LeagueMonster>> callback, int64_t leagueId);
  void QueryMonsterSuits(Callback<std::vector<Ptr<LeagueMonsterSuits>>> callback);
  void SetBuffId(Callback<Ptr<LeagueMonster>> callback, int32_t buffId);
  void SetSkillId(Callback<Ptr<LeagueMonster>> callback, int32_t skillId);
  void UnlockMagical(Callback<Ptr<LeagueMonster>> callback, int32_t type);
  void UpgradeEquipLv(Callback<Ptr<LeagueMonster>, Ptr<LeagueMonsterEquip>> callback, int32_t equipType, int32_t count);
  void UpgradeMagicalLv(Callback<Ptr<LeagueMonster>, Ptr<LeagueMonsterRing>> callback, int32_t type, int32_t count);
  void UpgradeMonsteLv(Callback<Ptr<LeagueMonster>> callback, int32_t count);
  void UpgradeMonsterRebirth(Callback<Ptr<LeagueMonster>> callback, int32_t count);
  void UpgradeMonsterSkill(Callback<Ptr<LeagueMonster>> callback, int32_t skillId, int32_t count);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
