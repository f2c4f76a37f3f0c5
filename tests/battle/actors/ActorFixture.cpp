/*
 * Sets up and clears away the stage on which the actor tests run, and makes the combatants,
 * models, effects and attacks they use. SetUp resets the global engine state, builds the combatant
 * template under an inactive holder, and points the global stage, guide and effect source at the
 * fixture; TearDown takes these links away again. MakeChara copies the template and gives it a
 * model from MakeModel, while AddFx fills the table in which the effect source looks up names.
 */
#include "battle/actors/ActorFixture.h"

#include "battle/BattleClips.h"

#include "battle/actors/states/AttackStates.h"
#include "battle/actors/states/HurtStates.h"
#include "battle/actors/states/MoveStates.h"
#include "engine/render/3d/Model.h"

namespace {}  // namespace

// dynamic_cast also matches derived classes, so the more specific strikes are asked before
// CharactorState_Attack; a class derived from it and tested later would be reported as "Attack".
std::string RecordingRunner::ClassOf(const CharactorState& s) {
  if (dynamic_cast<const CharactorState_AttackBillistic*>(&s)) return "AttackBillistic";
  if (dynamic_cast<const CharactorState_AttackLink*>(&s)) return "AttackLink";
  if (dynamic_cast<const CharactorState_AttackNoBillistic*>(&s)) return "AttackNoBillistic";
  if (dynamic_cast<const CharactorState_Attack*>(&s)) return "Attack";
  if (dynamic_cast<const CharactorState_Protect*>(&s)) return "Protect";
  if (dynamic_cast<const CharactorState_Die*>(&s)) return "Die";
  if (dynamic_cast<const CharactorState_OrdinaryTreat*>(&s)) return "OrdinaryTreat";
  if (dynamic_cast<const CharactorState_MoveTo*>(&s)) return "MoveTo";
  if (dynamic_cast<const CharactorState_MoveBack*>(&s)) return "MoveBack";
  return "CharactorState";
}

void ActorTest::SetUp() {
  World::Reset();
  Faults::Reset();
  Time::SetTimeScale(1);
  Tweens::SetDefaultEase(Ease::Linear);
  clips = BattleClipSet();
  fxHolder = Node::Create("fxHolder");
  // Nodes under an inactive holder are not active in the hierarchy. This keeps the templates out
  // of CountCopies, which accepts the bare template name as well as the "(Clone)" name.
  fxHolder->SetActive(false);
  baseTemplate = Node::Create("charactor", fxHolder.get());
  for (const char* anchor : {"hpBarPosition", "attackPosition", "skillPos1", "skillPos2", "skillPos3"}) {
    Ref<Node> a = Node::Create(anchor, baseTemplate.get());
    a->SetLocalPosition(std::string(anchor) == "attackPosition" ? Vec3{0, 0, 1} : Vec3{0, 1, 0});
  }
  baseTemplate->AddComponent<Charactor>();
  Ref<Node> runnerNode = Node::Create("live");
  runner = &runnerNode->AddComponent<RecordingRunner>();
  BattleStage::Install(&stage);
  GuideLink::Install(&guide);
  auto& src = BattleFx::source();
  // The lookups read the fixture's tables when they are called, so a test may add effects after
  // SetUp.
  src.find = [this](std::string_view name) -> Node* {
    auto it = fx.find(std::string(name));
    return it == fx.end() ? nullptr : it->second.get();
  };
  src.findAnimator = [this](std::string_view name) -> Ptr<ClipSet> {
    auto it = animators.find(std::string(name));
    return it == animators.end() ? Ptr<ClipSet>() : it->second;
  };
  src.baseCharactor = [this]() -> Node* { return baseTemplate.get(); };
  src.loadRoleModel = [this](const std::string& name, std::function<void(Node*)> done) {
    loadedModels.push_back(name);
    // done runs inside the call, with no frame between, and the temporary Ref lasts until it
    // returns.
    done(MakeModel(name).get());
  };
}

void ActorTest::TearDown() {
  BattleStage::Install(nullptr);
  GuideLink::Install(nullptr);
  // The source is global and its lookups hold this fixture's address, so they must go before the
  // fixture does.
  BattleFx::source() = {};
  Time::SetTimeScale(1);
  World::Reset();
}

Node* ActorTest::AddFx(const std::string& name) {
  Ref<Node> n = Node::Create(name, fxHolder.get());
  fx[name] = n;
  return n.get();
}

int ActorTest::CountCopies(const std::string& name) const {
  int n = 0;
  const std::string clone = name + "(Clone)";
  for (auto& root : World::Get().roots())
    root->Walk([&](Node& node) {
      if ((node.name == clone || node.name == name) && node.activeInHierarchy() && !node.IsDestroying()) ++n;
    });
  return n;
}

Ref<Node> ActorTest::MakeModel(const std::string& name) {
  Ref<Node> m = Node::Create(name);
  auto& anim = m->AddComponent<Animator>();
  anim.SetClips(clips);
  anim.Play("f_Idle");
  m->AddComponent<CharactorEventListener>();
  Node::Create("hand_l", m.get());
  return m;
}

Ref<Node> ActorTest::BoxModel(Vec3 min, Vec3 max) {
  auto data = MakePtr<ModelData>();
  MeshPrimitive prim;
  // Bits 0, 1 and 2 of i choose max over min for x, y and z: i = 5 gives (max.x, min.y, max.z),
  // and 0 to 7 give the eight corners.
  for (int i = 0; i < 8; ++i)
    prim.positions.push_back({i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z});
  prim.indices = {0, 1, 2};
  MeshData mesh;
  mesh.name = "body";
  for (Vec3 p : prim.positions) mesh.bounds.Add(p);
  prim.bounds = mesh.bounds;
  mesh.primitives.push_back(prim);
  data->meshes.push_back(mesh);
  ModelNode body;
  body.name = "body";
  body.mesh = 0;
  data->nodes.push_back(body);
  data->roots = {0};
  return Model::Instantiate(data, nullptr, "box");
}

Charactor& ActorTest::MakeChara(int roleId, bool left, Vec3 at, float hp, float hpMax) {
  Ref<Node> go = Node::Instantiate(*baseTemplate, nullptr);
  go->SetActive(true);
  go->name = std::to_string(roleId);
  go->SetPosition(at);
  auto& c = *go->GetComponent<Charactor>();
  c.roleId = roleId;
  c.isLeft = left;
  c.hp = hp;
  c.hpMax = hpMax;
  c.roleInfo = MakePtr<TinyRole>();
  c.roleInfo->modelId = roleId;
  // MakeHpBar takes the maximum first, the reverse of this method's own order of hp and hpMax.
  c.MakeHpBar(hpMax, hp, true, 1);
  c.SetModel(MakeModel("M" + std::to_string(roleId)).get(), nullptr);
  c.StartNow();
  c.hpBarState->SetShow(true);
  return c;
}

Ptr<AttackConst> ActorTest::Attack(const std::string& playType) {
  auto ac = MakePtr<AttackConst>();
  ac->artPlayType = playType;
  ac->soundEffect = "Hit1";
  return ac;
}
