/*
 * Lists one hero's visible garments apart from the worn one, two slots to a page, and runs
 * dressing and purchases from them. Init binds the template once, collects the garment definitions
 * and gets the shop rows if none are held; ShowGarment then rebuilds both slots and starts a model
 * routine for each filled one. Paging, a dressing reply and a finished purchase lead back to
 * ShowGarment. The static lastUserActionTime serves both as click gap and as load stamp, so a
 * rebuild outdates the model routines started before it. AfterPurchase compares the player's face
 * level with currentFaceLevel to decide on the pop-up.
 */
#include "heroes/growth/fashion/Fashion.h"

#include "api/PushDefault.h"
#include "api/ReqRole.h"
#include "api/ReqRoleGarment.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/Log.h"
#include "core/ReleaseSwitches.h"
#include "core/ScreenFit.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/render/3d/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/widgets/SceneView.h"
#include "heroes/rules/FashionModels.h"
#include "heroes/show/RoleModelShow.h"
#include "heroes/show/RoleShow.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/ShopRecords.h"
#include "net/SessionPushes.h"
#include "resources/AssetLoading.h"
#include "resources/RoleLoading.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/StageViews.h"
#include "ui/UIManager.h"

namespace {

// Returns a reference so that Init and OnDestroy can assign the live tab directly. The tab
// initialised last is the live one.
Fashion*& LiveFashion() {
  static Fashion* f = nullptr;
  return f;
}

// Null when either the node or the component is missing, so callers test the pointer and a
// template without the part loses only that part.
template <class T>
T* FashionPart(const Node& root, const std::string& name) {
  Node* n = root.FindDeep(name);
  return n ? n->GetComponent<T>() : nullptr;
}

void FashionVisible(const Node& root, const std::string& name, bool on) {
  if (Node* n = root.FindDeep(name)) n->SetActive(on);
}

void FashionSay(const Node& root, const std::string& name, const std::string& text) {
  if (auto* l = FashionPart<Label>(root, name)) l->SetText(text);
}

// Template parts carry their slot number as a suffix: "buyButton" with slot 1 gives "buyButton1".
std::string Slotted(const char* name, int slot) { return name + std::to_string(slot); }

int32_t FaceLevel() {
  const auto user = UserInstance::UserData();
  return user ? user->faceLevel : 0;
}

// A face level's bonus in percent from hundredths of a percent, as short as the single-precision value allows.
std::string FaceBonusText(float missionBonusMulti) {
  // The value is divided in single precision and %g drops trailing zeros: 1250 gives "12.5%", 1000
  // gives "10%".
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g%%", static_cast<double>(missionBonusMulti / 100));
  return buf;
}

constexpr Vec3 kDiamondPricePos{10, -86, 0}, kTextPricePos{4, -88, 0};
constexpr float kTallRatio = 0.65625f, kMidRatio = 0.59375f, kTallSize = 0.35f, kMidSize = 0.4f;

}  // namespace

// ---- rules ------------------------------------------------------------------------------------------------------

int32_t FashionRules::TotalPages(int listed) {
  // One garment is taken off for the worn one, then the rest is halved rounding up: 4 listed leave
  // 3 and need 2 pages, while 1 listed gives 0 pages.
  const int n = listed - 1;
  return n <= 0 ? 0 : (n + 1) / 2;
}

// The order of the cases matters: no row, then diamonds (rmb below 1), then event-only (above
// 9000), and only then a money price, which can be bought while charging is shown. A price of
// exactly 9000 still counts as money.
FashionRules::Price FashionRules::PriceOf(const RoleGarmentMallConf* row, bool showCharge) {
  Price p;
  if (!row) {
    p.text = kLimited;
    return p;
  }
  // Without a row this stays false, and the caller leaves the price label where it stands.
  p.moved = true;
  if (row->rmb < 1) {
    p.text = std::to_string(row->diamond);
    p.diamondIcon = true;
    p.position = kDiamondPricePos;
    p.buyable = true;
  } else if (row->rmb > kLimitedAbove) {
    p.text = kLimited;
    p.position = kTextPricePos;
  } else if (showCharge) {
    p.text = "￥" + std::to_string(row->rmb);
    p.position = kTextPricePos;
    p.buyable = true;
  } else {
    p.text = kComingSoon;
    p.position = kTextPricePos;
  }
  return p;
}

