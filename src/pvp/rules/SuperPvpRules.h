// Super PVP's plain rules: a team as it is edited and as it travels (the role ids of its positions joined by commas,
// 0 for an empty position), the rules that move heads between the free list and the three teams of a legion, the
// day's challenges, the rank-award band of a rank, and the preparation card's dealing of teams to rows.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"

// One team being edited: position to id (a role id or a pet id; 0 = empty), in the order the positions were added.
class SuperPvpTeam {
 public:
  enum SuperPvpTeamType { Hero_Attack = 1, Hero_Defend = 2, Pet_Attack = 3, Pet_Defend = 4 };

  OrderedMap<int32_t, int32_t> teamPos;
  std::vector<int32_t> rolePos;

  // The one instance used to read team texts.
  static SuperPvpTeam& Instacne();
  // The ids of a team text, position by position; a piece that is no number reads as 0, an empty text as no ids.
  std::vector<int32_t> getLegionList(const std::string& teams) const;
  void batchInsertRoleId(const std::vector<int32_t>& roleIds);
  void insertRoleId(int32_t pos, int32_t roleId);
  int32_t getRoleId(int32_t pos) const;
  bool isRoleJoinTeam(int32_t roleId) const;
  int32_t getRoleCount() const;
  // The team text: the ids of positions 0 up to the highest position held, in decimal, joined by commas.
  std::string getTeamInString() const;
  const std::vector<int32_t>& getTeamList();
  // The ids of the positions that hold one, in position order.
  std::vector<int32_t> NonZero() const;
};

namespace SuperPvpRules {

inline constexpr int32_t kHeroPositions = 3;
inline constexpr int32_t kPetPositions = 1;
inline constexpr int32_t kTeams = 3;
inline constexpr const char* kRankAwardKey = "SUPER_ARENA_RANK_AWARD-";
inline constexpr const char* kKeepOne = "至少保留一个角色";

// A team read from its text and padded with empty positions up to `positions`, so that an empty or short text
// still gives every position of the frame.
SuperPvpTeam ReadTeam(const std::string& text, int32_t positions);
// The text a team of `positions` positions is saved as: what a frame holding `text` would send unchanged.
std::string Normal(const std::string& text, int32_t positions);
// Whether the teams on screen are the stored ones.
bool Saved(const std::array<std::string, 3>& shown, const std::array<std::string, 3>& stored, int32_t positions);

// Where a head stands: 0 in the list, 1 to 3 in team A to C.
using Legion = std::array<SuperPvpTeam*, 3>;
// Whether position `q` of team `y` takes a head lifted from `x`/`p` as an empty place: it holds nobody, or it is the
// place the head was lifted from (let go there, the head stays).
bool PlaceFree(const Legion& l, int32_t y, int32_t q, int32_t x, int32_t p);
// A hero of team `x` (0 = the list) at position `p` let go outside any team: back to the list. A team keeps at
// least one hero, so false (nothing changes) when it is the last.
bool HeroToList(const Legion& l, int32_t x, int32_t p);
// The hero `roleId` of `x`/`p` let go on the empty position `q` of team `y`; false when it would leave `x` empty.
bool HeroToEmpty(const Legion& l, int32_t x, int32_t p, int32_t roleId, int32_t y, int32_t q);
// The hero `roleId` of `x`/`p` let go on the hero of team `y` at `q`: from the list it takes his place and he goes
// to the list (his id is returned); from a team the two change places (0 is returned).
int32_t HeroOnHero(const Legion& l, int32_t x, int32_t p, int32_t roleId, int32_t y, int32_t q);
// Pets: one at position 0 of a team, and a team may be left without one.
void PetToList(const Legion& l, int32_t x);
void PetToEmpty(const Legion& l, int32_t x, int32_t petId, int32_t y);
int32_t PetOnPet(const Legion& l, int32_t x, int32_t petId, int32_t y);

// A pet team's fighting power: the pet's growth times the player's charm level.
int64_t PetFighting(int32_t growth, int32_t faceLevel);
// "战力:" and the number.
std::string FightingText(int64_t fighting);

// The awards of the band a rank lies in (the first two awards of its row); none below the last band.
struct BandAward {
  int32_t gem = 0, clover = 0;
};
std::optional<BandAward> CurrentAward(const std::vector<std::pair<std::string, std::string>>& keyAndExtra,
                                      int32_t rank);

// The rows the three teams are dealt to: a random order of 0, 1 and 2; team k goes to row order[k].
std::array<int32_t, 3> DealRows(const std::function<int(int)>& pick);

}  // namespace SuperPvpRules
