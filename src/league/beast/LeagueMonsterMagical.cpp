/*
 * Covers the beast's magic powers: the tab with its four rows, the panel that injects material
 * into one power, and the separate overview opened from the line-up. The tab hands its single
 * upgrade panel to the rows; a row opens it with its ring and a callback, and the panel calls back
 * after an injection so that the row redraws. Replies in the tab and panel go into
 * LeagueMonsterInfoMgr before drawing, whereas the overview keeps the beast it asked for in its
 * own fields.
 */
#include <algorithm>

#include "api/ReqLeagueMonster.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/UserInstance.h"
#include "items/gotfrom/GoodsDetailsGot.h"
#include "items/widgets/PropItem.h"
#include "league/beast/LeagueMagicalPower.h"
#include "league/beast/LeagueMonsterInfoMgr.h"
#include "league/beast/LeagueMonsterShow.h"
#include "league/beast/LeagueMonsterTabs.h"
#include "league/widgets/MagicalPowerItem.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/UIManager.h"

namespace {
constexpr int32_t kLeaderTitle = 1;
// Used only for the text of the question; the unlock request carries the power type and no price.
constexpr const char* kUnlockCost = "1000";

// Type 3 gives "32003".
std::string PowerIcon(int32_t type) { return "3200" + std::to_string(type); }

Ptr<LeagueMonsterRing> RingOfType(const LeagueMonster& m, int32_t type) {
  for (const Ptr<LeagueMonsterRing>& r : m.leagueMonsterRings)
    if (r && r->type == type) return r;
  return {};
}
}  // namespace

// True from the overview's InitView until its OnDestroy.
bool MagicOverviewOpen() { return bool(LeagueMagicalPowerView::Instance); }

// ---- the tab ----------------------------------------------------------------------------------------------------

void LeagueMonsterMagical::Awake() {
  // The nodes are named from 1 and the array counts from 0: "power1" goes to slot 0. A slot whose
  // node is missing stays empty and is skipped in init.
  for (int i = 0; i < 4; ++i)
    if (Node* n = node().FindDeep("power" + std::to_string(i + 1)))
      monsterMagicalItems[size_t(i)] = Ref<MonsterMagicalItem>(n->GetComponent<MonsterMagicalItem>());
}

void LeagueMonsterMagical::init() {
  // Closed before the beast is checked, so the panel does not stay open over a ring from an
  // earlier drawing.
  upgradePanel->close();
  const Ptr<LeagueMonster>& m = LeagueMonsterInfoMgr::instance().leagueMonster();
  if (!m) return;
  for (int32_t type = 1; type <= 4; ++type) {
    // Rows are matched by power type, not by the order of the received rings, so slot 2 shows type
    // 3 wherever that ring stands in the list.
    MonsterMagicalItem* row = monsterMagicalItems[size_t(type - 1)].get();
    if (!row) continue;
    row->leagueMonsterUpgrade = upgradePanel.ref();
    // The panel is handed over even when the beast has no ring of this type; the row then keeps
    // its previous content.
    if (Ptr<LeagueMonsterRing> ring = RingOfType(*m, type)) row->init(ring);
  }
}

// ---- a power's row ----------------------------------------------------------------------------------------------

void MonsterMagicalItem::Awake() {
  unlockBtn->OnClick({this, &MonsterMagicalItem::OnUnlock});
  upgradeBtn->OnClick({this, [this] {
                         if (!leagueMonsterUpgrade || !leagueMonsterRing) return;
                         leagueMonsterUpgrade->node().SetActive(true);
                         // The callback holds a weak reference, since the panel keeps it beyond
                         // this click and the row may be destroyed in the meantime.
                         leagueMonsterUpgrade->init(leagueMonsterRing,
                                                    [self = Ref<MonsterMagicalItem>(this)](Ptr<LeagueMonsterRing> r) {
                                                      if (self && r) self->init(r);
                                                    });
                       }});
}

