// The gate screen's map: opening, building the road of gates, the chapter's data, mode switches, the chapter
// slide, the star box, the story and the world drops, and the way back.
#include "stages/gates/GateSelect.h"

#include <algorithm>

#include "api/ReqCareer.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/Global.h"
#include "core/Log.h"
#include "core/ScreenFit.h"
#include "core/UserInstance.h"
#include "engine/host/Settings.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Layout.h"
#include "items/widgets/PropItem.h"
#include "model/ActivityRecords.h"
#include "model/ConfigRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/StageRecords.h"
#include "resources/AssetLoading.h"
#include "stages/gates/ChapterBox.h"
#include "stages/rules/ChapterHelper.h"
#include "stages/rules/GateRoad.h"
#include "stages/rules/StageLinks.h"
#include "stages/seasons/Transcript.h"
#include "stages/story/ChapterDesc.h"
#include "stages/widgets/Sweep.h"
#include "ui/GotoHelper.h"
#include "ui/MessageController.h"
#include "ui/MessageItem.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/UIManager.h"

namespace {

constexpr int32_t kDoubleDropType = 2, kDoubleDropId = 17;
constexpr float kGravityRate = 2;
// Half of a 960 by 540 map, used in InitGateData to turn positions counted from the top left
// corner into positions counted from the centre.
constexpr float kHalfWidth = 480, kHalfHeight = 270;
// Local offsets from the gate the arrow hangs on; the boss arrow sits 52 units higher than the
// normal one.
const Vec3 kBossArrow{0, 201, 15}, kNormalArrow{0, 149, 0};

// Without user data the level reads as 0, so a comparison such as the pet level test treats the
// player as a beginner instead of dereferencing null.
int32_t PlayerLevel() {
  const auto user = UserInstance::UserData();
  return user ? user->level : 0;
}

int64_t PlayerId() {
  const auto user = UserInstance::UserData();
  return user ? user->playerId : 0;
}

// A missing career gives 0, the same value that IntroduceCurChapter takes to mean no gate has been
// passed yet.
int32_t NormalMaxGate() {
  const auto career = UserInstance::instance().GetPlayerCareer();
  return career ? career->maxGateId : 0;
}

// Null nodes and nodes without a Sprite are ignored, so callers can pass the result of FindDeep
// straight in, even for children that some gate items lack.
void SetSprite(Node* n, const std::string& sprite) {
  if (!n) return;
  if (Sprite* s = n->GetComponent<Sprite>()) s->SetSprite(sprite);
}

// The RemoteTexture is added on first use, and the grey state is set on each call in both
// directions, so a picture that was grey before does not stay so.
void ShowPicture(Node* n, const std::string& path, bool grey) {
  if (!n) return;
  RemoteTexture& t = n->GetOrAddComponent<RemoteTexture>();
  t.mainTextureLater(path);
  t.TurnGray(grey);
}

void SetButtonLook(Button& b, const std::string& sprite, float scale) {
  ChapterHelper::ChangeButtonSprite(b, sprite);
  b.node().SetLocalScale({scale, scale, 1});
}

}  // namespace

void GateSlectController::DoinitBack(const BaseModel& returned) {
  UIManager::NowTime("DoinitBackStart");
  // Set before the base call, so that whatever the base class does on the way back already sees
  // this as a return and not as a first opening.
  isBack = true;
  BaseController::DoinitBack(returned);
  UIManager::PlayMainBGM();
}

// --- gate items ---

bool ChaterOrGateItem::IsBoss(const GateDefine& row) const { return row.doorType != 0; }

// doorType does double duty: nonzero marks the gate as a boss, and the same number is the item id
// that picks the boss's picture.
void ChaterOrGateItem::ShowBossIcon(const GateDefine& row, bool grey) {
  ShowPicture(node().FindDeep("head"), GameTool::GetBossIconByItemId(row.doorType), grey);
}

// The normal look depends on overall progress and on the player's level against the row's level,
// so maxGateId must be filled in before this is called.
void ChaterOrGateItem::InitNormal(const GateDefine& row) {
  ShowLook(GateRoad::NormalLook(row.gateId, maxGateId, PlayerLevel(), row.level), row);
}

// The elite look is worked out from the whole chapter's rows; neither the player's level nor
// maxGateId is passed in here.
void ChaterOrGateItem::InitElite(const GateDefine& row, const std::vector<Ptr<GateDefine>>& chapter) {
  ShowLook(GateRoad::EliteLook(row, chapter), row);
}

