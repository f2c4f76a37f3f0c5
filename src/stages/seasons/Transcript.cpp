/*
 * Builds the season list and the chapter list from the gate table and carries a tap down to the
 * gate screen. A tapped season goes into a new chapter controller, which holds the season and its
 * rows; the chapter view loads those rows, builds its entries at the end of the frame and hands
 * the chosen chapter's rows to the gate controller. Locks come from GateRoad with the player's
 * level, and a locked entry carries -1 instead of its number. Each view publishes itself in a
 * static Instance, and going back from the chapter list depends on the season list's.
 */
#include "stages/seasons/Transcript.h"

#include <cstdio>

#include "config/XmlSysConfig.h"
#include "core/ScreenFit.h"
#include "core/UserInstance.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Widget.h"
#include "model/StageRecords.h"
#include "resources/AssetLoading.h"
#include "stages/gates/GateSelect.h"
#include "stages/rules/ChapterHelper.h"
#include "stages/rules/GateRoad.h"
#include "stages/rules/StageLinks.h"
#include "ui/MsgToast.h"
#include "ui/UIManager.h"

namespace {

// The last big step of the guide at which the chapter list opens the overlay. The -1 of a player
// outside the guide also passes this limit, so Open() has the final say.
constexpr int32_t kGuideListUpTo = 9;

// Without a loaded career the progress counts as 0, as for a player who has cleared nothing.
int32_t MaxGate() {
  const auto career = UserInstance::instance().GetPlayerCareer();
  return career ? career->maxGateId : 0;
}

void SetLabel(Node* n, const std::string& text) {
  if (!n) return;
  if (Label* l = n->GetComponent<Label>()) l->SetText(text);
}

// The picture arrives later, when the entry may already be gone, so the callback holds a Ref and
// tests it before touching the node.
void ShowBigPicture(Component& host, Node* target, const std::string& name) {
  if (!target) return;
  Ref<Node> t(target);
  host.StartRoutine(GameTool::LoadBigBackgroundTextureAsync(name, [t, name](GameTool::Loaded picture) {
    if (!t) return;
    if (Picture* p = t->GetComponent<Picture>())
      if (Ptr<Texture> tex = GameTool::PictureTexture(picture, name)) p->SetTexture(tex);
  }));
}

}  // namespace

// --- the season list ---

void TranscriptSeasonController::DoShow(BaseController* subMoudle, const std::any& obj) {
  UIManager::PlayMainBGM();
  BaseController::DoShow(subMoudle, obj);
}

void TranscriptItem::Awake() {
  if (Button* b = node().GetComponent<Button>())
    b->OnClick(Callback<>(this, [this] {
      if (tap) tap(tapSeason);
    }));
}

void TranscriptItem::Init(const std::vector<Ptr<GateDefine>>& table, size_t index, Callback<int32_t> action) {
  tap = std::move(action);
  const GateRoad::SeasonEntry e = GateRoad::SeasonEntryAt(table, index, UserInstance::PlayerLevel());
  // A locked season keeps -1 here, which the tap passes on unchanged; OnClickItem turns it into a
  // message.
  tapSeason = e.tapSeason;
  if (Node* name = node().FindDeep("label_season")) {
    SetLabel(name, e.name);
    name->SetActive(e.nameShown);
  }
  SetLabel(node().FindDeep("label_lv"), e.levelText);
  if (Node* lock = node().FindDeep("obj_lv")) lock->SetActive(e.lockShown);
  ShowBigPicture(*this, node().FindDeep("sprite_item"), e.picture);
}