void MonsterMagicalItem::init(Ptr<LeagueMonsterRing> ring) {
  if (!ring) return;
  leagueMonsterRing = ring;
  icon->SetSprite(PowerIcon(ring->type));
  // Level 0 means the power has not been unlocked; the row then shows its name instead of a level.
  const bool locked = ring->level < 1;
  levelLabel->SetText(locked ? BeastRules::PowerName(ring->type) : "Lv." + std::to_string(ring->level));
  lockMark->SetActive(locked);
  const Ptr<UserData> user = UserInstance::UserData();
  // The unlock button needs both a locked power and a player whose title is the leader's; other
  // members just see the lock.
  unlockBtn->node().SetActive(locked && user && user->title == kLeaderTitle);
  upgradeBtn->node().SetActive(!locked);
  // A locked power has no row of its own level, so the row of level 1 is kept in config, though
  // the label below still says it is not unlocked.
  config = BeastRules::MagicRow(ring->type, locked ? 1 : ring->level);
  bonusLabel->SetText(locked || !config
                          ? std::string("未开启")
                          : BeastRules::PowerName(ring->type) + " +" + std::to_string(config->fixAttribute));
  // A locked row leaves the red points alone, both its own and the tab's.
  if (locked) return;
  const bool material = BeastRules::BagCount(BeastRules::kMagicItem) > 0;
  // The points depend on the bag alone: one piece of the magic material is enough to light them on
  // the button and on the tab.
  LeagueMonsterShowView::setRedPoint(&upgradeBtn->node(), material);
  if (LeagueMonsterShowView* v = LeagueMonsterShowView::instance.get())
    if (Toggle* t = v->TabToggle(LeagueMonsterShowView::kMagic))
      LeagueMonsterShowView::setRedPoint(&t->node(), material);
}

void MonsterMagicalItem::OnUnlock() {
  if (!leagueMonsterRing) return;
  // The request is sent from the confirming callback; the second, empty callback makes declining
  // do nothing.
  MessageController::Get().Show("开启神通", std::string("开启神通需要消耗") + kUnlockCost + "钻石,确定开启神通吗？",
                                Callback<>(this,
                                           [this] {
                                             ReqLeagueMonster().UnlockMagical({this, &MonsterMagicalItem::OnUnlocked},
                                                                              leagueMonsterRing->type);
                                           }),
                                Callback<>());
}

void MonsterMagicalItem::OnUnlocked(Ptr<LeagueMonster> monster) {
  if (!monster || !leagueMonsterRing) return;
  LeagueMonsterInfoMgr::instance().setLeagueMonster(monster);
  // The row still holds its old ring object, not the one in the new record, so its level is raised
  // by hand; without this, init would draw the power as locked again.
  leagueMonsterRing->level = 1;
  init(leagueMonsterRing);
  MsgToastController::Show(BeastRules::PowerName(leagueMonsterRing->type) + "开启成功!!!");
}

// ---- the upgrade panel ------------------------------------------------------------------------------------------

void LeagueMonsterUpgrade::Awake() {
  pourBtn->OnClick({this, &LeagueMonsterUpgrade::Inject});
  closeBtn->OnClick({this, &LeagueMonsterUpgrade::close});
}

void LeagueMonsterUpgrade::close() { node().SetActive(false); }

Ptr<LeagueMonsterMagicalConf> LeagueMonsterUpgrade::NextRow(int32_t type, int32_t level) {
  // The panel shows what the next injection works towards: a ring at level 4 gets the row of level
  // 5.
  if (Ptr<LeagueMonsterMagicalConf> row = BeastRules::MagicRow(type, level + 1)) return row;
  Ptr<LeagueMonsterMagicalConf> last;
  // Reached when there is no next level. The loop keeps overwriting, so the type's last row in
  // table order wins, and the result is null only if the type has no rows.
  for (const Ptr<LeagueMonsterMagicalConf>& r : XmlSysConfig::LeagueMonsterMagicalConfigs())
    if (r && r->type == type) last = r;
  return last;
}

void LeagueMonsterUpgrade::init(Ptr<LeagueMonsterRing> ring, std::function<void(Ptr<LeagueMonsterRing>)> callBack) {
  if (!ring) return;
  leagueMonsterRing = ring;
  // Kept for the replies that come later; a further init replaces it.
  refreshMagical = std::move(callBack);
  leagueMonsterMagicalConf = NextRow(ring->type, ring->level);
  icon->SetSprite(PowerIcon(ring->type));
  const Ptr<LeagueMonsterMagicalConf>& row = leagueMonsterMagicalConf;
  // Without a row there is no cost to show: the button is disabled and Inject also refuses, as its
  // config is null.
  pourBtn->SetInteractable(bool(row));
  if (!row) return;
  levelLabel->SetText("Lv." + std::to_string(row->level));
  bonusLabel->SetText(BeastRules::PowerName(ring->type) + " +" + std::to_string(row->fixAttribute));
  itemId = row->itemId;
  // In this panel itemCount is the amount in the bag; the amount the level needs is row->count.
  itemCount = BeastRules::BagCount(itemId);
  if (auto* prop = material->GetComponent<PropItem>()) prop->InitTexture(itemId);
  if (auto* b = material->GetComponent<Button>()) {
    // The panel is filled again after each injection and for each power, so the former click
    // handler, bound to the former item, has to go first.
    b->onClick.Clear();
    b->OnClick({this, [id = itemId] { GoodsDetailsGotController::Get().ShowDetails(id); }});
  }
  ownLabel->SetText(std::to_string(itemCount));
  mask->SetActive(itemCount < 1);
  progressLabel->SetText(std::to_string(ring->exp) + "/" + std::to_string(row->count));
  // An experience of 50 towards 200 fills a quarter of the bar; a row with no positive count shows
  // it empty instead of dividing by it.
  progress->SetValue(row->count > 0 ? std::clamp(float(ring->exp) / float(row->count), 0.f, 1.f) : 0.f);
}

