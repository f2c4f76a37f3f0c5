// The pet radar: the pets that have appeared at campaign gates, drawn at their points after a scan; the time to the
// server's next refresh; free searches by VIP level, then searches for diamonds, and an extra search for sharing.
// A found pet opens its gate in pet-capture mode. While a boss pet stands on the radar, searching asks first.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"

class PetPlace;
class PlaceInfo;
class PetRadarView;

namespace RadarRules {
inline constexpr int64_t kRefreshMs = 3LL * 3600 * 1000;
// Whole seconds from the server time `nowMs` to the refresh after the one at `refreshMs`; 0 or less once due.
int64_t SecondsToRefresh(int64_t refreshMs, int64_t nowMs);
// "hh:mm:ss" of a number of seconds (0 and below read 00:00:00).
std::string Clock(int64_t seconds);
// The quality's entry of the name colours, the nearest one for a quality outside 0 to 7.
int32_t NameColour(int32_t quality);
}  // namespace RadarRules

class PetRadarController : public EasyBaseController<PetRadarView> {
 public:
  PetRadarController()
      : EasyBaseController("PetRadarController", {.path = "Items/Prefab_PetRadar", .noStaticTop = true},
                           MoudleType::window) {}
};

class PetRadarView : public EasyBaseView<PetRadarController> {
 public:
  // The guide's side of the radar steps (filled by the guide's owner; empty: no guide).
  static inline std::function<int32_t()> guideSmallStep;
  static inline std::function<void()> guideReset, guideResetSmallStep;
  static inline std::function<bool(PetRadarView&)> openGuide;
  // Sharing to the host platform's chat: starts a share and runs the callback when it counts.
  static inline std::function<void(std::function<void()>)> doShare;
  static inline std::function<int32_t()> shareSearchesLeft;
  static inline std::function<void()> spendShareSearch;

  Ptr<PetPlace> petPlace;
  std::vector<Ptr<PlaceInfo>> curRefreshPoint;
  int32_t searchPetCount = 0;
  int32_t totalTimes = 0;
  bool hasBoss = false;
  int32_t shareSearchCount = 0;

  void InitView() override;
  void UpdatePanel(int64_t time);
  void ShowCountdown(int64_t time);
  void ShowSearchState();
  static int32_t GetSearchCost();
  void Search();
  void FreeSearch();
  void SpendSearch();
  void CallBackFreeSearch(Ptr<PetPlace> place);
  void CallBackSpandSearch(Ptr<PetPlace> place) { CallBackFreeSearch(std::move(place)); }
  void CallBackReqPetCurState(Ptr<PetPlace> place);
  static void OnClickItem(int32_t gateId);
  static void CallBackQueryGateInfo(Ptr<PlaceInfo> info);
  void ShareToSearch();
  void OnClickSearch();
  void OnClickPetItem();

 private:
  static Routine ShowPetItem(Ref<PetRadarView> self);
  static Routine WaitForConnect(Ref<PetRadarView> self);
  static void OpenGate(int32_t gateId, int32_t petId, Ptr<PlaceInfo> place);
  void SetSearchEnabled(bool on);
  void AskAboutBoss(std::function<void()> then);
  void OnShared();
  void OnShareReward(Ptr<PetPlace> place);
  bool refreshAsked_ = false;  // the due refresh was asked for once in this opening

  Outlet<Button> closeButton{*this, "close"};
  Outlet<Label> timeLabel{*this, "timeLabel"}, costLabel{*this, "costLabel"}, freeTimesLabel{*this, "freeTimesLabel"},
      searChBtnText{*this, "searChBtnText"};
  Outlet<Button> searchBtn{*this, "searchBtn"}, shareBtn{*this, "shareBtn"};
  Outlet<Node> itemPrefab{*this, "itemPrefab"}, centerPoint{*this, "centerPoint"},
      scanningEffect{*this, "scanningEffect"}, appearPoints{*this, "appearPoints"}, noPetTips{*this, "noPetTips"},
      costIcon{*this, "costIcon"};
};
