/*
 * Plays a normal attack from its start through the hit to the report that it is over. Start passes
 * through the guide, which lets RunAnim go at once, after a tap or after a dialogue. The melee
 * strike runs to its target first, while the in-place strikes share StrikeInPlace and differ in
 * what Launch does at the model's hit event. Handlers subscribe one another step by step, so an
 * event that comes before its turn has no effect. The paths meet in Hit, which tells the runner
 * about the blow, and in Over, which lets the runner go on and removes the state.
 */
#include "battle/actors/states/AttackStates.h"

#include "battle/actors/Charactor.h"
#include "core/AudioPlay.h"
#include "engine/base/Text.h"
#include "engine/render/3d/Effects.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Tween.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/SkillRecords.h"

namespace {
constexpr float kHitFxLife = 3;
constexpr float kProjectileLinger = 0.1f;
constexpr float kProjectileSelfDestroyExtra = 0.2f;
constexpr int kAttackVoice = 2, kAttackVoiceLine = 1;
constexpr int kGuideAttackBig = 3, kGuideAttackSmall = 7;
constexpr int kGuideStrikeBig = 4, kGuideStrikeSmall = 0;
// The row over the attack's arrows, between the first guided tap and the strike: its own tap lets the blow fall.
constexpr int kGuideAimBig = 3, kGuideAimSmall = 8;
constexpr int kGuideDialogueBig = 0, kGuideDialogueSmall = 7;

// The text before the first comma, or all of it.
std::string FirstItem(const std::string& s) { return s.substr(0, s.find(',')); }

// Empty pieces are kept: "a;;b" gives "a", "" and "b", and an empty text gives one empty piece.
// The result therefore has at least one element, and LoadBoneFx can count on parts[0].
std::vector<std::string> SplitOn(const std::string& s, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t at = s.find(sep, start);
    out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return out;
}
}  // namespace

// ---- BaseAttackConst

void BaseAttackConst::Init(Charactor& attackerChara, Ptr<AttackConst> ac) {
  attacker = attackerChara;
  attackConst = std::move(ac);
  LoadAllFx();
}

// The bone list is cleared first because LoadBoneFx appends to it; a second load would otherwise
// hang each bone effect twice.
void BaseAttackConst::LoadAllFx() {
  sbListGo.clear();
  if (!attackConst) return;
  TryLoadSkill(attackConst->artEffectA, beforeGo);
  TryLoadSkill(FirstItem(attackConst->artEffectB), billisticGo);
  TryLoadSkill(attackConst->artEffectC, hitGo);
  LoadBoneFx();
}

// Entries are parted by semicolons, and each holds a name suffix and a bone. With artEffectA "fx",
// the text "a,Head;b,Hand" hangs template "fx_a" on Head and "fx_b" on Hand. A text with no comma
// gives no bone effects, and an entry without a bone or with an unknown template is skipped.
void BaseAttackConst::LoadBoneFx() {
  const std::string& bones = attackConst->artEffectABone;
  if (bones.find(',') == std::string::npos) return;
  for (const std::string& entry : SplitOn(bones, ';')) {
    std::vector<std::string> parts = SplitOn(entry, ',');
    if (parts.size() < 2) continue;
    Ref<Node> fx;
    if (TryLoadSkill(attackConst->artEffectA + "_" + parts[0], fx)) sbListGo.push_back({fx, parts[1]});
  }
}

void BaseAttackConst::Before() {
  if (attacker && attacker->roleInfo)
    GameTool::PlayVoiceSoundOneShot(attacker->roleInfo->modelId, kAttackVoice, kAttackVoiceLine);
  if (!attacker) return;
  AddFx(&attacker->node(), beforeGo.get());
  for (const SkillBone& sb : sbListGo)
    if (Node* bone = attacker->FindBone(sb.boneName)) AddFx(bone, sb.skillFxGo.get());
}

// The local position and rotation are zeroed after the parent is set, since they are relative to
// it; done earlier they would not put the copy on the bone.
void BaseAttackConst::AddFx(Node* parent, Node* fx) {
  if (!parent || !fx) return;
  Node* copy = BattleFx::SpawnTemplate(fx, parent->position());
  copy->SetParent(parent, true);
  copy->SetLocalPosition(Vec3::Zero());
  copy->SetLocalRotation(Quat());
}

