// The HUD's pet summon panel and its cards.
#include <algorithm>

#include "battle/engine/BattleGuide.h"
#include "battle/engine/BattleInstance.h"
#include "battle/engine/Live.h"
#include "battle/screens/BattleScreenRules.h"
#include "battle/screens/BattleView.h"
#include "config/XmlSysConfig.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/base/Sort.h"
#include "engine/base/Text.h"
#include "engine/host/Settings.h"
#include "engine/scene/Clock.h"
#include "items/widgets/PetHeadIcon.h"
#include "model/GuideRecords.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"

namespace {

constexpr int32_t kRowCards = 4;
// Empty cards get names far above those of the pets. With two pets, the two fillers are passed
// 99990 and 100000 and end up named "99991" and "100001", while a sent first pet is "10".
constexpr int32_t kFirstEmptyCard = 99990, kEmptyCardStep = 10;
constexpr int32_t kMaxQuality = 6;
constexpr int32_t kRadarGuideProgress = 20;
constexpr int32_t kStarFight = 8;
constexpr int32_t kRadarFeatureGuide = 16;
constexpr int32_t kSummonGuideBig = 16, kSummonGuideSmall = 20;

// A name that is not a number counts as 0 and so sorts to the front.
int32_t NameValue(const Node& n) { return Text::ParseInt(n.name).value_or(0); }
// The summon cards' order: by the integer value of their names.
bool GridSort(const Node& a, const Node& b) { return NameValue(a) < NameValue(b); }

// The cards follow the order of the line-up's ids; an id without an owned pet or without a config
// is left out.
std::vector<BattlePetItem::PetInfo> PlayerPets() {
  std::vector<BattlePetItem::PetInfo> out;
  if (!UserInstance::HasInstance()) return out;
  auto extra = UserInstance::instance().playerExtra;
  if (!extra || !extra->playerDefaultRole) return out;
  for (int32_t id : extra->playerDefaultRole->pIds) {
    auto pet =
        std::find_if(extra->petList.begin(), extra->petList.end(), [id](auto& p) { return p && p->petId == id; });
    if (pet == extra->petList.end()) continue;
    auto config = XmlSysConfig::FindPetConfigById(id);
    if (config) out.push_back({config, *pet});
  }
  return out;
}

}  // namespace

void BattleView::CreatePetDate() {
  petItems.clear();
  if (!summonGrid || !summonItem) return;
  // Without the player's own line-up there are no cards, also not a helping friend's.
  auto extra = UserInstance::HasInstance() ? UserInstance::instance().playerExtra : nullptr;
  if (!extra || !extra->playerDefaultRole) return;
  std::vector<BattlePetItem::PetInfo> pets;
  // In a star fight the helper's pets take the place of the player's own; if that source yields
  // none, the player's line-up is used after all.
  if (BattleSummonSource::helpPets && BattleInstance::instance().TypeValue() == kStarFight)
    for (auto& [config, pet] : BattleSummonSource::helpPets())
      if (config) pets.push_back({config, pet});
  if (pets.empty()) pets = PlayerPets();
  // The loop walks a copy of the child list, so destroying cards cannot disturb it. The template
  // stays, because AddPetItem clones it.
  for (auto& child : std::vector<std::shared_ptr<Node>>(summonGrid->node().children()))
    if (child.get() != summonItem.get()) Destroy(child.get());
  for (size_t i = 0; i < pets.size(); ++i) AddPetItem(static_cast<int32_t>(i), pets[i]);
  // Fillers bring the row up to kRowCards, but with no pets at all there are no cards, not even
  // empty ones.
  if (!pets.empty())
    for (int32_t i = static_cast<int32_t>(pets.size()), n = kFirstEmptyCard; i < kRowCards; ++i, n += kEmptyCardStep)
      AddPetItem(n, std::nullopt);
  summonGrid->sort = GridSort;
  summonGrid->Reposition();
}

void BattleView::AddPetItem(int32_t i, std::optional<BattlePetItem::PetInfo> info) {
  Ref<Node> card = Node::Instantiate(*summonItem, &summonGrid->node());
  auto* item = card->GetComponent<BattlePetItem>();
  if (!item) return;
  card->name = std::to_string(i + 1);
  card->SetActive(true);
  item->Init(std::move(info), *this);
  petItems.push_back(item);
}

