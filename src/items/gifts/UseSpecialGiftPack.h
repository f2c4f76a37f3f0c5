// The choose-one gift pack: the pack's rewards as icons, the description of the chosen one, and a confirm that
// asks the server to open the pack with that choice. The shared controller opens a fresh view each time; the
// caller's result handler serves that one opening only.
//
//   auto& c = UseSpecialGiftPackController::Get();
//   c.callBackWhitParam = [](std::vector<Ptr<UseEffect>> effects) { ... };
//   c.show(awardConfig);
#pragma once
#include <functional>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "items/widgets/PropItem.h"
#include "ui/EasySmall.h"

class Award;
class AwardConfig;
class UseEffect;

using UseEffectsHandler = std::function<void(std::vector<Ptr<UseEffect>>)>;

class UseSpecialGiftPack : public EasySmallView {
 public:
  static inline Ref<UseSpecialGiftPack> Instance;

  UseSpecialGiftPack() { effect = AppearEffect{AppearType::SHRINK, 0, 0, true}; }

  bool isTopFlag = false;
  std::vector<Ptr<Award>> awardList;
  int selectIndex = 0;
  UseEffectsHandler callBackWhitParam;
  Ptr<AwardConfig> awardConfig;
  bool isRequesting = false;  // the open request is in flight: further confirms wait for it

  void init(Ptr<AwardConfig> awardCfg);
  void onClickItem(int index);
  void onClickUsePack();
  void Close();

 private:
  void InitView() override;
  void OnOpened(std::vector<Ptr<UseEffect>> effects);
  Outlet<Label> lbName{*this, "lbName"}, lbNum{*this, "lbNum"}, useInfoLabel{*this, "useInfoLabel"};
  Outlet<PropItem> propItem{*this, "propItem"};
  Outlet<Node> grid{*this, "grid"};
  Outlet<Button> btnUse{*this, "btnUse"}, btnClose{*this, "btnClose"};
};

class UseSpecialGiftPackController : public EasySmallController<UseSpecialGiftPack> {
 public:
  static constexpr const char* kTemplate = "Items/Prefab_UseSpecialGiftPack";
  static UseSpecialGiftPackController& Get();

  UseEffectsHandler callBackWhitParam;
  bool isTopFlag = false;

  Ref<UseSpecialGiftPack> CreateView() override { return BuildView(kTemplate); }
  void show(Ptr<AwardConfig> awardConfig);
};