// `go` is overwritten even on failure, so a caller with a fallback must assign it again after a
// false result, as CustomLaunchQGZ does.
bool BaseAttackConst::TryLoadSkillStatic(const std::string& name, Ref<Node>& go) {
  go = Ref<Node>();
  if (name.empty()) return false;
  go = BattleFx::Find(name);
  return static_cast<bool>(go);
}

// Settings 0 to 2 pick an anchor of the struck combatant; any other value, or no configuration,
// gives its plain position.
Vec3 BaseAttackConst::GetHrutPos(const Charactor& chara) const {
  const int which = attackConst ? attackConst->artEffectCPos : -1;
  if (which < 0 || which > 2) return chara.Position();
  return AnchorPosition(chara, which);
}

// ---- CharactorState_Attack

bool CharactorState_Attack::IsArtPlayType(const char* type) const { return ac && ac->artPlayType == type; }

void CharactorState_Attack::Start() { Guider(); }

void CharactorState_Attack::Guider() {
  GuideLink& guide = GuideLink::Current();
  BattleStage& stage = BattleStage::Current();
  if (guide.IsStep(kGuideAttackBig, kGuideAttackSmall)) {
    if (stage.HasBattleView()) stage.GuiderFristAttack();
    // An overlay that did not open can take no tap: the arrow goes and the strike goes on at once.
    if (!guide.Open()) {
      if (stage.HasBattleView()) stage.ClearGuidreGOs();
      RunAnim();
      return;
    }
    guide.SetOnClick(Callback<>([self = Ref<CharactorState_Attack>(this)] { GuidedStrike(self); }));
  } else if (guide.IsStep(kGuideDialogueBig, kGuideDialogueSmall)) {
    stage.OpenBattleDialogue({this, &CharactorState_Attack::DialogueOver});
  } else {
    RunAnim();
  }
}

void CharactorState_Attack::GuidedStrike(Ref<CharactorState_Attack> self) {
  GuideLink& guide = GuideLink::Current();
  BattleStage& stage = BattleStage::Current();
  if (stage.HasBattleView()) stage.ClearGuidreGOs();
  // The guide moves on before its row is read, so the tests below see the new row: 4/0 lets the
  // strike fall, 3/8 waits for one more tap.
  guide.ExecuteNext();
  if (stage.HasBattleView()) stage.GuiderAttackInfo();
  if (!guide.IsStep(kGuideStrikeBig, kGuideStrikeSmall)) {
    // On the row over the arrows the strike waits for that row's tap, which comes back here, as it waited for the
    // first. Any other row starts no strike; the timeout ends the state so that the line goes on.
    if (self) {
      self->aiming = guide.IsStep(kGuideAimBig, kGuideAimSmall);
      self->struck = !self->aiming;
    }
    return;
  }
  if (stage.HasBattleView()) stage.ClearGuidreGOs();
  if (!self) return;
  self->aiming = false;
  self->RunAnim();
}

void CharactorState_Attack::DialogueOver() {
  if (runner) runner->MarkLiveOver();
  RunAnim();
}

void CharactorState_Attack::GetBac() {
  bac = node().AddComponent<BaseAttackConst>();
  bac->Init(*chara, ac);
}

// Needs `target` to be set. Setting `struck` here starts the timeout clock, so the run counts
// towards its 4 seconds.
void CharactorState_Attack::RunAnim() {
  struck = true;
  Vec3 point = target->attackPosition ? target->attackPosition->position() : target->Position();
  // The one with the longer reach decides where the run stops. With distances 3 and 2 the
  // attacker's own offset is applied in the target's space; with 2 and 2 the target's attack
  // position stays.
  if (chara->attackPosition && chara->AttackDis() > target->AttackDis())
    point = target->node().TransformPoint(chara->attackPosition->localPosition());
  GetBac();
  CrossState(AnimState::f_Run, 1, 1);
  // Play type 2 opens its effects as the run starts, the others on arrival in
  // OnMoveOnAttackPosition, so Before is called at one of the two places and not at both.
  if (IsArtPlayType("2")) bac->Before();
  Tweens::MoveTo(node(), point, moveTime).OnComplete({this, &CharactorState_Attack::OnMoveOnAttackPosition});
}

