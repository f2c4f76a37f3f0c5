/*
 * Runs the pet radar: it shows the pets found for the player, counts down to the next refresh and
 * starts free, paid or shared searches. A reply is stored in the session's place, copied into
 * curRefreshPoint and passed to UpdatePanel, which restarts the countdown, the scan animation and
 * the search button's state. ShowPetItem is the scan: it locks the search button, waits, then
 * draws one clickable item per pet. Clicking a pet asks the server about its gate and opens the
 * gate screen. The guide takes a separate path with a made-up pet and no search request.
 */
#include "items/radar/PetRadarView.h"

#include <algorithm>
#include <cstdio>

#include "api/ReqDailyInviteInfo.h"
#include "api/ReqPet.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/AudioPlay.h"
#include "core/DataLookups.h"
#include "core/Global.h"
#include "core/ScreenFit.h"
#include "core/UserInstance.h"
#include "engine/scene/Tween.h"
#include "items/widgets/PetHeadIcon.h"
#include "model/ActivityRecords.h"
#include "model/GuideRecords.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"
#include "model/RechargeRecords.h"
#include "model/SkillRecords.h"
#include "model/StageRecords.h"
#include "net/WebSocketFakeRoom.h"
#include "stages/rules/ChapterHelper.h"
#include "ui/GotoHelper.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/Timers.h"
#include "ui/WidgetParts.h"

namespace RadarRules {

// Rounds down on both sides of zero: 1999 ms left gives 1, 999 ms gives 0, and 1 ms overdue gives
// -1 where plain division would give 0. The caller treats 0 and below as due, so the last part of
// a second already counts as due.
int64_t SecondsToRefresh(int64_t refreshMs, int64_t nowMs) {
  const int64_t left = refreshMs + kRefreshMs - nowMs;
  return left >= 0 ? left / 1000 : -((-left + 999) / 1000);
}

// Hours are not wrapped into days: 90061 seconds reads 25:01:01. A negative time reads 00:00:00.
std::string Clock(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return text;
}

// Clamps to the table's own length, so a quality above the last colour takes the last one and a
// negative one the first. The table must not be empty.
int32_t NameColour(int32_t quality) {
  const auto& colours = PetHeadIcon::levelBgColor;
  const size_t q = size_t(std::clamp<int32_t>(quality, 0, int32_t(colours.size()) - 1));
  return colours.at(q);
}

}  // namespace RadarRules

namespace {

constexpr int32_t kRadarGuide = 16;
constexpr int32_t kGuideStepsEnd = 9;
constexpr float kScanSeconds = 2.3f;
constexpr float kPopFrom = 0.7f, kPopSeconds = 1.47f;
constexpr const char* kOffSprite = "nocolor-button";
constexpr const char* kOnSprite = "purple-pink-button-";
constexpr int32_t kGuideGate = 3, kGuidePet = 5;
constexpr int32_t kGuideX = -50, kGuideY = 50;

// Returns the slot itself, not a copy, so callers can assign a reply through it. Without
// playerExtra the slot is a static one, which keeps the reply for later calls until playerExtra
// exists.
Ptr<PetPlace>& SessionPlace() {
  static Ptr<PetPlace> none;
  auto& extra = UserInstance::instance().playerExtra;
  return extra ? extra->petPlace : none;
}

bool SessionLive() { return UserInstance::isLogin && WebSocketFakeRoom::IsConnected(); }

}  // namespace

// ---- opening -----------------------------------------------------------------------------------------------------

void PetRadarView::InitView() {
  // InitView runs again on each refresh reply, so listeners are cleared before they are added;
  // otherwise one press would fire several times.
  closeButton->onClick.Clear();
  closeButton->OnClick(BackHandler());
  UserInstance::instance().CheckSubGuide(kRadarGuide);
  bool guided = false;
  // A guide step past 9 means the guide is over: it is reset and the radar opens normally. At 9 or
  // below the guide gets the chance to take over the window.
  if (guideSmallStep && guideSmallStep() > kGuideStepsEnd) {
    if (guideReset) guideReset();
  } else {
    const auto& mirror = UserInstance::instance().LocalPlayerGuideMirror();
    if (mirror && mirror->radar != 0 && guideResetSmallStep) guideResetSmallStep();
    // When openGuide returns true, the stored place is neither shown nor scanned; the pets come
    // later from OnClickSearch.
    if (openGuide && openGuide(*this)) {
      timeLabel->SetText("00:00:00");
      costLabel->node().SetActive(false);
      costIcon->SetActive(false);
      guided = true;
    }
  }
  if (!guided) {
    petPlace = SessionPlace();
    curRefreshPoint = petPlace ? petPlace->petInfoList : std::vector<Ptr<PlaceInfo>>{};
    // A time of -1 tells ShowCountdown that there is nothing to count, so with no stored place the
    // panel shows an empty scan and sends no refresh request.
    UpdatePanel(petPlace ? petPlace->refreshTime : -1);
  }
  searchBtn->onClick.Clear();
  searchBtn->OnClick({this, &PetRadarView::Search});
  if (Button* share = shareBtn.get()) {
    share->onClick.Clear();
    share->OnClick({this, &PetRadarView::ShareToSearch});
  }
}