// Pages count from 0 and labels from 1, so the label of the new page p - 1 is p. From page 0 of 3
// it wraps to page 2, labelled "3/3"; from page 2 it goes to page 1, labelled "2/3".
FashionRules::Paged FashionRules::PageUp(int32_t page, int32_t total) {
  if (total <= 0) return {page, ""};
  const int32_t p = page < 1 ? total : page;
  return {p - 1, std::to_string(p) + "/" + std::to_string(total)};
}

// Wraps forward: page 1 of 3 goes to page 2 with "3/3", and page 2 goes back to page 0 with "1/3".
FashionRules::Paged FashionRules::PageDown(int32_t page, int32_t total) {
  const int32_t next = page < total - 1 ? page + 1 : 0;
  return {next, std::to_string(next + 1) + "/" + std::to_string(total)};
}

// Garment 305 gives "10,9,305".
std::string FashionRules::MoneyGoods(int32_t garmentId) { return "10,9," + std::to_string(garmentId); }

// ---- small components -------------------------------------------------------------------------------------------

void ControlModelQuad::Awake() {
  // A quad that is already set is kept; the search by name only fills an empty reference.
  if (!quad)
    if (Node* q = node().FindDeep("quad")) quad = Ref<Node>(q);
}

void ControlModelQuad::ActiveQuad() {
  if (quad) quad->SetActive(true);
}

void FashionItem::Start() {
  if (isReadlySelectObj && roldId == fashionRoldId) isReadlySelectObj->SetActive(true);
}

// ---- the tab ----------------------------------------------------------------------------------------------------

Fashion* Fashion::Instance() { return LiveFashion(); }

// An accepted click moves the stamp, an ignored one does not: after a click at 10.00 s, one at
// 10.10 s is ignored and one at 10.20 s passes. The starting value -1 lets the first click
// through. Since the stamp also marks model loads, calling this just to ask has the side effect of
// outdating loads in progress.
bool Fashion::CanNotClick() {
  const double now = Time::realtimeSinceStartup();
  if (lastUserActionTime >= 0 && now - lastUserActionTime < MIN_CLICK_MODEL_DELAY) return true;
  lastUserActionTime = now;
  return false;
}

void Fashion::Bind() {
  // Init runs Bind on each call; without this flag a second call would create another stage and
  // subscribe to the push again.
  if (bound_) return;
  bound_ = true;
  for (int s = 0; s < FashionRules::kSlots; ++s) {
    if (Node* clip = node().FindDeep(Slotted("clipSp", s))) clipSpList[size_t(s)] = Ref<Node>(clip);
    if (auto* b = FashionPart<Button>(node(), Slotted("buyButton", s)))
      b->OnClick({this, [this, s] { OnTouchClick(s, true); }});
    if (auto* b = FashionPart<Button>(node(), Slotted("changeButton", s)))
      b->OnClick({this, [this, s] { OnTouchClick(s, false); }});
  }
  if (auto* b = FashionPart<Button>(node(), "pageUp")) b->OnClick({this, &Fashion::OnClickPageUp});
  if (auto* b = FashionPart<Button>(node(), "pageDown")) b->OnClick({this, &Fashion::OnClickPageDoen});
  std::string error;
  // The stage is created without a parent, so it does not go away with the tab and OnDestroy has
  // to destroy it. Without a stage the tab still works, but the slots show no models.
  if (Ref<Node> stage = Templates::Instantiate(kStageTemplate, nullptr, &error)) {
    stage_ = stage;
    if (Ref<Camera> camera =
            StageViews::DrawInto(FashionPart<SceneView>(node(), "garmentView"), stage.get(), "showCamera"))
      camera_ = Ref<Component>(camera.get());
  } else {
    Log::w("garment stage missing: " + error);
  }
  if (!pushBound_) {
    pushBound_ = true;
    SessionPushes::Of(PushDefault::kPushBuyRoleGarmentSuccess).Add(Callback<int32_t>(this, &Fashion::OnBuyPush));
  }
}