void TranscriptSeasonView::InitView() {
  if (StageGuide::Open()) StageGuide::Register("transView", this);
  UIManager::PlayMainBGM();
  Instance = Ref<TranscriptSeasonView>(this);
  // The template entry stays inactive and is only copied, so each copy has to be switched on.
  item->SetActive(false);
  const auto& table = XmlSysConfig::GateDefine();
  // In a table row chapterId is the season and sectionId the chapter inside it. The table is in
  // gate order, so its last row gives the number of seasons; an empty table gives 0 and an empty
  // list.
  maxSeason = !table.empty() && table.back() ? table.back()->chapterId : 0;
  GameTool::DeletChild(grid.get());
  for (int32_t i = 0; i < maxSeason; ++i) {
    Ref<Node> entry = Node::Instantiate(*item, grid.get());
    entry->name = "season" + std::to_string(i + 1);
    entry->SetActive(true);
    if (TranscriptItem* t = entry->GetComponent<TranscriptItem>())
      t->Init(table, size_t(i), Callback<int32_t>(this, [this](int32_t s) { OnClickItem(s); }));
  }
  if (LayoutGroup* g = grid->GetComponent<LayoutGroup>()) {
    // Seasons that fit the list's width stand in its middle; a longer list starts at its left edge and scrolls.
    const Node* span = grid->parent() ? grid->parent()->Find("seasonSpan") : nullptr;
    if (const Widget* room = span ? span->GetComponent<Widget>() : nullptr) {
      g->centred = g->cell.x * float(maxSeason) <= room->size().x;
      const Vec3 at = grid->localPosition();
      // The left-aligned start is the top left corner measured from the middle: a room of 1200 by
      // 600 gives (-600, 300).
      const Vec2 corner = g->centred ? Vec2{} : Vec2{-room->size().x / 2, room->size().y / 2};
      grid->SetLocalPosition({corner.x, corner.y, at.z});
    }
    g->Reposition();
  }
}

void TranscriptSeasonView::OnDestroy() {
  // Cleared only while it still points here, so a newer view that has already taken the slot keeps
  // it.
  if (Instance.get() == this) Instance = {};
}

void TranscriptSeasonView::OnClickItem(int32_t season) {
  if (season < 0) {
    MsgToastController::Show("尚未开启本季，等级不够或上一季未通关");
    return;
  }
  auto next = MakePtr<ChapterSelectController>();
  next->curSeaonID = season;
  next->maxLv = MaxLv;
  UIManager::NextMoudle(next);
}

// The guide goes straight to season 1, past the lock check of OnClickItem.
void TranscriptSeasonView::GuiderCallBack() {
  auto next = MakePtr<ChapterSelectController>();
  next->curSeaonID = 1;
  next->maxLv = 1;
  UIManager::NextMoudle(next);
}

// --- the chapter list ---

void ChapterSelectController::DoShow(BaseController* subMoudle, const std::any& obj) {
  UIManager::PlayMainBGM();
  BaseController::DoShow(subMoudle, obj);
}

void ChapterSelectController::DoinitBack(const BaseModel& returned) {
  UIManager::PlayMainBGM();
  BaseController::DoinitBack(returned);
  // Progress may have changed while another screen was on top, so the rows and locks are built
  // again.
  if (view) view->UpdateData();
}

void ChapterEntryItem::Awake() {
  if (Button* b = node().GetComponent<Button>()) b->OnClick({this, &ChapterEntryItem::OnClickChatetrItem});
}

void ChapterEntryItem::OnClickChatetrItem() {
  if (!selectChapter) return;
  if (ChapterId > 0) {
    selectChapter->IntoGateUIBySectionId(ChapterId, false);
    return;
  }
  // A locked entry explains itself, level first: with a need of 30, a player at 25 is told the
  // level, and one at 30 or above is told that the previous chapter is not cleared.
  const int32_t need = item_gateDefine ? item_gateDefine->level : 0;
  if (UserInstance::PlayerLevel() < need)
    MsgToastController::Show("当前关卡需要" + std::to_string(need) + "级开启");
  else
    MsgToastController::Show("上一章未通关！");
}

