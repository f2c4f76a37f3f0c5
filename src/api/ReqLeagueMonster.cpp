#include "api/ReqLeagueMonster.h"

#include "api/RemoteCodec.h"
#include "model/LeagueRecords.h"

void ReqLeagueMonster::BuyMonsterId(Callback<Ptr<LeagueMonsterSuits>> callback, int32_t monsterId) {
  Send(kBuyMonsterId, std::move(callback), monsterId);
}
void ReqLeagueMonster::ChangeLeagueMoster(Callback<Ptr<LeagueMonster>> callback, int32_t monsterId) {
  Send(kChangeLeagueMoster, std::move(callback), monsterId);
}
void ReqLeagueMonster::ChangeName(Callback<bool> callback, const std::string& name) {
  Send(kChangeName, std::move(callback), name);
}
void ReqLeagueMonster::CreateMonster(Callback<bool> callback, int64_t leagueId, int32_t monsterId) {
  Send(kCreateMonster, std::move(callback), leagueId, monsterId);
}
void ReqLeagueMonster::QueryLeagueMonster(Callback<Ptr<LeagueMonster>, std::vector<Ptr<LeagueMonsterEquip>>> callback) {
  Send(kQueryLeagueMonster, std::move(callback));
}
void ReqLeagueMonster::QueryLeagueMonsterMagical(Callback<Ptr<LeagueMonster>> callback, int64_t leagueId) {
  Send(kQueryLeagueMonsterMagical, std::move(callback), leagueId);
}
void ReqLeagueMonster::QueryMonsterSuits(Callback<std::vector<Ptr<LeagueMonsterSuits>>> callback) {
  Send(kQueryMonsterSuits, std::move(callback));
}
void ReqLeagueMonster::SetBuffId(Callback<Ptr<LeagueMonster>> callback, int32_t buffId) {
  Send(kSetBuffId, std::move(callback), buffId);
}
void ReqLeagueMonster::SetSkillId(Callback<Ptr<LeagueMonster>> callback, int32_t skillId) {
  Send(kSetSkillId, std::move(callback), skillId);
}
void ReqLeagueMonster::UnlockMagical(Callback<Ptr<LeagueMonster>> callback, int32_t type) {
  Send(kUnlockMagical, std::move(callback), type);
}
void ReqLeagueMonster::UpgradeEquipLv(Callback<Ptr<LeagueMonster>, Ptr<LeagueMonsterEquip>> callback, int32_t equipType,
                                      int32_t count) {
  Send(kUpgradeEquipLv, std::move(callback), equipType, count);
}
void ReqLeagueMonster::UpgradeMagicalLv(Callback<Ptr<LeagueMonster>, Ptr<LeagueMonsterRing>> callback, int32_t type,
                                        int32_t count) {
  Send(kUpgradeMagicalLv, std::move(callback), type, count);
}
void ReqLeagueMonster::UpgradeMonsteLv(Callback<Ptr<LeagueMonster>> callback, int32_t count) {
  Send(kUpgradeMonsteLv, std::move(callback), count);
}
void ReqLeagueMonster::UpgradeMonsterRebirth(Callback<Ptr<LeagueMonster>> callback, int32_t count) {
  Send(kUpgradeMonsterRebirth, std::move(callback), count);
}
void ReqLeagueMonster::UpgradeMonsterSkill(Callback<Ptr<LeagueMonster>> callback, int32_t skillId, int32_t count) {
  Send(kUpgradeMonsterSkill, std::move(callback), skillId, count);
}

void ReqLeagueMonster::Declare(Declarations& out) {
  out.Add(kBuyMonsterId, kChangeLeagueMoster, kChangeName, kCreateMonster, kQueryLeagueMonster,
          kQueryLeagueMonsterMagical, kQueryMonsterSuits, kSetBuffId, kSetSkillId, kUnlockMagical, kUpgradeEquipLv,
          kUpgradeMagicalLv, kUpgradeMonsteLv, kUpgradeMonsterRebirth, kUpgradeMonsterSkill);
}
