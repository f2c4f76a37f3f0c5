// The legion editor's pieces: the anchors and team frames, and the hero and pet heads dragged between the list and
// the frames.
#include "pvp/superpvp/SuperPvpLegion.h"

#include <algorithm>

#include "core/AssetPaths.h"
#include "core/UserInstance.h"
#include "engine/widgets/ChildWidgets.h"
#include "heroes/growth/relations/RelationShip.h"
#include "heroes/info/SingleRoleInfo.h"
#include "heroes/widgets/HeadIconItem.h"
#include "items/pets/SinglePetInfo.h"
#include "items/widgets/PetHeadIcon.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"
#include "ui/MessageController.h"
#include "ui/RemoteTexture.h"

namespace {
// How far a raised frame lifts its heads.
constexpr float kChosenRise = 13;
}  // namespace

// ---- anchors and frames ----------------------------------------------------------------------------------------

void TeamSlotItem::ReadAttributes(const Attributes& attrs) {
  // An attribute the template leaves out keeps the field's present value, so a fresh anchor
  // without "pos" and "team" stands for position 0 of team 1.
  teamPos = attrs.Int("pos", teamPos);
  type = attrs.Int("team", type);
}

// Both indices start equal. orignIndex goes on naming the team loaded into the frame, while
// teamIndex names the slot and can differ from it once frames are swapped.
void SuperTeam::ReadAttributes(const Attributes& attrs) { orignIndex = teamIndex = attrs.Int("index", 0); }

// Takes the frame's present position as its home and looks up its child widgets. It has to run
// while the frame stands at its home place, since RecoverInfo later puts it back to whatever was
// recorded here.
void SuperTeam::SychronizedInfo() {
  homePos = node().localPosition();
  teamTrans.clear();
  // Anchors are numbered from 0 without gaps, and the first missing number ends the search: with
  // anchor0, anchor1 and anchor3 only two are taken. The index in teamTrans therefore equals the
  // anchor's number.
  for (int i = 0;; ++i) {
    Node* a = node().FindDeep("anchor" + std::to_string(i));
    if (!a) break;
    teamTrans.push_back(Ref<TeamSlotItem>(a->GetComponent<TeamSlotItem>()));
  }
  poss = Ref<Node>(node().FindDeep("poss"));
  Node* swap = node().FindDeep("swapBtn");
  changeOrderBtn = Ref<Button>(swap ? swap->GetComponent<Button>() : nullptr);
  Node* lucky = node().FindDeep("luckyBtn");
  luckyBtn = Ref<Button>(lucky ? lucky->GetComponent<Button>() : nullptr);
  Node* t = node().FindDeep("title");
  title = Ref<Label>(t ? t->GetComponent<Label>() : nullptr);
  // The label's name follows the loaded team, not the slot: orignIndex 0 gives "teamAFighting", 2
  // gives "teamCFighting".
  Node* f = node().FindDeep(std::string("team") + char('A' + orignIndex) + "Fighting");
  fighting = Ref<Label>(f ? f->GetComponent<Label>() : nullptr);
  if (changeOrderBtn) changeOrderBtn->OnClick({this, &SuperTeam::OnClickSwitchPosBtn});
  if (luckyBtn) luckyBtn->OnClick({this, &SuperTeam::OnClickTeamLucky});
}

// Undoes a reordering for this frame alone: position, slot and lift. The panel's team texts are
// not touched here.
void SuperTeam::RecoverInfo() {
  node().SetLocalPosition(homePos);
  teamIndex = orignIndex;
  Raise(false);
}

// Moves only the "poss" child, so the frame's own position stays free for swapping. The height is
// set, not added, so raising twice lifts no further and lowering always ends at 0.
void SuperTeam::Raise(bool up) {
  if (!poss) return;
  Vec3 p = poss->localPosition();
  p.y = up ? kChosenRise : 0;
  poss->SetLocalPosition(p);
}