void PetRadarView::UpdatePanel(int64_t time) {
  noPetTips->SetActive(false);
  ShowCountdown(time);
  StartRoutine(ShowPetItem(Ref<PetRadarView>(this)));
  ShowSearchState();
}

void PetRadarView::ShowCountdown(int64_t time) {
  if (time < 0 || !timeLabel) return;
  // The refresh time is the server's; the time left is measured on the server's clock, whatever the device's zone.
  const int64_t left = RadarRules::SecondsToRefresh(time, UserInstance::instance().GetServerTime());
  auto& timer = timeLabel->node().GetOrAddComponent<TimerCountDown>();
  if (left <= 0) {
    // Already due: ask once. A reply that is due as well waits for the next opening instead of asking in a loop.
    timer.Pause();
    timeLabel->SetText("00:00:00");
    // Storing the reply runs InitView and so comes back here; without this flag a reply that is
    // still due would request again without end.
    if (!refreshAsked_) {
      refreshAsked_ = true;
      ReqPet().Show({this, &PetRadarView::CallBackReqPetCurState});
    }
    return;
  }
  timer.totalSeconds = int(left);
  timer.s = TimeSpan::FromSeconds(left);
  timer.Resume();
  timeLabel->SetText(RadarRules::Clock(left));
  // The timer supplies the remaining seconds, so the label needs no further look at the server
  // clock.
  timer.OnChange = {this, [this](TimeSpan, int seconds) { timeLabel->SetText(RadarRules::Clock(seconds)); }};
  timer.OnOver = {this, [this] {
                    // Raised before the request, so that a reply already due stops at the check in
                    // ShowCountdown.
                    refreshAsked_ = true;
                    ReqPet().Show({this, &PetRadarView::CallBackReqPetCurState});
                  }};
}

void PetRadarView::CallBackReqPetCurState(Ptr<PetPlace> place) {
  // A null reply leaves the stored place and the panel as they were.
  if (!place) return;
  // Must come before InitView, which reads the pets and the refresh time back from this slot.
  SessionPlace() = place;
  InitView();
}

void PetRadarView::ShowSearchState() {
  const auto daily = UserInstance::instance().GetDailyInfo();
  searchPetCount = daily ? daily->searchPetCount : 0;
  shareSearchCount = shareSearchesLeft ? shareSearchesLeft() : 0;
  const auto user = UserInstance::UserData();
  // If no row matches the VIP level, totalTimes keeps its earlier value.
  if (const auto vip = XmlSysConfig::FindVipByLevel(user ? user->vipLevel : 0)) totalTimes = vip->freeRefreshPet;
  // With 3 searches used out of 5, the label reads 2/5 and the button offers a free search; at 5
  // used, the diamond cost replaces it. Search makes the same comparison to choose the request.
  const bool free = searchPetCount < totalTimes;
  if (free) {
    freeTimesLabel->SetText(std::to_string(totalTimes - searchPetCount) + "/" + std::to_string(totalTimes));
    searChBtnText->SetText("免费探索");
  } else {
    costLabel->SetText(std::to_string(GetSearchCost()));
    searChBtnText->SetText("立即探索");
  }
  freeTimesLabel->node().SetActive(free);
  costLabel->node().SetActive(!free);
  costIcon->SetActive(!free);
}

int32_t PetRadarView::GetSearchCost() { return GameTool::GetFuncMallDataByKey("REFRESH_PET"); }

// ---- the scan ----------------------------------------------------------------------------------------------------

void PetRadarView::SetSearchEnabled(bool on) {
  // The off state changes both the picture and the interactable flag, so a locked button also
  // looks locked.
  const char* sprite = on ? kOnSprite : kOffSprite;
  if (Sprite* s = searchBtn->node().GetComponent<Sprite>()) s->SetSprite(sprite);
  searchBtn->SetSprite(sprite);
  searchBtn->SetInteractable(on);
}

