/*
 * Edits the player's attack and defence legions, three hero teams and three pets each. A panel
 * parses the stored texts into teams, lets the rules change those teams on each drop, then makes
 * all its heads anew and writes the teams back to text; comparing that text with the record tells
 * whether anything is unsaved. Saving sends the three texts and updates the record only after the
 * server agrees. The editor owns the reorder mode and the choice of panel, and the panels reach it
 * through its static instance. The hero panel is filled when the record arrives, the pet panel
 * when it is first shown.
 */
#include "pvp/superpvp/SuperPvpLegion.h"

#include <algorithm>

#include "api/ReqSuperPvp.h"
#include "config/XmlSysConfig.h"
#include "core/Log.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/base/Sort.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "heroes/rules/FightPower.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/SuperPvpRecords.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kSaved = "保存成功";
constexpr const char* kNotSaved = "保存失败";

void LegionRelayout(Node* n) {
  if (!n) return;
  if (LayoutGroup* g = n->GetComponent<LayoutGroup>()) g->Reposition();
}

// What a drop landed on: the head under the finger, else the anchor.
template <class Head>
Head* HeadUnder(Node* surface, const Head* self) {
  // The node hit may be a picture or label inside a head, so the search climbs the parents. The
  // dragged head itself is passed over, and the climb goes on above it.
  for (Node* n = surface; n; n = n->parent())
    if (Head* h = n->GetComponent<Head>(); h && h != self) return h;
  return nullptr;
}

// Heads placed in a team are children of their slot, so climbing from one would reach that slot
// too. The drop code therefore asks for a slot only when no other head was found.
TeamSlotItem* SlotUnder(Node* surface) {
  for (Node* n = surface; n; n = n->parent())
    if (TeamSlotItem* s = n->GetComponent<TeamSlotItem>()) return s;
  return nullptr;
}

}  // namespace

// ---- a panel ---------------------------------------------------------------------------------------------------

void SuperPvpLegionPanel::Awake() {
  // A frame missing from the prefab stays an empty reference, which the later loops test for. The
  // order buttons start hidden and appear only in reorder mode.
  for (size_t i = 0; i < superTeam.size(); ++i) {
    Node* f = node().FindDeep("team" + std::to_string(i));
    superTeam[i] = Ref<SuperTeam>(f ? f->GetComponent<SuperTeam>() : nullptr);
    if (!superTeam[i]) continue;
    superTeam[i]->SychronizedInfo();
    superTeam[i]->panel = Ref<SuperPvpLegionPanel>(this);
    if (superTeam[i]->changeOrderBtn) superTeam[i]->changeOrderBtn->node().SetActive(false);
  }
  grid_ = Ref<Node>(node().FindDeep("grid"));
  // Both panels run this code; only the names of their template head and of their order buttons
  // differ.
  head_ = Ref<Node>(node().FindDeep(IsPet() ? "petItem" : "roleItem"));
  noItem_ = Ref<Node>(node().FindDeep("noItem"));
  reorderGroup_ = Ref<Node>(node().FindDeep(IsPet() ? "petChangeOrderEnterBtns" : "roleChangeOrderEnterBtns"));
  if (reorderGroup_) {
    reorderGroup_->SetActive(false);
    if (Node* ok = reorderGroup_->FindDeep("saveOrderBtn"))
      if (Button* b = ok->GetComponent<Button>()) b->OnClick({this, &SuperPvpLegionPanel::onClickSaveChangeOrder});
    if (Node* no = reorderGroup_->FindDeep("cancelOrderBtn"))
      if (Button* b = no->GetComponent<Button>()) b->OnClick({this, &SuperPvpLegionPanel::onClickCancelChangeOrder});
  }
}