void SuperTeam::OnClickTeamLucky() {
  SuperPvpLegionRoleView* hero = SuperPvpLegionRoleView::ins.get();
  if (!hero || teamIndex < 0 || teamIndex > 2) return;
  // The team standing in this frame's slot.
  SuperPvpTeam* team = nullptr;
  // teamIndex is matched against the hero panel's frames, and the match's orignIndex picks the
  // team. If the frame loaded with team B has moved to slot 0, it has teamIndex 0 and orignIndex
  // 1, so Team(1), superPvpTeamB, is shown.
  for (const Ref<SuperTeam>& f : hero->superTeam)
    if (f && f->teamIndex == teamIndex) team = &hero->Team(size_t(f->orignIndex));
  if (!team) return;
  auto c = MakePtr<LuakyChanceController>();
  c->joinRoles = MakePtr<PlayerDefaultRole>();
  c->joinRoles->rIds = team->getTeamList();
  UIManager::NextMoudleForNewWin(c);
}

void SuperTeam::OnClickSwitchPosBtn() {
  if (panel) panel->SwapClick(*this);
}

// ---- heads -----------------------------------------------------------------------------------------------------

void SuperPvpRoleItem::Awake() {
  if (Button* b = node().GetComponent<Button>()) b->OnClick({this, &SuperPvpRoleItem::OnClick});
}

// Reads roleId and teamType from the head itself, so both must be set before the call. Without a
// config the element, class and name widgets stay as they were.
void SuperPvpRoleItem::init(const PlayerRole& role, const RoleConfig* roleCofig) {
  const std::string index = std::to_string(HeadIconItem::GetIndexByPhase(roleId, role.rebirth));
  SetChildSprite(node(), "sprite_frame", "sheadframe_0" + index);
  SetChildSprite(node(), "sprite_bg", "headframe_bg_0" + index);
  SetChildText(node(), "label_level", "Lv." + std::to_string(role.level));
  if (roleCofig) {
    SetChildSprite(node(), "sprite_star", "element_" + std::to_string(roleCofig->element));
    SetChildSprite(node(), "sprite_class", "class_" + std::to_string(roleCofig->roleClass));
    SetChildText(node(), "label_name", roleCofig->name);
  }
  if (Node* icon = node().FindDeep("texture_icon"))
    icon->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetBigHeadIconByItemId(roleId));
  // The name shows in the list alone; a list head drags only sideways, the list scrolls otherwise.
  if (Node* name = node().FindDeep("nameObject")) name->SetActive(teamType == NONE);
  restriction = teamType == NONE ? DragRestriction::Horizontal : DragRestriction::None;
}

// While frames are being reordered the event never reaches DragDropItem, so no drag can begin from
// a head.
bool SuperPvpRoleItem::OnPointer(PointerKind kind, const PointerInfo& p) {
  if (SuperPvpLegionView::Reordering()) return false;
  return DragDropItem::OnPointer(kind, p);
}

void SuperPvpRoleItem::OnClick() {
  if (SuperPvpLegionView::Reordering()) return;
  Ptr<PlayerExtra> extra = UserInstance::instance().playerExtra;
  auto c = MakePtr<SingleRoleInfoController>();
  c->RoleId = roleId;
  c->isOtherPlayer = false;
  if (extra) c->palyerRoleList = extra->fighters;
  SuperPvpLegionRoleView* hero = SuperPvpLegionRoleView::ins.get();
  // Head teams count from 1 and panel teams from 0, so a head in TEAM_B (2) passes the members of
  // Team(1). A list head passes no team and leaves roleType at its default.
  if (teamType != NONE && hero) {
    c->roleType = SingleRoleType::OTHER;
    c->rIds = hero->Team(size_t(teamType - 1)).getTeamList();
  }
  UIManager::NextMoudleForNewWin(c);
}

// The button is off for the length of the drag, so letting go of the head does not also count as a
// click that opens the hero's info. OnDragDropRelease turns it on again.
void SuperPvpRoleItem::OnDragDropStart() {
  if (Button* b = node().GetComponent<Button>()) b->SetInteractable(false);
  DragDropItem::OnDragDropStart();
}

