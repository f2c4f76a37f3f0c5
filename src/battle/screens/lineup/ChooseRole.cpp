/*
 * Shows heroes and gems for a line-up and either saves a defence or starts a fight. The execute
 * type decides the mode: for the two defence types the lists come from a request and can be
 * edited, while for the others the saved attack line-up is shown read-only. `chosenRoles` and
 * `chosenGems` hold the choice, and the marks on the cells are redrawn from them. A revenge or
 * replay request first covers the screen with a mask; its reply fills BattleInstance and then
 * opens the loading screen with the fight's type.
 */
#include "battle/screens/lineup/ChooseRole.h"

#include <algorithm>

#include "api/ReqBattleRob.h"
#include "api/ReqPvpRecord.h"
#include "api/ReqPvpSearch.h"
#include "battle/screens/BattleBeforeLoading.h"
#include "battle/screens/lineup/LineUpRules.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/DataLookups.h"
#include "core/Log.h"
#include "core/ScreenFit.h"
#include "core/UserInstance.h"
#include "engine/widgets/Layout.h"
#include "heroes/widgets/HeadIconItem.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/PvpRecords.h"
#include "net/RemoteContext.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/UIManager.h"

namespace {

void Mark(Node& cell, bool on) {
  if (Node* sel = cell.FindDeep("chosen")) sel->SetActive(on);
}

}  // namespace

// Takes over what a closed screen hands back: "Next" moves on by one gate, and "isUpgradeReplay"
// changes the execute type. The two are independent and may both apply.
void ChooseRoleController::DoinitBack(const BaseModel& returned) {
  EasyBaseController::DoinitBack(returned);
  if (returned.GetBool("Next")) model.SetInt("curGateId", model.GetInt("curGateId") + 1);
  if (returned.GetBool("isUpgradeReplay")) executeType = RoleExecuteType::PVE_PRO_REPAY;
}

// Splits the screen's two modes: it decides between saving and fighting, whether gems show and
// whether hero cells can be pressed.
bool ChooseRoleView::IsDefence(RoleExecuteType t) {
  return t == RoleExecuteType::PVP_DEF || t == RoleExecuteType::PVP_PROP_DEF;
}

void ChooseRoleView::InitView() {
  ChooseRoleController* c = GetController();
  if (!c) return;
  gateId = c->gateId;
  isCommon = c->common;
  isHanging = c->hanging;
  makeWarlab->SetText(isHanging ? "开战" : "挂机");
  // The rival's power shows only when the opener supplied a fighter record.
  if (c->fighterInfo) {
    labRivalPower->node().SetActive(true);
    labRivalPower->SetText("敌方战力：" + std::to_string(c->fighterInfo->fighting));
  } else {
    labRivalPower->node().SetActive(false);
  }
  DisableAllMask->SetActive(false);
  UIManager::PlayMainBGM();
  // These three are patterns: the visible ones are copies, switched on after copying.
  loading->SetActive(false);
  roleCell->SetActive(false);
  gemCell->SetActive(false);
  togRole->OnClick({this, [this] { ShowRole(true); }});
  togGem->OnClick({this, [this] { ShowRole(false); }});
  makeWar->OnClick({this, &ChooseRoleView::ExecutMakeWar});
  saveBtn->OnClick({this, &ChooseRoleView::SaveSquad});
  close->OnClick(BackHandler());
  // Comes last because an attack line-up fills the lists at once, from the fields and patterns
  // prepared above.
  InitByExecutType();
}