void CharactorState_Attack::OnMoveOnAttackPosition() {
  // A strike that another state displaced on the way starts nothing when the run ends.
  if (!IsAlive()) return;
  if (target) {
    FaceTo(target->Position());
    FaceTo(target->node(), chara->Position());
  }
  CrossState(attackState, 1, 1);
  if (!IsArtPlayType("2") && bac) bac->Before();
  if (auto* l = listener()) l->onHit.Add({this, &CharactorState_Attack::Hit});
}

// The over event is subscribed only here, so one raised before the first hit cannot end the
// strike.
void CharactorState_Attack::Hit() {
  ++hitCount;
  if (auto* l = listener()) l->onOver.Add({this, &CharactorState_Attack::Over});
  if (Node* hurt = BattleFx::Find("hurt2"); hurt && target) {
    // The attack's own hit effect comes first, and "hurt2" stands in when the configuration gives
    // none.
    Node* tpl = bac && bac->hitGo ? bac->hitGo.get() : hurt;
    Node* fx = BattleFx::SpawnTemplate(tpl, bac ? bac->GetHrutPos(*target) : target->Position());
    fx->name = "debug";
    fx->SetParent(&target->node(), true);
    Destroy(fx, kHitFxLife);
  }
  if (ac) BattleSound::Play("battleCommon/" + ac->soundEffect);
  if (runner) runner->OnAttckerHit(*chara, *this);
}

// Both the model's over event and the timeout can lead here; `isOver` keeps the runner from being
// switched twice. The state removes itself last, after its members have been used.
void CharactorState_Attack::Over() {
  if (isOver) return;
  isOver = true;
  if (auto* l = listener()) {
    l->onHit.Remove({this, &CharactorState_Attack::Hit});
    l->onOver.Remove({this, &CharactorState_Attack::Over});
  }
  CallRunnerSwitch();
  if (chara) chara->UpdateTk2dUiPosition();
  if (bac) Destroy(bac);
  RemoveSelf();
}

void CharactorState_Attack::Update() {
  // A guide moved off the arrows' row by anything but its tap brings no strike: the timeout ends the line.
  if (aiming && !GuideLink::Current().IsStep(kGuideAimBig, kGuideAimSmall)) aiming = false, struck = true;
  if (struck) noBackTime += Time::deltaTime();
  // The timeout goes through Over rather than just removing the state, so the runner still gets
  // its switch when the model stays silent.
  if (noBackTime > kNoBackTimeout) Over();
  if (chara) chara->UpdateTk2dUiPosition();
}

// ---- in place: projectiles, a line, or a hit at once

void CharactorState_Attack::StrikeInPlace() {
  struck = true;
  // The templates must be loaded before the begin event, because BeginInPlace and Launch read them
  // from `bac`.
  GetBac();
  CrossState(attackState, 1, 1);
  if (auto* l = listener()) l->onBegin.Add({this, &CharactorState_Attack::BeginInPlace});
}

void CharactorState_Attack::BeginInPlace() {
  auto* l = listener();
  if (l) l->onBegin.Remove({this, &CharactorState_Attack::BeginInPlace});
  if (bac) bac->Before();
  // Launch is virtual, so this base-class pointer reaches the override of the actual strike.
  // Subscribing here and not in StrikeInPlace ignores hit events raised before the begin event.
  if (l) l->onHit.Add({this, &CharactorState_Attack::Launch});
}

void CharactorState_AttackBillistic::RunAnim() { StrikeInPlace(); }

void CharactorState_AttackBillistic::Launch() {
  BattleSound::Play("battleCommon/Ballistic");
  // The handler is removed with the same base pointer and member it was added with in
  // BeginInPlace. Once it is gone, further hit events of the same animation launch nothing more.
  if (auto* l = listener())
    l->onHit.Remove({static_cast<CharactorState_Attack*>(this), &CharactorState_Attack::Launch});
  // With no projectile to show, the hit still waits as long as the flight would have taken, 0.2
  // seconds by default.
  if (!bac || !bac->billisticGo) {
    DelyExecute(billisticTime, {this, [this] {
                                  Hit();
                                  Over();
                                }});
    return;
  }
  if (IsArtPlayType("6")) {
    CustomLaunchQGZ();
    return;
  }
  if (target) LaunchOne(bac->billisticGo.get(), *target, true);
}