// Gives pointers into the record, so one choice of fields serves both reading and writing. The
// record must be present; callers make sure of it first. The default case is the heroes' attack
// legion.
std::array<std::string*, 3> SuperPvpLegionPanel::Stored() {
  PlayerSuperPvpTeams& r = *playerSuperPvpTeams;
  switch (teamType) {
    case SuperPvpTeam::Hero_Defend:
      return {&r.heroDefendTeams1, &r.heroDefendTeams2, &r.heroDefendTeams3};
    case SuperPvpTeam::Pet_Attack:
      return {&r.petAttackTeams1, &r.petAttackTeams2, &r.petAttackTeams3};
    case SuperPvpTeam::Pet_Defend:
      return {&r.petDefendTeams1, &r.petDefendTeams2, &r.petDefendTeams3};
    default:
      return {&r.heroAttackTeams1, &r.heroAttackTeams2, &r.heroAttackTeams3};
  }
}

// Without a record there is nothing to lose, so the panel counts as saved and no question about
// unsaved changes comes up.
bool SuperPvpLegionPanel::IsSaved() {
  if (!playerSuperPvpTeams) return true;
  const auto stored = Stored();
  return SuperPvpRules::Saved({teamA, teamB, teamC}, {*stored[0], *stored[1], *stored[2]}, Positions());
}

void SuperPvpLegionPanel::Store(const std::array<std::string, 3>& texts) {
  const auto stored = Stored();
  for (size_t i = 0; i < 3; ++i) *stored[i] = texts[i];
}

// Each head is hidden and taken out of its grid or slot before it is destroyed. The relayout later
// in the same Redraw then finds only the new heads there, whenever the destruction itself takes
// place.
void SuperPvpLegionPanel::ClearHeads() {
  for (Ref<Node>& h : heads_)
    if (h) {
      h->SetActive(false);
      h->SetParent(&node(), false);
      Destroy(h);
    }
  heads_.clear();
}

// Starts again from the record, so edits that were not stored are lost; callers save or ask first.
// The switches are refreshed too, since the legion may just have changed.
void SuperPvpLegionPanel::Build() {
  if (!playerSuperPvpTeams) return;
  // Tells SwitchPanel that the pet panel has had its Init and needs only a rebuild from now on.
  built = true;
  if (SuperPvpLegionView* v = SuperPvpLegionView::instance.get()) v->SetSwitches();
  const auto stored = Stored();
  for (size_t i = 0; i < 3; ++i) Team(i) = SuperPvpRules::ReadTeam(*stored[i], Positions());
  posInfoList.clear();
  stepCount = 0;
  // The frames recover before Redraw because SetTexts reads their teamIndex.
  for (const Ref<SuperTeam>& f : superTeam)
    if (f) f->RecoverInfo();
  Redraw();
}

void SuperPvpLegionPanel::Redraw() {
  // A lifted head held the list still; the head is made anew, so the list is let go here.
  if (grid_)
    if (ScrollView* list = grid_->GetComponentInParent<ScrollView>()) list->SetEnabled(true);
  // Old heads go first, as the next two calls add the new ones to the same list. The grid is laid
  // out only after FillList has filled it, and the texts come after the edit, so that IsSaved sees
  // the new state.
  ClearHeads();
  PlaceHeads();
  FillList();
  if (grid_) LegionRelayout(grid_.get());
  SetTexts();
  SetFighting();
}

// orignIndex says which team a frame holds, teamIndex which place it now stands in. After frames 0
// and 2 change places, frame 0 has teamIndex 2, so its team is written to teamC and the team of
// frame 2 to teamA, while the parsed teams themselves have not moved. A place without a frame
// gives an empty text.
void SuperPvpLegionPanel::SetTexts() {
  std::array<std::string, 3> bySlot;
  for (const Ref<SuperTeam>& f : superTeam)
    if (f && f->teamIndex >= 0 && f->teamIndex < 3)
      bySlot[size_t(f->teamIndex)] = Team(size_t(f->orignIndex)).getTeamInString();
  teamA = bySlot[0];
  teamB = bySlot[1];
  teamC = bySlot[2];
}

