/*
 * Takes one hero through a grade advance, from display to server reply. Init looks up the player's
 * record and calls Rebirth, which builds one or two attribute rows; with two, RebirthDataBack
 * compares the grades and SetMaterial counts the bag and sets itemLocalCheck. The advance button
 * reads that flag, asks for confirmation and sends the request, and the reply fills the success
 * panel and runs Rebirth again. Bag updates enter at SetMaterial. The shared state is tempPr, the
 * player's record, which is null when MyRole finds none.
 */
#include "heroes/growth/advance/ChangeLife.h"

#include "api/ReqRole.h"
#include "core/AssetPaths.h"
#include "core/EventController.h"
#include "core/Formats.h"
#include "core/GlobalManager.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "heroes/growth/PlayerProperty.h"
#include "heroes/growth/advance/AdvanceRules.h"
#include "heroes/growth/advance/TabParts.h"
#include "heroes/rules/CostHelper.h"
#include "heroes/rules/RoleNameRebirthColor.h"
#include "heroes/show/ModelAnimationControl.h"
#include "heroes/show/RoleShow.h"
#include "heroes/widgets/HeadIconItem.h"
#include "items/widgets/PropItem.h"
#include "model/HeroRecords.h"
#include "stages/rules/ChapterHelper.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/UIManager.h"
#include "ui/UiHooks.h"

namespace {

// The slots are spMaterial0 for role cards, spMaterial1 for grade fragments and spMaterial2 for
// the grade material.
constexpr int kCostSlots = 3;
// Matched by position with the values in ClAttrs: attack, defence, speed, max HP. Reordering one
// side alone would put numbers under the wrong caption.
constexpr const char* kAttrLabels[] = {"v0", "v1", "v2", "v3"};

// Attack, defence, speed and max HP of a row on the four labels of `list`, short or plain.
void ClAttrs(const Node& root, const std::string& list, const RoleBase& b, bool plain) {
  Node* at = root.FindDeep(list);
  if (!at) return;
  const int64_t values[] = {b.attack, b.defence, b.speed, b.maxhp};
  for (size_t i = 0; i < std::size(values); ++i)
    TabParts::Say(*at, kAttrLabels[i], plain ? std::to_string(values[i]) : GameTool::DisplayValue(values[i]));
}

void ClHead(const Node& root, const std::string& name, int32_t roleId, int32_t grade) {
  if (auto* head = TabParts::Find<HeadIconItem>(root, name)) head->SetHeadIcon(roleId, grade);
}

void ClPicture(const Node& root, const std::string& name, const char* background) {
  if (Node* n = root.FindDeep(name))
    n->GetOrAddComponent<RemoteTexture>().mainTextureLaterNoCache(GameTool::GetBigBackground(background));
}

}  // namespace

void ChangeLife::Bind() {
  // Init runs again whenever a hero is shown, so the flag keeps the handlers from being attached a
  // second time.
  if (bound_) return;
  bound_ = true;
  if (auto* b = TabParts::Find<Button>(node(), "helpSprite")) b->OnClick({this, &ChangeLife::OnTouchHelp});
  if (auto* b = TabParts::Find<Button>(node(), "mask")) b->OnClick({this, &ChangeLife::OnTouchHelpMask});
  if (auto* b = TabParts::Find<Button>(node(), "btnChangeLife")) b->OnClick({this, &ChangeLife::OnTouchChangeLife});
  if (auto* b = TabParts::Find<Button>(node(), "SucceessMask")) b->OnClick({this, &ChangeLife::CloseSuccessPanel});
}

void ChangeLife::Init(const Ptr<RoleConfig>& pr, bool, bool) {
  Bind();
  playConfig = pr;
  haveCount1 = haveCount2 = haveCount3 = 0;
  // One subscription for the tab's life, however often it is shown.
  if (!listening_) {
    listening_ = true;
    GlobalManager::eventController().PushPackUpdateEvent.Add(this, &ChangeLife::DoRefresh);
  }
  tempPr = pr ? UserInstance::instance().MyRole(pr->id) : nullptr;
  // Without a record there is no grade to compare, so both the comparison and the top-grade panel
  // are hidden and the cost is not computed.
  if (!tempPr) {
    TabParts::Show(node(), "TopAttrPanel", false);
    TabParts::Show(node(), "MaxPhasePanel", false);
    return;
  }
  Rebirth(*tempPr);
}