void ChooseRoleView::InitByExecutType() {
  const RoleExecuteType t = GetController()->executeType;
  const bool defence = IsDefence(t);
  saveBtn->node().SetActive(defence);
  makeWar->node().SetActive(!defence);
  togGem->node().SetActive(defence);
  switch (t) {
    case RoleExecuteType::PVP_DEF:
      title->SetText("防守阵容");
      break;
    case RoleExecuteType::PVP_PROP_DEF:
      title->SetText("宝石防守");
      break;
    case RoleExecuteType::PVP_REV:
      title->SetText("复仇");
      break;
    case RoleExecuteType::PVP_REPLAY:
      title->SetText("战斗回放");
      break;
    default:
      title->SetText("出战阵容");
      break;
  }
  if (defence) {
    hint->SetText("点击角色加入或移出防守阵容");
    // The lists stay unfilled until OnDefendRoles gets the reply, so this branch returns before
    // ShowLists.
    ReqPvpSearch().QueryDefendRoles({this, &ChooseRoleView::OnDefendRoles});
    return;
  }
  // A fight takes the saved attack line-up: the list shows it.
  hint->SetText("出战阵容可在阵容部署中调整");
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  roles = extra ? extra->fighters : std::vector<Ptr<PlayerRole>>{};
  // Emptied first, so that running this again does not add the same heroes twice. Zeros in the
  // saved list are empty places and are skipped: 101, 0, 205 becomes 101, 205.
  chosenRoles.clear();
  if (extra && extra->playerDefaultRole)
    for (int32_t id : extra->playerDefaultRole->rIds)
      if (id != 0) chosenRoles.push_back(id);
  ShowLists();
}

// Replaces both lists and both choices from one reply, dropping the zeros that stand for empty
// places, and then rebuilds the cells.
void ChooseRoleView::OnDefendRoles(std::vector<Ptr<PlayerRole>> list, std::vector<int32_t> rIds,
                                   std::vector<Ptr<Pack>> packs, std::vector<int32_t> gIds) {
  roles = std::move(list);
  chosenRoles.clear();
  for (int32_t id : rIds)
    if (id != 0) chosenRoles.push_back(id);
  gems = std::move(packs);
  chosenGems.clear();
  for (int32_t id : gIds)
    if (id != 0) chosenGems.push_back(id);
  ShowLists();
}

void ChooseRoleView::ShowLists() {
  // Old cells go first; otherwise each rebuild would add a second set to the grid.
  GameTool::DeleteGridChild(roleGrid.get());
  const bool editable = IsDefence(GetController()->executeType);
  for (const auto& r : roles) {
    if (!r) continue;
    Ref<Node> cell = Node::Instantiate(*roleCell, roleGrid.get());
    // ToggleRole finds the cell again by this name, so it must remain the plain role id.
    cell->name = std::to_string(r->roleId);
    cell->SetActive(true);
    Ptr<RoleConfig> row = XmlSysConfig::GetRoleConfig(r->roleId);
    if (Node* n = cell->FindDeep("name"))
      if (auto* l = n->GetComponent<Label>()) l->SetText(row ? row->name : "");
    if (Node* n = cell->FindDeep("level"))
      if (auto* l = n->GetComponent<Label>()) l->SetText("Lv." + std::to_string(r->level));
    // A hero without a configuration row gets element 1 here and an empty name above, so its cell
    // still appears.
    if (Node* n = cell->FindDeep("element"))
      if (auto* s = n->GetComponent<Sprite>()) s->SetSprite("element_" + std::to_string(row ? row->element : 1));
    if (Node* n = cell->FindDeep("frame"))
      if (auto* s = n->GetComponent<Sprite>())
        s->SetSprite("headframe_bg_0" + std::to_string(HeadIconItem::GetIndexByPhase(r->roleId, r->rebirth)));
    if (Node* n = cell->FindDeep("head"))
      n->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetBigHeadIconByItemId(r->roleId));
    Mark(*cell, LineUpRules::Contains(chosenRoles, r->roleId));
    if (auto* b = cell->GetComponent<Button>()) {
      // The handler is attached in both modes; only this switch keeps an attack line-up from being
      // changed.
      b->SetInteractable(editable);
      // Copied by value, because the handler runs long after the loop variable is gone.
      const int32_t id = r->roleId;
      b->OnClick({this, [this, id] { ToggleRole(id); }});
    }
  }
  // Done after the loop, when all the cells are in the grid.
  if (auto* l = roleGrid->GetComponent<LayoutGroup>()) l->Reposition();
  GameTool::DeleteGridChild(gemGrid.get());
  for (const auto& g : gems) {
    if (!g) continue;
    Ref<Node> cell = Node::Instantiate(*gemCell, gemGrid.get());
    // The same rule as for heroes: ToggleGem looks the cell up by its goods id.
    cell->name = std::to_string(g->goodsId);
    cell->SetActive(true);
    Ptr<ItemBase> base = Global::GetItemBaseById(g->goodsId);
    if (Node* n = cell->FindDeep("name"))
      if (auto* l = n->GetComponent<Label>()) l->SetText(base ? base->name : "");
    if (Node* n = cell->FindDeep("count"))
      if (auto* l = n->GetComponent<Label>()) l->SetText("×" + std::to_string(g->goodsCount));
    if (Node* n = cell->FindDeep("icon"))
      if (auto* s = n->GetComponent<Sprite>()) s->SetSprite("prop_" + std::to_string(g->goodsId));
    Mark(*cell, LineUpRules::Contains(chosenGems, g->goodsId));
    if (auto* b = cell->GetComponent<Button>()) {
      const int32_t id = g->goodsId;
      b->OnClick({this, [this, id] { ToggleGem(id); }});
    }
  }
  if (auto* l = gemGrid->GetComponent<LayoutGroup>()) l->Reposition();
  // Brings back the tab that was open, so a rebuild does not throw the player to the other one.
  ShowRole(roleShown);
}