// The live pointer is cleared only if it is still this tab, as another one may have been
// initialised since.
void Fashion::OnDestroy() {
  if (LiveFashion() == this) LiveFashion() = nullptr;
  for (auto& m : mFishModel)
    if (m) Destroy(m);
  mFishModel.clear();
  if (stage_) Destroy(stage_);
}

// A push can arrive while the tab is hidden or another one is live; it is then dropped here.
void Fashion::OnBuyPush(int32_t garmentId) {
  if (LiveFashion() == this && node().activeInHierarchy()) BuyRoleGarmentCallback(garmentId);
}

void Fashion::SetPageLabel(const std::string& text) { FashionSay(node(), "pageLabel", text); }

void Fashion::Init(const Ptr<RoleConfig>& roleconfig, bool isHave, bool) {
  Bind();
  // Set before the null check, so a call without a hero still makes this tab the live one.
  LiveFashion() = this;
  if (!roleconfig) return;
  roleConfig = roleconfig;
  isHaveRole = isHave;
  thisRoleAllGarment.clear();
  for (const auto& g : XmlSysConfig::FindRoleGarmentSuits(roleconfig->id))
    if (g && g->display == RoleGarmentConf::VISIBLE) thisRoleAllGarment.push_back(g);
  totalPage = FashionRules::TotalPages(static_cast<int>(thisRoleAllGarment.size()));
  currPage = 0;
  SetPageLabel("1/" + std::to_string(totalPage));
  // The garment camera draws inside the tab's own view, whose shape the template fixes, so it keeps the view's
  // aspect instead of being fitted to a full 960 x 540 screen.
  if (roleModel) roleModel->SetModelConfig(roleconfig);
  // The shop rows are shared through UserInstance and requested only while that list is empty. The
  // reply stores them even if the tab has gone, and redraws only if it still exists; until then
  // the slots keep their earlier content.
  if (UserInstance::instance().RoleGarmentMallConfList.empty()) {
    Ref<Fashion> self(this);
    ReqRoleGarment req;
    req.QuerayMallGarment({this, [self](std::vector<Ptr<RoleGarmentMallConf>> list) {
                             UserInstance::instance().SetRoleGarmentMallConfList(std::move(list));
                             if (self) self->ShowGarment();
                           }});
  } else {
    ShowGarment();
  }
  FitCamera();
}

// Runs on each Init but changes only the two taller screen shapes. The cast holds because Bind
// stores nothing but a Camera in camera_.
void Fashion::FitCamera() {
  auto* camera = static_cast<Camera*>(camera_.get());
  if (!camera) return;
  const Vec2 screen = GameTool::ScreenSize();
  if (screen.x <= 0) return;
  const float ratio = screen.y / screen.x;
  if (ratio > kTallRatio)
    camera->orthographicSize = kTallSize;
  else if (ratio > kMidRatio)
    camera->orthographicSize = kMidSize;
}

// Looks for the owned garment whose suit equals the suit of the player's hero. A hero not owned,
// or without such a match, counts as wearing its default suit. It reads thisRoleGarmentIHave, so
// that list has to be filled first.
Ptr<RoleGarmentConf> Fashion::FindWearingRoleGarConf() const {
  if (!roleConfig) return nullptr;
  if (isHaveRole)
    if (const Ptr<PlayerRole> mine = UserInstance::instance().MyRole(roleConfig->id))
      for (const auto& have : thisRoleGarmentIHave)
        if (have.roleGarment && have.roleGarment->roleId == roleConfig->id && have.suit == mine->suit)
          if (auto conf = XmlSysConfig::FindRoleGarmentConfByGarmentId(have.roleGarment->garmentId)) return conf;
  return XmlSysConfig::FindRoleGarmentDefaultSuit(roleConfig->id);
}