void SuperPvpLegionPanel::clickSaveBtn() {
  // In reorder mode the order buttons do the saving, because that save must also end the mode.
  if (SuperPvpLegionView::Reordering()) return;
  // With nothing changed, success is reported without a request.
  if (IsSaved()) {
    MsgToastController::Show(kSaved);
    return;
  }
  // Copied at sending, so the record takes over the texts that were sent and not edits made while
  // the reply was out.
  const std::array<std::string, 3> sent{teamA, teamB, teamC};
  ReqSuperPvp().SaveTeams({this,
                           [this, sent](bool ok) {
                             if (!ok) {
                               MsgToastController::Show(kNotSaved);
                               return;
                             }
                             MsgToastController::Show(kSaved);
                             Store(sent);
                           }},
                          teamA, teamB, teamC, teamType);
}

// Serves two moments. From the order buttons it saves the swapped order and the final toggle
// leaves the mode. From the editor's question about unsaved changes the mode is still off, so the
// same toggle enters it. After a failed save the mode stays as it was.
void SuperPvpLegionPanel::onClickSaveChangeOrder() {
  if (IsSaved()) {
    MsgToastController::Show(kSaved);
    ToggleOrder();
    return;
  }
  const std::array<std::string, 3> sent{teamA, teamB, teamC};
  ReqSuperPvp().SaveTeams({this,
                           [this, sent](bool ok) {
                             if (!ok) {
                               MsgToastController::Show(kNotSaved);
                               return;
                             }
                             MsgToastController::Show(kSaved);
                             Store(sent);
                             // Must follow Store: Build reads the record, so the teams are parsed
                             // again in their new order and the frames start from their own
                             // places.
                             Build();
                             ToggleOrder();
                           }},
                          teamA, teamB, teamC, teamType);
}

void SuperPvpLegionPanel::onClickCancelChangeOrder() {
  Callback<> leave{this, [this] {
                     DropChoice();
                     ToggleOrder();
                   }};
  if (IsPet())
    MessageController::Get().Show("您做的调整将无效，确定取消？", leave);
  else
    MessageController::Get().Show("", "您做的调整将无效，确定取消？", leave, {});
}

// Undoes the order only; the teams' members are not touched and no head is rebuilt. The texts are
// worked out again after RecoverInfo because they depend on each frame's teamIndex.
void SuperPvpLegionPanel::DropChoice() {
  posInfoList.clear();
  stepCount = 0;
  // A swap half chosen when the order is left or the legion switched leaves no lifted frame or pointing buttons.
  for (const Ref<SuperTeam>& f : superTeam) {
    if (!f) continue;
    f->RecoverInfo();
    f->Raise(false);
    if (f->changeOrderBtn) f->changeOrderBtn->SetSprite("ChangeOrder_Click");
  }
  SetTexts();
  SetFighting();
}

// Flips the mode rather than setting it, so a caller must know which state it is in. A frame's
// order button and lucky button take turns: one is shown exactly when the other is hidden.
void SuperPvpLegionPanel::ToggleOrder() {
  SuperPvpLegionView* v = SuperPvpLegionView::instance.get();
  if (!v) return;
  v->isChangeOrder = !v->isChangeOrder;
  DropChoice();
  const bool on = v->isChangeOrder;
  for (const Ref<SuperTeam>& f : superTeam) {
    if (!f) continue;
    if (f->changeOrderBtn) {
      f->changeOrderBtn->node().SetActive(on);
      f->changeOrderBtn->SetSprite("ChangeOrder_Click");
    }
    if (f->luckyBtn) f->luckyBtn->node().SetActive(!on);
  }
  if (reorderGroup_) reorderGroup_->SetActive(on);
  v->SetSwitches();
}

