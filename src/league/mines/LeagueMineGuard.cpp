#include "league/mines/LeagueMineGuard.h"

#include "api/ReqLeagueMine.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "engine/base/Sort.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "league/mines/LeagueMineInfoMgr.h"
#include "model/LeagueRecords.h"
#include "social/OtherPlayerInfo.h"
#include "ui/RemoteTexture.h"

// ---- one guard --------------------------------------------------------------------------------------------------

void LeagueDefendItem::Awake() { headBtn->OnClick({this, &LeagueDefendItem::onClickItem}); }

void LeagueDefendItem::Fill(int64_t id, int32_t headIcon, int32_t level, const std::string& name) {
  headIconTexture->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetBigHeadIconByItemId(headIcon));
  levelLabel->SetText("Lv." + std::to_string(level));
  nameLabel->SetText(name);
  playerId = id;
}

void LeagueDefendItem::init(const LeagueArmy& army) {
  playerId = army.playerId;
  for (const Ptr<LeagueDefaultArmy>& r : XmlSysConfig::LeagueDefaultArmys())
    if (r && r->playerId == army.playerId) {
      Fill(army.playerId, r->headIcon, r->level, r->name);
      return;
    }
}

void LeagueDefendItem::init(const LeagueDefendInfor& info) {
  Fill(info.playerId, info.headIcon, info.level, info.name);
}

void LeagueDefendItem::onClickItem() {
  if (playerId > 0) OtherPlayerInfoController::Get().ShowOtherPlayerInfo(playerId);
}

// ---- the army tab -----------------------------------------------------------------------------------------------

void LeagueMineGuardArmyView::SortByLevel(std::vector<Ptr<LeagueDefendInfor>>& list) {
  StableSort(list, [](const Ptr<LeagueDefendInfor>& a, const Ptr<LeagueDefendInfor>& b) {
    return (a ? a->level : 0) > (b ? b->level : 0);
  });
}

void LeagueMineGuardArmyView::init(const Ptr<LeagueMineConf>&) {
  item->SetActive(false);
  const Ptr<LeagueMine>& m = LeagueMineInfoMgr::leagueMineInfoMgr().LeagueMine_;
  if (!m) return;
  if (m->leagueId < 1)
    ReqLeagueMine().QueryLeagueMineDefaultArmy({this, &LeagueMineGuardArmyView::OnDefaultArmy}, m->mineId);
  else
    ReqLeagueMine().QueryLeagueMineInfoArmy({this, &LeagueMineGuardArmyView::OnArmy}, m->mineId);
}

void LeagueMineGuardArmyView::OnDefaultArmy(std::vector<Ptr<LeagueArmy>> list) {
  Build(list);
  countLabel->SetText("军团人员数量: " + std::to_string(list.size()));
}

void LeagueMineGuardArmyView::OnArmy(std::vector<Ptr<LeagueDefendInfor>> list) {
  countLabel->SetText("军团人员数量: " + std::to_string(list.size()));
  SortByLevel(list);
  Build(list);
}

template <class Row>
void LeagueMineGuardArmyView::Build(const std::vector<Ptr<Row>>& list) {
  for (const auto& c : std::vector(grid->children()))
    if (c.get() != item.get()) DestroyImmediate(c.get());
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i]) continue;
    Ref<Node> row = Node::Instantiate(*item, grid.get());
    if (!row) continue;
    row->name = "guard" + std::to_string(i + 1);
    if (auto* cell = row->GetComponent<LeagueDefendItem>()) cell->init(*list[i]);
    row->SetActive(true);
  }
  if (auto* layout = grid->GetComponent<LayoutGroup>()) layout->Reposition();
  if (auto* scroll = scrollview->GetComponentInChildren<ScrollView>(true)) scroll->ResetPosition();
}