// Static and given a Ref, because the view can be destroyed while the routine waits. After each
// wait self is tested again before it is used.
Routine PetRadarView::ShowPetItem(Ref<PetRadarView> self) {
  co_await EndOfFrame();
  if (!self) co_return;
  // Locked for the whole scan, so the search button cannot start a second scan over this one. The
  // last line of the routine unlocks it.
  self->SetSearchEnabled(false);
  GameTool::DeletChild(self->centerPoint.get());
  auto& markers = self->appearPoints->children();
  for (auto& m : markers) m->SetActive(false);
  // Starts false for each scan and is raised again only by a boss drawn below, so AskAboutBoss
  // goes by the pets now on the radar.
  self->hasBoss = false;
  self->scanningEffect->SetActive(true);
  GameTool::PlaySoundEffect("uiCommon/Reader");
  // One marker a pet; pets beyond the markers the radar has are drawn after the scan without one.
  const std::vector<Ptr<PlaceInfo>> pets = self->curRefreshPoint;
  // Works on a copy, because a reply can replace curRefreshPoint during the wait. Markers match
  // pets by index: with 7 pets and 5 markers the last two get none, and a null entry leaves its
  // marker hidden.
  for (size_t k = 0; k < pets.size() && k < markers.size(); ++k) {
    if (!pets[k]) continue;
    markers[k]->SetLocalPosition({float(pets[k]->x), float(pets[k]->y), 0});
    markers[k]->SetActive(true);
  }
  co_await Seconds(kScanSeconds);
  if (!self) co_return;
  self->noPetTips->SetActive(pets.empty());
  self->scanningEffect->SetActive(false);
  for (const auto& pet : pets) {
    if (!pet) continue;
    Ref<Node> item = Node::Instantiate(*self->itemPrefab, self->centerPoint.get());
    item->SetLocalPosition({float(pet->x), float(pet->y), 0});
    item->SetLocalScale({1, 1, 1});
    // A pet missing from the config table still gets an item, with an empty name, no picture and
    // no boss mark, and can still be clicked.
    const auto config = XmlSysConfig::FindPetConfigById(pet->petId);
    if (Label* name = WidgetParts::Find<Label>(*item, "Name_Label")) {
      name->SetText(config ? config->name : "");
      name->SetColor(PetHeadIcon::GetColorByValue(RadarRules::NameColour(pet->quality)));
    }
    const bool boss = config && config->isBoss > 0;
    if (boss) self->hasBoss = true;
    if (Node* icon = item->FindDeep("Icon_Texture")) {
      if (config)
        icon->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetBigHeadIconByItemId(config->modelId));
      if (Node* mark = icon->FindDeep("IsBoss")) mark->SetActive(boss);
      // The click handler outlives this loop, so it keeps the gate id by value rather than a
      // reference to the pet entry.
      const int32_t gate = pet->gateId;
      Button& b = icon->GetOrAddComponent<Button>();
      b.onClick.Clear();
      b.OnClick({self.get(), [gate] { PetRadarView::OnClickItem(gate); }});
      // The icon starts at 0.7 of its size and grows to full size over 1.47 seconds.
      icon->SetLocalScale({kPopFrom, kPopFrom, kPopFrom});
      Tweens::ScaleTo(*icon, {1, 1, 1}, kPopSeconds);
    }
    item->SetActive(true);
  }
  // Decided after the scan, from the count that ShowSearchState took when the panel was updated.
  if (Button* share = self->shareBtn.get())
    share->node().SetActive(self->shareSearchCount > 0 && Global::ShareEnable());
  self->SetSearchEnabled(true);
}

// ---- searching ---------------------------------------------------------------------------------------------------

void PetRadarView::AskAboutBoss(std::function<void()> then) {
  // Without a boss the action runs at once. With one it runs only if the player confirms; the
  // cancel handler is empty, so refusing leaves everything as it is.
  if (!hasBoss) {
    then();
    return;
  }
  MessageController::Get().Show("", "还有Boss灵宠未捕捉，是否继续进行探索？", {this, [then] { then(); }}, {});
}

void PetRadarView::Search() {
  // Holds a Ref instead of this, since the prompt may be answered after the view is gone. Free or
  // paid is decided when the action runs, not when the button is pressed.
  AskAboutBoss([self = Ref<PetRadarView>(this)] {
    if (!self) return;
    if (self->searchPetCount < self->totalTimes)
      self->FreeSearch();
    else
      self->SpendSearch();
  });
}

void PetRadarView::FreeSearch() {
  if (!costLabel) return;
  costLabel->node().SetActive(false);
  costIcon->SetActive(false);
  ReqPet().Search({this, &PetRadarView::CallBackFreeSearch});
}

void PetRadarView::SpendSearch() {
  auto& config = UserInstance::instance().userConfig;
  // The cost is confirmed only while this flag is unset; after that, paid searches go straight to
  // the server.
  if (config.hasFirstSpendSearchPetRadar) {
    ReqPet().DiamondSearch({this, &PetRadarView::CallBackSpandSearch});
    return;
  }
  // Raised as the question opens, so the question is not repeated whatever the answer.
  config.hasFirstSpendSearchPetRadar = true;
  MessageController::Get().Show("", "花费" + std::to_string(GetSearchCost()) + "钻石搜索？",
                                {this, [this] { ReqPet().DiamondSearch({this, &PetRadarView::CallBackSpandSearch}); }},
                                {});
}