void ChaterOrGateItem::ShowLook(GateRoad::Look look, const GateDefine& row) {
  switch (look) {
    case GateRoad::Look::Locked:
      ShowLocked(row);
      break;
    case GateRoad::Look::Cleared:
      ShowCleared(row);
      break;
    case GateRoad::Look::Next:
      ShowNext(row);
      break;
  }
}

// The gate's stand: its own "base" child, or the gate's button itself.
void ChaterOrGateItem::ShowBase(const std::string& sprite) {
  if (Node* base = node().FindDeep("base")) {
    SetSprite(base, sprite);
  } else if (Button* b = node().GetComponent<Button>()) {
    ChapterHelper::ChangeButtonSprite(*b, sprite);
  }
}

void ChaterOrGateItem::ShowLocked(const GateDefine& row) {
  // The flag runs opposite to its name: this greyed look is the one that clears it, while InitView
  // passes true in the same position to open a requested pet gate.
  isLock = false;
  ShowBase(IsBoss(row) ? "base_boss_gray" : "base_normal_gray");
  if (IsBoss(row)) {
    SetSprite(node().FindDeep("frame"), "no-color-headframe");
    ShowBossIcon(row, true);
    SetSprite(node().FindDeep("frameBg"), "no-colorheadframe_bg");
  }
}

// Adds this gate's stars to the screen's total as well as drawing them, so it must run once per
// gate in each build; InitGateData sets the total to zero beforehand. A second call would count
// the same stars twice.
void ChaterOrGateItem::ShowCleared(const GateDefine& row) {
  ShowBase(IsBoss(row) ? "base_boss" : "base_normal");
  cntStart = ChapterHelper::FindGateStar(GateId, isElite);
  for (int k = 1; k <= 3; ++k) {
    Node* star = node().FindDeep("star" + std::to_string(k));
    if (!star) continue;
    star->SetActive(true);
    // With cntStart at 2, star1 and star2 get the lit sprite and add 2 to the total, while star3
    // is made visible but keeps the sprite it came with. A star whose node is missing is not
    // counted.
    if (k <= cntStart) {
      SetSprite(star, "star_01");
      if (selectGate) selectGate->hasGetStarts += 1;
    }
  }
  if (IsBoss(row)) {
    // Frame names count from 1 while rebirth counts from 0: rebirth 0 gives "headframe_01" and
    // rebirth 3 gives "headframe_04". The background below follows the same numbering.
    SetSprite(node().FindDeep("frame"), "headframe_0" + std::to_string(row.rebirth + 1));
    ShowBossIcon(row, false);
    SetSprite(node().FindDeep("frameBg"), "headframe_bg_0" + std::to_string(row.rebirth + 1));
    if (Node* effect = node().FindDeep("effect")) effect->SetActive(isElite);
  }
}

void ChaterOrGateItem::ShowNext(const GateDefine& row) {
  ShowBase(IsBoss(row) ? "base_boss" : "base_normal");
  if (selectGate) {
    if (Node* arrow = selectGate->node().FindDeep("arrowTemplate")) {
      Ref<Node> copy = Node::Instantiate(*arrow, &node());
      // The copy gets its own name so that a later search for "arrowTemplate" does not find it in
      // place of the template.
      copy->name = "arrow";
      copy->SetLocalPosition(IsBoss(row) ? kBossArrow : kNormalArrow);
      copy->SetLocalScale({1, 1, 1});
      // The template was hidden in InitView, so the copy's state has to be set here; it stays
      // hidden while isGuider is on.
      copy->SetActive(!selectGate->isGuider);
    }
  }
  if (IsBoss(row)) {
    ShowBossIcon(row, false);
    if (Node* effect = node().FindDeep("effect")) effect->SetActive(isElite);
  }
}

// The item only forwards its stored state; the screen decides what the click does. That is why
// index, GateId and the look must be set before the player can press it.
void ChaterOrGateItem::OnClickGateItem() {
  if (selectGate) selectGate->OnClickGate(index, GateId, isLock, cntStart);
}

// --- the screen ---

void GateSlectView::OnDestroy() {
  // Clears the shared pointer only if it still points here, so a newer screen that has registered
  // itself is not wiped out by the old one's destruction. The hooks set in InitView stay installed
  // and test this pointer before use.
  if (Instacne.get() == this) Instacne = {};
  EasyBaseView<GateSlectController>::OnDestroy();
}

