// The rewarded-advert road: a screen names what a reward is for by an advert type (and a gift id where it needs
// one) and asks `ADPlayHelper` to play. An advert ticket from the bag or a watched advert makes the server issue a
// record id for that view, and the reward dispatcher hands the record id to the screen that the type names.
//
//   ADPlayHelper::instance.giftId = pack->id;
//   ADPlayHelper::CallPlayAD(AdConfig::TYPE_SPEND_AWARD_AD);
//
// Each accepted request is bound to its own type, gift id and online pack id, so a later tap cannot change what
// an earlier record id claims.
#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/Ptr.h"

class AdConfig;
class Award;

// The advert player: a real advert network fills it; the game plays through it alone.
class IAd {
 public:
  virtual ~IAd() = default;
  virtual void Init() = 0;
  virtual void PlayRewardAd() = 0;
};

// The player of a build without an advert network: completion has been reported before it is asked to play.
class NoAd : public IAd {
 public:
  static constexpr const char* kNoPlayer = "初始化广告模块失败，请在手机上重启游戏再试";
  void Init() override {}
  void PlayRewardAd() override;
};

// What one accepted request asked for; the record id that answers it is dispatched with these values.
struct AdRequest {
  int32_t type = 0;
  int32_t giftId = 0;
  int32_t onlineAwardItemId = 0;
};

class ADPlayHelper {
 public:
  static constexpr int32_t kTicketId = 88;
  static constexpr int64_t kRepeatMs = 1000;
  static constexpr int32_t kAdScreen = 0, kTurntable = -1;

  static ADPlayHelper instance;

  int32_t type = 0;
  int32_t giftId = 0;
  int32_t isCSJ = 0;
  int64_t clickTime = std::numeric_limits<int64_t>::min();  // wall-clock milliseconds of the last accepted request
  std::vector<Ptr<AdConfig>> YLHAdConfigs, CSJAdConfigs, GoogleAdConfigs;
  std::vector<std::vector<Ptr<AdConfig>>> adConfigs;
  bool IsClickAD = false;
  std::unique_ptr<IAd> adInstance;
  // The request that the next advert completion answers.
  AdRequest pending;

  static void InitAd();
  static void CallPlayAD(int type);
  static void CallAndroidPlayAD(int type) { CallPlayAD(type); }
  static Ptr<AdConfig> GetADconfigs(int adType);
  static Ptr<AdConfig> GetADPlayId(const std::vector<Ptr<AdConfig>>& adConfigs, int type);
  // The advert tickets in the session bag.
  static int64_t TicketCount();
  // The dispatcher of a record id that answers `request`.
  static std::function<void(int64_t)> Bound(AdRequest request);
};

// The reward dispatcher: the record id of an advert view goes to the entry point of the screen that its type
// names. A screen that is shown sets its entries and clears them when it closes; with no entry the record id goes
// unused. The types with a request of their own (3, 6, 7, 10) and the generic award (every type without an entry
// point in the table) are handled here.
namespace AdDispatch {

struct Grant {
  int32_t type = 0;
  int32_t giftId = 0;
  int64_t recordId = 0;
  // The low 32 bits, for the entry points and requests that take an int.
  int32_t Record32() const { return int32_t(uint32_t(uint64_t(recordId))); }
};
using Entry = std::function<void(const Grant&)>;

// The types that go to a screen's entry point; any other type (bar 3, 6, 7 and 10) claims the generic award.
bool HasScreenEntry(int32_t type);
std::map<int32_t, Entry>& Entries();
// The replies of the cleared arena cool-downs (types 6 and 7), to the open arena screens.
inline std::function<void(bool)> arenaClearTime, superArenaClearTime;

void CallBackRecord(int64_t recordId, const AdRequest& request);
// The invitation rewards screen plays the level award's advert for its packs: a watched advert goes to it first,
// and it answers true when the advert was its own, so that no level award is claimed with a pack id.
inline std::function<bool(int32_t giftId)> invitationClaim;
// After a generic advert award arrived and shows: the screen that asked for it may refresh (a doubled sign-in).
inline std::function<void(int32_t type, const Ptr<Award>& award)> genericAwarded;

}  // namespace AdDispatch