void PetRadarView::CallBackFreeSearch(Ptr<PetPlace> place) {
  if (!place) return;
  // Kept for the next opening of the radar. Unlike the refresh reply, this one goes straight to
  // UpdatePanel and so skips the guide checks and the button wiring.
  SessionPlace() = place;
  petPlace = place;
  curRefreshPoint = place->petInfoList;
  UpdatePanel(place->refreshTime);
}

// ---- a found pet -------------------------------------------------------------------------------------------------

void PetRadarView::OnClickItem(int32_t gateId) { ReqPet().QueryGateInfo(&PetRadarView::CallBackQueryGateInfo, gateId); }

// Static, so it needs no view to be alive when the reply arrives. Null means the gate holds no pet
// now, and the player gets a toast instead of the gate screen.
void PetRadarView::CallBackQueryGateInfo(Ptr<PlaceInfo> info) {
  if (!info) {
    MsgToastController::Show("该关卡没有灵宠出现！");
    return;
  }
  OpenGate(info->gateId, info->petId, nullptr);
}

void PetRadarView::OpenGate(int32_t gateId, int32_t petId, Ptr<PlaceInfo> place) {
  const auto gate = ChapterHelper::GetSingleGateDefine(gateId);
  if (!gate) return;
  // The field names cross over: the gate's chapterId is the season and its sectionId the chapter.
  // The gate id fills both the selected gate and the pet's gate.
  GotoHelper::OpenAtOnce(ChapterHelper::kGateSelectKey, ChapterHelper::PetGateJump{.ChapterId = gate->sectionId,
                                                                                   .curSeason = gate->chapterId,
                                                                                   .petId = petId,
                                                                                   .gatteId = gateId,
                                                                                   .petGateId = gateId,
                                                                                   .placeInfo = std::move(place)});
}

// ---- sharing -----------------------------------------------------------------------------------------------------

void PetRadarView::ShareToSearch() {
  AskAboutBoss([self = Ref<PetRadarView>(this)] {
    if (!self || !doShare) return;
    // The share callback may come long after the press, so the view is tested again before
    // OnShared.
    doShare([self] {
      if (self) self->OnShared();
    });
  });
}

void PetRadarView::OnShared() {
  // Hidden at once so that one share cannot be pressed twice; the next scan shows it again if
  // shared searches are left.
  if (Button* share = shareBtn.get()) share->node().SetActive(false);
  StartRoutine(WaitForConnect(Ref<PetRadarView>(this)));
}

// Sharing can interrupt the session, so this checks once a frame until login and socket are both
// back, and gives up if the view is destroyed.
Routine PetRadarView::WaitForConnect(Ref<PetRadarView> self) {
  // The reward is claimed as soon as the session is live: after a re-login, or at once when the connection held.
  while (self && !SessionLive()) co_await NextFrame();
  if (!self) co_return;
  ReqDailyInviteInfo().SpiritPetShare({self.get(), &PetRadarView::OnShareReward});
}

void PetRadarView::OnShareReward(Ptr<PetPlace> place) {
  // Spent before the panel is updated, because that update reads shareSearchesLeft again.
  if (spendShareSearch) spendShareSearch();
  CallBackFreeSearch(std::move(place));
}

// ---- the guide ---------------------------------------------------------------------------------------------------

void PetRadarView::OnClickSearch() {
  // Builds the guide's single pet locally: gate 3, pet 5, at (-50, 50). It is not written to the
  // session's place, so the real pets are still there for a later opening.
  auto place = MakePtr<PetPlace>();
  auto pet = MakePtr<PlaceInfo>();
  pet->gateId = kGuideGate;
  pet->petId = kGuidePet;
  pet->x = kGuideX;
  pet->y = kGuideY;
  place->petInfoList.push_back(pet);
  petPlace = place;
  curRefreshPoint = place->petInfoList;
  timeLabel->SetText("00:00:00");
  costLabel->node().SetActive(false);
  costIcon->SetActive(false);
  freeTimesLabel->node().SetActive(false);
  searChBtnText->SetText("立即探索");
  // Starts the scan directly instead of through UpdatePanel, which would replace the guide's fixed
  // labels with the real search counts and cost.
  StartRoutine(ShowPetItem(Ref<PetRadarView>(this)));
}

void PetRadarView::OnClickPetItem() {
  // Skips the gate query, since the guide's pet exists only locally, and passes its entry along to
  // the gate screen. With an empty list the gate still opens, without the entry.
  OpenGate(kGuideGate, kGuidePet, curRefreshPoint.empty() ? nullptr : curRefreshPoint.front());
}
