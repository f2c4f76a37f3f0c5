// The money tree's pop-up: the tree's model frame and level, the gold of a harvest now and at the next level, the
// growth bar, the waterings given and received today, the fertiliser held with the quick upgrade, and the collect
// button that starts a harvest, counts it down and collects it; a second panel previews the levels.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/EasySmall.h"

class Award;
class DollHouseTreeInfo;

class CoinTreeView : public EasySmallView {
 public:
  static constexpr const char* kCollect = "领取";
  static constexpr const char* kStart = "开始采集";
  static constexpr const char* kHarvesting = "金币采集中，等待采集结束.....";
  static constexpr const char* kMuckDone = "摇钱树升级经验成功....";
  static constexpr const char* kPreviewTitle = "摇钱树Lv";
  static constexpr int32_t kMuckGoods = 75;

  Ptr<DollHouseTreeInfo> dhTreeInfo;

  CoinTreeView() { effect = AppearEffect{AppearType::SHRINK, 0, 0, true}; }
  using EasySmallView::InitView;
  void InitData() override;
  void OnClickCollect();
  void OnClickQuickUpgrade();
  void OnClickPreview();
  void OnClickPreviewClose();
  void Close();

 protected:
  void Start() override;

 private:
  Routine CountDown(Ptr<DollHouseTreeInfo> record, int run);
  void AfterEndFarm(Ptr<DollHouseTreeInfo> tree, Ptr<Award> award);
  void AfterStartFarm(Ptr<DollHouseTreeInfo> tree);
  void AfterMuck(Ptr<DollHouseTreeInfo> tree);
  void BuyMuck();
  // One count-down at a time: a refill while harvesting restarts it on the new record.
  int countDownRun_ = 0;

  Outlet<Node> mainPanel{*this, "mainPanel"}, previewPanel{*this, "previewPanel"}, nextBlock{*this, "nextBlock"};
  Outlet<Sprite> modelFrame{*this, "modelFrame"}, modelBg{*this, "modelBg"}, modelIcon{*this, "modelIcon"};
  Outlet<Sprite> muckIcon{*this, "muckIcon"};
  Outlet<Label> helpedLabel{*this, "helpedLabel"}, helpLabel{*this, "helpLabel"}, levelLabel{*this, "levelLabel"};
  Outlet<Label> nextLevelLabel{*this, "nextLevelLabel"}, goldLabel{*this, "goldLabel"};
  Outlet<Label> nextGoldLabel{*this, "nextGoldLabel"}, percentLabel{*this, "percentLabel"};
  Outlet<Label> muckLabel{*this, "muckLabel"}, collectLabel{*this, "collectLabel"}, countDownLabel{*this, "countDown"};
  Outlet<ProgressBar> progress{*this, "progress"};
  Outlet<Button> collect{*this, "collect"}, quickUpgrade{*this, "quickUpgrade"}, preview{*this, "preview"};
  Outlet<Button> previewClose{*this, "previewClose"}, close{*this, "close"}, muckButton{*this, "muckButton"};
  Outlet<Button> mask{*this, "mainPanel/shade"}, previewMask{*this, "previewPanel/shade"};
  Outlet<Node> previewGrid{*this, "previewGrid"}, previewRow{*this, "TreeItem"};
};

class CoinTreeController : public EasySmallController<CoinTreeView> {
 public:
  static constexpr const char* path = "DollHouse/CoinTree/Prefab_CoinTree";
  static CoinTreeController& Get();
  Ref<CoinTreeView> CreateView() override { return {}; }
  // Opens the pop-up on the house's current tree.
  void Show();
  // Fills the open pop-up again from the current tree.
  void Refill();
  // The shop's buy-quantity pop-up for the fertiliser's mall entry, standing over the tree's window, with a done
  // action; filled by the items.
  static inline std::function<void(int32_t goodsId, Ref<Node> over, std::function<void()> done)> buyGoods;
};