// In elite mode the answer comes from gateDefineData, so the chapter's rows must be loaded before
// this is asked; normal mode reads the player's career and does not depend on the chapter shown.
int32_t GateSlectView::ProgressValue() const {
  const GateSlectController* c = GetController();
  if (c && c->isElite) return GateRoad::CaluElidteMaxGate(c->gateDefineData);
  return NormalMaxGate();
}

// True means that the elite mode is open for this season and chapter, despite the name. Without a
// controller it is false, which callers treat as closed.
bool GateSlectView::EliteLockResult() const {
  const GateSlectController* c = GetController();
  return c && GateRoad::EliteOpen(c->curSeason, c->ChapterId);
}

// bgIndex names the holder that shows the current chapter, 0 for bg0 and any other value for bg1.
// BackHolder is the exact opposite, so the two never return the same one.
Node& GateSlectView::FrontHolder() const { return bgIndex == 0 ? *bg0 : *bg1; }
Node& GateSlectView::BackHolder() const { return bgIndex == 0 ? *bg1 : *bg0; }

void GateSlectView::InitView() {
  if (StageBattle::slots.setAutoClick) StageBattle::slots.setAutoClick(false);
  // Reset first because the loop only ever switches the flag on; type, id and the active flag must
  // all match for it to do so.
  isDoubleDropActivityTime = false;
  if (const auto extra = UserInstance::instance().playerExtra)
    for (const auto& a : extra->activityList)
      if (a && a->vtype == kDoubleDropType && a->id == kDoubleDropId && a->isActive) isDoubleDropActivityTime = true;
  isGuider = false;
  UIManager::PlayMainBGM();
  Instacne = Ref<GateSlectView>(this);
  // These hooks are shared slots that can outlive the screen, so they capture nothing and go
  // through Instacne on each call. With no screen registered they do nothing, or answer false
  // where a value is asked for.
  SweepController::onResultsShown = [] {
    if (Instacne) Instacne->isBuilding = false;
  };
  StageScreens::gateIsOpen = [] { return bool(Instacne); };
  StageScreens::gateIsCurrent = [] {
    // The comparison is by controller identity, so a gate screen that is still open beneath
    // another one counts as open but not as current.
    return Instacne && UIManager::getCurrUIController().get() == Instacne->GetController();
  };
  StageScreens::resetEliteTime = [](int32_t gate) {
    if (Instacne) Instacne->ResetEliteTime(gate);
  };
  StageScreens::advertSweep = [](int32_t record) {
    if (Instacne) Instacne->ADWipeCallBack(record);
  };
  StageScreens::advertBox = [] {
    if (Instacne) Instacne->GetBoxAward();
  };

  normalButton->OnClick({this, &GateSlectView::OnClickNoraml});
  eliteButton->OnClick({this, &GateSlectView::OnClickEliteButton});
  leftArrow->OnClick({this, &GateSlectView::OnClickLeftArrow});
  rightArrow->OnClick({this, &GateSlectView::OnClickRightArrow});
  boxButton->OnClick({this, &GateSlectView::OnClickChapterBox});
  worldDropButton->OnClick({this, &GateSlectView::OnClickWorldDropButton});
  closeWorldDropButton->OnClick({this, &GateSlectView::OnClickCloseWorldDropButton});
  seasonButton->OnClick({this, &GateSlectView::OnClickSeaon});
  roleButton->OnClick({this, &GateSlectView::OnClickRoleButton});
  lineupButton->OnClick({this, &GateSlectView::OnClickPrifightButton});
  fightButton->OnClick({this, &GateSlectView::MakeWar});
  wipeButton->OnClick({this, &GateSlectView::Wipe});
  wipeAllButton->OnClick({this, &GateSlectView::WipeAll});
  moreWipeButton->OnClick({this, &GateSlectView::MoreWipe});
  closeDetailButton->OnClick({this, &GateSlectView::OnClickCloseGateDetailButton});
  if (Node* tips = node().FindDeep("eliteTipsButton"))
    if (Button* b = tips->GetComponent<Button>()) b->OnClick({this, &GateSlectView::OnClickEliteButtonTips});
  // These nodes are either templates to be copied or panels opened on demand. Hiding them keeps
  // the templates off the map, and it is why each copy has to be activated after Instantiate.
  for (Node* n : {gateNormalItem.get(), gateBossItem.get(), petPlaceItem.get(), arrowTemplate.get(), enemyItem.get(),
                  dropItem.get(), detailPanel.get(), boxPanel.get(), worldDropPanel.get(), moreWipe.get()})
    n->SetActive(false);

  Ref<GateSlectView> self(this);
  // The map is built from the answer, since the looks of the gates depend on the career. The
  // callback holds a reference and tests it, because the screen may be gone by the time the answer
  // arrives.
  ReqCareer().FindChapterCareer(Callback<Ptr<PlayerCareer>, std::vector<Ptr<GateTry>>>(
      this, [self](Ptr<PlayerCareer> career, std::vector<Ptr<GateTry>> tries) {
        if (!self) return;
        // A null career leaves the stored one in place, and the map is then built from that. Both
        // stores are updated before AfterCareer, which reads the progress.
        if (career) UserInstance::instance().SetPlayerCareer(career);
        if (auto daily = UserInstance::instance().GetDailyInfo()) daily->careerTry = std::move(tries);
        self->AfterCareer();
      }));

  GateSlectController* c = GetController();
  // The arguments match those of OnClickGateItem: index 0, the requested gate, the open state and
  // three stars. The click is made directly, without a gate item behind it.
  if (c && c->isGetPetMode) OnClickGate(0, c->gatteId, true, 3);
  GameTool::GravityTop(topArea.get(), kGravityRate);
  GameTool::GravityTop(closedChapterSelect.get(), kGravityRate);
  GameTool::GravityBottom(bottomArea.get(), kGravityRate);
  SetRoleBtnRedPoint(false);
  Guider();
  bottomArea->SetLocalPosition({0, 0, 0});
}