void ChooseRoleView::ShowRole(bool role) {
  roleShown = role;
  rolePanel->SetActive(role);
  gemPanel->SetActive(!role);
  togRole->SetSprite(role ? "tab_on" : "tab_off");
  togGem->SetSprite(role ? "tab_off" : "tab_on");
}

// A chosen hero is removed even when the squad is full, while a new one is then ignored without a
// message. The order is that of picking: taking 1 out of 1, 2, 3 and choosing it again gives 2, 3,
// 1.
void ChooseRoleView::ToggleRole(int32_t roleId) {
  auto it = std::find(chosenRoles.begin(), chosenRoles.end(), roleId);
  if (it != chosenRoles.end())
    chosenRoles.erase(it);
  else if (chosenRoles.size() < size_t(kSquadSize))
    chosenRoles.push_back(roleId);
  // Redrawn from the list, not simply flipped, so a hero refused by a full squad stays unmarked.
  if (Node* cell = roleGrid->Find(std::to_string(roleId))) Mark(*cell, LineUpRules::Contains(chosenRoles, roleId));
}

// Works as ToggleRole does, but sets no upper limit on the number of gems.
void ChooseRoleView::ToggleGem(int32_t goodsId) {
  auto it = std::find(chosenGems.begin(), chosenGems.end(), goodsId);
  if (it != chosenGems.end())
    chosenGems.erase(it);
  else
    chosenGems.push_back(goodsId);
  if (Node* cell = gemGrid->Find(std::to_string(goodsId))) Mark(*cell, LineUpRules::Contains(chosenGems, goodsId));
}

// Only heroes count; a line-up without gems can be saved.
bool ChooseRoleView::CheckMakeWar() const { return !chosenRoles.empty(); }

void ChooseRoleView::DisableAll() { DisableAllMask->SetActive(true); }

void ChooseRoleView::SaveSquad() {
  if (!CheckMakeWar()) {
    MessageController::Get().Show(kNoHero);
    return;
  }
  // The squad goes out through Padded with the squad size, as the counterpart of dropping the
  // zeros on loading; the gems go as they are.
  ReqPvpSearch().SaveDefendRoles({this, &ChooseRoleView::SaveDefendRoles}, LineUpRules::Padded(chosenRoles, kSquadSize),
                                 chosenGems);
}