// Rebuilds everything from the shared player data. The owned list comes first because finding the
// worn garment needs it, and InitConfig must clear the old models before new routines start.
void Fashion::ShowGarment() {
  if (!roleConfig) return;
  thisRoleGarmentIHave.clear();
  if (const auto& extra = UserInstance::instance().playerExtra)
    for (const auto& g : extra->roleGarmentList)
      if (g && g->roleId == roleConfig->id) {
        // The suit is taken from the visible definitions, so an owned garment that is not among
        // them keeps suit 0.
        RoleGarmentExtend e{g, 0};
        for (const auto& conf : thisRoleAllGarment)
          if (conf && conf->garmentId == g->garmentId && conf->roleId == g->roleId) e.suit = conf->suit;
        thisRoleGarmentIHave.push_back(e);
      }
  const Ptr<RoleGarmentConf> worn = FindWearingRoleGarConf();
  InitConfig();
  std::vector<Ptr<RoleGarmentConf>> page;
  for (const auto& g : thisRoleAllGarment)
    if (g && (!worn || g->suit != worn->suit)) page.push_back(g);
  // One stamp for both slots: their routines stay valid together and those of an earlier call
  // become stale. It also opens a new click gap, so a page click right after a redraw is ignored.
  lastUserActionTime = Time::realtimeSinceStartup();
  for (int s = 0; s < FashionRules::kSlots; ++s) {
    // Page 1 takes entries 2 and 3 of the list without the worn garment; with 3 entries left, slot
    // 1 is cleared.
    const size_t at = size_t(2 * currPage + s);
    if (at < page.size()) {
      slotGarment_[size_t(s)] = page[at];
      StartRoutine(LoadFishionModel(Ref<Fashion>(this), page[at], s, lastUserActionTime));
    } else {
      ClearFishonInfo(s);
    }
  }
  FashionVisible(node(), "noGarment", size_t(2 * currPage) >= page.size());
}

// For an owned hero each slot starts as buyable, and later steps hide or swap the button. For a
// hero not owned the slots are cleared, and since nothing else shows the buttons again, the cards
// appear without them.
void Fashion::InitConfig() {
  for (auto& m : mFishModel)
    if (m) DestroyImmediate(m);
  mFishModel.clear();
  if (isHaveRole) {
    for (int s = 0; s < FashionRules::kSlots; ++s) {
      FashionVisible(node(), Slotted("buyButton", s), true);
      FashionVisible(node(), Slotted("changeButton", s), false);
    }
  } else {
    for (int s = 0; s < FashionRules::kSlots; ++s) ClearFishonInfo(s);
  }
}

// Dropping both pointers also disarms the slot: OnTouchClick finds neither a garment to put on nor
// a row to buy.
void Fashion::ClearFishonInfo(int slot) {
  slotGarment_[size_t(slot)] = nullptr;
  slotMall_[size_t(slot)] = nullptr;
  FashionSay(node(), Slotted("fishionName", slot), "");
  // An empty slot shows no card at all, rather than an empty frame.
  for (const char* part : {"buyButton", "changeButton", "fishionFace", "cost", "fishionIsOwn", "slotBg"})
    FashionVisible(node(), Slotted(part, slot), false);
  if (const auto& clip = clipSpList[size_t(slot)]) clip->SetActive(false);
}

void Fashion::initGarmentPriceInfo(const RoleGarmentConf& garment, int slot) {
  const Ptr<RoleGarmentMallConf> row = UserInstance::instance().GetRoleGarmentMallConfById(garment.garmentId);
  const FashionRules::Price p = FashionRules::PriceOf(row.get(), Global::ShowCharge());
  Node* cost = node().FindDeep(Slotted("cost", slot));
  if (auto* l = cost ? cost->GetComponent<Label>() : nullptr) l->SetText(p.text);
  if (cost && row) cost->SetActive(true);
  if (cost)
    if (Node* icon = cost->FindDeep("diamond")) icon->SetActive(p.diamondIcon);
  if (cost && p.moved) cost->SetLocalPosition(p.position);
  // Kept only when the price can be bought, so a click on an event-only or coming-soon garment
  // finds no row and does nothing.
  slotMall_[size_t(slot)] = p.buyable ? row : nullptr;
  if (!p.buyable) FashionVisible(node(), Slotted("buyButton", slot), false);
}