void GateSlectView::AfterCareer() {
  ReturnBackFromBattle();
  GateSlectController* c = GetController();
  if (!c) return;
  c->gateDefineData = ChapterHelper::GetSingleSectionDefine(c->curSeason, c->ChapterId);
  maxGateId = ProgressValue();
  InitGateData();
}

void GateSlectView::InitGateData() {
  GateSlectController* c = GetController();
  if (!c) return;
  // Loaded again on each build because mode switches and slides come straight here; it must
  // precede ProgressValue, which reads these rows in elite mode.
  c->gateDefineData = ChapterHelper::GetSingleSectionDefine(c->curSeason, c->ChapterId);
  hasGetStarts = 0;
  maxGateId = ProgressValue();
  // Both holders are emptied, not just the front one, so the gates of the chapter sliding away go
  // too. The list of gate objects is cleared with them so that it keeps no removed gates.
  for (Node* holder : {bg0.get(), bg1.get()}) GameTool::DeletChild(holder);
  gateObjects_.clear();
  if (c->gateDefineData.empty()) {
    // A season with fewer chapters than the arrows allow: an empty map, and the way back still works.
    GLog::LogWarning("no gates in season ", c->curSeason, " chapter ", c->ChapterId);
    titleLabel->SetText("");
    chapterLabel->SetText("第" + GateRoad::Numeral(c->ChapterId) + "章  ");
    rightArrow->node().SetActive(false);
    leftArrow->node().SetActive(c->ChapterId > 1);
    return;
  }
  const auto progressRow = ChapterHelper::GetSingleGateDefine(maxGateId);
  const int32_t level = PlayerLevel();
  for (size_t k = 0; k < c->gateDefineData.size(); ++k) {
    const auto& row = c->gateDefineData[k];
    if (!row) continue;
    // Overwritten on each pass, so after the loop it holds the level of the last row that is not
    // null; the closed panel and the story check use that value.
    firstGateLv = row->level;
    // Pet places exist only on the normal map and from kPetLevel on; otherwise the row falls back
    // to its boss or normal item.
    const auto place = !c->isElite && level >= kPetLevel ? GetPetPlaceInfoByGateId(row->gateId) : nullptr;
    Node& source = place ? *petPlaceItem : (row->doorType != 0 ? *gateBossItem : *gateNormalItem);
    Ref<Node> go = Node::Instantiate(source, &FrontHolder());
    go->name = "gate" + std::to_string(row->gateId);
    // Rows count x from the left and y downwards, the node counts from the centre with y upwards.
    // A row at 100, 50 lands at -380, 220, and one at 480, 270 lands at 0, 0.
    go->SetLocalPosition({float(row->posX) - kHalfWidth, kHalfHeight - float(row->posY), 1});
    go->SetActive(true);
    gateObjects_.push_back(go);
    // A button takes its resting scale when it starts: the scale is set once its looks are set.
    struct ScaleLater {
      Ref<Node> go;
      float scale;
      // Runs when the loop pass ends, by whichever way it leaves, including the early continue for
      // pet places, so no path can forget the scale. Pet places rest at 1, the others at
      // kGateScale.
      ~ScaleLater() {
        if (go) go->SetLocalScale({scale, scale, 1});
      }
    } scaleLater{go, place ? 1.0f : kGateScale};
    if (place) {
      const auto extra = UserInstance::instance().playerExtra;
      const int64_t refresh = extra && extra->petPlace ? extra->petPlace->refreshTime : 0;
      if (GatePetItem* pet = go->GetComponent<GatePetItem>())
        pet->Init(refresh, XmlSysConfig::FindPetConfigById(place->petId));
      if (Button* b = go->GetComponent<Button>())
        b->OnClick(Callback<>(this, [this, place] { OnClickPetItem(place); }));
      // A pet place has no ShowCleared to count its stars, so they are added here; without this
      // the star box would lack them.
      hasGetStarts += ChapterHelper::FindGateStar(row->gateId, c->isElite);
      continue;
    }
    ChaterOrGateItem* item = go->GetComponent<ChaterOrGateItem>();
    if (!item) continue;
    // Must be set before InitElite or InitNormal, since the looks add stars and copy the arrow
    // through this reference and skip both when it is empty.
    item->selectGate = Ref<GateSlectView>(this);
    item->index = int32_t(k);
    item->GateId = row->gateId;
    item->maxGateId = maxGateId;
    item->isElite = c->isElite;
    if (Button* b = go->GetComponent<Button>()) b->OnClick({item, &ChaterOrGateItem::OnClickGateItem});
    if (c->isElite) {
      item->InitElite(*row, c->gateDefineData);
    } else {
      item->InitNormal(*row);
      // A requested gate keeps its place: only an arrival without one selects the next gate to play.
      if (!c->isGoto && progressRow && maxGateId + 1 >= progressRow->sectionMaxGateId && maxGateId + 1 == row->gateId)
        c->gatteId = row->gateId;
    }
  }
  if (c->isGoto) {
    // Cleared before opening, so that a later rebuild, from a mode switch or a slide, does not
    // open the requested gate again.
    c->isGoto = false;
    const int32_t want = ChapterHelper::GateInChapter(c->gatteId);
    for (const auto& go : gateObjects_) {
      if (!go) continue;
      ChaterOrGateItem* item = go->GetComponent<ChaterOrGateItem>();
      // Pet places carry no gate item, so their id is read back from the node name: skipping the
      // four letters of "gate" turns "gate1203" into 1203. The naming above and this offset must
      // change together.
      const int32_t id = item ? item->GateId : std::atoi(go->name.c_str() + 4);
      if (ChapterHelper::GateInChapter(id) == want) {
        OpenGate(*go);
        break;
      }
    }
  }
  const bool closed = level < firstGateLv;
  closedChapterSelect->SetActive(closed);
  if (closed) openLevelLabel->SetText(std::to_string(firstGateLv) + "级开启");
  for (Button* b : {boxButton.get(), seasonButton.get(), normalButton.get(), eliteButton.get()})
    GlobalManager::gateInstance().SetTransformRedDotState(b->node(), false);
  UpdateCurChapterData();
  IntroduceCurChapter();
}