void ChangeLife::OnDestroy() {
  // The subscription points at this object and must end with it, or a later bag update would call
  // into a destroyed tab.
  if (listening_) GlobalManager::eventController().PushPackUpdateEvent.Remove(this, &ChangeLife::DoRefresh);
  listening_ = false;
  // The where-to-get handlers on the cost slots are also bound to this tab, so they are dropped
  // here.
  for (int i = 0; i < kCostSlots; ++i)
    if (auto* b = TabParts::Find<Button>(node(), "spMaterial" + std::to_string(i))) b->onClick.Clear();
}

void ChangeLife::Rebirth(const PlayerRole& playerRole) {
  if (!playConfig) return;
  // Refreshes the stored record, since the argument may come straight from a reply. The attributes
  // below use the argument while names, heads and cost use tempPr, so both must carry the same
  // grade.
  tempPr = UserInstance::instance().MyRole(playConfig->id);
  if (!tempPr) return;
  // The number of rows tells RebirthDataBack which panel to show: grade 20 gives two rows, for 20
  // and 21, and grade 21 gives one.
  std::vector<Ptr<RoleBase>> list{ChapterHelper::ShowRoleBase(playerRole.rebirth, playerRole.level, *playConfig)};
  if (playerRole.rebirth < GradeRules::kTopGrade)
    list.push_back(ChapterHelper::ShowRoleBase(playerRole.rebirth + 1, playerRole.level, *playConfig));
  RebirthDataBack(list);
  if (RoleShowView* v = RoleShowView::Instance()) v->UpdateRedPointInfo();
}

void ChangeLife::RebirthDataBack(const std::vector<Ptr<RoleBase>>& list) {
  // Needs a non-null tempPr and at least one row in the list; Rebirth ensures both.
  const int32_t grade = tempPr->rebirth;
  const int32_t roleId = tempPr->roleId;
  TabParts::Say(node(), "lbCurLevel", GradeRules::GetStrNameByLevel(grade));
  TabParts::Say(node(), "lbNextLevel", GradeRules::GetStrNameByLevel(grade + 1));
  if (list.size() >= 2) {
    ClHead(node(), "curHeadIcon", roleId, grade);
    ClHead(node(), "nextHeadIcon", roleId, grade + 1);
    ClAttrs(node(), "curArr", *list[0], false);
    ClAttrs(node(), "nextArr", *list[1], false);
    TabParts::Show(node(), "TopAttrPanel", true);
    TabParts::Show(node(), "MaxPhasePanel", false);
    SetMaterial(grade);
    return;
  }
  ClHead(node(), "maxHeadIcon", roleId, grade);
  TabParts::Say(node(), "lbMaxLevel", GradeRules::GetStrNameByLevel(grade));
  ClAttrs(node(), "maxArr", *list.at(0), false);
  TabParts::Show(node(), "TopAttrPanel", false);
  TabParts::Show(node(), "MaxPhasePanel", true);
}

