// The fashion tab of the hero detail screen: the hero's other garments two to a page, each with a live model, its
// face bonus and price; an owned garment is put on, another bought with diamonds or with money. A purchase that
// raises the player's face level opens the face level-up pop-up (`FaceChangeController`).
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "heroes/show/RoleTab.h"
#include "ui/BaseController.h"

class RoleConfig;
class RoleGarment;
class RoleGarmentConf;
class RoleGarmentMallConf;

// An owned garment with the suit number of its definition (0 when the definition is missing).
struct RoleGarmentExtend {
  Ptr<RoleGarment> roleGarment;
  int32_t suit = 0;
};

// On the child "effect" of a garment model: the quad that the tab turns on when the model shows.
class ControlModelQuad : public TemplateComponent {
 public:
  Ref<Node> quad;
  void ActiveQuad();

 protected:
  void Awake() override;
};

namespace FashionRules {
inline constexpr int kSlots = 2;
inline constexpr int32_t kLimitedAbove = 9000;
inline constexpr const char* kLimited = "限定活动获取";
inline constexpr const char* kComingSoon = "即将上线";
// Pages of the listed garments without the worn one.
int32_t TotalPages(int listed);
// What a slot's price shows for a shop row (none: no row) and whether its buy button can buy.
struct Price {
  std::string text;
  bool diamondIcon = false;
  bool moved = false;
  Vec3 position{};
  bool buyable = false;
};
Price PriceOf(const RoleGarmentMallConf* row, bool showCharge);
// The page shown and its label after paging from `page` of `total`.
struct Paged {
  int32_t page;
  std::string label;
};
Paged PageUp(int32_t page, int32_t total);
Paged PageDown(int32_t page, int32_t total);
// The goods text of a garment bought with money.
std::string MoneyGoods(int32_t garmentId);
}  // namespace FashionRules

class Fashion : public TemplateComponent, public IRoleTab, public IFashionTab {
 public:
  static constexpr float MIN_CLICK_MODEL_DELAY = 0.15f;
  static constexpr const char* kStageTemplate = "UIPrefab/RoleShow/GarmentStage";
  static inline double lastUserActionTime = -1;
  static Fashion* Instance();
  // Seams that the app fills: the hall reloads its team's models; a money purchase becomes a channel order.
  static inline std::function<void()> reloadHallTeam;
  static inline std::function<void(int32_t mallId, int32_t rmb, const std::string& goods)> createOrder;

  Ptr<RoleConfig> roleConfig;
  RoleModelShow* roleModel = nullptr;
  std::vector<Ptr<RoleGarmentConf>> thisRoleAllGarment;
  std::vector<RoleGarmentExtend> thisRoleGarmentIHave;
  bool isHaveRole = false;
  int32_t currPage = 0, totalPage = 0;
  int32_t currentFaceLevel = 0;
  Ptr<RoleGarmentMallConf> roleGarmentMallConf;

  // The click gap shared with the detail screen's hero switch: true ignores the click.
  static bool CanNotClick();

  void SetRoleModelShow(RoleModelShow* model) override { roleModel = model; }
  void Init(const Ptr<RoleConfig>& roleconfig, bool isHave, bool flag) override;
  void Buy() override;
  void Dress() override;
  void OnTouchClick(int slot, bool buyButton);
  void OnClickPageUp();
  void OnClickPageDoen();
  void BuyRoleGarmentCallback(int32_t roleGarmentId);
  void ShowGarment();
  Ptr<RoleGarmentConf> FindWearingRoleGarConf() const;
  // The garment a slot shows now, none when cleared.
  const Ptr<RoleGarmentConf>& SlotGarment(int slot) const { return slotGarment_.at(size_t(slot)); }

 protected:
  void OnDestroy() override;

 private:
  void Bind();
  void InitConfig();
  void ClearFishonInfo(int slot);
  void initGarmentPriceInfo(const RoleGarmentConf& garment, int slot);
  void BuyWithDiamonds(Ptr<RoleGarmentMallConf> row);
  void buyByRMB(Ptr<RoleGarmentMallConf> row);
  void SendBuy(const RoleGarmentConf& garment, bool guide);
  void AfterPurchase(bool guide);
  void SendDress(int32_t garmentId);
  void ChangeGarmentRet(std::vector<Ptr<RoleGarment>> list);
  void SetPageLabel(const std::string& text);
  void FitCamera();
  void OnBuyPush(int32_t garmentId);
  static Routine LoadFishionModel(Ref<Fashion> self, Ptr<RoleGarmentConf> garment, int slot, double stamp);
  bool bound_ = false, pushBound_ = false, moneyStarted_ = false;
  std::array<Ptr<RoleGarmentConf>, FashionRules::kSlots> slotGarment_{};
  std::array<Ptr<RoleGarmentMallConf>, FashionRules::kSlots> slotMall_{};
  // Shown while a slot's model of a garment not owned stands.
  std::array<Ref<Node>, FashionRules::kSlots> clipSpList{};
  std::vector<Ref<Node>> mFishModel;
  Ref<Node> stage_;
  Ref<Component> camera_;
};

class FaceChangeView;

// The face level-up pop-up: the face points, the level before and now with their titles and bonuses.
class FaceChangeController : public EasyBaseController<FaceChangeView> {
 public:
  FaceChangeController()
      : EasyBaseController("FaceChangeController", {.path = "FaceChange/Prefab_FaceChange"}, MoudleType::window) {}
  int32_t beforeLv = 0;
  Callback<> clickBack;
  bool isGuider = false;
};

class FaceChangeView : public EasyBaseView<FaceChangeController> {
 public:
  static inline FaceChangeView* instance = nullptr;
  // The guide overlay takes the pop-up as its face-change step when it opens; the app fills this.
  static inline std::function<void(FaceChangeView*)> guideTakes;

  void InitView() override;
  void OnClickMask();

 protected:
  void OnDestroy() override;

 private:
  Outlet<Button> obj_mask{*this, "obj_mask"};
  Outlet<Label> label_uFace{*this, "label_uFace"}, label_uLv{*this, "label_uLv"}, label_uHurt{*this, "label_uHurt"},
      label_uPvp{*this, "label_uPvp"}, label_uAddLv{*this, "label_uAddLv"}, label_uAddHurt{*this, "label_uAddHurt"},
      label_uAddPvp{*this, "label_uAddPvp"};
  Outlet<Picture> sprite_uTitle{*this, "sprite_uTitle"}, sprite_uAddTitle{*this, "sprite_uAddTitle"};
};

// Two small components of the tab's template.
class FashionItem : public TemplateComponent {
 public:
  Ref<Node> confirmBtn, isReadlySelectObj;
  int32_t fashionId = 0, roldId = 0, fashionRoldId = 0;
  void FashionBtnOnClick() {}

 protected:
  void Start() override;
};

class Fishion : public TemplateComponent {
 public:
  void OnTouchFishion() {}
};
