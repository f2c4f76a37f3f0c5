// The bag: the player's items in tabs (props, materials, gift packs; fragments are kept elsewhere), a detail
// panel for the selected entry with up to three actions from the item's definition, and the use and sale flows
// with their quantity pop-up and the trial role card panel. Reached by the navigator's pack key.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "items/bag/BagRules.h"
#include "items/widgets/PropItem.h"
#include "ui/BaseController.h"
#include "ui/ListWidgets.h"

// These types appear below only behind Ptr or as a template argument, so forward declarations are
// enough here. A source file that reads their members has to include the model headers itself.
class AwardConfig;
class DollHouse;
class ExRoleCardConfig;
class FriendHelpInfo;
class ItemBase;
class Pack;
class PropsView;
class UseEffect;

// Controller and view name each other as template arguments. The forward declaration of PropsView
// above is what lets this class be written before the view is defined.
class PropsController : public EasyBaseController<PropsView> {
 public:
  PropsController() : EasyBaseController("PropsController", {.path = "Items/Prefab_Props"}) {}
};

class PropsView : public EasyBaseView<PropsController>, public PropItemHost {
 public:
  // The chosen count of the quantity pop-up, one value for the program.
  static inline int32_t tmpCnt = 1;

  std::map<int32_t, std::vector<Ptr<Pack>>> bagData;
  bool hasBagData = false;
  int32_t currType = BagRules::kProps;
  int curIndex = 0;
  Ptr<Pack> curPack;
  Ptr<ItemBase> curItemBase;
  Ptr<Pack> tempPack;
  std::vector<Ptr<Pack>> currentPackList;
  std::vector<std::string> totalTypeList;
  // Three slots, as many as there are action buttons btn0 to btn2; every slot starts
  // value-initialised.
  std::array<Vec3, 3> buttonPos{};
  bool isSell = false;
  int32_t tmpFaceLv = 0;
  std::vector<Ptr<UseEffect>> useResult;
  BagRules::HoldTicker hold;
  int32_t tmpId = 0;
  int tmpIndex = 0;
  bool hasCards = false;
  int currentPage = 0;

  void InitView() override;
  void ClassfiyPropDataSingleType(int typeProp = 0);
  void InitCurBagTypeData(int type, int index = 0);
  static std::string GetStrByType(int currType) { return BagRules::TabWord(currType); }
  void DealPublicClickEvent(int type);
  void UpdateItemDetailInfoById(const Ptr<Pack>& pack, int index) override;
  void SetButtonShowType();
  void OnClickControlButton(const std::string& key);
  void UpdateUIData();
  // The argument is ignored: whatever number the caller passes, the full UpdateUIData runs.
  void UpdateBagData(int) { UpdateUIData(); }

  // Using and selling.
  void UseSelected();
  // tmpCnt is static, so a count chosen in an earlier pop-up outlives the view and stays until
  // something assigns it again.
  void OpenQuantity();
  void UpdateQuantity();
  // All four step buttons end here with a signed amount, 1, 10, -1 or -10, so a change to how the
  // count moves is made in this one method.
  void StepBy(int32_t step);
  void OnClickPlusButton() { StepBy(1); }
  void OnClickPlusTenButton() { StepBy(10); }
  void OnClickMinusButton() { StepBy(-1); }
  void OnClickMinusTenButton() { StepBy(-10); }
  void OnClickClosePopu();
  void OnClickConfirm();
  // The list is taken by value, so the handler owns its copy and may move it into a member without
  // touching the caller's.
  void GetUsePropResult(std::vector<Ptr<UseEffect>> list);
  void GetSellPropResult(bool ok);
  void OnHouseCard(std::vector<Ptr<DollHouse>> list);
  void OnAwardConfig(bool ok, Ptr<AwardConfig> config);
  void OnTrialCard(bool has, Ptr<ExRoleCardConfig> card);
  void OnClickTrialOption(int index);
  void OnClickConifrmButton();
  void OnTrialUsed(Ptr<FriendHelpInfo> info);
  void OnRewardClosed();

 protected:
  void Update() override;

 private:
  int32_t OwnedOfSelected() const;
  void ShowTab(int type);
  // The two indexes are both plain ints side by side, so swapping them at a call still compiles;
  // keep the order wrapIndex, realIndex.
  void FillPage(Node& page, int wrapIndex, int realIndex);
  void SendTrialUse();
  void HoldTick();

  // Each outlet is bound by a string key. The compiler cannot check these keys against the prefab,
  // so a node renamed there needs the same change here.
  Outlet<Button> closeButton{*this, "close"};
  Outlet<Tabs> tabs{*this, "tabs"};
  Outlet<Node> scroll{*this, "scroll"};
  Outlet<LoopScrollView> loop{*this, "loop"};
  Outlet<Node> pageTemplate{*this, "page"};
  Outlet<Node> detailPanel{*this, "detailPanel"}, emptyPanel{*this, "emptyPanel"};
  Outlet<PropItem> leftPropItem{*this, "leftPropItem"};
  Outlet<Label> lbName{*this, "lbName"}, lbCount{*this, "lbCount"}, lbPrice{*this, "lbPrice"}, lbGot{*this, "lbGot"},
      lbInfo{*this, "lbInfo"};
  Outlet<Button> btn0{*this, "btn0"}, btn1{*this, "btn1"}, btn2{*this, "btn2"};
  // The quantity pop-up.
  Outlet<Node> obj_usePanel{*this, "obj_usePanel"};
  // This key is a path through its parents, unlike the bare names around it, so moving the node
  // within the pop-up changes the key as well.
  Outlet<Button> obj_mask{*this, "obj_usePanel/useWindow/shade"};
  Outlet<Button> addOne{*this, "addOne"}, addTen{*this, "addTen"}, minusOne{*this, "minusOne"},
      minusTen{*this, "minusTen"}, cancelButton{*this, "cancelButton"}, closePopuButton{*this, "closePopuButton"},
      confirmButton{*this, "confirmButton"};
  Outlet<Label> label_ownCnt{*this, "label_ownCnt"}, label_addCnt{*this, "label_addCnt"},
      label_getGold{*this, "label_getGold"}, label_title{*this, "label_title"};
  // The trial role card panel.
  Outlet<Node> panel_experi{*this, "panel_experi"};
  Outlet<Button> experiClose{*this, "experiClose"}, experiConfirm{*this, "experiConfirm"};
  Outlet<Button> option0{*this, "option0"}, option1{*this, "option1"}, option2{*this, "option2"};
  Outlet<Label> label_01{*this, "label_01"}, label_02{*this, "label_02"}, label_03{*this, "label_03"};
  Outlet<Node> texture_01{*this, "texture_01"}, texture_02{*this, "texture_02"}, texture_03{*this, "texture_03"};
};
