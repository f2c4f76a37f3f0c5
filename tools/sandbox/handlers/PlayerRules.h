// The rules of a player's state that more than one handler file follows: heroes' numbers, experience and
// ownership, the attack line-up, energy, and awards.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/base/Ptr.h"

class Award;
class BattleField;
class BattlePosInfo;
class DailyInfo;
class DollHouse;
class DollHouseItem;
class Player;
class PlayerExtra;
class PlayerRole;
class PlayerRoleAttr;
struct SandboxCall;

// Heroes' attributes and fighting power from their level, grade, equipment and strengthen level; an experience
// bar left empty takes its level's size.
void RecomputeHeroes(PlayerExtra& extra);
// The hero's six pieces of equipment, at level 1 where it has none yet.
void AddHeroPieces(PlayerExtra& extra, int32_t roleId);
// The experience a hero needs to rise from `level` to the next, by the sample level table.
int32_t HeroLevelExp(int32_t level);
// Experience for a hero, which rises levels by that table as far as the player's level (and the highest level);
// there its bar fills and stops, and the rest is lost. Its attributes follow.
void AddHeroExp(PlayerExtra& extra, PlayerRole& hero, int64_t exp, int32_t playerLevel);
// The experience the team needs to rise from `level` to the next, by the level table the client is served.
int32_t TeamLevelExp(int32_t level);
// Experience for the team, which rises levels by that table up to its last row, each level bringing 100 energy;
// there the bar fills and stops. The bar's size follows the level.
void AddTeamExp(Player& p, int64_t exp, int64_t nowSeconds);
// The experience one experience bottle gives; 0 for any other item.
int32_t BottleExp(int32_t itemId);
// The heroes of the player's attack line-up: those of the saved line-up, else the first three the player has.
std::vector<PlayerRole*> LineUpHeroes(PlayerExtra& extra);
// The attributes a strengthen level adds, and a sample hero's star and element.
void StrengthenGain(int32_t level, int32_t& attack, int32_t& defend, int32_t& hp, int32_t& speed);
void SetHeroNature(PlayerRole& r);
// A hero's attributes were it of `level` and grade `rebirth`, all else as it is; the hero itself is not changed.
PlayerRoleAttr HeroAttrAt(PlayerExtra& extra, const PlayerRole& r, int32_t level, int32_t rebirth);
// The fighting power of another player's hero of that level and grade, its pieces at level 1.
int32_t OtherHeroFighting(int32_t roleId, int32_t level, int32_t rebirth);
// Another player's hero of `roleId` at `level` and grade `rebirth`, its pieces at level 1: a helper's, a lent or
// trial hero's, an opponent's.
PlayerRoleAttr OtherHeroAttr(int32_t roleId, int32_t level, int32_t rebirth);
// The base row of a level and grade at the plain rates, with no pieces: what a monster of that level starts from.
PlayerRoleAttr BaseAttrAt(int32_t level, int32_t rebirth);
// Settles the energy that came back since the last point and stamps the record with the server's time. Called
// before energy is spent, too: a point is counted from the moment the energy fell below the top, not from an older
// stamp left while it stood at the top.
void RecoverEnergy(Player& p, int64_t nowSeconds);
// The player's hero of `roleId`; refuses with 40002 ("未解锁该角色") when the player has none.
PlayerRole& OwnedHero(SandboxCall& c, int32_t roleId);
// The player's counts of the day, made empty on first use.
DailyInfo& DailyOf(SandboxCall& c);
// An award of `num` of `itemId` (0 where the kind names no item), of the kind `type`.
Ptr<Award> MakeAward(int32_t type, int32_t itemId, int32_t num);
// Gives awards of diamonds, gold, energy and items; other kinds are left to the handler that grants them.
void GiveAwards(SandboxCall& c, const std::vector<Ptr<Award>>& awards);
// Spends one of the day's shares under its allowance's name ("arenaCount", "seniorOneCount", ...), or refuses
// with 30031 ("今日分享次数已用完"); the allowances live with the share handlers.
void SpendShare(SandboxCall& c, const char* key);
// Whether the player has the hero of `roleId`.
bool OwnsHero(SandboxCall& c, int32_t roleId);
// A day of the server's clock in milliseconds, and the failure code of too few diamonds.
inline constexpr int64_t kHourMs = 3'600'000, kDayMs = 24 * kHourMs;
// The server's wall clock runs at UTC+8: its offset in seconds.
inline constexpr int64_t kUtc8 = 8 * 3600;
// The day number of the server's calendar (UTC+8) of a time in seconds.
inline int64_t ServerDayOf(int64_t seconds) { return (seconds + kUtc8) / 86400; }
inline constexpr int32_t kNoDiamond = 10009;
// The beauty level of a beauty value by the served face table: each row's beauty is where its level is left for
// the next (lv × lv × 50 in the sample table), so level 1 holds from nothing, level lv from the beauty of row lv − 1,
// and the last row's level (30) is kept above its beauty.
inline constexpr int32_t kTopFaceLevel = 30;
inline int32_t FaceLevelOf(int32_t face) {
  int32_t lv = 1;
  while (lv < kTopFaceLevel && face >= lv * lv * 50) ++lv;
  return lv;
}
// The beauty of a player's furniture: each piece's at its level by its quality in the served item table, summed as
// the server sums it (dolls carry none).
int32_t FurnitureFaceOfPieces(const std::vector<Ptr<DollHouseItem>>& pieces);
// A new account's doll house: the mushroom house with its plain walls and floors and a few pieces in store, or the
// veteran's furnished garden house, its first house beside it (in `others`, by address), and a store of furniture.
// Its heroes are its dolls.
void MakeHouses(PlayerExtra& extra, int64_t playerId, bool veteran,
                std::map<int32_t, std::vector<Ptr<DollHouse>>>& others);
// The active house of one of the two helpers that the campaign lists as friends (900001 and 900002), or nothing.
std::vector<Ptr<DollHouse>> FriendHouse(int64_t playerId);
// A one-wave fight against the monsters of a campaign gate's first wave (the league's task fights), and its wave.
Ptr<BattlePosInfo> StartLevelFight(SandboxCall& c, int32_t gateId);
Ptr<BattleField> NextLevelFightWave(SandboxCall& c, int64_t progressId, int32_t petId);
// A one-wave fight against a single monster (a mine's guardian beast); its waves are answered as a gate's.
Ptr<BattlePosInfo> StartMonsterFight(SandboxCall& c, const struct GenFighter& monster);
