// The promotion pop-up: the promotion activity's pictures, fetched from the web, one after the other. A picture may
// name a feature of the game, which the go button then opens; a tick keeps the pop-up away for the rest of the day.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/render/gl/Texture.h"
#include "engine/scene/TweenComponent.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"

class PromotionView;

class PromotionController : public EasyBaseController<PromotionView> {
 public:
  static constexpr const char* kKey = "PROMOTION";
  PromotionController()
      : EasyBaseController("PromotionController", {.path = "Activities/Prefab_Promotion", .noStaticTop = true},
                           MoudleType::window) {}
};

class PromotionView : public EasyBaseView<PromotionController> {
 public:
  PromotionView() { effect = AppearEffect{AppearType::SHRINK, 0, 0, true}; }
  static constexpr int32_t kPromotionActivity = 32;
  static constexpr const char* PROMOTION_KEY = "promotion_date";

  static inline Ref<PromotionView> instance;

  std::vector<std::string> netTexUrl;
  int index = 0;
  std::string currentTargetModule;

  void InitView() override;
  void ShowNext();
  void DontShowToday();
  void GotoActivity();
  void GotoPromotion();

  // The entries of a description: split at every comma.
  static std::vector<std::string> Entries(const std::string& description);
  // The feature key that an entry names after its "#"; empty when it names none.
  static std::string TargetOf(const std::string& entry);

 private:
  void OnPicture(Ptr<Texture> picture);

  Outlet<Picture> bg{*this, "bg"};
  Outlet<TweenScale> tweenScale{*this, "bgFrame"};
  Outlet<Node> checkGo{*this, "checkGo"};
  Outlet<Button> nextButton{*this, "nextBtn"}, tickButton{*this, "tickBtn"}, closeButton{*this, "close"},
      goButton{*this, "goBtn"};
};