void LeagueMonsterUpgrade::Inject() {
  if (!leagueMonsterRing || !leagueMonsterMagicalConf) return;
  if (itemCount < 1) {
    MsgToastController::Show("道具数量不足");
    return;
  }
  // Type and cap are copied at the click, because the panel may be filled with another power
  // before the dialog answers. The cap is the bag's amount: with 5 in the bag, an answer of 8
  // sends 5.
  const int32_t type = leagueMonsterRing->type, cap = itemCount;
  BeastCount::Ask(itemId, [self = Ref<LeagueMonsterUpgrade>(this), type, cap](int32_t count) {
    if (self)
      ReqLeagueMonster().UpgradeMagicalLv({self.get(), &LeagueMonsterUpgrade::OnInjected}, type, std::min(count, cap));
  });
}

void LeagueMonsterUpgrade::OnInjected(Ptr<LeagueMonster> monster, Ptr<LeagueMonsterRing> ring) {
  // An incomplete reply changes nothing and leaves the count dialog open.
  if (!monster || !ring) return;
  LeagueMonsterInfoMgr::instance().setLeagueMonster(monster);
  leagueMonsterRing = ring;
  // The row that opened the panel is redrawn first, with the new ring, so that its level and its
  // next click agree with the panel.
  if (refreshMagical) refreshMagical(ring);
  // The callback is passed in again because init overwrites it; leaving it out would stop the row
  // from following the next injection.
  init(ring, refreshMagical);
  BeastCount::Close();
  MsgToastController::Show(BeastRules::kInjected);
}

// ---- the overview -----------------------------------------------------------------------------------------------

void LeagueMagicalPowerView::InitView() {
  Instance = Ref<LeagueMagicalPowerView>(this);
  closeBtn->OnClick(BackHandler());
  upgradeBtn->OnClick({this, [this] { OpenBeast(false); }});
  magicBtn->OnClick({this, [this] { OpenBeast(true); }});
  init();
}

void LeagueMagicalPowerView::OnDestroy() {
  // A newer overview may already have taken the slot, so it is cleared only by the view it still
  // points to.
  if (Instance.get() == this) Instance = {};
  EasyBaseView::OnDestroy();
}

void LeagueMagicalPowerView::init() {
  const Ptr<UserData> user = UserInstance::UserData();
  if (!user) return;
  ReqLeagueMonster().QueryLeagueMonsterMagical({this, &LeagueMagicalPowerView::OnBeast}, user->leagueId);
}

void LeagueMagicalPowerView::OnBeast(Ptr<LeagueMonster> monster) {
  if (!monster) return;
  // The beast stays in this view and is not stored in LeagueMonsterInfoMgr, so the beast tabs do
  // not see this reply.
  leagueMonster = monster;
  leagueMonsterRings = monster->leagueMonsterRings;
  if (const Ptr<LeagueMonsterConfig> conf = XmlSysConfig::FindLeagueMonsterById(monster->monsterId))
    picture->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetHeadIconByItemId(conf->modelId));
  levelLabel->SetText("Lv." + std::to_string(monster->level));
  // The bonus belongs to the beast's own type and level; without such a row the label keeps its
  // earlier text.
  if (const Ptr<LeagueMonsterMagicalConf> row = BeastRules::MagicRow(monster->type, monster->level))
    bonusLabel->SetText(BeastRules::BonusText(*row));
  const auto& cells = rows->children();
  // Rings fill the cells in the order received, and the shorter of the two lists sets the limit:
  // six rings on four cells draw the first four.
  for (size_t i = 0; i < leagueMonsterRings.size() && i < cells.size(); ++i)
    if (auto* item = cells[i] ? cells[i]->GetComponent<MagicalPowerItem>() : nullptr)
      if (leagueMonsterRings[i]) item->init(*leagueMonsterRings[i]);
}

void LeagueMagicalPowerView::OpenBeast(bool magicTab) {
  auto c = MakePtr<LeagueMonsterShowController>();
  c->isFromMagicalBtn = magicTab;
  // The beast screen can change levels and powers, so the overview asks the server again through
  // this callback, provided it still exists by then.
  c->refreshCallBack = [self = Ref<LeagueMagicalPowerView>(this)] {
    if (self) self->init();
  };
  UIManager::NextMoudle(c);
}