// Gate items are opened through their own click handler; a pet place has none, so its button's
// click is raised instead and runs the handler bound to it.
void GateSlectView::OpenGate(Node& gateObject) {
  if (ChaterOrGateItem* item = gateObject.GetComponent<ChaterOrGateItem>()) {
    item->OnClickGateItem();
    return;
  }
  if (Button* b = gateObject.GetComponent<Button>()) b->onClick.Raise();
}

void GateSlectView::UpdateCurChapterData() {
  GateSlectController* c = GetController();
  if (!c || c->gateDefineData.empty() || !c->gateDefineData.front()) return;
  const GateDefine& first = *c->gateDefineData.front();
  // The open detail panel keeps its gate: a fight or a sweep acts on the gate it shows.
  if (!detailPanel->activeSelf()) {
    battleGateId = first.gateId;
    // The loot follows the mode, and the award list is emptied when the row has no loot, so that
    // awards from the chapter shown before do not linger.
    gateLoot = c->isElite ? first.elite : first.normal;
    listAward = gateLoot ? gateLoot->itemList : std::vector<Ptr<WeightAward>>{};
  }
  FindCurrentBoxStatus();
  titleLabel->SetText(first.sectionName);
  chapterLabel->SetText("第" + GateRoad::Numeral(first.sectionId) + "章  ");
  leftArrow->node().SetActive(first.sectionId != 1);
  rightArrow->node().SetActive(GateRoad::HasNextChapter(c->curSeason, c->ChapterId));
  SetButtonSelectState();
  // A slide has already loaded the picture into the incoming holder, so it is not requested twice.
  // The flag is spent here, and the next rebuild without a slide loads its own.
  if (!turnFlag) LoadChapterBg(FrontHolder());
  turnFlag = false;
}

