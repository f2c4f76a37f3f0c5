// Test stage for the battle actors: a fresh world, a choreographer, driver stage and guide that record what the
// states ask of them, a table of effect templates, and combatants whose models carry clips with the battle events.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "battle/actors/ActorLinks.h"
#include "battle/actors/Charactor.h"
#include "battle/actors/CharactorState.h"
#include "battle/actors/HpBarState.h"
#include "battle/actors/Team.h"
#include "engine/base/Fault.h"
#include "engine/render/3d/AnimationPlayer.h"
#include "engine/render/3d/Animator.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Tween.h"
#include "engine/scene/World.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/SkillRecords.h"

// Records the reports and hits of the states it created.
class RecordingRunner : public RunnerLink {
 public:
  std::vector<std::string> reports;  // "roleId:StateClass"
  int hits = 0, heals = 0, shakes = 0, interveneSteps = 0, liveOver = 0;
  void Switch(Charactor& ch, CharactorState& state) override {
    reports.push_back(std::to_string(ch.roleId) + ":" + ClassOf(state));
  }
  void OnAttckerHit(Charactor&, CharactorState_Attack&) override { ++hits; }
  void PlayHit() override { ++heals; }
  void ShakeCamera() override { ++shakes; }
  void InvokeReadyInterveneOver() override { ++interveneSteps; }
  void MarkLiveOver() override { ++liveOver; }
  static std::string ClassOf(const CharactorState& s);
};

class RecordingStage : public BattleStage {
 public:
  bool pve = true, view = false, positions = false;
  float hudSpeed = 2;
  bool hudBars = true;
  std::vector<Ref<Node>> left, right;
  Ref<Node> leftSkill, rightSkill;
  std::map<bool, Team*> teams;
  std::vector<std::string> calls;
  int deathCloseups = 0, closeupsEnded = 0, shakenHeads = 0;
  bool speedLine = false, barsShown = true;
  std::vector<std::pair<bool, int>> topBars;  // side, roleId
  Callback<> dialogueOver;

  bool IsPVE() override { return pve; }
  bool HasPositions() override { return positions; }
  Node* TeamPos(bool l, int i) override {
    auto& v = l ? left : right;
    return i >= 0 && i < static_cast<int>(v.size()) ? v[i].get() : nullptr;
  }
  Node* SkillPos(bool l) override { return (l ? leftSkill : rightSkill).get(); }
  void SetSpeedLine(bool on) override { speedLine = on; }
  void SetHpBarPanelShown(bool shown) override { barsShown = shown; }
  void PlayDeathCloseup(Charactor&) override { ++deathCloseups; }
  void EndCloseup() override { ++closeupsEnded; }
  bool HasBattleView() override { return view; }
  Team* ViewTeam(bool l) override { return teams.count(l) ? teams[l] : nullptr; }
  void ShakeHead(Charactor&) override { ++shakenHeads; }
  void ChangeTopHpBar(bool l, Charactor& c) override { topBars.push_back({l, c.roleId}); }
  float HudSpeed() override { return hudSpeed; }
  bool HudBarsShown() override { return hudBars; }
  void GuiderFristAttack() override { calls.push_back("GuiderFristAttack"); }
  void ClearGuidreGOs() override { calls.push_back("ClearGuidreGOs"); }
  void GuiderAttackInfo() override { calls.push_back("GuiderAttackInfo"); }
  void OpenBattleDialogue(Callback<> onOver) override { dialogueOver = onOver; }
};

class RecordingGuide : public GuideLink {
 public:
  int big = 40, small = 0;
  bool opens = true;
  int opened = 0;
  Callback<> onClick;
  // Where ExecuteNext moves the guide.
  int nextBig = 4, nextSmall = 0;
  bool IsStep(int b, int s) override { return b == big && s == small; }
  bool Open() override {
    ++opened;
    return opens;
  }
  void SetOnClick(Callback<> c) override { onClick = c; }
  void ExecuteNext() override { big = nextBig, small = nextSmall; }
};

inline ::testing::AssertionResult Near(Vec3 a, Vec3 b) {
  if (Distance(a, b) < 1e-4f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x << ", " << b.y
                                       << ", " << b.z << ")";
}

class ActorTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) World::Get().Tick(dt);
  }
  // Runs frames of 1/60 s for `seconds` of game time at time scale 1.
  void Run(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
  void ExpectNoFaults() { EXPECT_EQ(Faults::Count(), 0) << Faults::Last(); }

  // An effect template in the table, under a holder node that stays inactive.
  Node* AddFx(const std::string& name);
  // Live copies of a template in the scene: nodes named as the template plus "(Clone)".
  int CountCopies(const std::string& name) const;

  // A combatant at `at` with a model that plays the battle clips, standing (its start step has run).
  Charactor& MakeChara(int roleId, bool left, Vec3 at, float hp = 100, float hpMax = 100);
  // A model node with an animator, a listener and the battle clip set.
  Ref<Node> MakeModel(const std::string& name);
  // A model whose only mesh fills the box from `min` to `max` (rest pose, model space).
  static Ref<Node> BoxModel(Vec3 min, Vec3 max);
  Animator& AnimOf(Charactor& c) { return *c.animator; }
  // Raises a model event on a combatant's active model as its clip would.
  void Raise(Charactor& c, const std::string& event) { c.eventListener->OnAnimationEvent(event, ""); }

  Ptr<AttackConst> Attack(const std::string& playType);

  RecordingRunner* runner = nullptr;
  RecordingStage stage;
  RecordingGuide guide;
  std::map<std::string, Ref<Node>> fx;
  std::map<std::string, Ptr<ClipSet>> animators;
  Ref<Node> fxHolder;
  Ref<Node> baseTemplate;
  Ptr<ClipSet> clips;
  std::vector<std::string> loadedModels;
};
