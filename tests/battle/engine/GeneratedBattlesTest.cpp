#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "BattleFixture.h"
#include "TableRows.h"
#include "battle/BattleClips.h"
#include "battle/actors/CharactorState.h"
#include "battle/actors/states/SkillStates.h"
#include "battle/engine/ScenceInit.h"
#include "core/AudioPlay.h"
#include "core/Log.h"
#include "engine/base/Log.h"
#include "engine/render/3d/AnimationPlayer.h"
#include "engine/render/3d/Animator.h"
#include "engine/render/3d/Effects.h"
#include "engine/render/3d/ParticleSystem.h"
#include "engine/render/3d/Templates3D.h"
#include "engine/scene/Template.h"
#include "model/SkillRecords.h"
#include "net/codec/ReceiveMsg.h"
#include "sandbox/BattleGen.h"

namespace {

// The battle clips, with the skill's three dispatches and hits and the two transformation steps.
Ptr<ClipSet> FightClips() {
  Ptr<ClipSet> set = BattleClipSet();
  set->Add("f_TinyIdle", TestClip("f_TinyIdle", 1.0f, true, {}), true);
  set->Add("f_Skill",
           TestClip("f_Skill", 1.0f, false,
                    {{0.0f, "OnBegin"},
                     {0.2f, "OnSkillDispatch"},
                     {0.3f, "OnSkillDispatch"},
                     {0.4f, "OnSkillDispatch"},
                     {0.5f, "OnHit"},
                     {0.6f, "OnHit"},
                     {0.7f, "OnHit"},
                     {1.0f, "OnOver"}}),
           false);
  set->Add("f_Shift01", TestClip("f_Shift01", 0.4f, false, {{0.0f, "OnBegin"}, {0.4f, "OnOver"}}), false);
  set->Add("f_Shift02", TestClip("f_Shift02", 0.4f, false, {{0.4f, "OnOver"}}), false);
  return set;
}

const int32_t kFightModels[] = {1, 2, 3, 101, 102, 103, 201};
const int32_t kFightSkills[] = {100, 101, 102, 1001};
constexpr const char* kShotBones = "armR,skill_b_%d;armL,skill_b_%d;head,skill_b_%d";

// Every model's attack, of the six play types in turn, and the skills that the line-ups cast, of the eleven
// play types turned by the seed; their effects are named as the content names them.
void PutFightTables(int seed) {
  Rows<AttackConst> attacks;
  for (size_t i = 0; i < std::size(kFightModels); ++i)
    for (int32_t shift : {0, 1})
      attacks.push_back(Row<AttackConst>([&](AttackConst& r) {
        const std::string id = std::to_string(kFightModels[i]);
        r.id = kFightModels[i];
        r.shift = shift;
        r.name = "attack";
        r.artPlayType = std::to_string(1 + (i + static_cast<size_t>(shift)) % 6);
        r.element = static_cast<int32_t>(i % 4);
        r.artEffectA = "attack_a_" + id;
        r.artEffectB = "attack_b_" + id;
        r.artEffectC = "hurt2";
        r.artEffectAPos = r.artEffectCPos = r.artBuffPos = 1;
      }));
  PutTable(attacks);
  Rows<SkillConst> skills;
  for (size_t i = 0; i < std::size(kFightSkills); ++i)
    skills.push_back(Row<SkillConst>([&](SkillConst& r) {
      const int32_t id = kFightSkills[i];
      r.id = id;
      r.name = "skill";
      r.artPlayType = std::to_string(1 + (seed + static_cast<int>(i)) % 11);
      r.attackNumber = 3;
      r.targetCount = 3;
      r.element = 1;
      r.featureType = static_cast<int32_t>(i % 2);
      r.artTime = 400;
      r.cShowTime = 600;
      r.artEffectA = "skill_a_" + std::to_string(id);
      r.artEffectB = "skill_b_" + std::to_string(id);
      r.artEffectC = "skill_c_" + std::to_string(id);
      r.artEffectAPos = r.artEffectCPos = r.artBuffPos = 1;
      if (r.artPlayType == "5" || r.artPlayType == "11") {
        char bones[96];
        std::snprintf(bones, sizeof bones, kShotBones, id, id, id);
        r.artEffectBBone = bones;
      }
    }));
  PutTable(skills);
}

// The effects of those tables and the common ones that the battle finds by name, as the content writes them: a
// node of particle emitters, a beam with its line; built by the engine's template loader.
std::map<std::string, std::string> FightEffects() {
  const std::string burst = R"(<particles burst="3" rate="0" duration="0.5" lifetime="0.5" speed="2" size="0.1")"
                            R"( endSize="0.02" color="#FFE27A" endColor="#FFFFFF" shape="sphere" radius="0.2"/>)";
  const std::string loop = R"(<particles rate="2" max="4" duration="1" lifetime="1" loop="true" size="0.2")"
                           R"( color="#FFE27A" shape="sphere" radius="0.4"/>)";
  const std::string beam = R"(<line points="0 0 0 0 0 6" width="0.3" color="#BFE6FF"/>)";
  std::map<std::string, std::string> fx;
  auto add = [&](const std::string& name, const std::string& body) {
    fx[name] = "<node name=\"" + name + "\">" + body + "</node>";
  };
  for (int32_t m : kFightModels) {
    add("attack_a_" + std::to_string(m), burst);
    add("attack_b_" + std::to_string(m), burst + beam);
    add("shift_" + std::to_string(m), burst);
  }
  for (int32_t id : kFightSkills)
    for (const char* part : {"skill_a_", "skill_b_", "skill_c_"}) add(part + std::to_string(id), burst + beam);
  for (const char* name : {"hurt2", "skill_c_2", "fb_battle_monster_broken", "summon", "transform", "heal"})
    add(name, burst);
  for (const char* name : {"ready_attack", "ready_shift", "speedline"}) add(name, loop);
  for (int32_t type : {131, 7044}) add("buff_" + std::to_string(type), loop);
  return fx;
}

// The player's three heroes (the first can transform, the third heals) and the monsters of each wave, their
// levels turned by the seed; every fourth seed brings a pet.
GenSide Heroes(int seed) {
  GenSide left;
  for (int i = 0; i < 3; ++i) {
    GenFighter f;
    f.roleId = f.modelId = 1 + i;
    f.level = 10 + seed % 5;
    f.pos = i;
    f.healer = i == 2;
    f.canShift = i == 0;
    f.skillId = 100 + i;
    left.fighters.push_back(f);
  }
  if (seed % 4 == 0) {
    GenFighter pet;
    pet.roleId = BattleGen::kPetRoleId;
    pet.modelId = 201;
    left.pet = pet;
  }
  return left;
}

std::vector<GenSide> Monsters(int seed, size_t waves) {
  std::vector<GenSide> rights(waves);
  for (size_t w = 0; w < rights.size(); ++w)
    for (int i = 0; i < 2 + seed % 2; ++i) {
      GenFighter f;
      f.roleId = 11 + i;
      f.modelId = 101 + i;
      f.level = 8 + static_cast<int>(w) + seed % 5;
      f.pos = i;
      rights[w].fighters.push_back(f);
    }
  return rights;
}

// The driver on the real actor states: every model that the teams load plays the battle clips.
class GeneratedBattles : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    ActorStates::installed = nullptr;
    Templates3D::Register();
    effectHolder = Node::Create("effects");
    effectHolder->SetActive(false);
    effectHolder->DontDestroyOnLoad();
    baseTemplate->DontDestroyOnLoad();  // the templates outlive a battle's scene
    AudioPlay::GetInstance();           // and so does the sound service, made on its first use
    for (const auto& [name, xml] : FightEffects()) {
      std::string error;
      effects[name] = Templates::InstantiateText(xml, name, effectHolder.get(), &error);
      ASSERT_TRUE(effects[name]) << name << ": " << error;
    }
    auto& src = BattleFx::source();
    src.find = [this](std::string_view name) -> Node* {
      if (auto fx = effects.find(std::string(name)); fx != effects.end()) {
        ++effectUses[std::string(name)];
        return fx->second.get();
      }
      auto it = models.find(std::string(name));
      return it == models.end() || missingModels.count(it->first) ? nullptr : it->second.get();
    };
    src.findAnimator = [this](std::string_view) { return clips; };
    src.loadRoleModel = [this](const std::string& name, std::function<void(Node*)> done) {
      if (missingModels.count(name)) return done(nullptr);
      Ref<Node>& model = models[name];
      if (!model) {
        model = Node::Create(name);
        model->SetActive(false);
        model->AddComponent<Animator>().SetClips(clips);  // a monster's clips come with its model
        model->AddComponent<CharactorEventListener>();
      }
      done(model.get());
    };
  }
  Ptr<ClipSet> clips = FightClips();
  std::map<std::string, Ref<Node>> models;
  std::set<std::string> missingModels;
  Ref<Node> effectHolder;
  std::map<std::string, Ref<Node>> effects;
  std::map<std::string, int> effectUses;

  // Leaving the battle's scene: the driver, the teams and every effect copy that the battle placed in the world
  // (some are made to stay until then) go.
  void LeaveScene() {
    ::DestroyImmediate(liveNode.get());
    for (auto& root : std::vector<std::shared_ptr<Node>>(World::Get().roots())) {
      if (root.get() == effectHolder.get() || root.get() == ground.get()) continue;
      bool fx = root->GetComponent<Team>() || root->GetComponent<Charactor>();
      root->Walk([&](Node& n) { fx |= n.GetComponent<ParticleSystem>() || n.GetComponent<LineRenderer>(); });
      if (fx) ::DestroyImmediate(root.get());
    }
  }

  // The ground's stands, skill spots and wave stands.
  void BuildGround() {
    ground = Node::Create("ScenceInit");
    auto& pos = ground->AddComponent<ScenePosField>();
    for (int i = 0; i < 3; ++i) {
      pos.leftTeamPos.push_back(Node::Create("left" + std::to_string(i), ground.get()));
      pos.leftTeamPos.back()->SetPosition(Vec3(-3, 0, static_cast<float>(i)));
      pos.rightTeamPos.push_back(Node::Create("right" + std::to_string(i), ground.get()));
      pos.rightTeamPos.back()->SetPosition(Vec3(3, 0, static_cast<float>(i)));
      pos.battlePoss.push_back(Node::Create("wave" + std::to_string(i), ground.get()));
    }
    pos.leftSkillPos = Node::Create("leftSkill", ground.get());
    pos.rightSkillPos = Node::Create("rightSkill", ground.get());
    pos.leftSkillClosePos = Node::Create("leftClose", ground.get());
    pos.rightSkillClosePos = Node::Create("rightClose", ground.get());
    pos.teamPoss = Node::Create("teamPoss", ground.get());
    pos.cameras = Node::Create("cameras", ground.get());
  }
  Ref<Node> ground;

  // The driver of `type` for the generator's battle: its teams loaded and walked in, the battle begun at `speed`.
  Live* Begin(BattleGen& gen, RoleExecuteType type, int seed, float speed, std::vector<Ptr<BattleField>>& fought,
              int32_t pet) {
    PutFightTables(seed);
    if (!ground) BuildGround();
    auto info = gen.PosInfo();
    auto& bi = BattleInstance::instance();
    bi = BattleInstance();
    bi.SET_BATTLE_TYPE(type);
    BattleInstance::SetPosInfo(info);
    if (type != RoleExecuteType::PVE_WAR) {
      fought.push_back(gen.Fight(1, pet));
      BattleInstance::SetField(fought.back());
    }
    sender->calls.clear();
    answered = 0;
    liveNode = Node::Create("Live");
    Live& live = AddDriverFor(*liveNode, type);
    live.currPosInfo = info;
    live.StartRoutine(live.CreatTeams(info));
    if (!RunUntil([&] { return live.teams.size() == 2; }, 60)) return nullptr;
    bool inStage = false;  // both sides walk in, as the ground's entrance has them
    live.GoInStage([&] { inStage = true; });
    if (!RunUntil([&] { return inStage; }, 60 * 20)) return nullptr;
    hud->ReSetSpeed(speed);
    live.BeginBattle();
    return &live;
  }
  int Ended() const { return victories + defeats + hud->revives; }

  // The nodes in the world but the effect and model templates.
  int BattleNodes() {
    int n = World::Get().nodeCount();
    std::vector<Node*> held = {effectHolder.get()};
    for (auto& [name, model] : models) held.push_back(model.get());
    for (Node* h : held)
      if (h) h->Walk([&](Node&) { --n; });
    return n;
  }

  // The server's part: every wave request is answered with the wave it names, fought out by the generator.
  void Answer(Live& live, BattleGen& gen, std::vector<Ptr<BattleField>>& fought, int32_t pet) {
    for (; answered < sender->calls.size(); ++answered) {
      ReceiveMsg args(sender->calls[answered].arguments);
      args.ReceiveLong();
      const int32_t wave = sender->calls[answered].function == "G:BattleCareerHandler.pveNext" ? args.ReceiveInt() : 1;
      if (wave < 1 || wave > gen.Waves()) continue;
      auto field = gen.Fight(wave, wave == 1 ? pet : 0);
      if (fought.empty() || fought.back() != field) fought.push_back(field);
      live.SetBattleField(field);
    }
  }
  size_t answered = 0;
};

