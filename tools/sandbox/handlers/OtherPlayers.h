// The other players the stand-in server knows: a small cast with their profiles, attack and defence line-ups and
// pets, whom chat, the player card, friends and rankings show. The first two own the houses of DollHouse.cpp.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"

class OtherPlayer;
struct SandboxCall;

struct CastHero {
  int32_t roleId = 0, level = 1, rebirth = 0;
};
struct CastPet {
  int32_t petId = 0, growth = 0, quality = 0;
};
struct CastMember {
  int64_t id = 0;
  std::string name;
  int32_t level = 1, head = 1, headFrame = 0, vip = 0, sex = 0, faceTotal = 0, rank = 0;
  std::string leagueName;
  int64_t leagueId = 0;
  int32_t title = 0;  // league position, 0 in none
  std::vector<CastHero> attack, defence;
  std::vector<CastPet> pets;
  std::vector<bool> badges;
  int32_t faceLevel = 1;  // the beauty level of faceTotal by the face table, as the player's own
};

const std::vector<CastMember>& Cast();
const CastMember* CastById(int64_t id);
// The card of a cast member (or of the caller himself), with the attack or the defence line-up.
Ptr<OtherPlayer> CardOf(SandboxCall& c, int64_t id, bool defence);

// The caller's friendship with another player, as the friends screen and the card show it: 40 friends, 41 his
// application waits, 42 his application was refused, 43 strangers, 44 the caller's application waits. The lists
// live in Friends.cpp.
int32_t FriendshipWith(SandboxCall& c, int64_t id);