void ChapterSelectView::InitView() {
  Instance = Ref<ChapterSelectView>(this);
  UIManager::PlayMainBGM();
  item_chater->SetActive(false);
  seasonSelectButton->OnClick({this, &ChapterSelectView::ClickSeasonSelect});
  for (int n = 1; n <= kSeasonTabs; ++n)
    if (Node* tab = node().FindDeep("seasonTab" + std::to_string(n)))
      if (Button* b = tab->GetComponent<Button>()) b->OnClick(Callback<>(this, [this, n] { OnClickSeason(n); }));
  LoadChapters();
  // The rows are loaded now but the entries wait for the end of the frame. The routine is static
  // and holds a Ref, so a view destroyed in between is skipped.
  StartRoutine(BuildLater(Ref<ChapterSelectView>(this)));
  SetTabs();
  if (StageGuide::BigStep() <= kGuideListUpTo && StageGuide::Open()) StageGuide::Register("chapterView", this);
}

void ChapterSelectView::OnDestroy() {
  if (Instance.get() == this) Instance = {};
}

void ChapterSelectView::LoadChapters() {
  ChapterSelectController* c = GetController();
  if (!c) return;
  XmlSysConfig::GateDefine();
  const auto& seasons = XmlSysConfig::ChapterGateDefine();
  auto it = seasons.find(c->curSeaonID);
  // Cleared before the lookup, so a season the table lacks gives an empty list and not the
  // previous season's chapters.
  c->gateDefineData.clear();
  if (it != seasons.end())
    for (const auto& [chapter, rows] : it->second) c->gateDefineData[chapter] = rows;
  gateDefineData = c->gateDefineData;
}

Routine ChapterSelectView::BuildLater(Ref<ChapterSelectView> self) {
  co_await EndOfFrame();
  if (self) self->BuildList();
}

void ChapterSelectView::BuildList() {
  ChapterSelectController* c = GetController();
  if (!c) return;
  GameTool::DeletChild(grid_chater.get());
  const Vec3 p = grid_chater->localPosition();
  grid_chater->SetLocalPosition({kGridX, p.y, p.z});
  const int32_t maxGate = MaxGate(), level = UserInstance::PlayerLevel();
  curIndex = 0;
  int32_t shownSeason = 0;
  // Walks the keys from 1 to the map's size, which relies on chapters being numbered from 1
  // without gaps.
  for (int32_t key = 1; key <= int32_t(gateDefineData.size()); ++key) {
    auto it = gateDefineData.find(key);
    if (it == gateDefineData.end() || it->second.empty() || !it->second.front()) continue;
    const auto& first = it->second.front();
    shownSeason = first->chapterId;
    Ref<Node> entry = Node::Instantiate(*item_chater, grid_chater.get());
    entry->name = "chapter" + std::to_string(key);
    entry->SetActive(true);
    SetLabel(entry->FindDeep("label_lv"), "");
    SetLabel(entry->FindDeep("label_chapterName"), "第" + GateRoad::Numeral(key) + "章");
    Node* lock = entry->FindDeep("obj_spriteLock");
    if (lock) lock->SetActive(false);
    char sprite[32];
    // Season 2, chapter 3 gives "chatper2_03".
    std::snprintf(sprite, sizeof sprite, "chatper%d_%02d", first->chapterId, first->sectionId);
    Node* icon = entry->FindDeep("sprite_chapterIcon");
    if (icon)
      if (Sprite* s = icon->GetComponent<Sprite>()) s->SetSprite(sprite);
    GlobalManager::gateInstance().SetTransformRedDotState(*entry, false);
    ChapterEntryItem* cell = entry->GetComponent<ChapterEntryItem>();
    if (cell) {
      cell->selectChapter = Ref<ChapterSelectView>(this);
      cell->ChapterId = key;
      cell->item_gateDefine = first;
    }
    if (GateRoad::ChapterLocked(*first, maxGate, level)) {
      // Overwrites the number set above, so a tap shows the reason instead of opening the gates.
      // The level label is filled only when the level is what is missing.
      if (cell) cell->ChapterId = -1;
      if (lock) lock->SetActive(true);
      if (level < first->level) SetLabel(entry->FindDeep("label_lv"), std::to_string(first->level) + "级开启");
      if (icon)
        if (Sprite* s = icon->GetComponent<Sprite>()) {
          Color col = s->color();
          col.r = 0;
          s->SetColor(col);
        }
    } else {
      // Ends as the count of unlocked chapters in the list.
      ++curIndex;
    }
  }
  if (LayoutGroup* g = grid_chater->GetComponent<LayoutGroup>()) g->Reposition();
  // A one-time jump into a chapter, made here because it needs the loaded rows. Dividing by ten
  // finds the chapter of the next gate: progress 24 gives 3, and 30, the last gate of a ten, gives
  // 4. The flag is dropped afterwards, or each later rebuild, such as a season tab or a return,
  // would jump again.
  if (c->isAutoSelectGate) {
    const auto career = UserInstance::instance().GetPlayerCareer();
    if (c->isElite) {
      IntoGateUIBySectionId((career ? career->maxEliteGateId : 0) / 10 + 1, true);
      c->isElite = false;
    } else {
      IntoGateUIBySectionId(maxGate / 10 + 1, false);
    }
    c->isAutoSelectGate = false;
  }
  // Takes the season from the rows shown, or 1 when no chapter was listed. SetTabs reads it, so it
  // must be set first.
  c->curSeaonID = shownSeason ? shownSeason : 1;
  SetTabs();
}

