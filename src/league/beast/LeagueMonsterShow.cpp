/*
 * Runs the beast screen with its tab modules, equipment slots and 3D model, and the window that
 * renames the beast. InitView gathers the nodes and asks for the beast; initData stores the reply
 * in LeagueMonsterInfoMgr, from which the slots, the name and the model are then drawn. The
 * modules are built once, by the first Update or by the reply, whichever comes first.
 * equipmentShowIndex holds the equip type open in the property tab, or -1, and both tab changes
 * and slot touches update it.
 */
#include "league/beast/LeagueMonsterShow.h"

#include <functional>

#include "api/ReqLeagueMonster.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/Formats.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "engine/render/3d/Animator.h"
#include "engine/render/3d/Camera.h"
#include "engine/scene/Template.h"
#include "engine/widgets/SceneView.h"
#include "heroes/rules/FashionModels.h"
#include "heroes/rules/RoleNameRebirthColor.h"
#include "items/gotfrom/GoodsDetailsGot.h"
#include "league/beast/LeagueMonsterInfoMgr.h"
#include "league/beast/LeagueMonsterTabs.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "resources/AssetLoading.h"
#include "shop/gold/BuyGoldEnergy.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/Screens.h"
#include "ui/StageViews.h"
#include "ui/StaticModel.h"
#include "ui/UIManager.h"

namespace {
constexpr int32_t kLeader = 1;

// Finds a slot by its name, such as slot0; the result is null if the row or the slot is absent.
Node* SlotNode(Node* slots, int k) { return slots ? slots->Find("slot" + std::to_string(k)) : nullptr; }
}  // namespace

// Entry i is the module of tab i. BuildModules and initTab use the same index for toggle and
// module, so a change of order here has to be matched in the tab constants.
const std::array<const char*, LeagueMonsterShowView::kTabs> LeagueMonsterShowView::miniMoudleList = {
    "UIPrefab/League/LeagueMonsterProperty", "UIPrefab/League/LeagueMonsterSkill",
    "UIPrefab/League/LeagueMonsterChangeLife", "UIPrefab/League/LeagueMonsterShape",
    "UIPrefab/League/LeagueMonsterMagical"};

void LeagueMonsterShowController::DoShow(BaseController* subMoudle, const std::any& obj) {
  EasyBaseController::DoShow(subMoudle, obj);
  if (StaticModelView* top = StaticModelView::Instance()) top->SetLabelState(StaticModelView::ViewType::LEAGUECONTRI);
}

// ---- opening ----------------------------------------------------------------------------------------------------

void LeagueMonsterShowView::InitView() {
  // The tabs, cards and equipment panel reach the screen through this pointer, and test it first
  // because the screen may be gone.
  instance = Ref<LeagueMonsterShowView>(this);
  closeTips->OnClick({this, &LeagueMonsterShowView::onClickCloseTips});
  // Hidden until initMonsterName finds that the user is the leader.
  changeMonsterNameBtn->node().SetActive(false);
  tipsPanel->SetActive(false);
  for (int i = 0; i < kTabs; ++i)
    if (Node* t = tabRow->Find("tab" + std::to_string(i)))
      toggleList[size_t(i)] = Ref<Toggle>(t->GetComponent<Toggle>());
  // Slot k stands for equip type kFirstEquip + k; OnTouchEquipment subtracts the same base to get
  // back to the slot.
  for (int k = 0; k < kSlots; ++k) {
    Node* slot = SlotNode(slots.get(), k);
    if (!slot) continue;
    equipmentFrame[size_t(k)] = Ref<Sprite>(slot->GetComponent<Sprite>());
    if (Node* bg = slot->Find("bg")) equipmentBg[size_t(k)] = Ref<Sprite>(bg->GetComponent<Sprite>());
    equipmentIcon[size_t(k)] = Ref<Node>(slot->Find("icon"));
    if (Button* b = slot->GetComponent<Button>())
      b->OnClick({this, [this, k] { OnTouchEquipment(BeastRules::kFirstEquip + k); }});
  }
  // The stage: the beast's lit set, drawn through the screen's scene view.
  std::string error;
  if (Ref<Node> stage = Templates::Instantiate(kStage, nullptr, &error)) {
    stage_ = stage;
    modelPosition = Ref<Node>(stage->FindDeep("modelPos"));
    // The camera draws into the screen's scene view, whose shape it takes.
    monsterCamera = StageViews::DrawInto(monster->GetComponent<SceneView>(), stage.get(), "monsterCamera");
  } else {
    GLog::LogWarning("league beast: no stage " + error);
  }
  // Asked last, so that initData finds the slots, toggles and stage already gathered. The request
  // goes out even if the stage could not be made.
  ReqLeagueMonster().QueryLeagueMonster({this, &LeagueMonsterShowView::initData});
}