// Empty cards report themselves as used, so this is true only while a real pet is still unsent.
bool BattleView::IsNotUseSummon() const {
  return std::any_of(petItems.begin(), petItems.end(), [](const Ref<BattlePetItem>& p) { return p && !p->IsUsed(); });
}

std::string BattleView::GetPetOnStageIndex() {
  auto user = UserInstance::UserData();
  return user ? Settings::GetString(SummonRules::AutoOnStageKey(user->playerId)) : "";
}

// The stored list of pets that go on stage by themselves is read once per HUD, at its first ask.
bool BattleView::NextAutoPet(std::function<void(int32_t)>& action) {
  if (index == 0 && !autoListLoaded_) {
    autoListLoaded_ = true;
    storedAutoList_ = GetPetOnStageIndex();
    petId = SummonRules::ParseAutoOnStage(storedAutoList_);
    isAutoOnStage = !petId.empty();
  }
  // With "12;7;" stored, the first two calls hand out 12 and 7 and the third returns false.
  // storedAutoList_ stays filled then, which is how OpenSummon tells a used-up list from none.
  if (isAutoOnStage && index < petId.size()) {
    if (action) action(petId[index]);
    ++index;
    return true;
  }
  isAutoOnStage = false;
  return false;
}

void BattleView::OpenSummon(std::function<void(int32_t)> action) {
  if (live) live->isConnectionBack = true;
  // The action is still called when no pet can be sent, with 0 for "no pet", so whoever waits for
  // the choice gets an answer.
  if (HudRules::HasNoSummon(BattleInstance::instance().TypeValue()) || !IsNotUseSummon()) {
    if (action) action(0);
    return;
  }
  if (UserInstance::HasInstance()) {
    auto& session = UserInstance::instance();
    if (session.localPlayerGuideMirror && session.localPlayerGuideMirror->radar == kRadarGuideProgress) {
      session.guiderCurrent = nullptr;
      session.CheckSubGuide(kRadarFeatureGuide);
    }
  }
  bool countdown = false;
  // During this guide step no count-down is started, so the panel does not choose by timeout.
  if (BattleGuide::IsStep(kSummonGuideBig, kSummonGuideSmall)) {
    BattleGuide::Open();
  } else {
    if (NextAutoPet(action)) return;
    // A player with a stored list never gets the panel: once its ids are spent, or if none were
    // valid, the answer is 0 at once.
    if (!storedAutoList_.empty()) {
      if (action) action(0);
      return;
    }
    countdown = true;
  }
  // Everything is switched off first and the summon button back on after it; the other order would
  // leave it dead.
  SetButtonEnable(false);
  if (allButtonList.size() > kSummonButton && allButtonList[kSummonButton])
    allButtonList[kSummonButton]->SetInteractable(true);
  if (summonGrid) summonGrid->Reposition();
  summonAction = std::move(action);
  // The speed is saved before the clock drops to 1, since ChooseSummon restores it from tempSpeed.
  tempSpeed = currSpeed();
  Time::SetTimeScale(1);
  if (summonPanel) summonPanel->SetActive(true);
  if (countdown) SummonAddCDTimer();
  // This has to come last: OutTime may choose a pet on the spot, and ChooseSummon then needs
  // summonAction and tempSpeed already set and closes the panel opened above.
  if (BattleScreens::isAutoClick) OutTime();
}

// Raising the generation retires a count-down still running, which compares its own number after
// each wait; StopSummonTimer uses the same means.
void BattleView::SummonAddCDTimer() { StartRoutine(SummonCountdown(this, ++summonGeneration_)); }

void BattleView::StopSummonTimer() { ++summonGeneration_; }

// The label first changes after one second, to "29s..", reaches "0s.." after 30, and OutTime
// follows a second later. The view may be gone after a wait, hence the Ref and the test.
Routine BattleView::SummonCountdown(Ref<BattleView> self, int32_t generation) {
  for (int32_t n = SummonRules::kSummonSeconds - 1; n >= 0; --n) {
    co_await Seconds(1);
    if (!self || self->summonGeneration_ != generation) co_return;
    if (self->summonTime) self->summonTime->SetText(SummonRules::CountdownText(n));
  }
  co_await Seconds(1);
  if (self && self->summonGeneration_ == generation) self->OutTime();
}