// Static, with the tab held as a Ref, because the tab may be destroyed while the routine waits;
// self has to be tested again after each wait. Text and price are filled in before the first wait,
// so the card is readable while its model loads.
Routine Fashion::LoadFishionModel(Ref<Fashion> self, Ptr<RoleGarmentConf> garment, int slot, double stamp) {
  const Node& root = self->node();
  FashionVisible(root, Slotted("slotBg", slot), true);
  FashionSay(root, Slotted("fishionName", slot), garment->name);
  FashionSay(root, Slotted("fishionFace", slot), "+" + std::to_string(garment->face));
  FashionVisible(root, Slotted("fishionFace", slot), true);
  FashionVisible(root, Slotted("fishionIsOwn", slot), true);
  self->initGarmentPriceInfo(*garment, slot);
  // The slot counts as not owned until the loop at the end finds the garment among the owned ones.
  if (auto* own = FashionPart<Sprite>(root, Slotted("fishionIsOwn", slot))) own->SetSprite("Did not have");
  Ptr<LoadedAsset> model;
  co_await GameTool::LoadCharaterAsyncByPathNoCache(RemoteAddressableManager::ResType::SUIT, garment->roleId,
                                                    FashionModels::GetGarmentModleName(*garment),
                                                    GameTool::KeepIn(model), FashionModels::kFallbackModel);
  // A page action since the load began makes this model stale.
  if (!self || stamp != lastUserActionTime || !model || !self->stage_) co_return;
  Node* pos = self->stage_->FindDeep(Slotted("fishionModelPos", slot));
  Ref<Node> copy = pos ? GameTool::Spawn(model, pos) : Ref<Node>();
  if (!copy) co_return;
  copy->SetLocalPosition({0, 0, 0});
  copy->SetLocalEulerAngles({0, 0, 0});
  // Hidden until the animator is copied, so the model is not seen without its animation.
  copy->SetActive(false);
  // Registered before the next wait, so that InitConfig or OnDestroy removes the copy even if this
  // routine stops early.
  self->mFishModel.push_back(copy);
  if (self->roleModel) {
    // The callback lets the copying notice that a newer action has made this model stale.
    co_await self->roleModel->CopyAnimator(copy, garment->roleId, [stamp] { return stamp != lastUserActionTime; });
    if (!self || !copy || stamp != lastUserActionTime) co_return;
  }
  if (Node* effect = copy->FindDeep("effect"))
    if (auto* quad = effect->GetComponent<ControlModelQuad>()) quad->ActiveQuad();
  copy->SetActive(true);
  if (const auto& clip = self->clipSpList[size_t(slot)]) clip->SetActive(true);
  if (!self->isHaveRole) co_return;
  // An owned garment swaps the buy button for the change button and loses its price and the clip
  // just turned on.
  for (const auto& have : self->thisRoleGarmentIHave)
    if (have.suit == garment->suit) {
      if (auto* own = FashionPart<Sprite>(self->node(), Slotted("fishionIsOwn", slot))) own->SetSprite("have");
      FashionVisible(self->node(), Slotted("buyButton", slot), false);
      FashionVisible(self->node(), Slotted("changeButton", slot), true);
      if (const auto& clip = self->clipSpList[size_t(slot)]) clip->SetActive(false);
      FashionVisible(self->node(), Slotted("cost", slot), false);
      break;
    }
}