// The base release is not called; the hero panel's OnDrop decides what becomes of the head. The
// button is restored first, so it works again even when no panel is there.
void SuperPvpRoleItem::OnDragDropRelease(Node* surface) {
  if (Button* b = node().GetComponent<Button>()) b->SetInteractable(true);
  if (SuperPvpLegionRoleView* hero = SuperPvpLegionRoleView::ins.get()) hero->OnDrop(*this, surface);
}

void SuperPvpPetItem::Awake() {
  if (Button* b = node().GetComponent<Button>()) b->OnClick({this, &SuperPvpPetItem::OnClick});
}

// teamType must be set before the call, as it decides the name, scale and drag direction. The icon
// comes from the pet's modelId, not from petId.
void SuperPvpPetItem::init(const PetRoleData& petRole) {
  SetChildText(node(), "name", petRole.name);
  SetChildSprite(node(), "type", "element_" + std::to_string(petRole.element));
  if (Node* boss = node().FindDeep("isBoss")) boss->SetActive(petRole.isBoss);
  if (Node* fresh = node().FindDeep("isNew")) fresh->SetActive(petRole.isNew);
  SetChildText(node(), "levelLabel", std::to_string(petRole.growth));
  if (Node* icon = node().FindDeep("headIcon"))
    icon->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetBigHeadIconByItemId(petRole.modelId));
  // Qualities above 5 share the top look: quality 7 becomes 5 and uses "sheadframe_06". The sprite
  // names count one higher than the quality, while GetBgColorName takes it unshifted.
  const int32_t q = std::min(petRole.quality, 5);
  SetChildSprite(node(), "frame", "sheadframe_0" + std::to_string(q + 1));
  SetChildSprite(node(), "bg", "headframe_bg_0" + std::to_string(q + 1));
  if (Node* bg = node().FindDeep("levelBg"))
    if (Sprite* s = bg->GetComponent<Sprite>()) s->SetSprite(PetHeadIcon::GetBgColorName(q));
  const bool inTeam = teamType != NONE;
  if (Node* name = node().FindDeep("name")) name->SetActive(!inTeam);
  const float scale = inTeam ? kTeamScale : 1.0f;
  // Set in both cases, so a head initialised again for the list returns from 1.6 to normal size.
  node().SetLocalScale({scale, scale, 1});
  restriction = inTeam ? DragRestriction::None : DragRestriction::Horizontal;
}

bool SuperPvpPetItem::OnPointer(PointerKind kind, const PointerInfo& p) {
  if (SuperPvpLegionView::Reordering()) return false;
  return DragDropItem::OnPointer(kind, p);
}

void SuperPvpPetItem::OnClick() {
  if (SuperPvpLegionView::Reordering()) return;
  SuperPvpLegionPetView* pets = SuperPvpLegionPetView::ins.get();
  PetRoleData* data = pets ? pets->Owned(petId) : nullptr;
  if (!data) return;
  // Cleared through the pointer, so the panel's own entry loses the mark. The info screen's copy
  // is made afterwards and carries the cleared flag too.
  data->isNew = false;
  if (Node* fresh = node().FindDeep("isNew")) fresh->SetActive(false);
  auto c = MakePtr<SinglePetInfoController>();
  c->petRoleData = MakePtr<PetRoleData>(*data);
  c->gotoPanelType = PetInfoType::Details;
  UIManager::NextMoudleForNewWin(c);
}

void SuperPvpPetItem::OnDragDropStart() {
  if (Button* b = node().GetComponent<Button>()) b->SetInteractable(false);
  DragDropItem::OnDragDropStart();
}

// Works as for hero heads: the button turned off at the start of the drag comes back, then the pet
// panel handles the drop.
void SuperPvpPetItem::OnDragDropRelease(Node* surface) {
  if (Button* b = node().GetComponent<Button>()) b->SetInteractable(true);
  if (SuperPvpLegionPetView* pets = SuperPvpLegionPetView::ins.get()) pets->OnDrop(*this, surface);
}
