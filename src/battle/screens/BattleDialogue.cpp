/*
 * Opening a dialogue holds the fight, shows the configured lines one after another and releases
 * the fight at the end. InitView settles the gate first, since a guide step can replace it, then
 * finds the talk for that gate and wave. Show draws the line at index, and Next either completes
 * the typing or moves index on. The last line, the skip button and a missing talk all end in Over,
 * which lets the fight go and then runs the stored callback.
 */
#include "battle/screens/BattleDialogue.h"

#include "battle/actors/ActorLinks.h"
#include "battle/engine/BattleGuide.h"
#include "battle/engine/BattleInstance.h"
#include "battle/engine/Live.h"
#include "battle/screens/BattleEndLinks.h"
#include "battle/screens/BattleView.h"
#include "config/XmlSysConfig.h"
#include "core/AudioPlay.h"
#include "core/PersistInstance.h"
#include "core/UserInstance.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/StageRecords.h"
#include "ui/RemoteTexture.h"
#include "ui/UIManager.h"

namespace {

// The guide's scripted dialogues stand on gates of their own.
int32_t GuideGate() {
  // The negative gates belong to the guide; 0 means that the current step has none and the
  // battle's own gate stays.
  if (BattleGuide::IsStep(0, 0)) return -100;
  if (BattleGuide::IsStep(0, 7)) return -102;
  if (BattleGuide::IsStep(0, 8)) return -103;
  if (BattleGuide::IsStep(0, 10)) return -101;
  return 0;
}

// The first match wins, so a second entry for the same gate and wave is not reached.
Ptr<GateTalkInfo> FindTalk(int32_t gateId, int32_t wave) {
  for (const auto& t : XmlSysConfig::GateTalkInfo())
    if (t && t->gateId == gateId && t->waveId == wave) return t;
  return nullptr;
}

int32_t AdCards() {
  if (!UserInstance::HasInstance() || !UserInstance::instance().playerExtra) return 0;
  for (const auto& p : UserInstance::instance().playerExtra->packList)
    if (p && p->goodsId == BattleDialogueView::kAdCardGoods) return p->goodsCount;
  return 0;
}

// Without an open HUD or its driver this does nothing.
void HoldFight(bool hold) {
  if (auto* hud = BattleView::ins.get(); hud && hud->live) hud->live->isOver = hold;
}

}  // namespace

// Voices are numbered from 1 while index starts at 0: the first line of gate 12 plays
// "Begin/Battle_12_1.mp3".
std::string BattleDialogueView::VoiceName(int32_t gateId, int32_t i) {
  return "Begin/Battle_" + std::to_string(gateId) + "_" + std::to_string(i) + ".mp3";
}

void BattleDialogueView::OnDestroy() {
  // A newer dialogue may already have taken open_, and the old one must not clear it.
  if (open_.get() == this) open_ = {};
}

void BattleDialogueView::InitView() {
  open_ = this;
  auto* c = GetController();
  auto& battle = BattleInstance::instance();
  const bool guided = BattleGuide::IsBigStep(0) || BattleGuide::IsBigStep(5) || BattleGuide::IsBigStep(7);
  if (guided && BattleGuide::Open()) {
    if (int32_t g = GuideGate()) {
      // This has to come before gateId_ is read below, because both the talk and the voice names
      // follow that gate.
      battle.CURR_BATTLE_GATEID = g;
      if (skip) skip->node().SetActive(false);
    }
    const bool letThrough = BattleGuide::IsBigStep(5) || BattleGuide::IsBigStep(7);
    if (BattleEndLinks::guideDialogue) BattleEndLinks::guideDialogue(this, letThrough);
    GuideLink::Current().SetOnClick(Callback<>(this, [this] { Next(); }));
    guideNext_ = true;
  }
  if (adLabel) adLabel->SetText(std::to_string(AdCards()));
  if (clickButton) clickButton->OnClick({this, &BattleDialogueView::Next});
  if (skip) skip->OnClick({this, &BattleDialogueView::OnClickSkip});
  if (c) {
    auto own = c->onOver;
    const bool guideNext = guideNext_;
    // The guide moves on before the opener's callback runs. The values are captured by copy, so
    // the callback does not read the view.
    onOver = [own, guideNext] {
      if (guideNext) GuideLink::Current().ExecuteNext();
      if (own) own();
    };
  }
  gateId_ = battle.CURR_BATTLE_GATEID;
  if (talkLabel) {
    typeWriter_ = &talkLabel->node().GetOrAddComponent<Typewriter>();
    typeWriter_->charsPerSecond = kCharsPerSecond;
    typeWriter_->onFinished.Add(Callback<>(this, [this] {
      if (tip) tip->SetActive(true);
    }));
  }
  gti = FindTalk(gateId_, c ? c->wave : 1);
  // With no lines the dialogue still ends through Over, so the fight is released and the opener's
  // callback runs.
  if (!gti || gti->gateTalks.empty()) {
    Over();
    return;
  }
  if (content) content->SetActive(true);
  Show();
}