void LeagueMonsterShowView::OnDestroy() {
  // The stage has no parent, so the screen destroys it itself.
  if (stage_) Destroy(stage_);
  if (instance.get() == this) instance = {};
  EasyBaseView::OnDestroy();
}

void LeagueMonsterShowView::initData(Ptr<LeagueMonster> beast, std::vector<Ptr<LeagueMonsterEquip>> equips) {
  // Without a beast nothing is stored or drawn.
  if (!beast) {
    GLog::LogWarning("league beast: the reply holds no beast");
    return;
  }
  LeagueMonsterInfoMgr& mgr = LeagueMonsterInfoMgr::instance();
  mgr.setLeagueMonster(beast);
  mgr.monsterEquips = std::move(equips);
  // A reply that comes before the screen's first frame makes the modules at once, so the first tab has one to draw.
  if (isFirst) BuildModules();
  // The slots are drawn from the manager, so both the beast and its equips are stored first.
  initEquipment();
  LeagueMonsterShowController* c = GetController();
  // A visit that began at the magic button goes straight to the magic tab, if that overview is
  // open.
  if (c && c->isFromMagicalBtn && MagicOverviewOpen()) {
    if (Toggle* t = TabToggle(kMagic)) t->Set(true, false);
    // Switches the modules by hand, in the same way as the toggle handlers, so that only the magic
    // one shows before it is drawn.
    for (int i = 0; i < int(monsterMoudle.size()); ++i)
      if (monsterMoudle[size_t(i)]) monsterMoudle[size_t(i)]->SetActive(i == kMagic);
    initTab(kMagic);
  } else {
    // BuildModules has already made the first module visible, so here it just needs its data.
    initTab(kProperty);
  }
  initMonsterName();
  const Ptr<LeagueMonsterConfig> conf = XmlSysConfig::FindLeagueMonsterById(beast->monsterId);
  if (conf)
    StartRoutine(initLeagueMonsterModel(Ref<LeagueMonsterShowView>(this), conf->modelId));
  else
    GLog::LogWarning("league beast: no kind " + std::to_string(beast->monsterId));
  refreshRedPoint();
}

void LeagueMonsterShowView::BuildModules() {
  if (!isFirst) return;
  isFirst = false;
  for (int i = 0; i < kTabs; ++i) {
    std::string error;
    Ref<Node> m = Templates::Instantiate(miniMoudleList[size_t(i)], moduleRoot.get(), &error);
    if (!m) GLog::LogWarning("league beast: no tab module " + error);
    if (m) m->SetActive(false);
    // A module that failed to load is stored as an empty Ref, so the later ones keep the index of
    // their tab. Users of the list test each entry.
    monsterMoudle.push_back(m);
  }
  for (int i = 0; i < kTabs; ++i) {
    Toggle* t = TabToggle(i);
    if (!t) continue;
    // Just the toggle that goes on switches the modules, but both events are passed on, because
    // OnTabChange counts them in pairs.
    t->onChange.Add({this, [this, i](bool on) {
                       if (on)
                         for (int k = 0; k < int(monsterMoudle.size()); ++k)
                           if (monsterMoudle[size_t(k)]) monsterMoudle[size_t(k)]->SetActive(k == i);
                       OnTabChange(on);
                     }});
  }
  if (Toggle* t = TabToggle(kProperty)) t->Set(true, false);
  // The module is shown but not filled; initData calls initTab once there is a beast to draw.
  if (!monsterMoudle.empty() && monsterMoudle[0]) monsterMoudle[0]->SetActive(true);
}

void LeagueMonsterShowView::Update() {
  if (isFirst) BuildModules();
  // The beast is not drawn under the pop-ups that cover it, nor while the rename window is on top.
  if (monsterCamera && monsterCamera->enabled() != CameraWanted()) {
    monsterCamera->SetEnabled(CameraWanted());
    // Effects are hidden again each time the camera comes back on.
    if (monsterCamera->enabled()) HideEffects();
  }
}