// The aim point is taken once at the launch, so the projectile does not follow a target that
// moves. With the default flight of 0.2 seconds, OnArrive removes the projectile at about 0.3, and
// the destruction ordered here at 0.4 covers a flight whose end is never reported.
void CharactorState_AttackBillistic::LaunchOne(Node* tpl, Charactor& to, bool easeIn) {
  Node* projectile = BattleFx::SpawnTemplate(tpl, AnchorPosition(*chara, 1));
  const Vec3 aim = AnchorPosition(to, 1);
  Ref<Node> keep = projectile;
  Tween move = Tweens::MoveTo(*projectile, aim, billisticTime);
  move.SetEase(easeIn ? Ease::InQuart : Ease::Linear);
  move.OnComplete({this, [this, keep] { OnArrive(keep); }});
  if (easeIn)
    Tweens::LookAt(*projectile, aim, billisticTime);
  else
    projectile->LookAt(aim);
  Destroy(projectile, billisticTime + kProjectileSelfDestroyExtra);
}

void CharactorState_AttackBillistic::OnArrive(Ref<Node> projectile) {
  Hit();
  if (projectile) Destroy(projectile, kProjectileLinger);
  Over();
}

// Uses the line and defenders given to UseCustomHit, which must be called before the launch. If
// nothing matches, nothing flies and the timeout ends the state.
void CharactorState_AttackBillistic::CustomLaunchQGZ() {
  if (!bl) return;
  Node* plain = bac->billisticGo.get();
  for (const Ref<Charactor>& d : defencerList) {
    if (!d) continue;
    for (const Ptr<AttackEffect>& e : bl->list) {
      // Role id and side must both match: an effect for role 12 on the left does not fly to a role
      // 12 on the right. Effects with an empty `hp` get no projectile.
      if (!e || e->defenceRoleId != d->roleId || e->defencerLeft != d->isLeft || e->hp.empty()) continue;
      Ref<Node> tpl = plain;
      // Magic id 1 uses the plain template. For id 3 and a template named "arrow", "arrow_3" is
      // looked up, and the plain one is put back if that is not found.
      if (e->magicId != 1 && !BaseAttackConst::TryLoadSkillStatic(plain->name + "_" + std::to_string(e->magicId), tpl))
        tpl = plain;
      LaunchOne(tpl.get(), *d, false);
    }
  }
}

void CharactorState_AttackBillistic::UseCustomHit(Ptr<BattleLine> line, std::vector<Ref<Charactor>> list) {
  bl = std::move(line);
  defencerList = std::move(list);
}

void CharactorState_AttackLink::RunAnim() { StrikeInPlace(); }

void CharactorState_AttackLink::Launch() {
  if (auto* l = listener())
    l->onHit.Remove({static_cast<CharactorState_Attack*>(this), &CharactorState_Attack::Launch});
  if (bac && bac->billisticGo) {
    lineGo = BattleFx::SpawnTemplate(bac->billisticGo.get(), Vec3::Zero());
    const Vec3 from = AnchorPosition(*chara, 1);
    const Vec3 to = target ? AnchorPosition(*target, 1) : from;
    // Lines get at least two points, and the first two are set to the ends. Without a target both
    // ends lie on the attacker.
    for (LineRenderer* line : lineGo->GetComponentsInChildren<LineRenderer>(true)) {
      if (line->points.size() < 2) line->points.resize(2);
      line->points[0] = from;
      line->points[1] = to;
    }
  }
  Hit();
  // There is no run here, so `moveTime` serves as the delay before LinkOver takes the line away.
  DelyExecute(moveTime, {this, &CharactorState_AttackLink::LinkOver});
}

void CharactorState_AttackLink::LinkOver() {
  if (lineGo) Destroy(lineGo);
  Over();
}

void CharactorState_AttackNoBillistic::RunAnim() { StrikeInPlace(); }

void CharactorState_AttackNoBillistic::Launch() {
  if (auto* l = listener())
    l->onHit.Remove({static_cast<CharactorState_Attack*>(this), &CharactorState_Attack::Launch});
  // Hit also subscribes Over, so the model's over event, or else the timeout, ends this strike.
  Hit();
}