void ChooseRoleView::ExecutMakeWar() {
  ChooseRoleController* c = GetController();
  if (!c) return;
  if (!CheckMakeWar()) {
    MessageController::Get().Show(kNoHero);
    return;
  }
  // The mask holds the screen while the fight is asked for; a failed call takes it down again.
  auto failed = std::make_shared<FailureNoticeContext>(Callback<>(this, [this] { DisableAllMask->SetActive(false); }));
  switch (c->executeType) {
    case RoleExecuteType::PVP_REV: {
      // The mask goes up before the request, so a second press cannot ask for the same fight
      // twice.
      DisableAll();
      ReqBattleRob req;
      // Attached before the call, so that a refusal takes the mask down and the screen can be used
      // again.
      req.SetContext(failed);
      req.PvpRevenge({this, &ChooseRoleView::PvPMakeWar}, c->pvpRecordId, 0);
      return;
    }
    case RoleExecuteType::PVP_REPLAY: {
      DisableAll();
      ReqPvpRecord req;
      req.SetContext(failed);
      req.Playback({this, &ChooseRoleView::OnReplay}, c->pvpRecordId);
      return;
    }
    default:
      // A gate's loot fight has no request to start it with yet.
      MsgToastController::Show(kComingSoon);
      return;
  }
}

// Success leaves the screen; failure stays on it with the choice intact, so the player can try
// again.
void ChooseRoleView::SaveDefendRoles(bool flag) {
  if (flag) {
    MsgToastController::Show("阵容部署保存成功!");
    BaseView::ClickBack();
    return;
  }
  MsgToastController::Show("阵容部署保存失败!");
}

// A refusal and a reply without line-ups are treated alike: the mask comes down, a message shows
// and the screen closes.
void ChooseRoleView::PvPMakeWar(bool flag, Ptr<BattlePosInfo> pos) {
  if (!flag || !pos) {
    DisableAllMask->SetActive(false);
    MessageController::Get().Show(kNoProp);
    BaseView::ClickBack();
    return;
  }
  BattleInstance::SetPosInfo(pos);
  // The revenge is fought live, so a record from an earlier fight must not remain in
  // BattleInstance.
  BattleInstance::SetField(nullptr);
  BattleBeforeLoading(RoleExecuteType::PVP_REV);
}

void ChooseRoleView::OnReplay(Ptr<BattleField> bf) {
  if (!bf) {
    // The request itself succeeded, so the failure context has not lifted the mask. Unlike a
    // refused revenge, the screen stays open.
    DisableAllMask->SetActive(false);
    Log::w("replay: the record came without a battle");
    MsgToastController::Show("战斗记录不存在");
    return;
  }
  ToMakeWar(bf);
}

// Needs a non-null record, which OnReplay has checked: the line-ups are derived from the record
// itself.
void ChooseRoleView::ToMakeWar(const Ptr<BattleField>& bf) {
  BattleInstance::SetField(bf);
  BattleInstance::SetPosInfo(BattleInstance::CreatBattlePosInfo(*bf));
  BattleBeforeLoading(GetController() ? GetController()->executeType : RoleExecuteType::PVP_REPLAY);
}

void ChooseRoleView::MakeWar(const Ptr<BattleField>& bf) {
  auto& battle = BattleInstance::instance();
  battle.CURR_BATTLE_GATEID = gateId;
  battle.CURR_BATTLE_MODEL = isCommon ? 0 : 1;
  BattleInstance::SetField(bf);
  BattleBeforeLoading(GetController() ? GetController()->executeType : RoleExecuteType::PVE_PROP);
}

// Each fight starts with its own type: the loading screen, the scene and the end screens follow from it.
void ChooseRoleView::BattleBeforeLoading(RoleExecuteType type) {
  // A copy is shown, so the pattern stays hidden and can serve another start.
  Ref<Node> copy = Node::Instantiate(*loading, &node());
  copy->SetActive(true);
  auto c = MakePtr<BattleBeforeLoadingController>();
  // Must be set before TurnBattle, which starts the change to the battle.
  c->battleType = type;
  c->TurnBattle();
}