bool LeagueMonsterShowView::CameraWanted() const {
  if (UIManager::UIList().empty()) return false;
  // These pop-ups are recognised by their own instances, while the rename window below is
  // recognised as the view of the current controller.
  if (BuyGoldEnergyView::Instance || GoodsDetailsGotController::Instance || BeastCount::Showing()) return false;
  Ptr<BaseController> top = UIManager::getCurrUIController();
  return !(top && dynamic_cast<ChangeMonsterNameView*>(top->GetView()));
}

// An index out of range and a toggle that was not found both give null, so callers need a single
// test.
Toggle* LeagueMonsterShowView::TabToggle(int index) const {
  if (index < 0 || index >= kTabs) return nullptr;
  return toggleList[size_t(index)].get();
}

// ---- tabs -------------------------------------------------------------------------------------------------------

void LeagueMonsterShowView::OnTabChange(bool) {
  int current = -1;
  {
    std::lock_guard<std::mutex> guard(o);
    // A tab change raises two events, one for the toggle going off and one for the toggle going
    // on. The first call just counts; the second resets the count and draws, so the tab is filled
    // once and not twice.
    if (++num <= 1) return;
    num = 0;
  }
  // Looks for the toggle that is on instead of relying on the argument, since either event of the
  // pair may come second.
  for (int i = 0; i < kTabs; ++i)
    if (Toggle* t = TabToggle(i); t && t->value()) current = i;
  if (current >= 0) initTab(current);
}

// Fills the module of the tab from current data; a module that is missing is passed over. Showing
// the module is left to the caller.
void LeagueMonsterShowView::initTab(int index) {
  switch (index) {
    case kProperty:
      if (auto* p = Module<LeagueMonsterProperty>(kProperty)) p->init(-1);
      break;
    case kSkills:
      if (auto* p = Module<LeagueMonsterSkill>(kSkills)) p->init();
      break;
    case kRebirth:
      if (auto* p = Module<LeagueMonsterChangeLife>(kRebirth)) {
        p->refeshBottomIfor();
        p->refreshRebirthInfo();
      }
      break;
    case kShapes:
      if (auto* p = Module<LeagueMonsterShape>(kShapes)) p->init();
      break;
    case kMagic:
      if (auto* p = Module<LeagueMonsterMagical>(kMagic)) p->init();
      break;
    default:
      break;
  }
  // Opening a tab ends the equipment view, since the property tab has just been drawn with its
  // attributes. Resetting the index lets the delayed call clear the slot's mark.
  if (equipmentShowIndex != -1) {
    SwitchSlotOffLater(equipmentShowIndex);
    equipmentShowIndex = -1;
  }
}

// ---- equipment --------------------------------------------------------------------------------------------------

void LeagueMonsterShowView::getEquipFrameName(int32_t level, std::string& frame, std::string& bg) {
  BeastRules::EquipFrame f = BeastRules::FrameOf(level);
  frame = std::move(f.frame);
  bg = std::move(f.bg);
}

void LeagueMonsterShowView::initEquipment() {
  // Equips are placed by position, so the list has to be in type order for slot k to hold the type
  // its touch opens.
  const auto& equips = LeagueMonsterInfoMgr::instance().monsterEquips;
  // One item serves every equip, so all slots share the same red point.
  const bool material = BeastRules::BagCount(BeastRules::kEquipItem) > 0;
  for (size_t k = 0; k < equips.size(); ++k) {
    // Stops at the end of the slots, or at the first slot whose frame, background or icon was not
    // found.
    if (k >= size_t(kSlots) || !equipmentFrame[k] || !equipmentBg[k] || !equipmentIcon[k]) break;
    const Ptr<LeagueMonsterEquip>& e = equips[k];
    if (!e) continue;
    std::string frame, bg;
    getEquipFrameName(e->level, frame, bg);
    equipmentFrame[k]->SetSprite(frame);
    equipmentBg[k]->SetSprite(bg);
    equipmentIcon[k]->GetOrAddComponent<RemoteTexture>().mainTextureLater(
        GameTool::GetEquipIconByName("equip_common_" + std::to_string(e->type)));
    Node& slot = equipmentFrame[k]->node();
    if (Node* l = slot.Find("Label"))
      if (auto* label = l->GetComponent<Label>()) label->SetText("Lv." + std::to_string(e->level));
    setRedPoint(&slot, material);
  }
}

