// The count dialog of the league: how many of an item to inject into the league beast, or how many of a league
// mall good to buy. It only counts; the use button hands the count to the caller's action, which sends its own
// request and closes the dialog once the reply has come. One controller serves the whole process, and every
// opening makes a fresh dialog.
//
//   LeagueMonsterMaterialController::Get().Show(itemId, [](int32_t count) { /* send, then on the reply: */
//     LeagueMonsterMaterialController::Get().CloseView(); }, true);
#pragma once
#include <cstdint>
#include <functional>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/EasySmall.h"

class LeagueMonsterMaterial;
class Mall;

namespace MaterialCount {
// The league mall's currencies: league contribution and personal contribution.
inline constexpr int32_t kLeagueContribution = 14, kPersonContribution = 15;
inline constexpr const char* kShort = "兑换所需贡献不足";
struct Step {
  int32_t count;
  bool refused;  // the step went over the highest count: the dialog says kShort
};
// A press of +1 (step 1), +10 or +100 at `count` with `max` the highest count allowed.
Step Plus(int32_t count, int32_t step, int32_t max);
// A press of -1: never below 1.
int32_t Minus(int32_t count);
// How many of a good the balances buy: the balance of its cost type divided by its cost, 0 for a free good or
// another currency.
int32_t MaxBuyCount(const Mall& mall, int32_t leagueContribution, int32_t personContribution);
}  // namespace MaterialCount

class LeagueMonsterMaterial : public EasySmallView {
 public:
  LeagueMonsterMaterial() { effect = AppearEffect{AppearType::SHRINK, 0, 0, true}; }
  static inline Ref<LeagueMonsterMaterial> Instance;
  int32_t useNum = 1;
  int32_t itemCount = 0;
  int32_t maxBuyCount = 0;
  Ptr<Mall> mall;
  std::function<void(int32_t)> callBack;

  void init(int32_t itemId, std::function<void(int32_t)> back, bool isShowPlusTen);
  void init(Ptr<Mall> good, std::function<void(int32_t)> back, bool isShowPlusTen);
  void Close();
  void InitView() override;

 private:
  void Fill(int32_t itemId, std::function<void(int32_t)> back, bool isShowPlusTen);
  void OnPlus(int32_t step);
  void OnMinus();
  void OnUse();
  void ShowCount();
  Outlet<Label> lbName{*this, "lbName"}, lbNum{*this, "lbNum"}, lbDes{*this, "lbDes"}, lbUseCount{*this, "lbUseCount"};
  Outlet<Node> propItem{*this, "propItem"};
  Outlet<Button> plusOne{*this, "plusOne"}, plusTen{*this, "plusTen"}, plusHundred{*this, "plusHundred"},
      minusOne{*this, "minusOne"}, useBtn{*this, "useBtn"}, closeBtn{*this, "closeBtn"},
      mask{*this, "countWindow/shade"};
};

class LeagueMonsterMaterialController : public EasySmallController<LeagueMonsterMaterial> {
 public:
  static constexpr const char* kTemplate = "Common/Prefab_LeagueMonsterMaterial";
  static LeagueMonsterMaterialController& Get();

  // Item mode: the count is bounded by what the bag holds of the item.
  void Show(int32_t itemId, std::function<void(int32_t)> back, bool isShowPlusTen);
  // Mall mode: the count is bounded by what the contribution of the good's currency buys.
  void Show(Ptr<Mall> mall, std::function<void(int32_t)> back, bool isShowPlusTen);
  // Closes the dialog last made, if it is still up.
  void CloseView();
  Ref<LeagueMonsterMaterial> CreateView() override;
};