// A swap takes two taps: the first remembers and raises a frame, the second exchanges it with the
// frame tapped then. Nothing is sent to the server here.
void SuperPvpLegionPanel::SwapClick(SuperTeam& frame) {
  if (stepCount == 0) {
    posInfoList = {Ref<SuperTeam>(&frame)};
    stepCount = 1;
    frame.Raise(true);
    // The chosen frame's button stays to be tapped again (which leaves the order as it was); the others point to it.
    for (const Ref<SuperTeam>& f : superTeam)
      if (f && f->changeOrderBtn)
        f->changeOrderBtn->SetSprite(f.get() == &frame ? "ChangeOrder_light" : "ChangeOrder_To");
    return;
  }
  Ref<SuperTeam> first = posInfoList.empty() ? Ref<SuperTeam>() : posInfoList.front();
  if (first && first.get() != &frame) {
    // Position and teamIndex change together, so what the player sees matches what SetTexts
    // writes. Tapping the raised frame again skips this and merely ends the choice.
    const Vec3 a = first->node().localPosition(), b = frame.node().localPosition();
    first->node().SetLocalPosition(b);
    frame.node().SetLocalPosition(a);
    std::swap(first->teamIndex, frame.teamIndex);
  }
  if (first) first->Raise(false);
  posInfoList.clear();
  stepCount = 0;
  SetTexts();
  for (const Ref<SuperTeam>& f : superTeam)
    if (f && f->changeOrderBtn) {
      f->changeOrderBtn->node().SetActive(true);
      f->changeOrderBtn->SetSprite("ChangeOrder_Click");
    }
}

// The other legion is read from the record, so callers deal with unsaved edits before coming here.
void SuperPvpLegionPanel::SwitchLegion() {
  if (IsPet())
    teamType = teamType == SuperPvpTeam::Pet_Attack ? SuperPvpTeam::Pet_Defend : SuperPvpTeam::Pet_Attack;
  else
    teamType = teamType == SuperPvpTeam::Hero_Attack ? SuperPvpTeam::Hero_Defend : SuperPvpTeam::Hero_Attack;
  Build();
}

// clickSaveBtn does nothing in reorder mode, so the question dialogs save through this choice
// instead.
void SuperPvpLegionPanel::SaveShown() {
  if (SuperPvpLegionView::Reordering())
    onClickSaveChangeOrder();
  else
    clickSaveBtn();
}

// Saving from the question does not switch as well; the player stays on this legion and can tap
// again. Refusing drops the changes and switches at once.
void SuperPvpLegionPanel::clickLegionState() {
  if (IsSaved()) {
    // Reorder mode stays on across the switch, but a frame raised for a swap must not carry over
    // to the other legion.
    if (SuperPvpLegionView::Reordering()) DropChoice();
    SwitchLegion();
    return;
  }
  MessageController::Get().Show("", SuperPvpLegionView::kUnsaved, {this, [this] { SaveShown(); }},
                                {this, [this] {
                                   if (SuperPvpLegionView::Reordering()) DropChoice();
                                   SwitchLegion();
                                 }});
}

// ---- the hero panel --------------------------------------------------------------------------------------------

void SuperPvpLegionRoleView::Init(Ptr<PlayerSuperPvpTeams> record, std::vector<Ptr<PlayerRole>> roles) {
  ins = Ref<SuperPvpLegionRoleView>(this);
  playerSuperPvpTeams = std::move(record);
  // With the empty records removed here, Owned and FillList can use each entry without a test.
  std::erase(roles, nullptr);
  allRoleList = roles;
  curPlayRoleList = std::move(roles);
  Build();
}

const PlayerRole* SuperPvpLegionRoleView::Owned(int32_t roleId) const {
  for (const Ptr<PlayerRole>& r : allRoleList)
    if (r->roleId == roleId) return r.get();
  return nullptr;
}