// The first touch on a slot opens its equip in the property tab, and a second touch on the same
// slot returns to the attributes. Touching another slot moves the mark and the panel there.
void LeagueMonsterShowView::OnTouchEquipment(int32_t type) {
  touchEqumentIndex = type;
  const int slot = type - BeastRules::kFirstEquip;
  for (int k = 0; k < kSlots; ++k)
    if (Node* n = SlotNode(slots.get(), k))
      if (Node* sel = n->Find("select")) sel->SetActive(k == slot);
  // Goes before the module's init: the tab change runs initTab, which draws the attributes and
  // sets equipmentShowIndex to -1. Done afterwards, it would close the equip just opened.
  if (Toggle* t = TabToggle(kProperty); t && !t->value()) t->Set(true);
  auto* property = Module<LeagueMonsterProperty>(kProperty);
  if (type == equipmentShowIndex) {
    if (property) property->init(-1);
    SwitchSlotOffLater(type);
    equipmentShowIndex = -1;
  } else {
    if (property) property->init(type);
    equipmentShowIndex = type;
  }
}

// The slot number is passed by value, because callers set equipmentShowIndex to -1 right after
// this call.
void LeagueMonsterShowView::SwitchSlotOffLater(int32_t type) {
  StartRoutine(SlotOffAfterFrame(Ref<LeagueMonsterShowView>(this), type - BeastRules::kFirstEquip));
}

// Takes a Ref and not a plain pointer, since the screen may be closed before the frame ends.
Routine LeagueMonsterShowView::SlotOffAfterFrame(Ref<LeagueMonsterShowView> self, int slot) {
  co_await EndOfFrame();
  if (!self) co_return;
  if (Node* n = SlotNode(self->slots.get(), slot))
    if (Node* sel = n->Find("select"))
      // A slot touched again meanwhile keeps its mark.
      if (self->equipmentShowIndex != slot + BeastRules::kFirstEquip) sel->SetActive(false);
}

// ---- name, model, red points, tips ------------------------------------------------------------------------------

void LeagueMonsterShowView::initMonsterName() {
  const Ptr<LeagueMonster>& m = LeagueMonsterInfoMgr::instance().leagueMonster();
  if (!m) return;
  RoleNameRebirthColor::SetDarkColor(*monsterName, m->rebirth, m->name);
  const Ptr<UserData> user = UserInstance::UserData();
  // Renaming is left to the leader; a deputy may change the kind on the shapes tab but does not
  // get this button.
  const bool leader = user && user->title == kLeader;
  changeMonsterNameBtn->node().SetActive(leader);
  if (!leader) return;
  // This method runs again after a rename and after a switch of kind. Without the clear, one click
  // would open several rename windows.
  changeMonsterNameBtn->onClick.Clear();
  changeMonsterNameBtn->OnClick({this, [this] {
                                   auto c = MakePtr<ChangeMonsterNameController>();
                                   // Called by the rename window after it closes, when the
                                   // manager's record already has the new name.
                                   c->refreshCallBack = [self = Ref<LeagueMonsterShowView>(this)] {
                                     if (self) self->initMonsterName();
                                   };
                                   UIManager::NextMoudleForNewWin(c);
                                 }});
}

// Called when the kind has been switched. The manager has to hold the new beast by then, as both
// the name and the model are taken from it.
void LeagueMonsterShowView::refreshLeagueNameAndMonster() {
  initMonsterName();
  const Ptr<LeagueMonster>& m = LeagueMonsterInfoMgr::instance().leagueMonster();
  if (!m) return;
  if (const Ptr<LeagueMonsterConfig> conf = XmlSysConfig::FindLeagueMonsterById(m->monsterId))
    StartRoutine(initLeagueMonsterModel(Ref<LeagueMonsterShowView>(this), conf->modelId));
}

Routine LeagueMonsterShowView::initLeagueMonsterModel(Ref<LeagueMonsterShowView> self, int32_t modelId) {
  // Two quick switches take numbers such as 1 and 2; the first load finds 2 when it wakes and
  // drops its result, whichever finishes first.
  const int load = ++self->modelLoads_;
  const std::string name = "M" + std::to_string(modelId);
  Ptr<LoadedAsset> model;
  co_await FashionModels::LoadModelOrFallback(name, GameTool::KeepIn(model));
  // A later load (a switch of kind) wins over this one.
  if (!self || load != self->modelLoads_ || !self->modelPosition) co_return;
  // Cleared after the load, so the old beast stays in view until its successor is ready. The list
  // is copied because destroying a child changes it.
  for (const auto& c : std::vector(self->modelPosition->children())) DestroyImmediate(c.get());
  Ref<Node> copy = GameTool::Spawn(model, self->modelPosition.get());
  if (!copy) {
    GLog::LogWarning("league beast: no model " + name);
    co_return;
  }
  copy->name = name;
  copy->SetLocalPosition({0, 0, 0});
  copy->SetLocalScale({1, 1, 1});
  copy->SetLocalEulerAngles({0, kModelYaw, 0});
  copy->SetActive(true);
  if (Animator* a = copy->GetComponent<Animator>()) a->Play("f_Idle");
  self->monsterModel = copy;
  // Runs once the copy stands on the stage, so the new model is covered as well.
  self->HideEffects();
  co_await EndOfFrame();
}

