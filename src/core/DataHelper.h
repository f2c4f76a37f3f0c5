// DataHelper: copying pushed player records into the session, merging pushed or awarded records into lists,
// testing whether the player can pay a cost, naming outfit models, fingerprinting the line-up and fetching the
// seven-day login awards once per login. SafeDict: a map whose read of a missing key gives the default.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Callback.h"

class Award;
class AwardPack;
class Player;
class PlayerExtend;
class RoleEquip;
class UserData;
class Node;

namespace DataHelper {

void InjectionPlayerToUser(Ptr<UserData> user, const Ptr<Player>& player);
void InjectionPlayerExtend(Ptr<PlayerExtend> extra);
void MergeEquip(const std::vector<Ptr<RoleEquip>>& list);
std::vector<Ptr<Award>> MergeAward(const std::vector<Ptr<Award>>& list);
bool CheckAwardCostEnough(const Award& award);
// Makes an award icon open the item tips when clicked; a second binding keeps the first click action.
void BindOnClickItem(const Ptr<Award>& a, Node* go);
std::string GarmentModleName(int32_t roleId, int32_t suit);
std::string ShowCurrentPDRSnap();
// How much taller the screen stands than 540 at the 960-wide design scale: height / (width / 960), truncated, less
// 540.
int32_t StandardCameraMinus();

// Refreshes of the open screens that show the player, installed by those screens' features.
inline std::vector<std::function<void()>> playerShownRefreshers;

using SevenDayCallback = Callback<const std::vector<Ptr<AwardPack>>&, int32_t>;
// The seven-day awards: answered at once from the cache once a reply came; until then each call sends a request
// and the first reply answers every caller waiting.
void GetSevenDay(SevenDayCallback callback);
// Forgets the cached awards and their waiters (logout).
void ClearSevenDay();
// For the reply path and tests: delivers a reply to the current cache.
void SevenDayReply(std::vector<Ptr<AwardPack>> packs, int32_t value);

}  // namespace DataHelper

template <class K, class V>
class SafeDict : public std::map<K, V> {
 public:
  // The value, or the value type's default without adding the key.
  V Get(const K& key) const {
    auto it = this->find(key);
    return it == this->end() ? V{} : it->second;
  }
  void Set(const K& key, V value) { (*this)[key] = std::move(value); }
};