// Each combatant's hit points equal its last snapshot in the waves it fought.
void ExpectBarsEqualLastSnapshots(Live& live, const std::vector<Ptr<BattleField>>& waves, int seed) {
  std::map<std::pair<bool, int32_t>, int64_t> last;
  auto note = [&](const Ptr<AttackerSnap>& s) {
    if (s && s->roleId != 9999) last[{s->isLeft, s->roleId}] = s->hp;
  };
  // Later lines overwrite earlier ones; the right side of a wave left behind has gone from the stage.
  for (size_t w = 0; w < waves.size(); ++w)
    for (const auto& l : waves[w]->record->list) {
      const bool current = w + 1 == waves.size();
      if (l->attacker && (current || l->attacker->isLeft)) note(l->attacker);
      for (const auto& d : l->defencers)
        if (current || d->isLeft) note(d);
    }
  for (const auto& [key, hp] : last) {
    auto s = MakePtr<AttackerSnap>();
    s->isLeft = key.first;
    s->roleId = key.second;
    Charactor* c = live.GetChara(s);
    if (!c) continue;
    EXPECT_EQ(c->hp, static_cast<float>(hp)) << "seed " << seed << " role " << key.second;
  }
}

// Where a battle that does not end stands: the line, its caster and effects, and the state on each combatant.
std::string Describe(Live& live) {
  auto cur = live.CurrentLine();
  std::string states;
  for (auto& team : live.teams)
    for (auto& c : team ? team->charactors : std::vector<Ref<Charactor>>())
      if (auto* st = c ? c->node().GetComponent<CharactorState>() : nullptr)
        states += " state on " + std::to_string(c->roleId) + ": " + typeid(*st).name() + " model " +
                  std::to_string(c->model != nullptr) + " animator " + std::to_string(c->animator != nullptr) +
                  " listener " + std::to_string(c->eventListener != nullptr) + " clips " +
                  std::to_string(c->animator && c->animator->clips() != nullptr) + " playing " +
                  (c->animator ? c->animator->currentState() + " at " + std::to_string(c->animator->normalizedTime()) +
                                     " active " + std::to_string(c->animator->isActiveAndEnabled())
                               : std::string());
  return states + " line " + std::to_string(live.roundIndex) + " of wave " + std::to_string(live.currBattleFieldWave) +
         " skill " + std::to_string(cur && cur->attacker ? cur->attacker->skillId : -1) + " role " +
         std::to_string(cur && cur->attacker ? cur->attacker->roleId : -1) + " effects " +
         std::to_string(cur ? cur->list.size() : 0) + " first " +
         std::to_string(cur && !cur->list.empty() ? cur->list[0]->attackType : -1) + " " + Faults::Last();
}