// The mode in use gets the light sprite at full size, the other the gold one at 0.8. While elite
// is closed its button is colourless and the normal button looks selected whatever the mode.
void GateSlectView::SetButtonSelectState() {
  const GateSlectController* c = GetController();
  const bool elite = c && c->isElite;
  if (EliteLockResult()) {
    SetButtonLook(*normalButton, elite ? "gold-button" : "gate_green-button-light", elite ? 0.8f : 1.0f);
    SetButtonLook(*eliteButton, elite ? "gate_green-button-light" : "gold-button", elite ? 1.0f : 0.8f);
  } else {
    SetButtonLook(*eliteButton, "nocolor-button", 0.8f);
    SetButtonLook(*normalButton, "gate_green-button-light", 1.0f);
  }
}

void GateSlectView::LoadChapterBg(Node& holder) {
  const GateSlectController* c = GetController();
  if (!c) return;
  const std::string path = "Gate/" + std::to_string(GateRoad::BackgroundNumber(c->curSeason, c->ChapterId));
  // New entries go to the back, so the front is the oldest. At most one is released per call, and
  // only once the list has grown past the limit.
  if (int32_t(ramList_.size()) > RemoteAddressableManager::Current.CACHE_LEVEL_3 && ramList_.front())
    ramList_.front()->ReleaseAndRemove(ramList_);
  // The holder is kept by reference and not looked up on arrival, because a slide may have swapped
  // front and back while the picture was loading.
  Ref<Node> target(&holder);
  Ref<GateSlectView> self(this);
  StartRoutine(GameTool::LoadBigBackgroundTextureAsync(
      path,
      [target, path](GameTool::Loaded picture) {
        if (!target) return;
        if (Picture* p = target->GetComponent<Picture>())
          if (Ptr<Texture> t = GameTool::PictureTexture(picture, path)) p->SetTexture(t);
      },
      [self](RemoteAddressableManager::Entry e) {
        if (self && e) self->ramList_.push_back(e);
      }));
}

void GateSlectView::FindCurrentBoxStatus() {
  const GateSlectController* c = GetController();
  if (!c) return;
  const int32_t stage = ChapterBoxView::FindReceiveStatus(c->curSeason, c->ChapterId, c->isElite);
  // The label shows stars won against the number the current box stage asks for: 5 stars against a
  // threshold of 9 reads "5/9". hasGetStarts must be complete by now, so this runs after the gates
  // are built.
  starLabel->SetText(std::to_string(hasGetStarts) + "/" + std::to_string(GateRoad::BoxThreshold(stage)));
  ChapterHelper::ChangeButtonSprite(*boxButton, GateRoad::BoxSprite(stage, hasGetStarts));
}

void GateSlectView::OnClickChapterBox() {
  const GateSlectController* c = GetController();
  if (!c) return;
  const std::string key = "BoxGuider_" + std::to_string(PlayerId());
  if (!Settings::HasKey(key)) {
    // Written before the guide's step is looked up, so the guide gets one attempt per player, even
    // where the step turns out to be missing.
    Settings::SetInt(key, 1);
    // The guide's step is set only where its table has it: a missing step would stay and silence the hall.
    if (StageGuide::slots.hasStep && StageGuide::slots.hasStep(kStoryStep, kBoxGuideSmall) && StageGuide::slots.init) {
      StageGuide::slots.init(kStoryStep, kBoxGuideSmall);
      StageGuide::Open();
    }
  }
  const int32_t stage = ChapterBoxView::FindReceiveStatus(c->curSeason, c->ChapterId, c->isElite);
  // A box that is not yet due only opens the panel with its details; the award request is sent
  // when the stars suffice.
  if (!GateRoad::BoxDue(stage, hasGetStarts)) {
    if (ChapterBoxView* box = boxPanel->GetComponent<ChapterBoxView>()) {
      box->DoShow(c->curSeason, hasGetStarts, c->ChapterId, c->isElite);
      boxPanel->SetActive(true);
    }
    return;
  }
  GetBoxAward();
}