// The change button needs only the garment of the slot, the buy button the shop row that
// initGarmentPriceInfo left there.
void Fashion::OnTouchClick(int slot, bool buyButton) {
  if (slot < 0 || slot >= FashionRules::kSlots) return;
  if (!buyButton) {
    if (const auto& garment = slotGarment_[size_t(slot)]) SendDress(garment->garmentId);
    return;
  }
  const Ptr<RoleGarmentMallConf> row = slotMall_[size_t(slot)];
  if (!row) return;
  // A row of 1 to 9000 is stored only while charging is shown, so for such a row the last branch
  // covers the switch going off after the slot was drawn.
  if (row->rmb == 0)
    BuyWithDiamonds(row);
  else if (Global::ShowCharge())
    buyByRMB(row);
  else
    MsgToastController::Show("敬请期待");
}

void Fashion::BuyWithDiamonds(Ptr<RoleGarmentMallConf> row) {
  MessageController::Get().Show("", "花费" + std::to_string(row->diamond) + "钻石购买时装",
                                {this,
                                 [this, row] {
                                   // The purchase request takes a suit number, which the shop row
                                   // is not asked for here, so the definition is looked up by
                                   // garment id and a missing one ends the purchase.
                                   const auto garment = XmlSysConfig::FindRoleGarmentConfByGarmentId(row->garmentId);
                                   if (!garment) {
                                     Log::w("garment without definition " + std::to_string(row->garmentId));
                                     return;
                                   }
                                   // Taken on confirming, just before the request, so that
                                   // AfterPurchase can tell whether this purchase raised the
                                   // level.
                                   currentFaceLevel = FaceLevel();
                                   SendBuy(*garment, false);
                                 }},
                                {});
}

void Fashion::SendBuy(const RoleGarmentConf& garment, bool guide) {
  if (!roleConfig) return;
  ReqRole req;
  // The reply's flag is ignored: the slots are redrawn either way, and the face level decides
  // about the pop-up.
  req.BuyRoleGarment({this, [this, guide](bool) { AfterPurchase(guide); }}, roleConfig->id, garment.suit);
}

// Redraws first, then opens the pop-up only if the level differs from the stored one: 3 before and
// 4 now opens it with beforeLv 3.
void Fashion::AfterPurchase(bool guide) {
  ShowGarment();
  if (FaceLevel() == currentFaceLevel) return;
  auto c = MakePtr<FaceChangeController>();
  c->beforeLv = currentFaceLevel;
  c->isGuider = guide;
  UIManager::NextMoudleForNewWin(c);
}

// Only hands the order on; nothing is redrawn here. The row and face level are kept until the
// success push reaches BuyRoleGarmentCallback.
void Fashion::buyByRMB(Ptr<RoleGarmentMallConf> row) {
  roleGarmentMallConf = row;
  currentFaceLevel = FaceLevel();
  moneyStarted_ = true;
  if (createOrder)
    createOrder(row->mallId, row->rmb, FashionRules::MoneyGoods(row->garmentId));
  else
    Log::w("no payment service for garment " + std::to_string(row->garmentId));
}

// Accepts only the garment of the order last started in this tab: with garment 305 ordered, a push
// for 306 changes nothing.
void Fashion::BuyRoleGarmentCallback(int32_t roleGarmentId) {
  if (!moneyStarted_ || !roleGarmentMallConf || roleGarmentMallConf->garmentId != roleGarmentId) return;
  AfterPurchase(false);
}

void Fashion::SendDress(int32_t garmentId) {
  if (!roleConfig) return;
  ReqRoleGarment req;
  req.Dressing({this, &Fashion::ChangeGarmentRet}, roleConfig->id, garmentId);
}