void BattleView::OutTime() {
  if (!summonGrid) return;
  std::vector<Node*> cards;
  for (auto& c : summonGrid->node().children())
    if (c && c->activeSelf() && c.get() != summonItem.get()) cards.push_back(c.get());
  if (cards.empty()) return;
  // Sent and empty cards have larger names, so a free pet comes to the front. If the front card is
  // an empty one, a message is shown and 0 is chosen.
  StableSort(cards, [](Node* a, Node* b) { return GridSort(*a, *b); });
  if (auto* item = cards.front()->GetComponent<BattlePetItem>(); item && item->pi) {
    item->Click_Choose();
    return;
  }
  MsgToastController::Show("自动选择出错");
  ChooseSummon(0);
}

void BattleView::ChooseSummon(int32_t summonId) {
  // The timer is stopped first so that it cannot choose a second time, and the action is moved out
  // before it runs, so a repeated call finds nothing to run.
  StopSummonTimer();
  auto action = std::move(summonAction);
  summonAction = nullptr;
  if (action) action(summonId);
  // Only the whole part of the saved speed is handed back: 1.5 returns as 1, 2 as 2.
  ReSetSpeed(std::trunc(tempSpeed));
  if (summonPanel) summonPanel->SetActive(false);
  SetButtonEnable(false);
  DoDelayCheckButtonEnable();
}

void BattlePetItem::Init(std::optional<PetInfo> info, BattleView& view) {
  bv = &view;
  pi = std::move(info);
  if (emptyBg) emptyBg->SetActive(!pi);
  for (auto* n : {&isBoss, &isUsed, &selectedBg})
    if (*n) (*n)->SetActive(false);
  if (button) {
    button->OnClick({this, &BattlePetItem::Click_Choose});
    button->onPress.Add({this, &BattlePetItem::OnPress});
  }
  // An empty card hides its texts and pictures and shows only its empty background.
  if (!pi) {
    for (auto* l : {&level, &name, &fight, &detailInfo})
      if (*l) (*l)->node().SetActive(false);
    for (auto* sp : {&levelBg, &frame, &bg, &element})
      if (*sp) (*sp)->node().SetActive(false);
    if (headIcon) headIcon->SetActive(false);
    return;
  }
  const PetConfig& c = *pi->petConfig;
  petId = c.id;
  // Quality is held to 0..6, so the frame sprites run from "01" to "07"; a missing pet record
  // counts as quality 0.
  const int32_t q = std::clamp(pi->playerPet ? pi->playerPet->quality : 0, 0, kMaxQuality);
  if (headIcon)
    headIcon->GetOrAddComponent<RemoteTexture>().mainTextureLater("bundle/Icos/BigHeadIco/" +
                                                                  std::to_string(c.modelId));
  if (frame) frame->SetSprite("sheadframe_0" + std::to_string(q + 1));
  if (bg) bg->SetSprite("headframe_bg_0" + std::to_string(q + 1));
  if (element) element->SetSprite("element_" + std::to_string(c.element));
  if (name) name->SetText(c.name);
  if (detailInfo) detailInfo->SetText(c.description);
  if (levelBg) levelBg->SetSprite(PetHeadIcon::GetBgColorName(q));
  const int32_t growth = pi->playerPet ? pi->playerPet->growth : 0;
  if (level) level->SetText(std::to_string(growth));
  auto user = UserInstance::UserData();
  // The figure is growth times face level, for example 120 * 3 = 360, and 0 without user data.
  if (fight) fight->SetText(std::to_string(growth * (user ? user->faceLevel : 0)));
  if (isBoss) isBoss->SetActive(c.isBoss != 0);
}

bool BattlePetItem::IsUsed() const { return (isUsed && isUsed->activeSelf()) || !pi; }

void BattlePetItem::SetUsed(bool used) {
  if (isUsed) isUsed->SetActive(used);
}

void BattlePetItem::OnPress(bool flag) {
  if (selectedBg) selectedBg->SetActive(flag);
}

// A sent pet's card takes a "0" on its name, so it sorts after the free cards and before the empty ones.
void BattlePetItem::Click_Choose() {
  if (IsUsed() || !bv) return;
  // Card "2" becomes "20"; the new place shows when OpenSummon next repositions the grid.
  node().name += "0";
  SetUsed(true);
  bv->ChooseSummon(petId);
}