void LeagueMonsterShowView::HideEffects() {
  if (!stage_) return;
  GameTool::HideEffects(*stage_);
}

// Shows or hides the child named RedPoint; a node without one is left as it is. The property tab
// uses this for its upgrade button too.
void LeagueMonsterShowView::setRedPoint(Node* go, bool isVisible) {
  if (!go) return;
  if (Node* rp = go->Find("RedPoint")) rp->SetActive(isVisible);
}

void LeagueMonsterShowView::refreshRedPoint() {
  // A tab has its point while the bag holds at least one of the item it uses.
  const auto point = [this](int tab, int32_t item) {
    if (Toggle* t = TabToggle(tab)) setRedPoint(&t->node(), BeastRules::BagCount(item) > 0);
  };
  point(kSkills, BeastRules::kSkillItem);
  point(kRebirth, BeastRules::kRebirthItem);
  point(kMagic, BeastRules::kMagicItem);
}

void LeagueMonsterShowView::ShowMonster(bool visible) { monster->SetActive(visible); }

// The beast is hidden while the tips are open, and onClickCloseTips brings it back; the two have
// to stay a pair.
void LeagueMonsterShowView::viewTips() {
  tipsPanel->SetActive(true);
  ShowMonster(false);
}

void LeagueMonsterShowView::onClickCloseTips() {
  tipsPanel->SetActive(false);
  ShowMonster(true);
}

void LeagueMonsterShowView::ClickBack() {
  LeagueMonsterShowController* c = GetController();
  // Copied before the base call, because closing may release the controller that holds it. It runs
  // last, when the screen has been left.
  std::function<void()> after = c ? c->refreshCallBack : nullptr;
  EasyBaseView::ClickBack();
  if (after) after();
}

// ---- rename -----------------------------------------------------------------------------------------------------

void ChangeMonsterNameView::InitView() {
  diamondLabel->SetText(kCost);
  closeBtn->OnClick(BackHandler());
  confirmBtn->OnClick({this, &ChangeMonsterNameView::onClickConfirm});
}

void ChangeMonsterNameView::onClickConfirm() {
  const std::string filtered = GameTool::getSpecialText(inputLeagueNameLabel->value());
  // The filtered text is written back, so the player sees the name that will be sent.
  inputLeagueNameLabel->SetValue(filtered);
  monsterName = filtered;
  // A refusal carries the message to show; an empty result means the name may be used.
  if (auto refusal = BeastRules::RenameRefusal(monsterName)) {
    MsgToastController::Show(*refusal);
    return;
  }
  // The price in the prompt is the same kCost as on the label. Declining does nothing, and the
  // window stays open.
  MessageController::Get().Show(
      "", std::string("更换名称需要") + kCost + "钻石，是否更换？",
      Callback<>(this,
                 [this] { ReqLeagueMonster().ChangeName({this, &ChangeMonsterNameView::OnRenamed}, monsterName); }),
      Callback<>());
}

// A failed rename keeps the window open with the typed name, ready for another try.
void ChangeMonsterNameView::OnRenamed(bool ok) {
  if (!ok) {
    MsgToastController::Show("昵称修改失败");
    return;
  }
  MsgToastController::Show("昵称修改成功");
  std::function<void()> after;
  // The callback is copied before ClickBack, which may release the controller. It is called after
  // the record has its new name, since it redraws the name from that record.
  if (ChangeMonsterNameController* c = GetController()) after = c->refreshCallBack;
  // The reply holds just success or failure, so the name kept from the confirm step is written
  // into the shared record.
  if (const Ptr<LeagueMonster>& m = LeagueMonsterInfoMgr::instance().leagueMonster()) m->name = monsterName;
  ClickBack();
  if (after) after();
}