void GateSlectView::GetBoxAward() {
  const GateSlectController* c = GetController();
  if (!c) return;
  Ref<GateSlectView> self(this);
  ReqCareer().ReceiveSectionBox(Callback<std::vector<Ptr<SectionBoxInfo>>, std::vector<Ptr<Award>>>(
                                    this,
                                    [self](std::vector<Ptr<SectionBoxInfo>> boxes, std::vector<Ptr<Award>> awards) {
                                      // The new box state is stored first, and without needing the
                                      // screen, so the label and the button are refreshed after
                                      // the career has been updated.
                                      if (auto career = UserInstance::instance().GetPlayerCareer())
                                        career->boxInfo = std::move(boxes);
                                      if (self) self->FindCurrentBoxStatus();
                                      std::vector<AwardItem> shown = ToAwardItems(awards);
                                      // The chapter's title sits under the top bar: the pop-up lays its
                                      // box over it.
                                      Node* top = self ? self->node().FindDeep("topArea") : nullptr;
                                      // Without the screen or its ribbon the awards are still
                                      // shown, just not placed over the title.
                                      if (Node* title = top ? top->Find("ribbon") : nullptr)
                                        MessageItemController::Get().ShowOver(*title, shown);
                                      else
                                        MessageItemController::Get().Show(shown);
                                    }),
                                c->curSeason, c->ChapterId, c->isElite ? 1 : 0);
}

// Depends on maxGateId and firstGateLv, so it comes last in InitGateData. A player without any
// passed gate gets the next guide step and no story; otherwise the story appears once per player,
// season and chapter, remembered by a settings key.
void GateSlectView::IntroduceCurChapter() {
  const GateSlectController* c = GetController();
  if (!c || c->isElite) return;
  if (maxGateId == 0) {
    if (StageGuide::OverlayExists()) StageGuide::ExecuteNext();
    return;
  }
  if (!GateRoad::StoryDue(maxGateId, PlayerLevel(), firstGateLv, c->ChapterId)) return;
  const std::string key = GateRoad::StoryKey(PlayerId(), c->curSeason, c->ChapterId);
  if (Settings::HasKey(key)) return;
  ChapterDescController::Get().Show(c->curSeason, c->ChapterId, nullptr);
  Settings::SetInt(key, 1);
}

void GateSlectView::OnClickEliteButton() {
  GateSlectController* c = GetController();
  if (!c || c->isElite) return;
  // Refused before the mode changes, so a closed elite mode leaves the map as it is and needs no
  // rebuild.
  if (!EliteLockResult()) {
    MsgToastController::Show("普通关卡未通关！");
    return;
  }
  c->isElite = true;
  InitGateData();
}

void GateSlectView::OnClickNoraml() {
  GateSlectController* c = GetController();
  if (!c || !c->isElite) return;
  c->isElite = false;
  InitGateData();
}

void GateSlectView::OnClickEliteButtonTips() { MessageController::Get().Show("普通关卡未通关！"); }

// Starts a chapter change that SlideLater finishes. isMove blocks further arrow presses until the
// movement is over, as a second slide would pick its holders while neither had settled.
void GateSlectView::Slide(bool right) {
  GateSlectController* c = GetController();
  if (!c || isMove) return;
  // The arrows show before the progress has come in; they lead only to a chapter that has gates.
  const int32_t to = c->ChapterId + (right ? 1 : -1);
  if (to < 1 || to > ChapterHelper::kChaptersPerSeason ||
      ChapterHelper::GetSingleSectionDefine(c->curSeason, to).empty())
    return;
  // Changed before LoadChapterBg, which reads the chapter from the controller to choose the
  // picture.
  c->ChapterId = to;
  isLeftDir = !right;
  isMove = true;
  // The holder at x 0 is the one on show, so the other is taken. It is parked on the side it will
  // enter from: to the right when moving to the next chapter, to the left when going back.
  Node& hidden = bg0->localPosition().x != 0 ? *bg0 : *bg1;
  const Vec3 p = hidden.localPosition();
  hidden.SetLocalPosition({right ? kSlideWidth : -kSlideWidth, p.y, p.z});
  hidden.SetActive(true);
  LoadChapterBg(hidden);
  turnFlag = true;
  StartRoutine(SlideLater(Ref<GateSlectView>(this), right));
}

