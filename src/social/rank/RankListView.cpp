/*
 * Shows ranking lists in tabs, a page of rows at a time, with the player's own place in a bar.
 * Picking a tab clears the rows and either draws the list already held or asks the server for it;
 * the reply is turned into plain row records, stored under its tab, and drawn if that tab is still
 * the current one. Dragging to the end of the list adds the next page from the stored records
 * without a new request. The current tab number and the count of entries passed tie these steps
 * together.
 */
#include "social/rank/RankListView.h"

#include "api/ReqRank.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/Formats.h"
#include "core/Log.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/scene/NodeChildren.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/ScrollView.h"
#include "heroes/widgets/HeadIconItem.h"
#include "model/LeagueRecords.h"
#include "model/PvpRecords.h"
#include "model/StageRecords.h"
#include "pvp/rank/NumberOne.h"
#include "social/OtherPlayerInfo.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"

namespace {

constexpr const char* kNpcToast = "该角色为NPC，无法查看信息！";
constexpr const char* kMyRank = "我的排名";
constexpr const char* kLeagueRank = "家族排名";
constexpr const char* kLeagueRankReply = "家族排名:";
constexpr const char* kNoLeague = "您暂未加入家族";
constexpr const char* kSuperPvpModule = "SuperPvp";
constexpr float kListEnd = 0.99f;

// Values go to the children by position: with three values and five children, the first three show
// and the last two are hidden. Values beyond the last child are dropped, and a child without a
// label still uses up its position.
void FillTexts(Node& holder, const std::vector<std::string>& values) {
  auto& labels = holder.children();
  for (size_t i = 0; i < labels.size(); ++i) {
    const bool on = i < values.size();
    labels[i]->SetActive(on);
    if (on)
      if (Label* l = labels[i]->GetComponent<Label>()) l->SetText(values[i]);
  }
  if (LayoutGroup* row = holder.GetComponent<LayoutGroup>()) row->Reposition();
}

void ShowFace(Node& n, const std::string& face) {
  n.SetActive(!face.empty());
  if (!face.empty()) n.GetOrAddComponent<RemoteTexture>().mainTextureLater(face);
}

}  // namespace

namespace RankRules {

// The tab number is the index, so the titles must stand in tab order; a number out of range gives
// an empty title.
const char* Title(int tab) {
  static const char* const titles[kTabs] = {"灵犀榜", "队伍榜", "角色榜", "颜值榜", "家族榜", "竞技榜"};
  return tab >= 0 && tab < kTabs ? titles[tab] : "";
}

// The casts are unchecked, so the tab must match the record's real type. The order of the texts is
// the order of the row's labels. An unknown tab yields the common fields and no texts.
RankListItem ItemOf(int tab, const BaseRank& r) {
  RankListItem item;
  item.uId = r.uid;
  item.rank = r.rank;
  item.headIcon = std::to_string(r.head);
  auto& p = item.paramList;
  switch (tab) {
    case SUPERPVP: {
      const auto& s = static_cast<const SuperArenaRank&>(r);
      p = {s.name, GameTool::DisplayValue(s.totalAttackFighting), GameTool::DisplayValue(s.totalDefendFighting),
           s.leagueName};
      break;
    }
    case LEVEl: {
      const auto& s = static_cast<const LevelRank&>(r);
      p = {s.name, std::to_string(s.level), GameTool::DisplayValue(s.exp), s.leagueName};
      break;
    }
    case ROLE: {
      const auto& s = static_cast<const PlayerRoleRank&>(r);
      p = {s.roleName, s.name, std::to_string(s.level)};
      item.rebirth = s.rebirth;
      break;
    }
    case FACE: {
      const auto& s = static_cast<const FaceRank&>(r);
      // The empty second text holds its label's place, so that the face value still lands on the
      // third label; faceStr is shown as a picture instead.
      p = {s.name, "", std::to_string(s.face), s.leagueName};
      item.faceStr = GameTool::GetFaceTitle(s.sex, s.faceLevel);
      break;
    }
    case LEAGUE: {
      const auto& s = static_cast<const LeagueRank&>(r);
      p = {s.leagueName, s.name, std::to_string(s.level), std::to_string(s.playerCount),
           GameTool::DisplayValue(s.fighting)};
      break;
    }
    case PVP: {
      const auto& s = static_cast<const ArenaRank&>(r);
      p = {s.name, std::to_string(s.level), GameTool::DisplayValue(s.fighting), s.leagueName};
      break;
    }
    default:
      break;
  }
  return item;
}

// Size of the next page, never negative. With 12 entries available and both constants larger than
// that, 0 drawn gives 12 and 12 drawn gives 0; a longer list stops at RANKCOUNT.
int NextCount(int drawn, int available) {
  const int cap = std::min(available, RANKCOUNT);
  return std::max(0, std::min(preCount, cap - drawn));
}

std::string Medal(int32_t rank) { return rank >= 1 && rank <= 3 ? "rank" + std::to_string(rank) : ""; }
// Takes over where Medal stops, so no row shows both: rank 3 gives the sprite "rank3" and no
// number. Rank 0, or a place past kLastNumberedPlace, gets neither.
std::string PlaceNumber(int32_t rank) { return rank >= 4 && rank <= kLastNumberedPlace ? std::to_string(rank) : ""; }

}  // namespace RankRules

