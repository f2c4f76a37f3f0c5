// The hero-contract lottery: two pools (the ordinary one in green, the senior one in blue), each with a single draw
// and a ten-draw paid with diamonds, with the pool's tickets or free behind a count-down; the guarantee line; and
// the show of a draw: a title, then one card turning after another, pausing for the reveal of each hero, then the
// buttons to draw the same again, share for one more, or leave back to the pools. The odds panel lives inside.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"

class Award;
class MagicShopNew;
class PickPool;
class ReqMagicShop;
class TenLuckyDrawView;
class TweenAlpha;
class TweenScale;

class TenLuckyDrawController : public EasyBaseController<TenLuckyDrawView> {
 public:
  static constexpr const char* kTemplate = "TenLuckyDraw/Prefab_TenLuckyDraw";
  TenLuckyDrawController()
      : EasyBaseController("TenLuckyDrawController",
                           {.path = kTemplate, .loading = LoadingFrom::REMOTE, .staticTopType = StaticTopType::NEW}) {}
  bool CheckModuleEnable() override;
  void OnShow() override;
};

// The component on each draw button: its price, currency sprite and ticket picture, and its click.
class TenLuckyDrawButton : public TemplateComponent {
 public:
  Ref<Label> price;
  Ref<Sprite> costSprite;
  Ref<Node> ticketIcon;
  int32_t buyWay = 0;

  void Init(const PickPool& pool, bool singlePick, int32_t currentTicketCount, TenLuckyDrawView* view,
            const std::string& shareKey);
  void InitFree(const PickPool& pool, bool singlePick, TenLuckyDrawView* view, const std::string& shareKey);
  void InitContinue(const PickPool& pool, bool singlePick, TenLuckyDrawView* view, const std::string& shareKey);

  void Awake() override;

 private:
  // Shows the price or the tickets; the buy way that follows.
  int32_t ShowCost(const PickPool& pool, int32_t count, int32_t tickets, bool move);
  void SetLabelPrice(const std::string& text, bool move);
  void Bind(std::function<void()> click);
};

class TenLuckyDrawView : public EasyBaseView<TenLuckyDrawController> {
 public:
  TenLuckyDrawView() { noBackAppearEffect = true; }  // coming back plays the fast appear
  static constexpr float kLockSeconds = 1.5f, kTitleSeconds = 2, kTurnSeconds = 0.5f;
  static constexpr float kNarrowAspect = 1.7f;
  static constexpr int32_t kPromotionActivity = 15;  // the orange-hero promotion's activity id

  // Seams filled where features meet; an empty one does nothing.
  static inline std::function<bool(TenLuckyDrawView*)> openGuide;  // the guide overlay takes this view
  // Sharing for one more draw: the counters of remaining share rewards by key, lowering one, starting a share that
  // calls back once it counts, and whether the game connection is back after it.
  struct Share {
    std::function<int(const std::string& key)> count;
    std::function<void(const std::string& key)> lower;
    std::function<void(std::function<void()> counted)> start;
    std::function<bool()> connected;
    std::function<void()> finished;  // the share-running flag is cleared
  };
  static inline Share share;

  Ptr<ReqMagicShop> reqMs;
  Ptr<PickPool> normalPickPool, preminumPickPool;
  Ptr<MagicShopNew> shop;
  bool isClick = false;
  int32_t buyWay = 0, pickPoolId = 0, buyCount = 0;
  int32_t buyType = 0;
  std::vector<Ptr<Award>> awardList;
  int index = 0;
  int32_t beforeFaceLevel = 0;
  bool hasRole = false;
  bool isShare = false;
  bool greenShow = false, blueShow = false;

  void InitView() override;
  void GuideHook();
  void GetMagicShopNewInfo(Ptr<MagicShopNew> info);
  void BuyNew(int32_t way, int32_t poolId, int32_t count);
  void BuyCallBack(std::vector<Ptr<Award>> list);
  void ShowShareKey(const std::string& shareKey);
  void HasTimes(bool has) { isShare = has; }
  void SetAgainBuyWay(int32_t way) { buyWay = way; }

  void OnClick_Green();
  void OnClick_Blue();
  void OnClick_BuyAgain();
  void OnClick_ShareBuyOnce();
  void OnClick_Leave();
  void OnDisplayAwardButtonClick();

  // The cards shown so far, for tests and guide steps.
  Node* Grid() const { return grid.get(); }

 protected:
  void OnDestroy() override;

 private:
  void SetRedPoints();
  void InitTimeDown();
  void InitButtons();
  void FullOver();
  void ShowLimitPackageTips();
  void ShowRole(const Award& award, std::function<void()> next);
  void TogglePool(bool green);
  void SetPromotion();
  void ShowGem();
  void OnOrdinaryFreeAgain();
  static Routine ReleaseLock(Ref<TenLuckyDrawView> self, int serial);
  static Routine Show(Ref<TenLuckyDrawView> self, int serial);
  static Routine ShareThenDraw(Ref<TenLuckyDrawView> self, int32_t kind);
  void TurnCard(int at);
  bool EndOfCards() const;
  void AfterCards();

  int lockSerial_ = 0, showSerial_ = 0;
  bool revealing_ = false, waitingReveal_ = false;

  Outlet<Label> blueNum{*this, "blueNum"};
  Outlet<Sprite> greenText{*this, "greenText"}, blueText{*this, "blueText"};
  Outlet<Node> greenButtons{*this, "greenButtons"}, blueButtons{*this, "blueButtons"};
  Outlet<Node> greenInfo{*this, "greenInfo"}, blueInfo{*this, "blueInfo"};
  Outlet<Label> greenTime{*this, "greenTime"}, blueTime{*this, "blueTime"};
  Outlet<Button> greenOneBtn{*this, "greenOneBtn"}, blueOneBtn{*this, "blueOneBtn"};
  Outlet<Button> greenGemTenBtn{*this, "greenGemTenBtn"}, blueGemTenBtn{*this, "blueGemTenBtn"};
  Outlet<Button> greenPool{*this, "greenPool"}, bluePool{*this, "bluePool"};
  Outlet<Node> buyPanel{*this, "buyPanel"}, showPanel{*this, "showPanel"};
  Outlet<Node> propsItem{*this, "propsItem"}, grid{*this, "grid"}, showPos{*this, "showPos"}, itemFxs{*this, "itemFxs"};
  Outlet<Node> getNewPropTitle{*this, "getNewPropTitle"};
  Outlet<Button> buyAgain{*this, "buyAgain"}, shareBuyOnce{*this, "shareBuyOnce"}, leave{*this, "leave"};
  Outlet<Node> gem{*this, "gem"};
  Outlet<Label> gemLabel{*this, "gemLabel"};
  Outlet<Node> bg{*this, "bg"};
  Outlet<Label> rightLabel{*this, "rightLabel"}, rightLabelPromotion{*this, "rightLabelPromotion"};
  Outlet<Node> panel_disPlayAward{*this, "panel_disPlayAward"};
  Outlet<Button> oddsButton{*this, "oddsButton"};
};
