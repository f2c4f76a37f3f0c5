// The compounding screen: the recipes of a category as icons with red marks for those that can be made now, the
// selected recipe's product with its materials on a ring, the gold it takes, and the compound button that asks for
// a count in the buy-quantity pop-up. It also carries the item protection lock, the robs left today and the entry
// to robbing a fragment from another player.
//
//   auto c = MakePtr<CompoundController>();
//   c->isDefalut = false, c->type = 8, c->itemId = 106;   // open on the furniture recipe of item 106
//   UIManager::NextMoudle(c);
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "items/compound/CompoundRules.h"
#include "items/widgets/PropItem.h"
#include "ui/BaseController.h"

class Combine;
class Mall;
class Pack;
class PvpSearch;
class CompoundView;

class CompoundController : public EasyBaseController<CompoundView> {
 public:
  CompoundController()
      : EasyBaseController("CompoundController", {.path = "Items/Prefab_Compound"}) {}
  int32_t itemId = 0;
  int32_t type = 0;
  bool isDefalut = true;
};

// What the rob screen needs to open on a fragment (argument of `CompoundView::kRobPlayer`).
struct RobPlayerOpen {
  Ptr<PvpSearch> search;
  bool isOpen = false;
  int32_t goodsId = 0;
  int32_t type = 0;
  int32_t index = 0;
};

class CompoundView : public EasyBaseView<CompoundController> {
 public:
  static constexpr const char* kRobPlayer = "ROBPLAYER";
  static constexpr int32_t kGuideRobItem = 3201;
  static inline Ref<CompoundView> Instance;
  // Opens the guide's overlay on this screen when the guide has a step here (filled by the guide's owner).
  static inline std::function<bool(CompoundView&)> openGuide;
  // Whether the guide stands at a big and small step (filled by the guide's owner; empty: never).
  static inline std::function<bool(int32_t, int32_t)> isGuideStep;

  std::vector<Ptr<Combine>> combineList;
  std::vector<Ref<Node>> comIconList;
  std::map<int32_t, std::vector<Ptr<Combine>>> combineInfo;
  int32_t buttonCateg = -1;
  int curIndex = 0;
  int lastIndex = 0;
  std::map<int32_t, int> totalRedCnt;
  std::vector<int32_t> tmpType = {5, 4, 20, 8, 3};
  bool isGuider = false;
  int32_t combineNum = 0;
  bool isNewRole = false;
  std::map<int32_t, Ptr<Pack>> PackDict;
  std::function<int32_t(int32_t)> MyTryGetCount;
  bool isCompounding = false;
  int32_t goodsId = 0;

  void InitView() override;
  void InitData() override;
  void RequestBagData();
  void GetUserBagData();
  int32_t TryGetCount(int32_t itemId) const;
  Ptr<Pack> TryGetPack(int32_t itemId) const;
  int32_t GuideTryGetCount(int32_t itemId) const;
  void SetDifferentCompoundList();
  void InitScrollDataByType(int32_t type, int index);
  void InitCompoundDataByType(int32_t type, int index);
  void OnClickGridItem(int index);
  void UpdateCompoundIconData(int index);
  void InitCompoundIconPosition(const Combine& combine);
  void UpdateItemSelectState(int index);
  int GetRedNumData(const Combine& combine) const;
  void ResetScrollDataByType(int32_t type, int index, bool isCurrent);
  void UpdateAllData(int32_t clickType, int tmpIndex);
  void UpdateRedCntState(int32_t type);
  void CloseSouresUIForUpdate();
  void OnClickCompoundButton();
  int32_t JudeCompoundDataBeforeRequest();
  void CombinePiece(int32_t buyNum);
  void GetCompoundResult(bool isSuccess);
  void GoToBuyGold();
  int GetIndexByType() const;
  void ClickBack() override;
  // The category toggles.
  void OnClickMainKindButton();
  void OnClickFaeryButton();
  void OnClickFurnitureButton();
  void OnClickStartButton();
  void OnClickRobToggle();
  // Guide hooks.
  void GuiderOnclickOrvel();
  void GuiderClickDebirs();
  void GuiderCompound();
  // The protection lock and the rob entry.
  void UpdateLockSpriteByState();
  void OnClickOpenProtectedButton();
  void ConfirmOpenProtected();
  void CloseProtected();
  void OpenLockResult(bool ok);
  void CloseProtectedResult(bool ok);
  void GoToBuyLock();
  void GetLockList(const Ptr<Mall>& mall);
  void BuyLockCallbackDelegate(int32_t bought);
  void GoToRobplayerUI(int32_t goodsId);
  void SearcCallback(bool isOpen, Ptr<PvpSearch> search);
  void GuiderClickRob();
  void GuiderRobCallBack(bool isOpen, Ptr<PvpSearch> search);
  static void GuiderRobData(PvpSearch& search);

 protected:
  void OnDestroy() override;

 private:
  const Combine* Selected() const;
  static Routine CheckRedPoint(Ref<CompoundView> self);
  static Routine DelayGetResult(Ref<CompoundView> self);
  void showLimitPackageActivityView();
  void ShowProductPicture(int32_t id);

  Outlet<Button> closeButton{*this, "close"};
  Outlet<Node> rob_grid{*this, "rob_grid"}, com_item{*this, "com_item"}, centerObj{*this, "centerObj"},
      tmpObj{*this, "tmpObj"};
  Outlet<Toggle> toggle5{*this, "toggle5"}, toggle4{*this, "toggle4"}, toggle8{*this, "toggle8"},
      toggle3{*this, "toggle3"}, toggle20{*this, "toggle20"};
  Outlet<Label> label_gold{*this, "label_gold"}, label_comName{*this, "label_comName"},
      label_lockNum{*this, "label_lockNum"}, robLabel{*this, "robLabel"};
  Outlet<PropItem> comTexture{*this, "comTexture"};
  Outlet<Sprite> sprite_comIcon{*this, "sprite_comIcon"};
  Outlet<Button> sprite_lock{*this, "sprite_lock"}, copoundButton{*this, "copoundButton"};
  Outlet<Sprite> robIcon{*this, "robIcon"};
  Outlet<Node> animationObj{*this, "animationObj"}, compoundIcon{*this, "compoundIcon"},
      obj_Boxlider{*this, "obj_Boxlider"}, emptyHint{*this, "emptyHint"};
  std::map<int32_t, Toggle*> toggleDic;
};