void ChangeLife::SetMaterial(int32_t rebirthLevel) {
  if (!tempPr || !playConfig) return;
  auto& user = UserInstance::instance();
  haveCount1 = user.GetCountInPack(GradeRules::RoleCardId(tempPr->roleId));
  haveCount2 = user.GetCountInPack(GradeRules::FragmentId(playConfig->starId));
  haveCount3 = user.GetCountInPack(GradeRules::kGradeMaterialId);
  // Slots are turned on again one by one for needs other than 0, so a slot used for an earlier
  // grade or hero does not stay visible.
  for (int i = 0; i < kCostSlots; ++i) TabParts::Show(node(), "spMaterial" + std::to_string(i), false);
  // A grade without a (readable) cost row cannot be advanced: no earlier grade's test may stand for it.
  itemLocalCheck = false;
  const auto cost = CostHelper::GradeAdvanceCost(rebirthLevel);
  if (!cost) return;
  // Such a row offers no advance: the slots stay hidden and itemLocalCheck stays false, which
  // makes the button answer with the shortage toast.
  if (cost->free || cost->gold == 0) return;
  if (cost->cards != 0) InitCostPropItem(0, GradeRules::RoleCardId(tempPr->roleId), haveCount1, cost->cards);
  if (cost->fragments != 0)
    InitCostPropItem(1, GradeRules::FragmentId(playConfig->starId), haveCount2, cost->fragments);
  if (cost->material != 0) InitCostPropItem(2, GradeRules::kGradeMaterialId, haveCount3, cost->material);
  if (auto* grid = TabParts::Find<LayoutGroup>(node(), "costGrid")) {
    grid->SetCell(
        {cost->material != 0 ? GradeRules::kCellWithMaterial : GradeRules::kCellWithoutMaterial, grid->cell.y});
    grid->Reposition();
  }
  // Uses the counts just written on the slots, so the button agrees with the numbers on screen.
  itemLocalCheck = GradeRules::MaterialCheck(rebirthLevel, {haveCount1, haveCount2, haveCount3});
  TabParts::Say(node(), "lbCost", GameTool::DisplayValueResource(cost->gold));
  // For hero 18 at grade 20 the condition area takes the place of the gold area.
  const bool condition = GradeRules::HasCondition(tempPr->roleId, tempPr->rebirth);
  TabParts::Show(node(), "goldCostArea", !condition);
  TabParts::Show(node(), "conditionArea", condition);
}

void ChangeLife::InitCostPropItem(int slot, int32_t itemId, int32_t owned, int32_t need) {
  Node* cell = node().FindDeep("spMaterial" + std::to_string(slot));
  if (!cell) return;
  if (auto* icon = cell->GetComponent<PropItem>()) icon->InitTextureWithoutGD(itemId);
  if (auto* num = TabParts::Find<Label>(*cell, "num")) {
    num->SetText(std::to_string(owned) + "/" + std::to_string(need));
    // Owning 3 of 5 shows "3/5" in red; 5 of 5 is already enough and shows white.
    num->SetColor(owned >= need ? Color{1, 1, 1, 1} : RoleNameRebirthColor::Bytes(255, 0, 0));
  }
  cell->SetActive(true);
  if (auto* b = cell->GetComponent<Button>()) {
    // The slot is set up again at each refresh, so the previous handler has to go first; otherwise
    // one tap would run several, perhaps for an earlier hero's item.
    b->onClick.Clear();
    b->parameter = itemId;
    b->OnClick({this, [itemId] {
                  if (GrowthSeams::showWhereToGet)
                    GrowthSeams::showWhereToGet(itemId);
                  else
                    Log::w("no where-to-get pop-up for item " + std::to_string(itemId));
                }});
  }
}

void ChangeLife::DoRefresh(const std::vector<Ptr<Pack>>&) {
  // The delivered list is ignored and the bag is counted afresh. This also re-evaluates
  // itemLocalCheck, so newly gained materials enable the button without reopening the tab.
  if (tempPr) SetMaterial(tempPr->rebirth);
}

void ChangeLife::OnTouchChangeLife() {
  // Relies on the result of the last SetMaterial. No request leaves here; that waits for the
  // confirmation in OkClick.
  if (!itemLocalCheck) {
    MsgToastController::Show(GradeRules::kShort);
    return;
  }
  MessageController::Get().Show("", GradeRules::kConfirm, {this, &ChangeLife::OkClick}, {});
}

void ChangeLife::OkClick() {
  // The dialog is answered later, so the record is checked again. The request is for the hero held
  // at that moment.
  if (!tempPr) return;
  ReqRole().Rebirth({this, &ChangeLife::RebirthCallBack}, tempPr->roleId);
}

void ChangeLife::RebirthCallBack(Ptr<PlayerRole> playerRole) {
  if (!playerRole) {
    Log::w("grade advance replied without the hero");
    return;
  }
  // The success panel works from the reply itself, then Rebirth redraws the tab behind it with the
  // new grade, its cost and the red points.
  InitSuccessPanel(*playerRole);
  Rebirth(*playerRole);
}