void BattleDialogueView::Show() {
  // Each line shown runs the guide's row of the opening steps and moves on to the next.
  if (BattleGuide::IsBigStep(0))
    for (int32_t s = 0; s <= kLastStepMovedByLines; ++s)
      if (BattleGuide::IsStep(0, s)) {
        GuideLink::Current().ExecuteNext();
        // Without the break, a step just moved on could match the next s and one line would run
        // several rows.
        break;
      }
  if (currGo_) currGo_->SetActive(false);
  if (tip) tip->SetActive(false);
  const auto& line = gti->gateTalks.at(index);
  const bool right = index % 2 == 1;
  currGo_ = right ? rightGo.ref() : leftGo.ref();
  const auto& picture = right ? rightTexture : leftTexture;
  if (picture && line)
    picture->GetOrAddComponent<RemoteTexture>().mainTextureLaterNoCache("bundle/Icos/BattleDialogue/" +
                                                                        std::to_string(line->modeId));
  if (auto& name = right ? rightName : leftName; name && line) name->SetText(line->name);
  if (talkLabel && line) {
    talkLabel->SetText(line->talkInfo);
    if (typeWriter_) {
      typeWriter_->charsPerSecond = kCharsPerSecond;
      typeWriter_->Restart();
    }
  }
  auto& audio = AudioPlay::GetInstance();
  // Voice number index is the previous line's. At index 2, voice 2 is stopped and voice 3 starts.
  audio.Stop(VoiceName(gateId_, index));
  audio.LoadEffectOnceWithAudioName(VoiceName(gateId_, index + 1), false, 0);
  if (currGo_) currGo_->SetActive(true);
}

void BattleDialogueView::Next() {
  if (over_ || !gti) return;
  // A tap during typing completes the line; it takes another tap to go on.
  if (typeWriter_ && !typeWriter_->finished()) {
    typeWriter_->charsPerSecond = kRestAtOnce;
    typeWriter_->Finish();
    return;
  }
  if (++index >= static_cast<int32_t>(gti->gateTalks.size())) {
    Over();
    return;
  }
  Show();
}

void BattleDialogueView::OnClickSkip() {
  if (over_) return;
  // Over stops the voice numbered index, and the line on screen plays index + 1. Skipping at index
  // 2 must therefore raise it to 3 to silence voice 3, as Next does on the last line.
  ++index;
  Over();
}

void BattleDialogueView::Over() {
  if (over_) return;
  over_ = true;
  if (clickButton) clickButton->SetInteractable(false);
  AudioPlay::GetInstance().Stop(VoiceName(gateId_, index));
  auto* c = GetController();
  const bool hide = c && c->isHide;
  // The screen leaves on the next frame: the end may come while the view is still being built.
  PersistInstance::Instance().DelayExecute(0, [self = Ref<BattleDialogueView>(this)] {
    if (self) self->ClickBack();
  });
  // The fight is released before the callback, so a callback that opens another dialogue can hold
  // it again without this one undoing that.
  HoldFight(false);
  if (hide) node().SetActive(false);
  // The callback is moved out first, so onOver is already empty while it runs.
  auto done = std::move(onOver);
  onOver = nullptr;
  if (done) done();
}

void BattleDialogueView::LoadRole() {
  if (!gti) return;
  roleTexture.clear();
  const auto& load = TextureLoaders::noCache;
  if (!load) return;
  for (const auto& m : gti->gateModels) {
    if (!m) continue;
    const int32_t id = m->modelId;
    // A picture may arrive after the screen is gone, so the reply checks self before storing it.
    Ref<BattleDialogueView> self(this);
    load("Res/bundle/Icos/BattleDialogue/" + std::to_string(id), [self, id](Ptr<Texture> t) {
      if (self && t) self->roleTexture[id] = std::move(t);
    });
  }
}

void BattleDialogueView::NewbieFrisetBattleOver(bool) {
  if (BattleEndLinks::firstBattleReported) BattleEndLinks::firstBattleReported();
  if (BattleEndLinks::showRoleReveal) BattleEndLinks::showRoleReveal(kFirstBattleRole, false);
}

void BattleDialogueScreens::Open(int32_t wave, bool isHide, std::function<void()> onOver) {
  auto c = MakePtr<BattleDialogueController>();
  c->wave = wave;
  c->isHide = isHide;
  c->onOver = std::move(onOver);
  // The hold comes before the screen opens: a dialogue without lines may end while it is being
  // built, and a later hold would then outlast it.
  HoldFight(true);
  UIManager::NextMoudle(Ptr<BaseController>(c));
}
