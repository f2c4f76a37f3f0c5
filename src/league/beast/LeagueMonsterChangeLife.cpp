/*
 * Draws the beast's rebirth tab and sends the materials the player injects. The beast is read from
 * LeagueMonsterInfoMgr on each redraw, so a reply must be stored there before the tab is drawn
 * again. The bottom half shows the cost of the present grade and leaves itemId, itemCount and
 * ownCount behind for the inject button; the upper half compares the present grade with the next,
 * or shows one panel at the highest grade.
 */
#include <algorithm>

#include "api/ReqLeagueMonster.h"
#include "config/XmlSysConfig.h"
#include "core/Formats.h"
#include "core/Log.h"
#include "heroes/widgets/HeadIconItem.h"
#include "items/gotfrom/GoodsDetailsGot.h"
#include "items/widgets/PropItem.h"
#include "league/beast/LeagueMonsterInfoMgr.h"
#include "league/beast/LeagueMonsterShow.h"
#include "league/beast/LeagueMonsterTabs.h"
#include "model/LeagueRecords.h"
#include "model/ShopRecords.h"
#include "stages/rules/ChapterHelper.h"
#include "ui/MsgToast.h"

// ---- one preview ------------------------------------------------------------------------------------------------

void MonsterBaseInfo::init(int32_t monsterId, int32_t rebirth, int32_t level, const LeagueMonsterConfig& config) {
  if (auto* head = headIcon->GetComponent<HeadIconItem>()) head->setMonsterHeadIcon(monsterId, rebirth);
  gradeLabel->SetText(GetStrNameByLevel(rebirth));
  // The stats are computed for the given grade and level, which lets one widget preview a grade
  // the beast has not reached. Without a base row the four values show as 0.
  const Ptr<LeagueMonsterBase> base = ChapterHelper::showMonsterBase(rebirth, level, config);
  attack->SetText(GameTool::DisplayValue(base ? base->attack : 0));
  defence->SetText(GameTool::DisplayValue(base ? base->defence : 0));
  maxhp->SetText(GameTool::DisplayValue(base ? base->maxhp : 0));
  speed->SetText(GameTool::DisplayValue(base ? base->speed : 0));
}

// ---- the rebirth tab --------------------------------------------------------------------------------------------

void LeagueMonsterChangeLife::Awake() { injectBtn->OnClick({this, &LeagueMonsterChangeLife::onClickInjectionBtn}); }

void LeagueMonsterChangeLife::refeshBottomIfor() {
  const Ptr<LeagueMonster>& m = LeagueMonsterInfoMgr::instance().leagueMonster();
  if (!m) return;
  // The cost row is keyed by the present grade: at rebirth 3 the key is the prefix followed by
  // "3".
  const auto cost = BeastRules::CostOf(std::string(FuncMall::LEAGUE_MONSTER_JINJIE) + std::to_string(m->rebirth));
  // A grade without a cost row (the last) has nothing to inject: the button refuses rather than send the item of
  // the grade drawn before.
  injectBtn->SetInteractable(bool(cost));
  ShowMaterial(bool(cost));
  if (!cost) {
    // Zero ids also make onClickInjectionBtn return at once, so no item of an earlier grade can be
    // asked for.
    itemId = itemCount = ownCount = 0;
    procressLabel->SetText("");
    slider->SetValue(1);
    return;
  }
  itemId = cost->itemId;
  itemCount = cost->count;
  procressLabel->SetText(std::to_string(m->rebirthExp) + "/" + std::to_string(itemCount));
  // With 30 of 120 injected the bar stands at 0.25. A count of 0 or less would spoil the division
  // and gives an empty bar; experience above the count is held at 1.
  slider->SetValue(itemCount > 0 ? std::clamp(float(m->rebirthExp) / float(itemCount), 0.f, 1.f) : 0.f);
  ownCount = BeastRules::BagCount(itemId);
  ownLabel->SetText(std::to_string(ownCount));
  if (auto* prop = item->GetComponent<PropItem>()) prop->InitTexture(itemId);
  if (auto* b = item->GetComponent<Button>()) {
    // This runs again after each injection, so the old handler is removed first; otherwise one
    // click would open the details several times.
    b->onClick.Clear();
    b->OnClick({this, [id = itemId] { GoodsDetailsGotController::Get().ShowDetails(id); }});
  }
  mask->SetActive(ownCount < 1);
  if (ownCount < 1)
    if (LeagueMonsterShowView* v = LeagueMonsterShowView::instance.get())
      if (Toggle* t = v->TabToggle(LeagueMonsterShowView::kRebirth))
        LeagueMonsterShowView::setRedPoint(&t->node(), false);
}

// Without a cost the item and count of the grade before would stay on show, no longer the bag's.
void LeagueMonsterChangeLife::ShowMaterial(bool visible) {
  item->SetActive(visible);
  ownCaption->SetActive(visible);
  ownLabel->node().SetActive(visible);
  // The mask is only hidden here; whether it shows is decided by the bag count at the end of the
  // redraw.
  if (!visible) mask->SetActive(false);
}

void LeagueMonsterChangeLife::refreshRebirthInfo() {
  const Ptr<LeagueMonster>& m = LeagueMonsterInfoMgr::instance().leagueMonster();
  if (!m) return;
  const Ptr<LeagueMonsterConfig> conf = XmlSysConfig::FindLeagueMonsterById(m->monsterId);
  if (!conf) {
    topAttr->SetActive(false);
    maxAttr->SetActive(false);
    return;
  }
  // The table has 21 grades, 0 to 20. At rebirth 19 the next grade is 20 and the comparison is
  // shown; at 20 there is no next one and the single panel takes over.
  const bool next = m->rebirth + 1 < int32_t(LeagueMonsterInfoMgr::RebirthInfo.size());
  topAttr->SetActive(next);
  maxAttr->SetActive(!next);
  if (next) {
    currentLvMInfo->init(conf->modelId, m->rebirth, m->level, *conf);
    nextLvMInfo->init(conf->modelId, m->rebirth + 1, m->level, *conf);
  } else {
    maxLvMInfo->init(conf->modelId, m->rebirth, m->level, *conf);
  }
}

void LeagueMonsterChangeLife::onClickInjectionBtn() {
  if (itemId == 0) return;
  if (ownCount < 1) {
    MsgToastController::Show("道具数量不足");
    return;
  }
  const int32_t cap = itemCount;
  // The dialog may outlive the tab, hence the weak reference, and the cap is the cost row's count
  // at the moment of the click.
  BeastCount::Ask(itemId, [self = Ref<LeagueMonsterChangeLife>(this), cap](int32_t count) {
    if (self)
      ReqLeagueMonster().UpgradeMonsterRebirth({self.get(), &LeagueMonsterChangeLife::OnInjected},
                                               std::min(count, cap));
  });
}

void LeagueMonsterChangeLife::OnInjected(Ptr<LeagueMonster> monster) {
  if (!monster) return;
  // Both redraws below read the manager, so storing comes first.
  LeagueMonsterInfoMgr::instance().setLeagueMonster(monster);
  refeshBottomIfor();
  refreshRebirthInfo();
  BeastCount::Close();
  MsgToastController::Show(BeastRules::kInjected);
  if (LeagueMonsterShowView* v = LeagueMonsterShowView::instance.get()) v->initMonsterName();
}
