// The league mall: a pop-up over the territory hub that sells goods for league contribution or personal
// contribution. A row opens the count dialog; the count it hands back is bought, the balances are drawn again,
// and what was bought shows in the reward pop-up (a hero or a furniture piece in the acquisition screen). One
// controller serves the process; every opening loads a fresh pop-up.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "ui/EasySmall.h"

class Award;
class LeagueMallController;
class Mall;

namespace LeagueMallRules {
// The price label's x: where the template put it up to two characters, else 5 - 5 x the characters.
float PriceX(const std::string& price, float templateX);
// The currency sprite of a cost type: its negated number, "-14" for league contribution.
std::string CurrencySprite(int32_t costType);
}  // namespace LeagueMallRules

class LeagueGoodsItem : public TemplateComponent {
 public:
  Ptr<Mall> mall;
  std::function<void()> refreshCallback;

  void Init(Ptr<Mall> good, std::function<void()> refresh);
  void OnClickItem();

 private:
  void Awake() override;
  void OnBought(std::vector<Ptr<Award>> awards);
  Outlet<Node> propItem{*this, "propItem"};
  Outlet<Label> goodsName{*this, "goodsName"}, goodsPrice{*this, "goodsPrice"}, goodsNum{*this, "goodsNum"};
  Outlet<Sprite> typeIconSprite{*this, "typeIconSprite"};
  Outlet<Button> rowBtn{*this, "rowBtn"};
  float priceX_ = 0;
};

class LeagueMallView : public EasySmallView {
 public:
  // The closing effect destroys the pop-up when it ends.
  LeagueMallView() { effect = AppearEffect{AppearType::SHRINK, 0, 0, true, true}; }
  LeagueMallController* controller = nullptr;

  void InitView() override;
  void InitData() override;
  void RefreshBalances();
  void Close();

 protected:
  void AfterWindowClosed() override;

 private:
  void OnGoods(std::vector<Ptr<Mall>> goods);
  Outlet<Label> contributionLabel{*this, "contributionLabel"},
      personContributionLabel{*this, "personContributionLabel"};
  Outlet<LayoutGroup> grid{*this, "grid"};
  Outlet<Node> goodsScroll{*this, "goodsScroll"};
  Outlet<Node> goodsItem{*this, "goodsItem"}, emptyHint{*this, "emptyHint"};
  Outlet<Button> closeBtn{*this, "closeBtn"}, mask{*this, "mallWindow/shade"};
};

class LeagueMallController : public EasySmallController<LeagueMallView> {
 public:
  static constexpr const char* kRemote = "LeagueTerritory/Prefab_LeagueMallView";
  static LeagueMallController& Get();

  // Loads the pop-up on the screen stack's host, so that the load outlives the screen that asked.
  void Show();
  Ref<LeagueMallView> CreateView() override;
  // Whether a pop-up is up.
  bool IsShown() const { return bool(goView); }

 private:
  static Routine Load(LeagueMallController* self);
};
