/*
 * Answers what combatants and their states ask about the running battle, by passing each call on
 * to the scene setup, the position field, the camera or the battle screen. A single shared
 * instance is registered with BattleStage by InstallFor and removed by Uninstall, and it borrows
 * the scene setup in between. Where the part asked for is absent, calls do nothing or return null
 * or a neutral default, so callers work without a scene.
 */
#include "battle/engine/LiveStage.h"

#include "battle/actors/Charactor.h"
#include "battle/actors/closeup/CloseCamera.h"
#include "battle/engine/BattleHud.h"
#include "battle/engine/BattleInstance.h"
#include "battle/engine/Live.h"
#include "battle/engine/ScenceInit.h"
#include "battle/engine/runners/Runner.h"
#include "engine/render/3d/Camera.h"
#include "engine/widgets/UiRoot.h"

namespace {
LiveStage& TheStage() {
  static LiveStage stage;
  return stage;
}

// An index outside the list and a spot that has been destroyed both give null.
Node* At(const std::vector<Ref<Node>>& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)].get() : nullptr;
}
}  // namespace

void LiveStage::InstallFor(ScenceInit& init) {
  TheStage().init_ = &init;
  BattleStage::Install(&TheStage());
}

void LiveStage::Uninstall(ScenceInit& init) {
  // Only the scene installed last may uninstall. If a new scene installs itself before the old one
  // goes, the old one's late call leaves the new stage in place.
  if (TheStage().init_ != &init) return;
  TheStage().init_ = nullptr;
  BattleStage::Install(nullptr);
}

bool LiveStage::IsPVE() { return BattleInstance::IsPVE(); }
bool LiveStage::HasPositions() { return ScenePosField::Ins() != nullptr; }

Node* LiveStage::TeamPos(bool left, int index) {
  auto* pos = ScenePosField::Ins();
  return pos ? At(left ? pos->leftTeamPos : pos->rightTeamPos, index) : nullptr;
}

Node* LiveStage::SkillPos(bool left) {
  auto* pos = ScenePosField::Ins();
  if (!pos) return nullptr;
  return left ? pos->leftSkillPos.get() : pos->rightSkillPos.get();
}

Node* LiveStage::HeadBarPanel() { return init_ ? init_->hpBarPanel.get() : nullptr; }

// Goes from world to screen pixels and then to panel units, keeping the screen depth as z. Without
// a camera the world point comes back unchanged; without a UI root the camera makes its own
// conversion.
Vec3 LiveStage::WorldToUi(Vec3 world) {
  Node* n = MainCameraNode();
  Camera* cam = n ? n->GetComponent<Camera>() : nullptr;
  if (!cam) return world;
  // Head-bar panel units: design units with the origin at the middle of the window.
  const Vec3 s = cam->WorldToScreenPoint(world);
  UiRoot* ui = init_ && init_->hpBarPanel ? UiRoot::For(*init_->hpBarPanel) : UiRoot::Main();
  if (!ui) return cam->WorldToUiPoint(world);
  const Vec2 u = ui->PixelsToUi(Vec2(s.x, s.y));
  return Vec3(u.x, u.y, s.z);
}

void LiveStage::SetSpeedLine(bool on) {
  if (init_) init_->SetSpeedLine(on);
}

void LiveStage::SetHpBarPanelShown(bool shown) {
  if (init_) init_->ShowHpBarPanel(shown);
}

bool LiveStage::HasBattleView() { return static_cast<bool>(BattleScreens::hud); }

Team* LiveStage::ViewTeam(bool left) { return init_ && init_->l ? init_->l->TeamAt(left ? 0 : 1) : nullptr; }

void LiveStage::ChangeTopHpBar(bool left, Charactor& chara) {
  // The battle screen takes the side flag the other way round: the left side is passed as false.
  if (auto hud = BattleScreens::hud) hud->ChangeHeadHp(!left, chara);
}

void LiveStage::ShakeHead(Charactor& chara) {
  if (auto hud = BattleScreens::hud) hud->ShakeHead(chara);
}

float LiveStage::HudSpeed() { return BattleScreens::hud ? BattleScreens::hud->currSpeed : 1; }
bool LiveStage::HudBarsShown() { return BattleScreens::hud ? BattleScreens::hud->ShowHp() : true; }

// The caller's flow continues in onOver, so it must run even when no dialogue can open; it then
// runs at once. An empty callback is accepted in both cases.
void LiveStage::OpenBattleDialogue(Callback<> onOver) {
  if (BattleScreens::slots.openDialogue) {
    BattleScreens::slots.openDialogue(1, false, [onOver] {
      if (onOver) onOver();
    });
    return;
  }
  if (onOver) onOver();
}

void LiveStage::PlayDeathCloseup(Charactor& chara) { CloseupL7(chara).Closeup1(); }

void LiveStage::EndCloseup() {
  if (CloseCamera* cc = CloseCamera::Scene()) cc->UnPlay();
}
