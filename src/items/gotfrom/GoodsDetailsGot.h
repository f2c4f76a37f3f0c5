// The where-to-get pop-up: an item the player lacks, how many the player has, and one row per source that the
// item's definition names. A campaign source becomes a row per gate that drops the item (at most four), with the
// way to the gate or, once it is starred, to sweep it; every other source a row whose button opens the feature
// that yields the item. Rows share one busy mark that holds back a second press within half a second.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "items/widgets/PropItem.h"
#include "ui/EasySmall.h"

class GateDefine;
class GoodsDetailsGotMoreWipe;
class GoodsDetailsGotView;
class Pack;

namespace GotFromRules {

struct LootGate {
  Ptr<GateDefine> gd;
  bool isElite = false;
};
// The gates whose normal, then elite, loot holds the item, in table order; at most four.
std::vector<LootGate> findLootPVE(const std::vector<Ptr<GateDefine>>& gates, int32_t itemId);
// "第S季 第C章 " and "[精英]" for an elite source.
std::string CampaignTitle(const GateDefine& gate, bool isElite);
// Robberies left today, never below 0.
int32_t RobCount(int32_t robBuyCount, int32_t pvpRevenge, int32_t robCount);
// The challenge module whose open level guards a source key, or empty for keys the busy mark holds back.
std::string LevelModule(const std::string& key);
inline constexpr int32_t kNormalEnergy = 6, kEliteEnergy = 12;
inline constexpr float kBusySeconds = 0.5f;

}  // namespace GotFromRules

class GoodsDetailsItemView : public Component {
 public:
  std::function<void()> action1, action2;
  int32_t gateId = 0;
  bool isElite = false;
  std::string moduleName;
  Ref<GoodsDetailsGotView> superView;
  int32_t goodsId = 0;
  int32_t robCount = 0;

  void Init(const std::string& moduleName, const std::string& tipText, const std::string& tipExtra, int32_t goodsID,
            GoodsDetailsGotView* superView);
  void MakeShow();
  void OnClick1() { OnClickX(action1); }
  void OnClick2() { OnClickX(action2); }

 private:
  void OnClickX(const std::function<void()>& action);
  void GoTo(const std::string& screenKey, std::function<void()> open);
  void ShowPVE();
  void InitEliteItem(int32_t maxTime, int32_t minEnergy);
  void ResetEliteTime(int32_t gateId);
  void RefreshParent();
  void Caption(Button& b, const std::string& text);
  // The row's parts, found by name in the copy of the row template.
  Label* title() const;
  Label* subTitle() const;
  PropItem* spIcon() const;
  Button* btn1() const;
  Button* btn2() const;
};

class GoodsDetailsGotView : public EasySmallView {
 public:
  static inline Ref<GoodsDetailsGotView> instance;
  GoodsDetailsGotView() { effect = AppearEffect{AppearType::SHRINK, 0, 0, true}; }

  int32_t goodsId = 0;
  bool isRequesting = false;
  std::vector<Ref<GoodsDetailsItemView>> subItemListView;

  void Init(int32_t goodsID);
  void GuiderGoToRob();
  void Refresh();
  void UpdateItemCountInfo(const std::vector<Ptr<Pack>>& list);
  void ClickBack() override;
  void AfterWindowClosed() override;
  // The multi-sweep chooser that the campaign rows share.
  GoodsDetailsGotMoreWipe* moreWipe() const;
  void hideView() { node().SetActive(false); }
  void showView() { node().SetActive(true); }
  // Sets the busy mark and clears it again after half a second.
  void HoldBusy();

 protected:
  void OnDestroy() override;

 private:
  void InitView() override;
  void AddRows(const std::string& key, const std::string& name);
  static Routine ClearBusyLater(Ref<GoodsDetailsGotView> self);
  Outlet<Label> lbTitle{*this, "lbTitle"}, lbExplain{*this, "lbExplain"}, haveNum{*this, "haveNum"};
  Outlet<PropItem> propItem{*this, "propItem"};
  Outlet<Node> gotFromItem{*this, "gotFromItem"}, grid{*this, "grid"};
  Outlet<Button> btnClose{*this, "btnClose"};
  bool subscribed_ = false;
};

class GoodsDetailsGotController : public EasySmallController<GoodsDetailsGotView> {
 public:
  static constexpr const char* path = "Items/Prefab_GoodsDetailsGot";
  static GoodsDetailsGotController& Get();
  static inline Ref<GoodsDetailsGotView> Instance;

  Ref<GoodsDetailsGotView> CreateView() override { return {}; }
  void ShowDetails(int32_t itemId);
  void GuiderShowDetails(int32_t itemId) { ShowDetails(itemId); }
};