// ---- a row ------------------------------------------------------------------------------------------------------

void RankItem::Awake() { rowBtn->OnClick({this, &RankItem::OnClickItem}); }

void RankItem::Init(const RankListItem& item, int currRankType) {
  uid = item.uId;
  FillTexts(*texts, item.paramList);
  ShowFace(*facePicture, item.faceStr);
  const std::string medal = RankRules::Medal(item.rank);
  rankIndex->node().SetActive(!medal.empty());
  if (!medal.empty()) rankIndex->SetSprite(medal);
  const std::string number = RankRules::PlaceNumber(item.rank);
  rankNumber->node().SetActive(!number.empty());
  rankNumber->SetText(number);
  const bool hero = currRankType == RankRules::ROLE;
  head->SetActive(!hero);
  heroHead->SetActive(hero);
  if (hero) {
    if (HeadIconItem* h = heroHead->GetComponent<HeadIconItem>())
      h->SetHeadIcon(std::atoi(item.headIcon.c_str()), item.rebirth);
  } else {
    head->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetBigHeadIconByName(item.headIcon));
  }
}

void RankItem::OnClickItem() {
  // NPC rows are told by a uid below 1 and have no player information to open.
  if (uid < 1) {
    MsgToastController::Show(kNpcToast);
    return;
  }
  OtherPlayerInfoController::Get().ShowOtherPlayerInfo(uid);
}

// ---- the screen -------------------------------------------------------------------------------------------------

void RankListView::InitView() {
  myRankTitle->SetText(kMyRank);
  rowTemplate->SetActive(false);
  closeBtn->OnClick(BackHandler());
  if (ScrollView* sv = Scroll()) sv->onDragFinished.Add({this, &RankListView::OnDragFinished});
  // Bound at once, so that a failed first list leaves the tabs working; our own switching asks nothing.
  tabs->onSelect.Add({this, &RankListView::OnClickTab});
  RankListController* c = GetController();
  const int tab = c ? c->tabIndex : RankRules::SUPERPVP;
  curClickType = tab;
  StartRoutine(OpenAtFrameEnd(Ref<RankListView>(this), tab));
  NumberOneController::Get().ShowNumberOnePanel();
}

Routine RankListView::OpenAtFrameEnd(Ref<RankListView> self, int tab) {
  co_await EndOfFrame();
  // The screen may be gone by the time the frame ends, so the reference is tested before use.
  if (!self) co_return;
  // While the flag is set, OnClickTab ignores the selection made here, and ShowTab runs once, from
  // the call below.
  self->selecting_ = true;
  self->tabs->Select(tab);
  self->selecting_ = false;
  self->ShowTab(tab);
}

ScrollView* RankListView::Scroll() const { return grid->node().GetComponentInParent<ScrollView>(); }

// Destroys the grid's children, so the row template must stand outside the grid.
void RankListView::ClearRows() { DestroyChildrenNow(&grid->node()); }

void RankListView::ShowTab(int tab) {
  curClickType = tab;
  if (ScrollView* sv = Scroll()) sv->ResetPosition();
  ClearRows();
  indexx = 0;
  myTexts->SetActive(false);
  // A stored list is not asked for again, even an empty one. A tab whose request failed has no
  // entry, so the next click on it sends a new request.
  if (RankDict.count(tab))
    Draw(tab);
  else
    Request(tab);
}