// Makes one head from the template, for a slot or for the list; heads in the list carry NONE and
// position -1. The result is empty when the template or the parent is missing.
Ref<SuperPvpRoleItem> SuperPvpLegionRoleView::MakeHead(const PlayerRole& r, Node* parent, int32_t team, int32_t pos) {
  if (!head_ || !parent) return {};
  Ref<Node> n = Node::Instantiate(*head_, parent);
  if (!n) return {};
  n->name = std::to_string(r.roleId);
  n->SetActive(true);
  n->SetLocalPosition({0, 0, 0});
  auto& item = n->AddComponent<SuperPvpRoleItem>();
  item.roleId = r.roleId;
  item.teamType = team;
  item.posIndex = pos;
  item.panel = Ref<SuperPvpLegionPanel>(this);
  Ptr<RoleConfig> conf = XmlSysConfig::GetRoleConfig(r.roleId);
  item.init(r, conf.get());
  // ClearHeads removes only what is listed here; a head left out would survive the next Redraw.
  heads_.push_back(n);
  return Ref<SuperPvpRoleItem>(&item);
}

// Frames count from 0 but heads carry their team counted from 1, so heroes in frame 0 have team 1.
// That number goes to the rules when the head is dropped.
void SuperPvpLegionRoleView::PlaceHeads() {
  for (size_t i = 0; i < superTeam.size(); ++i) {
    SuperTeam* f = superTeam[i].get();
    if (!f) continue;
    for (const Ref<TeamSlotItem>& a : f->teamTrans) {
      if (!a) continue;
      const int32_t id = Team(i).getRoleId(a->teamPos);
      // An id the player does not have stays in the team unseen.
      if (const PlayerRole* r = id > 0 ? Owned(id) : nullptr)
        MakeHead(*r, &a->node(), static_cast<int32_t>(i) + 1, a->teamPos);
    }
  }
}

void SuperPvpLegionRoleView::FillList() {
  // Highest level first, then highest rebirth: level 80 with rebirth 1 comes before level 80 with
  // rebirth 0, and both before level 79 with rebirth 5. The stable sort leaves equal heroes in
  // their previous order, so the list does not shuffle from one redraw to the next.
  StableSort(curPlayRoleList, [](const Ptr<PlayerRole>& a, const Ptr<PlayerRole>& b) {
    return a->level != b->level ? a->level > b->level : a->rebirth > b->rebirth;
  });
  int32_t shown = 0;
  for (const Ptr<PlayerRole>& r : curPlayRoleList) {
    if (InAnyTeam(r->roleId)) continue;
    if (MakeHead(*r, grid_.get(), SuperPvpRoleItem::NONE, -1)) ++shown;
  }
  // Counts heads really made, so the empty notice also appears when all the heroes stand in teams.
  if (noItem_) noItem_->SetActive(shown == 0);
}

// The team is looked up by orignIndex, not teamIndex, so a frame's power moves with it when frames
// are swapped. The default-role record is made only to carry the ids into the power calculation.
void SuperPvpLegionRoleView::SetFighting() {
  for (const Ref<SuperTeam>& f : superTeam) {
    if (!f || !f->fighting) continue;
    auto pdr = MakePtr<PlayerDefaultRole>();
    pdr->rIds = Team(size_t(f->orignIndex)).getTeamList();
    f->fighting->SetText(SuperPvpRules::FightingText(PlayerRoleInfo::FindAllFighting(pdr)));
  }
}

// The targets are tried in order: a hero in a team, then a free place, then the list. A head in
// the list is found as the other head but carries NONE, so it falls through to the last case and
// sends the dragged hero back to the list. So does a drop on nothing at all.
void SuperPvpLegionRoleView::OnDrop(SuperPvpRoleItem& head, Node* surface) {
  const auto legion = Legion();
  const int32_t x = head.teamType, p = head.posIndex;
  SuperPvpRoleItem* other = HeadUnder<SuperPvpRoleItem>(surface, &head);
  TeamSlotItem* slot = other ? nullptr : SlotUnder(surface);
  bool kept = true;
  if (other && other->teamType != SuperPvpRoleItem::NONE) {
    SuperPvpRules::HeroOnHero(legion, x, p, head.roleId, other->teamType, other->posIndex);
  } else if (slot && SuperPvpRules::PlaceFree(legion, slot->type, slot->teamPos, x, p)) {
    kept = SuperPvpRules::HeroToEmpty(legion, x, p, head.roleId, slot->type, slot->teamPos);
  } else {
    kept = SuperPvpRules::HeroToList(legion, x, p);
  }
  // The rules can refuse to move a hero out, and the player is told why. Redraw follows even then,
  // because the dragged head has to be made anew in its old place.
  if (!kept) MsgToastController::Show(SuperPvpRules::kKeepOne);
  Redraw();
}