void ChangeLife::InitSuccessPanel(const PlayerRole& playerRole) {
  Node* panel = node().FindDeep("successPanel");
  if (!panel || !playConfig) return;
  // This is the grade after the advance, so the old attributes are those of grade - 1 at the same
  // level, and the difference shown comes from the grade alone. Reaching grade 3 compares 2 with
  // 3, uses the big background and shows skill3.
  const int32_t grade = playerRole.rebirth;
  ClHead(*panel, "headIcon", playerRole.roleId, grade);
  ClAttrs(*panel, "oldArrt", *ChapterHelper::ShowRoleBase(grade - 1, playerRole.level, *playConfig), true);
  ClAttrs(*panel, "curArrt", *ChapterHelper::ShowRoleBase(grade, playerRole.level, *playConfig), true);
  SetSkillIcon(grade);
  const bool big = GradeRules::UnlocksSkill(grade);
  TabParts::Show(*panel, "bigBG", big);
  TabParts::Show(*panel, "smallBG", !big);
  ClPicture(*panel, big ? "bigBG" : "smallBG", big ? kBigBg : kSmallBg);
  // Removes the effect of an earlier advance, so that repeated advances do not pile effects up in
  // the panel.
  if (fx) Destroy(fx);
  fx = {};
  fx = UIManager::ShowPanel(kFx, panel);
  if (fx) {
    fx->SetLocalPosition({0, 0, 0});
    fx->SetLocalScale({1, 1, 1});
    ModelAnimationControl::ChangeLayer(*fx, node().layer);
  }
  // The panel opens with its content hidden and its closing mask locked. UnlockMaskLater undoes
  // both, so it has to be started whenever this state is set.
  TabParts::Show(*panel, "contentPanel", false);
  panel->SetActive(true);
  if (auto* mask = TabParts::Find<Button>(*panel, "SucceessMask")) mask->SetInteractable(false);
  UiHooks::PlaySound("uiCommon/RoleStrong");
  StartRoutine(UnlockMaskLater(Ref<ChangeLife>(this)));
}

void ChangeLife::SetSkillIcon(int32_t rebirth) {
  Node* icon = node().FindDeep("skillIcon");
  if (!icon) return;
  const bool shown = GradeRules::UnlocksSkill(rebirth);
  // Set in both directions because the panel is reused: after grade 3, the advance to grade 4 must
  // hide the icon and caption again.
  icon->SetActive(shown);
  TabParts::Show(node(), "skillCaption", shown);
  if (!shown || !playConfig) return;
  const int32_t skill = GradeRules::UnlockedSkill(*playConfig, rebirth);
  if (skill != 0)
    if (auto* p = icon->GetComponent<PropItem>()) p->InitSkillTexture(std::to_string(skill));
}

Routine ChangeLife::UnlockMaskLater(Ref<ChangeLife> self) {
  // The content appears after 2.5 s and the mask accepts taps 1 s later, 3.5 s after the start.
  co_await Seconds(kContentAfter);
  // The tab can be destroyed during a wait. The routine is static and holds a Ref, so it tests
  // that after both waits before touching a node.
  if (!self) co_return;
  TabParts::Show(self->node(), "contentPanel", true);
  co_await Seconds(kMaskAfter);
  if (!self) co_return;
  if (auto* mask = TabParts::Find<Button>(self->node(), "SucceessMask")) mask->SetInteractable(true);
}

void ChangeLife::CloseSuccessPanel() {
  TabParts::Show(node(), "contentPanel", false);
  TabParts::Show(node(), "successPanel", false);
  // Clearing fx after the destroy keeps a later close or advance from working on the old node.
  if (fx) Destroy(fx);
  fx = {};
}

void ChangeLife::OnTouchHelp() {
  if (Node* help = node().FindDeep("helpPanel")) ae.EasyTurnIn(*help);
}

void ChangeLife::OnTouchHelpMask() {
  if (Node* help = node().FindDeep("helpPanel")) ae.EasyTurnOut(*help);
}