void RankListView::Request(int tab) {
  ReqRank rr;
  switch (tab) {
    case RankRules::SUPERPVP:
      // Each callback names its own tab rather than reading curClickType, so a late reply is filed
      // under the tab it was asked for even if the player has moved on.
      rr.SuperArenaRank({this, [this](auto list, auto own) { OnList(RankRules::SUPERPVP, list, own); }});
      break;
    case RankRules::LEVEl:
      rr.LevelRank({this, [this](auto list, auto own) { OnList(RankRules::LEVEl, list, own); }});
      break;
    case RankRules::ROLE:
      rr.PlayerRoleRank({this, [this](auto list, auto own) { OnList(RankRules::ROLE, list, own); }});
      break;
    case RankRules::FACE:
      rr.FaceRank({this, [this](auto list, auto own) { OnList(RankRules::FACE, list, own); }});
      break;
    case RankRules::LEAGUE:
      rr.QueryLeagueRank({this, [this](auto list, auto own) { OnList(RankRules::LEAGUE, list, own); }});
      break;
    case RankRules::PVP:
      rr.ArenaRank({this, [this](auto list, auto own) { OnList(RankRules::PVP, list, own); }});
      break;
    default:
      GLog::Log("排行: 未知的页签 " + std::to_string(tab));
  }
}

template <class R>
void RankListView::OnList(int tab, std::vector<Ptr<R>> list, Ptr<R> own) {
  std::vector<RankListItem> rows;
  // Null records are left out here, so the stored list has no gaps for AddRows to handle.
  for (const Ptr<R>& r : list)
    if (r) rows.push_back(RankRules::ItemOf(tab, *r));
  RankDict[tab] = std::move(rows);
  MyRankDict.erase(tab);
  // On the league tab an own record with uid 0 means no league: nothing is stored, and Draw shows
  // the no-league text.
  if (own && (tab != RankRules::LEAGUE || own->uid > 0)) MyRankDict[tab] = RankRules::ItemOf(tab, *own);
  if (tab == RankRules::LEAGUE) myRankTitle->SetText(kLeagueRankReply);
  if (tab == curClickType) Draw(tab);
}

void RankListView::Draw(int tab) {
  title->SetText(RankRules::Title(tab));
  auto& headers = titleList->children();
  for (size_t i = 0; i < headers.size(); ++i) headers[i]->SetActive(int(i) == tab);
  // A face drawn for another tab must not linger; it comes back below only if the own record has
  // one.
  myFace->SetActive(false);
  myRankTitle->SetText(tab == RankRules::LEAGUE ? kLeagueRank : kMyRank);
  if (auto it = MyRankDict.find(tab); it != MyRankDict.end()) {
    myRankNumber->SetText(std::to_string(it->second.rank));
    myTexts->SetActive(true);
    FillTexts(*myTexts, it->second.paramList);
    if (!it->second.faceStr.empty()) ShowFace(*myFace, it->second.faceStr);
  } else {
    myRankNumber->SetText("");
    // No league: the bar says so where its texts stand; the rank number's place holds a number alone.
    if (tab == RankRules::LEAGUE) {
      myTexts->SetActive(true);
      FillTexts(*myTexts, {kNoLeague});
    }
  }
  AddRows();
  // The player's bar gives way to the level notice when the first matching challenge sets a higher
  // entry level: with a limit of 30, level 29 sees the notice and level 30 the bar. Without user
  // data or a matching challenge the bar stays.
  bool below = false;
  if (tab == RankRules::SUPERPVP)
    for (const Ptr<ChallengeDefine>& d : XmlSysConfig::ChallengeDefineList())
      if (d && d->module == kSuperPvpModule) {
        Ptr<UserData> u = UserInstance::UserData();
        below = u && u->level < d->enterLimit;
        break;
      }
  myRank->SetActive(!below);
  noLevel->SetActive(below);
  grid->Reposition();
}

void RankListView::AddRows() {
  auto it = RankDict.find(curClickType);
  if (it == RankDict.end()) return;
  const int n = RankRules::NextCount(indexx, int(it->second.size()));
  // The counter moves on even when a clone fails, so that entry is skipped, not retried; indexx
  // counts entries passed rather than rows standing.
  for (int k = 0; k < n; ++k, ++indexx) {
    Ref<Node> row = Node::Instantiate(*rowTemplate, &grid->node());
    if (!row) continue;
    row->SetActive(true);
    if (RankItem* item = row->GetComponent<RankItem>()) item->Init(it->second.at(size_t(indexx)), curClickType);
  }
  grid->Reposition();
  if (ScrollView* sv = Scroll()) sv->PlaceContent();
}

void RankListView::OnDragFinished() {
  ScrollView* sv = Scroll();
  // The threshold just under 1 accepts a drag that stops a little short of the end: 0.995 adds a
  // page, 0.95 does not. Until the tab's list has arrived there is nothing to add.
  if (!sv || sv->NormalizedPosition() < kListEnd || !RankDict.count(curClickType)) return;
  AddRows();
}

void RankListView::OnClickTab(int tab) {
  if (selecting_) return;
  // Otherwise the previous tab's number would stand in the bar until the new list arrives.
  myRankNumber->SetText("");
  ShowTab(tab);
}