// ---- the pet panel ---------------------------------------------------------------------------------------------

void SuperPvpLegionPetView::Init(Ptr<PlayerSuperPvpTeams> record) {
  ins = Ref<SuperPvpLegionPetView>(this);
  playerSuperPvpTeams = std::move(record);
  teamType = SuperPvpTeam::Pet_Attack;
  // The pets are copied out of the player's data, leaving out those without a config. Changes made
  // to the originals later do not show here until the next Init.
  allPetData.clear();
  if (Ptr<PlayerExtra> extra = UserInstance::instance().playerExtra)
    for (const Ptr<PlayerPet>& p : extra->petList)
      if (p && XmlSysConfig::FindPetConfigById(p->petId)) allPetData.emplace_back(*p);
  Build();
}

// The pointer leads into allPetData, which FillList sorts, so it must be used at once and not kept
// across a redraw.
PetRoleData* SuperPvpLegionPetView::Owned(int32_t petId) {
  for (PetRoleData& p : allPetData)
    if (p.id == petId) return &p;
  return nullptr;
}

// A pet head has no position to remember, since a team has a single pet place.
Ref<SuperPvpPetItem> SuperPvpLegionPetView::MakeHead(const PetRoleData& p, Node* parent, int32_t team) {
  if (!head_ || !parent) return {};
  Ref<Node> n = Node::Instantiate(*head_, parent);
  if (!n) return {};
  n->name = "pet" + std::to_string(p.id);
  n->SetActive(true);
  n->SetLocalPosition({0, 0, 0});
  auto& item = n->AddComponent<SuperPvpPetItem>();
  item.petId = p.id;
  item.teamType = team;
  item.panel = Ref<SuperPvpLegionPanel>(this);
  item.init(p);
  heads_.push_back(n);
  return Ref<SuperPvpPetItem>(&item);
}

// Only the frame's first slot is used, and the pet is the team's entry at position 0.
void SuperPvpLegionPetView::PlaceHeads() {
  for (size_t i = 0; i < superTeam.size(); ++i) {
    SuperTeam* f = superTeam[i].get();
    if (!f || f->teamTrans.empty() || !f->teamTrans.front()) continue;
    const int32_t id = Team(i).getRoleId(0);
    if (const PetRoleData* p = id > 0 ? Owned(id) : nullptr)
      MakeHead(*p, &f->teamTrans.front()->node(), static_cast<int32_t>(i) + 1);
  }
}

void SuperPvpLegionPetView::FillList() {
  // Highest growth first, then quality: growth 50 with quality 2 comes before growth 50 with
  // quality 1, and both before growth 40 with quality 5.
  StableSort(allPetData, [](const PetRoleData& a, const PetRoleData& b) {
    return a.growth != b.growth ? a.growth > b.growth : a.quality > b.quality;
  });
  int32_t shown = 0;
  for (const PetRoleData& p : allPetData) {
    if (InAnyTeam(p.id)) continue;
    if (MakeHead(p, grid_.get(), SuperPvpPetItem::NONE)) ++shown;
  }
  if (noItem_) noItem_->SetActive(shown == 0);
}