TEST_F(GeneratedBattles, FiveHundredBattlesOfEveryDriverEndWithoutAHangOrAFault) {
  const RoleExecuteType types[] = {RoleExecuteType::PVE_WAR,
                                   RoleExecuteType::TEST,
                                   RoleExecuteType::PVP_PK,
                                   RoleExecuteType::PVP_PK_REPLAY,
                                   RoleExecuteType::SUPER_PVP_REPLAY_A,
                                   RoleExecuteType::PVE_CHALLENGE,
                                   RoleExecuteType::PVP_ROB,
                                   RoleExecuteType::PVP_WAR,
                                   RoleExecuteType::PVP_REV,
                                   RoleExecuteType::PVP_REPLAY,
                                   RoleExecuteType::SUPER_PVP_A,
                                   RoleExecuteType::SUPER_PVP_B,
                                   RoleExecuteType::SUPER_PVP_C,
                                   RoleExecuteType::LEAGUE_TRIAL_PVP_A,
                                   RoleExecuteType::LEAGUE_TRIAL_PVP_B,
                                   RoleExecuteType::LEAGUE_TRIAL_PVP_C};
  int ends = 0;
  for (int seed = 1; seed <= 500; ++seed) {
    SCOPED_TRACE(seed);
    const RoleExecuteType type = types[seed % std::size(types)];
    GenSide left = Heroes(seed);
    const LineKind kinds[] = {LineKind::Crit,  LineKind::Dodge, LineKind::Protect,      LineKind::Heal,
                              LineKind::Skill, LineKind::Shift, LineKind::SettleAtOnce, LineKind::Settlement};
    GenOptions o;
    o.seed = static_cast<uint64_t>(seed);
    o.progressId = seed;
    o.require = {kinds[seed % std::size(kinds)], kinds[(seed / 8) % std::size(kinds)]};
    BattleGen gen(left, Monsters(seed, type == RoleExecuteType::PVE_WAR ? 3 : 1), o);
    std::vector<Ptr<BattleField>> fought;
    const int32_t pet = left.pet ? 1 : 0;
    const int before = Ended();
    Live* begun = Begin(gen, type, seed, static_cast<float>(1 + seed % 3), fought, pet);  // each of the HUD's speeds
    ASSERT_TRUE(begun);
    Live& live = *begun;
    const bool ended = RunUntil(
        [&] {
          Answer(live, gen, fought, pet);
          return Ended() > before;
        },
        60 * 60 * 10);
    ASSERT_TRUE(ended) << Describe(live);
    ++ends;
    ExpectBarsEqualLastSnapshots(live, fought, seed);
    EXPECT_EQ(Time::timeScale(), 1);
    LeaveScene();
  }
  EXPECT_EQ(ends, 500);
  // The effects of every kind of cast were played.
  for (const char* name : {"skill_a_100", "skill_b_100", "skill_c_100", "skill_a_1001", "skill_c_1001", "attack_a_1",
                           "attack_b_101", "hurt2", "shift_1", "skill_c_2", "ready_shift", "buff_131"})
    EXPECT_GT(effectUses[name], 0) << name;
  ExpectNoFaults();
}

}  // namespace

