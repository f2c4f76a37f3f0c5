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
#include "battle/engine/BattleFx.h"
#include "battle/engine/BattleGuide.h"
#include "battle/engine/BattleHud.h"
#include "battle/engine/BattleInstance.h"
#include "battle/engine/Live.h"
#include "battle/engine/ScenceInit.h"
#include "battle/engine/runners/Runner.h"
#include "engine/base/Fault.h"
#include "engine/render/3d/AnimationPlayer.h"
#include "engine/render/3d/Animator.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Tween.h"
#include "engine/scene/World.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/SkillRecords.h"

// Records the reports of the states it created.
class RecordingRunner : public Runner {
 public:
  std::vector<std::string> reports;  // "roleId:StateClass"
  void Switch(Charactor* ch, CharactorState* state) override {
    reports.push_back(std::to_string(ch ? ch->roleId : 0) + ":" + ClassOf(*state));
  }
  static std::string ClassOf(const CharactorState& s);
};

// The battle screen's HUD as the actors use it.
class RecordingHud : public BattleHud {
 public:
  std::vector<std::string> calls;
  int shakenHeads = 0;
  bool showHp = true;
  std::vector<std::pair<bool, int>> topBars;  // enemy side, roleId
  void ShakeHead(Charactor&) override { ++shakenHeads; }
  void GuiderFristAttack() override { calls.push_back("GuiderFristAttack"); }
  void ClearGuidreGOs() override { calls.push_back("ClearGuidreGOs"); }
  void GuiderAttackInfo() override { calls.push_back("GuiderAttackInfo"); }
  void ChangeHeadHp(bool enemy, Charactor& c) override { topBars.push_back({enemy, c.roleId}); }
  bool ShowHp() const override { return showHp; }
};

// The guide's step and overlay.
struct RecordingGuide {
  int big = 40, small = 0;
  bool opens = true;
  int opened = 0;
  std::function<void()> onClick;
  // Where the next step moves the guide.
  int nextBig = 4, nextSmall = 0;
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
  Animator& AnimOf(Charactor& c) { return *c.animator; }
  // Raises a model event on a combatant's active model as its clip would.
  void Raise(Charactor& c, const std::string& event) { c.eventListener->OnAnimationEvent(event, ""); }

  Ptr<AttackConst> Attack(const std::string& playType);
  // Puts the battle scene up: its position field with three stands a side and skill markers, its set-up with the
  // head-bar panel and speed lines, and the driver.
  void MakeScene();
  // Shows a battle screen.
  RecordingHud& ShowHud();
  void SetPve(bool pve) {
    BattleInstance::instance().SET_BATTLE_TYPE(pve ? RoleExecuteType::PVE_WAR : RoleExecuteType::PVP_WAR);
  }

  RecordingRunner* runner = nullptr;
  RecordingGuide guide;
  ScenePosField* field = nullptr;
  ScenceInit* scene = nullptr;
  Live* live = nullptr;
  std::shared_ptr<RecordingHud> hud;
  int deathCloseups = 0, closeupsEnded = 0;
  std::map<std::string, Ptr<ClipSet>> animators;
  Ref<Node> fxHolder;
  Ref<Node> speedLine, hpBarPanel;
  Ref<Node> baseTemplate;
  Ptr<ClipSet> clips;
  std::vector<std::string> loadedModels;
};