// The face level belongs to the player, so it is read once for the three frames and counts as 0
// when the user data is missing. A frame without an owned pet shows the text for a power of 0.
void SuperPvpLegionPetView::SetFighting() {
  Ptr<UserData> ud = UserInstance::UserData();
  const int32_t face = ud && ud->player ? ud->player->faceLevel : 0;
  for (const Ref<SuperTeam>& f : superTeam) {
    if (!f || !f->fighting) continue;
    const PetRoleData* p = Owned(Team(size_t(f->orignIndex)).getRoleId(0));
    f->fighting->SetText(SuperPvpRules::FightingText(p ? SuperPvpRules::PetFighting(p->growth, face) : 0));
  }
}

// Follows the same order of targets as the hero drop, with 0 as the position throughout. There is
// no refusal to report here.
void SuperPvpLegionPetView::OnDrop(SuperPvpPetItem& head, Node* surface) {
  const auto legion = Legion();
  SuperPvpPetItem* other = HeadUnder<SuperPvpPetItem>(surface, &head);
  TeamSlotItem* slot = other ? nullptr : SlotUnder(surface);
  if (other && other->teamType != SuperPvpPetItem::NONE)
    SuperPvpRules::PetOnPet(legion, head.teamType, head.petId, other->teamType);
  else if (slot && SuperPvpRules::PlaceFree(legion, slot->type, 0, head.teamType, 0))
    SuperPvpRules::PetToEmpty(legion, head.teamType, head.petId, slot->type);
  else
    SuperPvpRules::PetToList(legion, head.teamType);
  Redraw();
}

// ---- the editor ------------------------------------------------------------------------------------------------

void SuperPvpLegionView::InitView() {
  // Set before anything is built, because the panels find the reorder mode and the switches
  // through it.
  instance = Ref<SuperPvpLegionView>(this);
  Node* r = node().FindDeep("superPvpLegionRoleView");
  role_ = Ref<SuperPvpLegionRoleView>(r ? r->GetComponent<SuperPvpLegionRoleView>() : nullptr);
  Node* p = node().FindDeep("superPvpLegionPetView");
  pet_ = Ref<SuperPvpLegionPetView>(p ? p->GetComponent<SuperPvpLegionPetView>() : nullptr);
  if (role_) role_->node().SetActive(true);
  if (pet_) pet_->node().SetActive(false);
  type = TeamType::ROLE;
  changePanelBtn->OnClick({this, &SuperPvpLegionView::onClickChangePanel});
  changeLegionBtn->OnClick({this, &SuperPvpLegionView::onClickChangeLegion});
  changeOrderBtn->OnClick({this, &SuperPvpLegionView::onClickChangeOrder});
  saveBtn->OnClick({this, &SuperPvpLegionView::onClickSave});
  SetSwitches();
  // Until the record arrives, the buttons for panel, legion and order do nothing, as their
  // handlers test for it.
  ReqSuperPvp().QuerySelfTeams({this, &SuperPvpLegionView::QueryCallback});
}

void SuperPvpLegionView::OnDestroy() {
  // Cleared only while it still points here, so that closing an old editor does not unhook a newer
  // one.
  if (instance.get() == this) instance = {};
}

// The panels are handed the same record, so a save stored by one is there for the other. A player
// without extra data gets an empty hero list.
void SuperPvpLegionView::QueryCallback(Ptr<PlayerSuperPvpTeams> record) {
  if (!record) return;
  playerSuperPvpTeams = record;
  Ptr<PlayerExtra> extra = UserInstance::instance().playerExtra;
  if (role_) role_->Init(record, extra ? extra->fighters : std::vector<Ptr<PlayerRole>>{});
}

// Can be null when the prefab lacks the panel, so callers test the result.
SuperPvpLegionPanel* SuperPvpLegionView::Shown() {
  return type == TeamType::ROLE ? static_cast<SuperPvpLegionPanel*>(role_.get()) : pet_.get();
}