namespace {

// Whether a combatant casts a skill; the pet's entrance hides the battle screen's buttons and is left out.
bool Casting(Live& live) {
  for (auto& team : live.teams)
    for (auto& c : team ? team->charactors : std::vector<Ref<Charactor>>())
      if (c && c != live.summonChara && c->node().GetComponent<CharactorState_Skill>()) return true;
  return false;
}

}  // namespace

// A skip in the middle of a skill, a connection lost between two waves and leaving in the middle of a skill: the
// battle goes on to its end or is left, and once its scene is gone the time scale is 1 and the world holds the
// nodes that it held before the battle.
TEST_F(GeneratedBattles, ASkipALostConnectionAndLeavingMidSkillLeaveNothingBehind) {
  enum class Cut { Skip, LostConnection, Leave };
  const struct {
    const char* what;
    Cut cut;
  } cases[] = {{"a skip in the middle of a skill", Cut::Skip},
               {"a connection lost between two waves", Cut::LostConnection},
               {"leaving in the middle of a skill", Cut::Leave}};
  constexpr int kRetryAfterFrames = 120;
  for (const auto& c : cases)
    for (int seed : {4, 9}) {
      SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
      const int nodesBefore = BattleNodes();
      GenSide left = Heroes(seed);
      BattleGen gen(left, Monsters(seed, 3),
                    {.seed = static_cast<uint64_t>(seed), .require = {LineKind::Skill}, .progressId = seed});
      std::vector<Ptr<BattleField>> fought;
      const int32_t pet = left.pet ? 1 : 0;
      const int before = Ended();
      Live* live = Begin(gen, RoleExecuteType::PVE_WAR, seed, 2, fought, pet);
      ASSERT_TRUE(live);
      bool cut = false, retried = false;
      int frame = 0, lostAt = 0;
      const bool over = RunUntil(
          [&] {
            ++frame;
            if (!cut && c.cut != Cut::LostConnection && Casting(*live)) {
              cut = true;
              if (c.cut == Cut::Leave) return true;
              live->SkipBattle();
            }
            if (c.cut == Cut::LostConnection && !cut && answered < sender->calls.size() && !fought.empty()) {
              cut = true;  // the second wave's request gets no reply
              lostAt = frame;
              ++answered;
            }
            if (cut && !retried && c.cut == Cut::LostConnection && frame == lostAt + kRetryAfterFrames) {
              retried = true;
              live->Reconnection();  // what the player's retry does
            }
            Answer(*live, gen, fought, pet);
            return Ended() > before;
          },
          60 * 60 * 10);
      ASSERT_TRUE(over) << Describe(*live) << " calls " << sender->calls.size() << " answered " << answered
                        << " runners " << live->node().components().size() << " summon " << hud->summonWindows;
      EXPECT_TRUE(cut);
      if (c.cut == Cut::LostConnection) {
        EXPECT_TRUE(retried);
        EXPECT_GE(fought.size(), 2u) << "the battle went on past the lost wave";
        ExpectBarsEqualLastSnapshots(*live, fought, seed);
      }
      // Leaving: the battle screen's exit puts the speed back, then the main scene takes the battle's place.
      Time::SetTimeScale(1);
      World::Get().UnloadScene();
      for (int i = 0; i < 100; ++i) World::Get().Tick(0.1);
      EXPECT_EQ(Time::timeScale(), 1);
      EXPECT_EQ(BattleNodes(), nodesBefore) << [&] {
        std::string left;
        for (auto& root : World::Get().roots())
          if (root.get() != effectHolder.get()) root->Walk([&](Node& n) { left += n.name + " "; });
        return left;
      }();
    }
  ExpectNoFaults();
}