void ChapterSelectView::SetTabs() {
  const ChapterSelectController* c = GetController();
  std::vector<Node*> tabs;
  for (int n = 1; n <= kSeasonTabs; ++n) {
    Node* tab = node().FindDeep("seasonTab" + std::to_string(n));
    if (!tab) continue;
    GlobalManager::gateInstance().SetTransformRedDotState(*tab, false);
    tabs.push_back(tab);
  }
  // Season 1 is index 0, and a season beyond the tabs marks the last one found: season 12 with
  // nine tabs gives index 8. The check for an empty list keeps the clamp's upper bound from
  // falling below its lower one.
  if (c && !tabs.empty())
    GameTool::ChangeButtonSelectState(tabs, std::clamp(c->curSeaonID - 1, 0, int(tabs.size()) - 1));
}

void ChapterSelectView::UpdateData() {
  LoadChapters();
  BuildList();
}

// Shared by a tap, the automatic jump and the guide. It does not check locks, so callers decide
// that first, and a chapter outside the loaded season opens nothing. The controller gets its rows,
// mode and season before it is shown.
void ChapterSelectView::IntoGateUIBySectionId(int32_t chapter, bool elite) {
  ChapterSelectController* c = GetController();
  if (!c) return;
  auto it = gateDefineData.find(chapter);
  if (it == gateDefineData.end()) return;
  auto gate = MakePtr<GateSlectController>();
  gate->ChapterId = chapter;
  gate->gateDefineData = it->second;
  gate->isElite = elite;
  gate->curSeason = c->curSeaonID;
  UIManager::NextMoudleForNewWin(gate);
  isSelcteItem = false;
}

void ChapterSelectView::OnClickSeason(int32_t season) {
  ChapterSelectController* c = GetController();
  if (!c) return;
  // Set before loading, because LoadChapters picks the rows by the controller's season.
  c->curSeaonID = season;
  LoadChapters();
  BuildList();
}

void ChapterSelectView::ClickSeasonSelect() { UIManager::NextMoudle(MakePtr<TranscriptSeasonController>()); }

void ChapterSelectView::ClickBack() {
  // The chapter list can be opened without the season list below it. In that case there is none to
  // return to, so a new one is opened in its place.
  if (TranscriptSeasonView::Instance) {
    BaseView::ClickBack();
    return;
  }
  UIManager::ToNextMudelRemoveBefore(MakePtr<TranscriptSeasonController>());
}

void ChapterSelectView::GuiderCallBack() { IntoGateUIBySectionId(1, false); }