// The panel button shows where it leads, the pet icon while heroes are up, whereas the legion
// button shows the legion now on screen. With no panel it counts as attack.
void SuperPvpLegionView::SetSwitches() {
  changePanelBtn->SetSprite(type == TeamType::ROLE ? "icon_pet_01" : "icon_lineup_01");
  const SuperPvpLegionPanel* shown = Shown();
  const bool attack =
      !shown || shown->teamType == SuperPvpTeam::Hero_Attack || shown->teamType == SuperPvpTeam::Pet_Attack;
  changeLegionBtn->SetSprite(attack ? "Attack" : "Defense");
  changeOrderBtn->SetSprite(isChangeOrder ? "ChangeOrder_light" : "ChangeOrder");
}

void SuperPvpLegionView::onClickSave() {
  if (SuperPvpLegionPanel* p = Shown()) p->clickSaveBtn();
}

void SuperPvpLegionView::onClickChangeLegion() {
  if (SuperPvpLegionPanel* p = Shown(); p && playerSuperPvpTeams) p->clickLegionState();
}

// Unsaved changes are settled before the mode is switched: either saved, after which
// onClickSaveChangeOrder toggles the mode itself, or thrown away by Build.
void SuperPvpLegionView::onClickChangeOrder() {
  SuperPvpLegionPanel* p = Shown();
  if (!p || !playerSuperPvpTeams) return;
  if (p->IsSaved()) {
    p->ToggleOrder();
    return;
  }
  // The dialog's answer may come after the panel is gone, so the callbacks hold a reference they
  // can test.
  Ref<SuperPvpLegionPanel> panel(p);
  MessageController::Get().Show("", kUnsaved,
                                {this,
                                 [panel] {
                                   if (panel) panel->onClickSaveChangeOrder();
                                 }},
                                {this, [panel] {
                                   if (!panel) return;
                                   panel->Build();
                                   panel->ToggleOrder();
                                 }});
}

void SuperPvpLegionView::SwitchPanel() {
  SuperPvpLegionPanel* from = Shown();
  // Must come before the type changes: the mode belongs to the editor, but the raised frames and
  // order buttons belong to the panel being left.
  if (isChangeOrder && from) from->ToggleOrder();
  type = type == TeamType::ROLE ? TeamType::PET : TeamType::ROLE;
  if (role_) role_->node().SetActive(type == TeamType::ROLE);
  if (pet_) pet_->node().SetActive(type == TeamType::PET);
  // The pet panel is set up on its first showing. Any later switch, in either direction, rebuilds
  // the panel from the record and so drops what was left unsaved there.
  if (type == TeamType::PET && pet_ && !pet_->built)
    pet_->Init(playerSuperPvpTeams);
  else if (SuperPvpLegionPanel* to = Shown())
    to->Build();
  SetSwitches();
}

// Choosing to save keeps the player on this panel, as the server may still refuse; only the other
// answer switches.
void SuperPvpLegionView::onClickChangePanel() {
  SuperPvpLegionPanel* p = Shown();
  if (!p || !playerSuperPvpTeams) return;
  if (p->IsSaved()) {
    SwitchPanel();
    return;
  }
  Ref<SuperPvpLegionPanel> panel(p);
  MessageController::Get().Show("", kUnsaved,
                                {this,
                                 [panel] {
                                   if (panel) panel->SaveShown();
                                 }},
                                {this, [this] { SwitchPanel(); }});
}

// The back button leaves at once when nothing is unsaved. Otherwise saving keeps the editor open,
// and only giving up the changes goes on to the base class's way out.
void SuperPvpLegionView::ClickBack() {
  SuperPvpLegionPanel* p = Shown();
  if (!p || p->IsSaved()) {
    EasyBaseView::ClickBack();
    return;
  }
  Ref<SuperPvpLegionPanel> panel(p);
  MessageController::Get().Show("", kUnsaved,
                                {this,
                                 [panel] {
                                   if (panel) panel->SaveShown();
                                 }},
                                {this, [this] { EasyBaseView::ClickBack(); }});
}