// A record whose skill no table row defines, a line-up slot beyond the ground's stands, a model that cannot be
// loaded: each is logged, and the battle still ends.
TEST_F(GeneratedBattles, AnUnknownSkillABadSlotOrAMissingModelIsLoggedAndTheBattleEnds) {
  const struct {
    const char* what;
    int32_t skill, slot;
    const char* missingModel;
    const char* logged;
  } cases[] = {{"a skill that no row defines", 4242, -1, "", "skill 4242 is not in the skill table"},
               {"a slot beyond the stands", 0, 7, "", "line-up slot 7 has no stage point"},
               {"a model that cannot be loaded", 0, -1, "M2", "battle model M2 is missing"}};
  std::vector<std::string> lines;
  const int level = Log::debugLevel;
  Log::SetLevel(2);  // warnings and errors are written
  EngineLog::SetHook([&](EngineLog::Level, std::string_view text) { lines.emplace_back(text); });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    lines.clear();
    missingModels = {c.missingModel};
    GenSide left = Heroes(1);
    if (c.skill) left.fighters[1].skillId = c.skill;
    std::vector<GenSide> right = Monsters(1, 1);
    if (c.slot >= 0) right[0].fighters[0].pos = c.slot;
    BattleGen gen(left, right, {.seed = 3, .require = {LineKind::Skill}});
    std::vector<Ptr<BattleField>> fought;
    const int before = Ended();
    Live* live = Begin(gen, RoleExecuteType::TEST, 1, 3, fought, 0);
    ASSERT_TRUE(live);
    ASSERT_TRUE(RunUntil([&] { return Ended() > before; }, 60 * 60 * 10)) << Describe(*live);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find(c.logged) != std::string::npos;
    })) << c.logged;
    EXPECT_EQ(Time::timeScale(), 1);
    LeaveScene();
  }
  EngineLog::SetHook(nullptr);
  Log::SetLevel(level);
  missingModels.clear();
  ExpectNoFaults();
}