void Fashion::ChangeGarmentRet(std::vector<Ptr<RoleGarment>> list) {
  // The reply carries the whole owned list and replaces the old one. This has to come before
  // ShowGarment, which rebuilds the slots from it.
  if (const auto& extra = UserInstance::instance().playerExtra) extra->roleGarmentList = std::move(list);
  if (!roleConfig) return;
  RoleShowView* show = RoleShowView::Instance();
  if (show) show->UpdateFashionTempData(roleConfig->id);
  // The large model is reloaded only for an owned hero, using the garment name derived from the
  // player's own hero record.
  if (isHaveRole && roleModel)
    if (const Ptr<PlayerRole> mine = UserInstance::instance().MyRole(roleConfig->id))
      roleModel->StartRoutine(roleModel->LoadRoleModel(roleConfig->id, FashionModels::GetGarmentModleName(*mine)));
  ShowGarment();
  if (reloadHallTeam) reloadHallTeam();
}

void Fashion::OnClickPageUp() {
  // With no pages, PageUp would return an empty label, so the call stops before the label is
  // overwritten.
  if (CanNotClick() || totalPage <= 0) return;
  const auto p = FashionRules::PageUp(currPage, totalPage);
  currPage = p.page;
  SetPageLabel(p.label);
  ShowGarment();
}

void Fashion::OnClickPageDoen() {
  if (CanNotClick()) return;
  const auto p = FashionRules::PageDown(currPage, totalPage);
  currPage = p.page;
  SetPageLabel(p.label);
  ShowGarment();
}

// Works on the second visible garment whatever the slots show, and does nothing when fewer than
// two are listed.
void Fashion::Dress() {
  if (thisRoleAllGarment.size() > 1 && thisRoleAllGarment[1]) SendDress(thisRoleAllGarment[1]->garmentId);
}

// Same garment as Dress, bought without the confirming question. The flag true travels through
// AfterPurchase into the pop-up's isGuider.
void Fashion::Buy() {
  if (thisRoleAllGarment.size() > 1 && thisRoleAllGarment[1]) SendBuy(*thisRoleAllGarment[1], true);
}

// ---- the face level-up pop-up -----------------------------------------------------------------------------------

void FaceChangeView::InitView() {
  obj_mask->OnClick({this, &FaceChangeView::OnClickMask});
  instance = this;
  FaceChangeController* c = GetController();
  const auto user = UserInstance::UserData();
  // Without a controller or user data the numbers fall back to 0 and the pop-up still opens.
  const int32_t before = c ? c->beforeLv : 0;
  const int32_t now = user ? user->faceLevel : 0;
  const int32_t sex = user ? user->sex : 0;
  label_uFace->SetText(std::to_string(user ? user->face : 0));
  label_uAddLv->SetText(std::to_string(now));
  label_uLv->SetText(std::to_string(before));
  sprite_uTitle->node().GetOrAddComponent<RemoteTexture>().mainTextureLaterNoCache(GameTool::GetFaceTitle(sex, before));
  sprite_uAddTitle->node().GetOrAddComponent<RemoteTexture>().mainTextureLaterNoCache(GameTool::GetFaceTitle(sex, now));
  // One pass fills both columns. A level without a row leaves its bonus labels as the template has
  // them.
  for (const auto& row : XmlSysConfig::faceConst()) {
    if (!row) continue;
    if (row->lv == before) {
      label_uHurt->SetText(FaceBonusText(row->missionBonusMulti));
      label_uPvp->SetText(FaceBonusText(row->missionBonusMulti));
    }
    if (row->lv == now) {
      label_uAddHurt->SetText(FaceBonusText(row->missionBonusMulti));
      label_uAddPvp->SetText(FaceBonusText(row->missionBonusMulti));
    }
  }
  // The flag is cleared after the hand-over, so the same controller does not pass its pop-up to
  // the guide twice.
  if (c && c->isGuider) {
    if (guideTakes) guideTakes(this);
    c->isGuider = false;
  }
}

void FaceChangeView::OnClickMask() {
  FaceChangeController* c = GetController();
  // The optional callback runs before the pop-up's own ClickBack. AfterPurchase sets none.
  if (c && c->clickBack) c->clickBack();
  ClickBack();
}

void FaceChangeView::OnDestroy() {
  // A newer pop-up may have taken over the pointer, which must then stay.
  if (instance == this) instance = nullptr;
}
