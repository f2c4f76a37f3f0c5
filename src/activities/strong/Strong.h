// The becoming-stronger guide: the hint rows of the hint table in three tabs (heroes, looks, fighting), each with
// an icon, a description and a button that jumps to its feature or unfolds an information panel in the row; a
// description tab with a customer-service button comes first when the server's switch shows it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/AppearEffect.h"
#include "ui/BaseController.h"

class MoudleSwitch;
class StrongView;
class WantStrong;

enum class STRONG_TYPE { TYPEOFROLE = 0, TYPEOFFACE = 1, TYPEOFFIGHT = 2, TYPEDESCRIPETION = 3 };

class StrongController : public EasyBaseController<StrongView> {
 public:
  StrongController() : EasyBaseController("StrongController", {.path = "Activities/Prefab_Strong"}) {}
};

class StrongView : public EasyBaseView<StrongController> {
 public:
  static constexpr int32_t kSwitchId = 7;
  static constexpr const char* kBuffKey = "TIPS_BUFF";
  // The row that takes the player into the own doll house on its furniture suits.
  static constexpr const char* kSuitKey = "DOLLHOUSESUIT";

  std::vector<Ptr<WantStrong>> itemList, currentList;
  std::vector<STRONG_TYPE> strongTypeList;
  Ptr<MoudleSwitch> moudleSwitch;

  void InitView() override;
  void OnToggleClick(STRONG_TYPE type);
  void onClickJoinQQ();
  // The tab types in display order: the description first when the switch shows it.
  static std::vector<STRONG_TYPE> classifyTabs(const MoudleSwitch* s);
  static std::string TabName(STRONG_TYPE t);
  // The switch's text as shown: without "充值" while recharging is hidden.
  static std::string DescriptionText(const std::string& content, bool showCharge);

 private:
  void OnSwitch(Ptr<MoudleSwitch> s);
  void initClickInfos();
  void GetCurrentItemList(STRONG_TYPE type);
  void InitScrollItemData();
  void initDescripetionPanel();
  void SetTitle(const std::string& text);

  Outlet<Node> toggleList{*this, "toggleList"}, scrollView{*this, "scrollView"}, scrollGrid{*this, "scrollGrid"},
      item{*this, "item"}, descripetionPanel{*this, "descripetionPanel"};
  Outlet<Label> descripetionInfo{*this, "descripetionInfo"}, joinBtnText{*this, "joinBtnText"};
  Outlet<Button> closeButton{*this, "close"}, joinBtn{*this, "joinBtn"};
};

class StrongItem : public TemplateComponent {
 public:
  Ref<StrongView> view;
  Ptr<WantStrong> row;
  AppearEffect ae{.type = AppearType::SHRINK};

  void Init(Ptr<WantStrong> sit);
  void OpenClick(const std::string& key);
  void OnClickInfoMask(bool fromBaseInfo);
  // Enters the player's own doll house on the furniture-suit view.
  Routine MainDollHouse();

 private:
  Node* Part(const char* name) const;
};