Routine GateSlectView::SlideLater(Ref<GateSlectView> self, bool right) {
  co_await Seconds(kSlideDelay);
  if (!self) co_return;
  GateSlectController* c = self->GetController();
  // Neither holder has moved yet, so the one at x 0 is the outgoing one and the index goes to the
  // other: bg0 at 0 gives 1, making bg1 the front. This must precede the tweens and InitGateData,
  // which puts the new gates into the front holder.
  self->bgIndex = self->bg0->localPosition().x == 0 ? 1 : 0;
  Node& now = self->FrontHolder();
  Node& old = self->BackHolder();
  Tweens::LocalMoveX(old, right ? -kSlideWidth : kSlideWidth, kSlideSeconds);
  Tweens::LocalMoveX(now, 0, kSlideSeconds);
  // The new chapter may not have elite open although the last one had; falling back to normal
  // before the build keeps the rows, the progress and the buttons in one mode.
  if (c && c->isElite && !self->EliteLockResult()) c->isElite = false;
  self->InitGateData();
  co_await Seconds(kSlideSeconds);
  // The screen can be closed during either wait, so the reference is tested again after each one
  // before anything is touched.
  if (!self) co_return;
  self->isMove = false;
  // Beside the map, a screen wider than it would show the chapter that slid away.
  self->BackHolder().SetActive(false);
}

// The list is rebuilt on each opening, so old icons are removed first. Without a world config the
// panel still opens, just with no icons.
void GateSlectView::OnClickWorldDropButton() {
  GameTool::DeletChild(worldDropGrid.get());
  const auto& world = Global::gameWorldConfig;
  if (world)
    for (const auto& award : world->worldLootAward) {
      if (!award) continue;
      Ref<Node> icon = Node::Instantiate(*dropItem, worldDropGrid.get());
      icon->SetActive(true);
      if (PropItem* p = icon->GetComponent<PropItem>()) p->InitTexture(*award);
      SetSprite(icon->FindDeep("Icon"), "");
    }
  // Laid out once, after all the icons are in the grid.
  if (LayoutGroup* g = worldDropGrid->GetComponent<LayoutGroup>()) g->Reposition();
  worldDropPanel->SetActive(true);
}

void GateSlectView::OnClickCloseWorldDropButton() { worldDropPanel->SetActive(false); }

void GateSlectView::OnClickRoleButton() { GotoHelper(this).OnClickRole(); }

void GateSlectView::OnClickPrifightButton() { GotoHelper(this).OnClickLineUp(); }

void GateSlectView::SetRoleBtnRedPoint(bool reload) {
  UserInstance::instance().ReloadRedPoint(reload);
  bool any = false;
  if (const auto& dots = UserInstance::instance().roleRedPoints)
    for (const auto& dot : *dots)
      if (dot.isShowPoint()) any = true;
  // The dot can appear only on a call with reload set; InitView passes false, which hides it
  // whatever the stored dots say.
  if (Node* red = roleButton->node().FindDeep("RedPoint")) red->SetActive(reload && any);
}

void GateSlectView::OnClickSeaon() {
  GateSlectController* c = GetController();
  if (!c) return;
  ChapterSelectView* list = ChapterSelectView::Instance.get();
  if (!list) {
    auto next = MakePtr<ChapterSelectController>();
    // The first row's chapterId is used as the season, with curSeason as the fallback for a
    // chapter that has no rows.
    next->curSeaonID =
        !c->gateDefineData.empty() && c->gateDefineData.front() ? c->gateDefineData.front()->chapterId : c->curSeason;
    UIManager::ToNextMudelRemoveBefore(next);
    return;
  }
  // With a chapter list already open, the return path is reset so that going back no longer
  // follows the turn back or task routes, and that list is used instead of a new one.
  c->canTurnBack = false;
  if (ChapterSelectController* lc = list->GetController()) lc->navFromTask = false;
  UIManager::ToNextModleAndRemoeModleByCnt({"GateSlectController"}, "ChapterSelectController");
}

// The order of the tests sets the priority: canTurnBack wins over everything, then a missing list
// leads home, then the task screen, then the league tasks. Only what remains goes back and may
// refresh the chapter list.
void GateSlectView::ClickBack() {
  GateSlectController* c = GetController();
  if (c && c->canTurnBack) {
    BaseView::ClickBack();
    return;
  }
  ChapterSelectView* list = ChapterSelectView::Instance.get();
  if (!list) {
    ClickHome();
    return;
  }
  ChapterSelectController* lc = list->GetController();
  if (lc && lc->navFromTask) {
    UIManager::ToMoudle("TaskAchievementController");
    return;
  }
  if (lc && lc->navFromLeagueTask) {
    BaseView::ClickBack();
    return;
  }
  // Worked out before going back, because lc is a plain pointer that may not outlive the
  // navigation. For the same reason the list is looked up again afterwards and not reused.
  const bool refresh = !(lc && lc->navFromPassport);
  BaseView::ClickBack();
  if (refresh && ChapterSelectView::Instance) ChapterSelectView::Instance->UpdateData();
}
