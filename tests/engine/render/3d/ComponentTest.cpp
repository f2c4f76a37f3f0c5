#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>

#include "engine/base/Fault.h"
#include "engine/render/3d/Animator.h"
#include "engine/render/3d/Colliders.h"
#include "engine/render/3d/Effects.h"
#include "engine/render/3d/MeshRenderer.h"
#include "engine/render/3d/Model.h"
#include "engine/render/3d/ParticleSystem.h"
#include "engine/render/3d/Renderer3D.h"
#include "engine/render/3d/Templates3D.h"
#include "engine/render/gl/Texture.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "figure/TestFigure.h"
#include "figure/TestScene.h"

namespace {

// Counts events the way a model's listener component receives them.
struct Listener : Component, AnimationEventReceiver {
  std::vector<std::string> got, values;
  std::function<void(Listener&, const std::string&)> then;
  void OnAnimationEvent(const std::string& e, const std::string& value) override {
    got.push_back(e);
    values.push_back(value);
    if (then) then(*this, e);
  }
};

class ComponentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Faults::Reset();
    std::string error;
    doll_ = ModelLoader::LoadBytes(TestFigure::Glb(), "doll.glb", error);
    ASSERT_TRUE(doll_) << error;
  }
  void TearDown() override { World::Reset(); }
  void Frames(int n, double dt) {
    for (int i = 0; i < n; ++i) World::Get().Tick(dt);
  }
  Ptr<ModelData> doll_;
};

}  // namespace

TEST_F(ComponentTest, InstanceMirrorsTheModelWithBonesRenderersAndAnimator) {
  Ref<Node> slot = Node::Create("Slot");
  slot->layer = 20;
  Ref<Node> m = Model::Instantiate(doll_, slot.get(), "M12");
  auto* inst = m->GetComponent<ModelInstance>();
  ASSERT_TRUE(inst);
  Node* hand = inst->FindBone("HandR");
  ASSERT_TRUE(hand);
  EXPECT_EQ(hand->parent()->name, "ArmR");
  EXPECT_EQ(m->FindDeep("HandR"), hand);  // bones are plain nodes, found by name from anywhere above
  EXPECT_EQ(hand->layer, 20);
  EXPECT_EQ(m->GetComponentsInChildren<SkinnedMeshRenderer>().size(), 1u);
  auto* anim = m->GetComponent<Animator>();
  ASSERT_TRUE(anim);
  EXPECT_EQ(anim->currentState(), "f_Idle");
  // An effect hung on the hand follows the arm when the attack raises it.
  Ref<Node> fx = Node::Create("fx", hand);
  Vec3 before = fx->position();
  anim->Play("f_Hit", 0.4f);
  anim->Tick(0);
  EXPECT_GT(Distance(fx->position(), before), 0.2f);
  // Per-renderer materials: tinting this copy leaves a second copy alone.
  Ref<Node> other = Model::Instantiate(doll_, nullptr, "M7");
  auto* mine = m->GetComponentInChildren<SkinnedMeshRenderer>();
  auto* theirs = other->GetComponentInChildren<SkinnedMeshRenderer>();
  mine->SetColor(Color::Rgb(0x102030));
  mine->SetAlpha(0.5f);
  EXPECT_EQ(theirs->material(0).color, doll_->materials[0].color);
  EXPECT_TRUE(mine->material(0).Blended());
  EXPECT_FALSE(theirs->material(0).Blended());
  // A clone keeps its own bones.
  Ref<Node> copy = Node::Instantiate(*m, nullptr);
  Node* copyHand = copy->GetComponent<ModelInstance>()->FindBone("HandR");
  ASSERT_TRUE(copyHand);
  EXPECT_NE(copyHand, hand);
  EXPECT_TRUE(copyHand->IsChildOf(*copy));
  EXPECT_TRUE(copy->GetComponentInChildren<SkinnedMeshRenderer>()->bones()[5]->IsChildOf(*copy));
}

TEST_F(ComponentTest, EventsThroughTheWorldClockAtEveryTimeScale) {
  // 3 s of game time at each scale and frame length: "OnHit" once at 0.35 s, "OnOver" once at 0.8 s, then idle.
  for (float scale : {0.1f, 0.5f, 1.f, 3.f, 10.f})
    for (double frame : {1 / 60.0, 0.25}) {
      World::Reset();
      Ref<Node> m = Model::Instantiate(doll_, nullptr);
      auto& l = m->AddComponent<Listener>();
      auto* anim = m->GetComponent<Animator>();
      int signal = 0;
      anim->onEvent.Add({anim, [&](const std::string& e) { signal += e == "OnHit"; }});
      Time::SetTimeScale(scale);
      anim->Play("f_Hit");
      double game = 0;
      while (game < 3 - 1e-9) {
        double step = std::min(frame, (3 - game) / scale);
        World::Get().Tick(step);
        game += step * scale;
      }
      EXPECT_EQ(l.got, (std::vector<std::string>{"OnHit", "OnOver"})) << scale << " " << frame;
      EXPECT_EQ(l.values, (std::vector<std::string>{"", "f_Hit"}));
      EXPECT_EQ(signal, 1);
      EXPECT_EQ(anim->currentState(), "f_Idle");
    }
  Time::SetTimeScale(1);
}

TEST_F(ComponentTest, AReceiverMayReplaceTheClipOrDestroyTheModelInItsEvent) {
  Ref<Node> m = Model::Instantiate(doll_, nullptr);
  auto& l = m->AddComponent<Listener>();
  auto* anim = m->GetComponent<Animator>();
  l.then = [anim](Listener&, const std::string& e) {
    if (e == "OnHit") anim->Play("f_TinyIdle");
  };
  anim->Play("f_Hit");
  Frames(60, 1 / 30.0);
  // The attack's "OnOver" never comes; the tiny idle's own does.
  EXPECT_EQ(l.got, (std::vector<std::string>{"OnHit", "OnOver"}));
  EXPECT_EQ(anim->currentState(), "f_Idle");

  Ref<Node> doomed = Model::Instantiate(doll_, nullptr);
  auto& l2 = doomed->AddComponent<Listener>();
  l2.then = [](Listener& self, const std::string& e) {
    if (e == "OnHit") DestroyImmediate(&self.node());
  };
  doomed->GetComponent<Animator>()->Play("f_Hit");
  Frames(30, 1 / 30.0);
  EXPECT_FALSE(doomed);
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// An animator that poses at most every 1/30 s, at 60 frames a second: the bones move on every second frame only,
// into the pose an animator posing every frame shows at that time; the clips' events still come on time, and a
// state just set poses at once. The offset moves the steps to the other frames.
TEST_F(ComponentTest, AnAnimatorPosedAtAnIntervalHoldsItsPoseBetweenStepsAndKeepsItsEvents) {
  constexpr double kFrame = 1 / 60.0;
  struct Doll {
    Ref<Node> node;
    Animator* anim = nullptr;
    Node* arm = nullptr;
  };
  auto doll = [&](float interval, float offset) {
    Doll d;
    d.node = Model::Instantiate(doll_, nullptr);
    d.anim = d.node->GetComponent<Animator>();
    d.arm = d.node->GetComponent<ModelInstance>()->FindBone("ArmL");
    d.anim->SetPoseInterval(interval, offset);
    return d;
  };
  Doll every = doll(0, 0), even = doll(1.f / 30, 0), odd = doll(1.f / 30, 1.f / 60);
  auto& heard = even.node->AddComponent<Listener>();
  Frames(1, kFrame);  // each plays its idle from its first frame
  for (int frame = 1; frame <= 24; ++frame) {
    const Quat held[2] = {even.arm->localRotation(), odd.arm->localRotation()};
    Frames(1, kFrame);
    const bool evenStep = frame % 2 == 0;
    for (int k = 0; k < 2; ++k) {
      const Doll& d = k == 0 ? even : odd;
      const bool step = k == 0 ? evenStep : !evenStep;
      if (step) {
        EXPECT_EQ(d.arm->localRotation(), every.arm->localRotation()) << "frame " << frame << " doll " << k;
        EXPECT_FALSE(d.arm->localRotation() == held[k]) << "frame " << frame << " doll " << k;
      } else {
        EXPECT_EQ(d.arm->localRotation(), held[k]) << "frame " << frame << " doll " << k;
      }
    }
  }

  // A hit started between two steps moves the arm that very frame; its events fire once each, as posing every frame.
  Node* hand = even.node->GetComponent<ModelInstance>()->FindBone("HandR");
  ASSERT_TRUE(hand);
  Frames(1, kFrame);  // a step, so that the next frame falls between two
  const Vec3 before = hand->position();
  even.anim->Play("f_Hit", 0.4f);
  Frames(1, kFrame);
  EXPECT_GT(Distance(hand->position(), before), 0.2f);
  heard.got.clear();
  even.anim->Play("f_Hit");
  Frames(90, kFrame);
  EXPECT_EQ(heard.got, (std::vector<std::string>{"OnHit", "OnOver"}));
  EXPECT_EQ(even.anim->currentState(), "f_Idle");

  // No interval, or one that is no number, poses every frame.
  even.anim->SetPoseInterval(std::nanf(""));
  EXPECT_EQ(even.anim->poseInterval(), 0.f);
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// An interval that holds the idle loop only: at 60 frames a second the idle moves on every second frame, counted on
// the wall clock even while the game runs at double speed; an action poses every frame from its first to the end
// of the blend back into idle, and the idle then steps again in the rhythm it kept. Each frame reads 'x' when the
// figure shows the pose of one posing every frame, '.' when it holds an older one.
TEST_F(ComponentTest, AnIdlePoseIntervalHoldsTheIdleLoopAloneAndCountsRealTime) {
  constexpr double kFrame = 1 / 60.0;
  auto pose = [](Node& n) {
    std::vector<Quat> out;
    auto* inst = n.GetComponent<ModelInstance>();
    for (int i = 0; i < inst->nodeCount(); ++i)
      if (Node* b = inst->NodeAt(i)) out.push_back(b->localRotation());
    return out;
  };
  Ref<Node> every = Model::Instantiate(doll_, nullptr), held = Model::Instantiate(doll_, nullptr);
  Animator& anim = *held->GetComponent<Animator>();
  anim.SetIdlePoseInterval(1.f / 30);
  EXPECT_TRUE(anim.posesIdleOnly());
  Frames(1, kFrame);
  auto run = [&](int frames) {
    std::string shown;
    for (int i = 0; i < frames; ++i) {
      Frames(1, kFrame);
      shown += pose(*held) == pose(*every) ? 'x' : '.';
    }
    return shown;
  };
  EXPECT_EQ(run(8), ".x.x.x.x");
  Time::SetTimeScale(2);
  EXPECT_EQ(run(8), ".x.x.x.x");
  Time::SetTimeScale(1);

  // The hit starts between two steps; it lasts 48 frames and its blend back into idle 9 more.
  EXPECT_TRUE(anim.poseIntervalApplies());
  for (Ref<Node>* n : {&every, &held}) (*n)->GetComponent<Animator>()->Play("f_Hit");
  EXPECT_FALSE(anim.poseIntervalApplies());
  const std::string hit = run(60);
  EXPECT_EQ(hit.substr(0, 57), std::string(57, 'x'));
  EXPECT_EQ(hit.substr(57), "x.x") << hit;
  EXPECT_EQ(anim.currentState(), "f_Idle");
  EXPECT_TRUE(anim.poseIntervalApplies());
  EXPECT_EQ(run(6), ".x.x.x");

  // A plain interval holds any clip; a copy keeps the kind of interval its source has.
  Ref<Node> copy = Node::Instantiate(*held, nullptr);
  EXPECT_TRUE(copy->GetComponent<Animator>()->posesIdleOnly());
  anim.SetPoseInterval(1.f / 30);
  anim.Play("f_Hit");
  EXPECT_FALSE(anim.posesIdleOnly());
  EXPECT_TRUE(anim.poseIntervalApplies());
  anim.SetIdlePoseInterval(0);
  EXPECT_FALSE(anim.posesIdleOnly());
  EXPECT_FALSE(anim.poseIntervalApplies());
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

TEST_F(ComponentTest, ParticlesPauseStopQualityAndTemplates) {
  ParticleSettings s;
  std::string error;
  ASSERT_TRUE(ParticleSettings::FromXml(R"(<particles name="sparks" rate="100" max="50" lifetime="0.5" loop="false"
      duration="1" burst="10" color="#FFD070" gravity="0 -1 0" shape="sphere" blend="alpha"/>)",
                                        s, &error))
      << error;
  EXPECT_EQ(s.maxParticles, 50);
  EXPECT_EQ(s.shape, EmitShape::Sphere);
  EXPECT_EQ(s.blend, BlendMode::Alpha);
  for (const char* bad : {R"(<particles rate="fast"/>)", R"(<particles wobble="1"/>)", R"(<particles shape="star"/>)",
                          R"(<particles gravity="0 1"/>)", "not xml <"}) {
    ParticleSettings ignored;
    EXPECT_FALSE(ParticleSettings::FromXml(bad, ignored, &error)) << bad;
    EXPECT_FALSE(error.empty());
  }
  Ref<Node> n = Node::Create("fx");
  auto& ps = n->AddComponent<ParticleSystem>(s);
  Frames(6, 0.05);
  int full = ps.particleCount();
  EXPECT_EQ(full, 40);  // the burst of 10 and 100 a second for 0.3 s
  ps.Pause();
  Frames(20, 0.05);
  EXPECT_EQ(ps.particleCount(), full);
  EXPECT_TRUE(ps.isPaused());
  ps.Play();
  Frames(30, 0.05);  // the cycle ends at 1 s, the last particles at 1.5 s
  EXPECT_TRUE(ps.hasStopped());
  // Low quality: a third of the particles.
  ParticleSystem::SetQuality(0.3f);
  Ref<Node> n2 = Node::Create("fx2");
  auto& low = n2->AddComponent<ParticleSystem>(s);
  Frames(6, 0.05);
  EXPECT_EQ(low.particleCount(), 3 + 9);
  ParticleSystem::SetQuality(1);
  low.Stop(true);
  EXPECT_TRUE(low.hasStopped());
  // On the UI layer: straight into a widget draw list, one quad a particle.
  Ref<Node> n3 = Node::Create("ui fx");
  auto& ui = n3->AddComponent<ParticleSystem>(s);
  Frames(2, 0.05);
  DrawList list;
  ui.AddToDrawList(list, [](Vec3 p) { return Vec2{p.x * 100 + 480, p.y * 100 + 270}; }, 100);
  EXPECT_EQ(list.vertices().size(), static_cast<size_t>(ui.particleCount()) * 4);
  // Game time paused: a UI effect on unscaled time runs on, a scene effect does not.
  ParticleSettings u = s;
  u.unscaledTime = true;
  u.loop = true;
  Ref<Node> n4 = Node::Create("ui fx 2");
  auto& unscaled = n4->AddComponent<ParticleSystem>(u);
  Ref<Node> n5 = Node::Create("scene fx");
  auto& scaled = n5->AddComponent<ParticleSystem>(s);
  Time::SetTimeScale(0);
  Frames(5, 0.05);
  EXPECT_GT(unscaled.particleCount(), 10);
  EXPECT_EQ(scaled.particleCount(), 0);
  Time::SetTimeScale(1);
}

// Particles draw the picture that their template names, found through the lookup when they wake: at once when it
// is at hand, or when it arrives later (a stand-in soft disc until then); one without a name, or with a name
// nobody finds, stays a soft disc.
TEST_F(ComponentTest, ParticlesDrawThePictureTheirTemplateNames) {
  Templates3D::Register();
  const Ptr<Texture> star = MakePtr<Texture>(Image(4, 4), "star"), ring = MakePtr<Texture>(Image(4, 4), "ring");
  std::function<void(Ptr<Texture>)> later;
  std::vector<std::string> asked;
  ParticleSystem::textureLookup = [&](const std::string& name,
                                      std::function<void(Ptr<Texture>)> arrived) -> Ptr<Texture> {
    asked.push_back(name);
    if (name == "Effects/Textures/star") return star;
    if (name == "Effects/Textures/ring") later = std::move(arrived);
    return Ptr<Texture>();
  };
  auto drawn = [&](Node& n) {
    DrawQueue3D q;
    n.GetComponentsInChildren<ParticleSystem>(true).at(0)->Collect(q);
    return q.effects.empty() ? nullptr : q.effects.front().texture;
  };
  std::string error;
  Ref<Node> root = Templates::InstantiateText(R"(<node name="fx">
      <node name="star"><particles texture="Effects/Textures/star" rate="0" burst="2" speed="0"/></node>
      <node name="ring"><particles texture="Effects/Textures/ring" rate="0" burst="2" speed="0"/></node>
      <node name="plain"><particles rate="0" burst="2" speed="0"/></node>
      <node name="lost"><particles texture="Effects/Textures/none" rate="0" burst="2" speed="0"/></node></node>)",
                                              "fx.xml", nullptr, &error);
  ASSERT_TRUE(root) << error;
  Frames(2, 0.05);
  EXPECT_EQ(asked,
            (std::vector<std::string>{"Effects/Textures/star", "Effects/Textures/ring", "Effects/Textures/none"}));
  EXPECT_EQ(drawn(*root->Find("star")), star.get());
  Texture* disc = drawn(*root->Find("plain"));
  ASSERT_TRUE(disc);
  EXPECT_EQ(drawn(*root->Find("ring")), disc);
  EXPECT_EQ(drawn(*root->Find("lost")), disc);
  ASSERT_TRUE(later);
  later(ring);
  EXPECT_EQ(drawn(*root->Find("ring")), ring.get());
  // A copy of a system keeps its picture; one whose node went meanwhile takes no late arrival.
  Ref<Node> copy = Node::Instantiate(*root->Find("star"));
  EXPECT_EQ(drawn(*copy), star.get());
  DestroyImmediate(root.get());
  later(ring);
  ParticleSystem::textureLookup = {};
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

// A glow on the floor lies flat in the horizontal plane at its particles' height, seen from a camera looking down
// at it; one facing the camera stands up in the view, whatever its spin.
TEST_F(ComponentTest, GroundParticlesLieFlatAndCameraParticlesFaceTheView) {
  DrawQueue3D q;
  q.view.position = {0, 3, -10};
  q.view.forward = Vec3{0, -0.3f, 1}.Normalized();
  q.view.right = {1, 0, 0};
  q.view.up = Cross(q.view.forward, q.view.right);
  for (const char* align : {"ground", "camera"}) {
    ParticleSettings s;
    std::string error;
    ASSERT_TRUE(
        ParticleSettings::FromXml(std::string(R"(<particles rate="0" burst="3" speed="0" size="0.6" endSize="0.6"
        shape="point" spin="90" align=")") +
                                      align + R"("/>)",
                                  s, &error))
        << error;
    EXPECT_EQ(s.flat, std::string(align) == "ground");
    Ref<Node> n = Node::Create(align);
    n->SetPosition({2, 0.02f, 1});
    auto& ps = n->AddComponent<ParticleSystem>(s);
    Frames(3, 0.05);
    ASSERT_EQ(ps.particleCount(), 3);
    q.vertices.clear();
    q.effects.clear();
    ps.Collect(q);
    ASSERT_EQ(q.vertices.size(), 12u);
    for (size_t i = 0; i < q.vertices.size(); ++i) {
      const Vec3 p = q.vertices[i].position;
      const Vec3 off = p - Vec3{2, 0.02f, 1};
      EXPECT_NEAR(off.Length(), 0.3f * std::sqrt(2.f), 1e-4f);  // a corner of a 0.6 square about the node
      if (s.flat)
        EXPECT_NEAR(p.y, 0.02f, 1e-5f);
      else
        EXPECT_NEAR(Dot(off, q.view.forward), 0, 1e-4f);  // in the view's plane
    }
    DestroyImmediate(n.get());
  }
  ParticleSettings ignored;
  std::string error;
  EXPECT_FALSE(ParticleSettings::FromXml(R"(<particles align="wall"/>)", ignored, &error));
}

// A disc on the ground in a colour of its own is a stage's floor of light: the node's x and z scales stretch it
// into an oval, and it still lies under every other effect.
TEST_F(ComponentTest, AColouredGroundDiscStretchesWithItsNodeAndLiesUnderTheEffects) {
  Templates3D::Register();
  std::string error;
  Ref<Node> root = Templates::InstantiateText(R"(<node name="floor" pos="1 0.5 2" scale="1 1 0.5">
      <blob-shadow name="disc" radius="2" color="#FF8000" opacity="0.5"/></node>)",
                                              "floor.xml", nullptr, &error);
  ASSERT_TRUE(root) << error;
  DrawQueue3D q;
  q.view.position = {0, 3, -10};
  q.view.forward = {0, 0, 1};
  Node* disc = root->Find("disc");
  ASSERT_TRUE(disc && disc->GetComponent<BlobShadow>());
  disc->GetComponent<BlobShadow>()->Collect(q);
  ASSERT_EQ(q.vertices.size(), 4u);
  for (const EffectVertex& v : q.vertices) {
    EXPECT_NEAR(std::fabs(v.position.x - 1), 2, 1e-4f);  // two wide either side
    EXPECT_NEAR(std::fabs(v.position.z - 2), 1, 1e-4f);  // half as deep
    EXPECT_NEAR(v.position.y, 0.005f, 1e-4f);            // on the ground, not at the node's height
    EXPECT_EQ(v.rgba, 0x800080FFu);                      // orange at half strength
  }
  EXPECT_GT(q.effects.back().depth, 1000);  // drawn first, far behind everything
  Ref<Node> plain =
      Templates::InstantiateText(R"(<node><blob-shadow name="disc" radius="1"/></node>)", "plain.xml", nullptr, &error);
  ASSERT_TRUE(plain) << error;
  ASSERT_TRUE(plain->Find("disc"));
  plain->Find("disc")->GetComponent<BlobShadow>()->Collect(q);
  EXPECT_EQ(q.vertices.back().rgba >> 24, uint32_t(0.45f * 255 + 0.5f));  // black at the shadow's default opacity
  EXPECT_EQ(q.vertices.back().rgba & 0xFFFFFFu, 0u);
}

TEST_F(ComponentTest, CameraCollectsOnlyItsLayers) {
  Ref<Node> a = Model::Instantiate(doll_, nullptr, "A");
  Ref<Node> b = Model::Instantiate(doll_, nullptr, "B");
  SetLayerRecursive(*b, 9);
  b->SetPosition({0, 0, 5});
  Ref<Node> cam = Node::Create("Cam");
  cam->SetPosition({0, 1, -5});
  auto& c = cam->AddComponent<Camera>();
  auto count = [&] { return Renderer3D::Get().Collect(c).opaque.size(); };
  EXPECT_EQ(count(), 8u);  // four parts a doll
  c.cullingMask = LayerBit(9);
  EXPECT_EQ(count(), 4u);
  b->SetActive(false);
  EXPECT_EQ(count(), 0u);
  b->SetActive(true);
  b->GetComponentInChildren<MeshRenderer>()->SetAlpha(0.4f);
  const auto& q = Renderer3D::Get().Collect(c);
  EXPECT_EQ(q.opaque.size(), 0u);
  EXPECT_EQ(q.transparent.size(), 4u);
}

TEST_F(ComponentTest, CameraLeavesOutWhatItCannotSee) {
  Camera::SetScreenSize(160, 90);
  Ref<Node> cam = Node::Create("Cam");
  cam->SetPosition({0, 1, -5});
  auto& c = cam->AddComponent<Camera>();
  Ref<Node> square = Model::Instantiate(GroundModel(4, Color::White()), nullptr, "Square");
  auto count = [&] { return Renderer3D::Get().Collect(c).opaque.size(); };
  // In front; half out at the left edge (the view is about 8 wide each way there); to the side; behind the
  // camera; beyond the far plane.
  const struct {
    Vec3 at;
    size_t parts;
  } cases[] = {{{0, 0, 3}, 1}, {{-9, 0, 3}, 1}, {{30, 0, 3}, 0}, {{0, 0, -12}, 0}, {{0, 0, 2000}, 0}};
  for (const auto& k : cases) {
    square->SetPosition(k.at);
    EXPECT_EQ(count(), k.parts) << k.at.x << "," << k.at.z;
  }
  // A queue that no camera collected draws everything it is given.
  DrawQueue3D q;
  for (MeshRenderer* r : square->GetComponentsInChildren<MeshRenderer>()) r->Collect(q);
  EXPECT_EQ(q.opaque.size(), 1u);

  // A skinned figure likewise, wherever its bones carry its mesh: one far to the side whose arm reaches into the
  // view is drawn, as is one in front whose arm alone is out of it.
  square->SetActive(false);
  Ref<Node> doll = Model::Instantiate(doll_, nullptr, "Doll");
  const size_t parts = Renderer3D::Get().Collect(c).opaque.size();
  ASSERT_GT(parts, 0u);
  Node* arm = doll->GetComponent<ModelInstance>()->FindBone("ArmR");
  ASSERT_TRUE(arm);
  doll->GetComponent<Animator>()->SetEnabled(false);  // the arm stays where it is put
  const struct {
    Vec3 at;
    std::optional<Vec3> armAt;
    size_t parts;
  } skinned[] = {{{0, 0, 3}, {}, parts},
                 {{30, 0, 3}, {}, 0},
                 {{0, 0, -12}, {}, 0},
                 {{30, 0, 3}, Vec3{0, 1, 3}, parts},
                 {{0, 0, 3}, Vec3{40, 1, 3}, parts}};
  for (const auto& k : skinned) {
    doll->SetPosition(k.at);
    if (k.armAt) arm->SetPosition(*k.armAt);
    Frames(1, 0.02);  // the joints are read once a frame
    EXPECT_EQ(Renderer3D::Get().Collect(c).opaque.size(), k.parts) << k.at.x << "," << k.at.z;
  }
}

// A part whose box reaches into the view while none of its faces does is left out too: a thin band running past
// the view's top-left corner in eight pieces, each beyond the left side or the top. Moved in, or a triangle whose
// corners all lie outside but which spans the view, it is drawn.
TEST_F(ComponentTest, CameraLeavesOutAPartWhoseBoxAloneReachesIntoTheView) {
  Camera::SetScreenSize(90, 90);
  Ref<Node> cam = Node::Create("Cam");
  cam->SetPosition({0, 0, -5});
  auto& c = cam->AddComponent<Camera>();
  c.orthographic = true;
  c.orthographicSize = 1;  // the view spans -1 to 1 each way
  auto model = [](const std::vector<Vec3>& positions, const std::vector<uint32_t>& indices) {
    auto m = MakePtr<ModelData>();
    m->source = "shape";
    MeshPrimitive p;
    p.positions = positions;
    p.normals.assign(positions.size(), Vec3{0, 0, -1});
    p.uvs.assign(positions.size(), Vec2{0, 0});
    p.indices = indices;
    p.material = 0;
    for (Vec3 v : positions) p.bounds.Add(v);
    MeshData mesh;
    mesh.name = "Shape";
    mesh.bounds = p.bounds;
    mesh.primitives.push_back(std::move(p));
    m->meshes.push_back(std::move(mesh));
    m->materials.push_back({"Shape", Color::White(), -1, false, false});
    m->nodes.push_back({"Shape", -1, {}, {}, {}, Vec3::One(), 0, -1});
    m->roots = {0};
    return m;
  };
  // From (-3, 0.5) to (-0.5, 3), 0.1 wide: its box holds (-0.75, 0.75).
  std::vector<Vec3> band;
  std::vector<uint32_t> pieces;
  const Vec3 from{-3, 0.5f, 0}, to{-0.5f, 3, 0}, across{0.05f, -0.05f, 0};
  for (int k = 0; k < 8; ++k) {
    const Vec3 a = from + (to - from) * (k / 8.f), b = from + (to - from) * ((k + 1) / 8.f);
    const uint32_t i = static_cast<uint32_t>(band.size());
    band.insert(band.end(), {a - across, a + across, b + across, b - across});
    pieces.insert(pieces.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
  }
  Ref<Node> strip = Model::Instantiate(model(band, pieces), nullptr, "Band");
  Ref<Node> wide = Model::Instantiate(model({{-10, -10, 0}, {0, 10, 0}, {10, -10, 0}}, {0, 1, 2}), nullptr, "Wide");
  const struct {
    Node* shape;
    Vec3 at;
    size_t parts;
  } cases[] = {{strip.get(), {0, 0, 0}, 0}, {strip.get(), {1, -1, 0}, 1}, {wide.get(), {0, 0, 0}, 1}};
  for (const auto& k : cases) {
    strip->SetActive(k.shape == strip.get());
    wide->SetActive(k.shape == wide.get());
    k.shape->SetPosition(k.at);
    EXPECT_EQ(Renderer3D::Get().Collect(c).opaque.size(), k.parts)
        << k.shape->name << " at " << k.at.x << "," << k.at.y;
  }
}

TEST_F(ComponentTest, ScenesAndEffectsFromTemplates) {
  Templates3D::Register();
  std::string error;
  Ref<Node> root = Templates::InstantiateText(R"(
<node name="Stage">
  <camera name="MainCamera" tag="MainCamera" pos="0 1.5 -6" fov="25" depth="2" mask="0 20" clear="depth"
          rect="0 0.1 1 0.8" mirrored="true"/>
  <light name="Sun" rot="50 -30 0" intensity="0.8"/>
  <box-collider name="0" tag="fitment" pos="-1 0 0" center="0 0.75 0" size="0.6 1.5 0.6">
    <blob-shadow name="shadow" radius="0.4"/>
  </box-collider>
  <particles name="sparkle" pos="0 1 0" rate="30" lifetime="0.8" color="#FFE08A" gravity="0 -1 0" loop="false"/>
  <line name="ribbon" points="0 0 0 1 0 0 1 1 0" width="0.1" color="#D9A441"/>
</node>)",
                                              "stage.xml", nullptr, &error);
  ASSERT_TRUE(root) << error;
  auto* cam = root->Find("MainCamera")->GetComponent<Camera>();
  ASSERT_TRUE(cam);
  EXPECT_EQ(Camera::main(), cam);
  EXPECT_EQ(cam->fieldOfView, 25);
  EXPECT_EQ(cam->cullingMask, LayerBit(0) | LayerBit(20));
  EXPECT_EQ(cam->clear, ClearMode::Depth);
  EXPECT_TRUE(cam->mirrored);
  EXPECT_EQ(cam->rect, (Rect{0, 0.1f, 1, 0.8f}));
  auto* ps = root->Find("sparkle")->GetComponent<ParticleSystem>();
  ASSERT_TRUE(ps);
  EXPECT_EQ(ps->settings().rate, 30);
  EXPECT_FALSE(ps->settings().loop);
  EXPECT_EQ(root->Find("ribbon")->GetComponent<LineRenderer>()->points.size(), 3u);
  RaycastHit hit;
  ASSERT_TRUE(PhysicsWorld::Main().Raycast({{-1, 0.5f, -5}, {0, 0, 1}}, hit, 100, kAllLayers, "fitment"));
  EXPECT_EQ(static_cast<ColliderComponent*>(hit.collider)->node().name, "0");
  // A bad value names the file and line and builds nothing.
  EXPECT_FALSE(Templates::InstantiateText(R"(<node><particles rate="lots"/></node>)", "bad.xml", nullptr, &error));
  EXPECT_NE(error.find("bad.xml"), std::string::npos);
  EXPECT_FALSE(Templates::InstantiateText(R"(<camera clear="sky"/>)", "bad2.xml", nullptr, &error));
  EXPECT_FALSE(Templates::InstantiateText(R"(<camera mask="40"/>)", "bad3.xml", nullptr, &error));
}

TEST_F(ComponentTest, FlatShapesLieInTheirPlaneUnlitAndTakeTheirTint) {
  Templates3D::Register();
  std::string error;
  Ref<Node> root = Templates::InstantiateText(R"(<node>
  <flat-shape name="mark" pos="1 0.5 2" size="0.3 0.2" color="#FF0000" alpha="0.5"/>
  <flat-shape name="arrow" shape="arrow" plane="xy" size="0.4 0.2"/>
</node>)",
                                              "shapes.xml", nullptr, &error);
  ASSERT_TRUE(root) << error;
  auto* mark = root->Find("mark")->GetComponent<MeshRenderer>();
  ASSERT_TRUE(mark);
  Bounds b = mark->WorldBounds();
  EXPECT_NEAR(b.Size().x, 0.3f, 1e-5f);
  EXPECT_NEAR(b.Size().y, 0, 1e-6f) << "flat on the ground";
  EXPECT_NEAR(b.Size().z, 0.2f, 1e-5f);
  EXPECT_NEAR(Distance(b.Center(), Vec3{1, 0.5f, 2}), 0, 1e-5f) << "centred on its node";
  EXPECT_FALSE(mark->material().lit);
  EXPECT_TRUE(mark->material().doubleSided);
  EXPECT_EQ(mark->material().color, (Color{1, 0, 0, 1}));
  // Half seen through, it is drawn with the blended things; a copy keeps the mesh and takes its own tint.
  DrawQueue3D q;
  mark->Collect(q);
  EXPECT_EQ(q.opaque.size(), 0u);
  ASSERT_EQ(q.transparent.size(), 1u);
  Ref<Node> copy = Node::Instantiate(*root->Find("mark"), root.get());
  auto* other = copy->GetComponent<MeshRenderer>();
  other->SetColor({0, 1, 0, 1});
  EXPECT_EQ(other->model(), mark->model());
  EXPECT_EQ(mark->material().color, (Color{1, 0, 0, 1}));
  // The arrow starts at its node and points along +x, upright in its x-y plane.
  auto* arrow = root->Find("arrow")->GetComponent<MeshRenderer>();
  ASSERT_TRUE(arrow);
  b = arrow->WorldBounds();
  EXPECT_NEAR(b.min.x, 0, 1e-6f);
  EXPECT_NEAR(b.max.x, 0.4f, 1e-5f);
  EXPECT_NEAR(b.Size().y, 0.2f, 1e-5f);
  EXPECT_NEAR(b.Size().z, 0, 1e-6f);
  const auto& prim = arrow->model()->meshes.at(0).primitives.at(0);
  EXPECT_EQ(prim.indices.size(), 9u) << "a stem of two triangles and a head of one";
  for (size_t t = 0; t + 2 < prim.indices.size(); t += 3) {
    const Vec3 a = prim.positions[prim.indices[t]], c = prim.positions[prim.indices[t + 1]],
               d = prim.positions[prim.indices[t + 2]];
    EXPECT_LT(Cross(c - a, d - a).z, 0) << "every triangle wound the same way, towards its normal";
  }
  EXPECT_FALSE(Templates::InstantiateText(R"(<flat-shape shape="star"/>)", "bad.xml", nullptr, &error));
  EXPECT_FALSE(Templates::InstantiateText(R"(<flat-shape plane="yz"/>)", "bad.xml", nullptr, &error));
}

// A screen that brings its own stage over another lights its figures with its own light and ambient; when that
// stage goes, the light below comes back with its own ambient, not with the one the stage named.
TEST_F(ComponentTest, TheNewestStageLightLightsTheSceneAndGivesBackTheOneBelow) {
  Templates3D::Register();
  std::string error;
  Ref<Node> hall = Templates::InstantiateText(R"(<node><light name="sun" intensity="0.6" ambient="#8C7CB4"/></node>)",
                                              "hall.xml", nullptr, &error);
  ASSERT_TRUE(hall) << error;
  auto* sun = hall->Find("sun")->GetComponent<DirectionalLight>();
  EXPECT_EQ(DirectionalLight::Current(), sun);
  Ref<Node> stage = Templates::InstantiateText(R"(<node><light name="key" intensity="0.42" ambient="#A495B0"/></node>)",
                                               "stage.xml", nullptr, &error);
  ASSERT_TRUE(stage) << error;
  auto* key = stage->Find("key")->GetComponent<DirectionalLight>();
  ASSERT_EQ(DirectionalLight::Current(), key);
  EXPECT_EQ(DirectionalLight::Current()->Ambient(), Color::Rgb(0xA495B0));
  stage->SetActive(false);
  ASSERT_EQ(DirectionalLight::Current(), sun);
  EXPECT_EQ(DirectionalLight::Current()->Ambient(), Color::Rgb(0x8C7CB4));
  // Shown again, the stage takes the light back; destroyed, it gives it up for good.
  stage->SetActive(true);
  EXPECT_EQ(DirectionalLight::Current(), key);
  DestroyImmediate(stage);
  EXPECT_EQ(DirectionalLight::Current(), sun);
  // A light that names no ambient uses the shared one.
  Ref<Node> plain = Templates::InstantiateText(R"(<light name="plain"/>)", "plain.xml", nullptr, &error);
  ASSERT_TRUE(plain) << error;
  EXPECT_EQ(DirectionalLight::Current()->Ambient(), DirectionalLight::ambient);
}

TEST_F(ComponentTest, BlendedDrawsGoByPassThenOrderThenDepth) {
  Ref<Node> nearDoll = Model::Instantiate(doll_, nullptr, "Near");
  Ref<Node> farDoll = Model::Instantiate(doll_, nullptr, "Far");
  nearDoll->SetPosition({0, 0, 2});
  farDoll->SetPosition({0, 0, 8});
  Ref<Node> cam = Node::Create("Cam");
  cam->SetPosition({0, 1, -5});
  auto& c = cam->AddComponent<Camera>();
  auto renderers = [](Node& doll) { return doll.GetComponentsInChildren<MeshRenderer>(); };
  for (Node* doll : {nearDoll.get(), farDoll.get()})
    for (MeshRenderer* r : renderers(*doll)) r->SetAlpha(0.5f);
  // Which doll each blended draw belongs to, in drawing order, one letter a doll (runs of equal letters merged).
  auto order = [&] {
    std::string seq;
    for (const MeshDraw& d : Renderer3D::Get().Collect(c).transparent) {
      char who = '?';
      for (MeshRenderer* r : renderers(*nearDoll))
        for (const Material3D& m : r->materials())
          if (&m == d.material) who = 'N';
      for (MeshRenderer* r : renderers(*farDoll))
        for (const Material3D& m : r->materials())
          if (&m == d.material) who = 'F';
      if (seq.empty() || seq.back() != who) seq += who;
    }
    return seq;
  };
  EXPECT_EQ(order(), "FN");  // far first
  for (MeshRenderer* r : renderers(*farDoll)) r->sortingOrder = 200;
  EXPECT_EQ(order(), "NF");  // a higher order draws later, however far
  for (MeshRenderer* r : renderers(*nearDoll))
    for (Material3D& m : r->materials()) m.renderQueue = 4000;
  EXPECT_EQ(order(), "FN");  // a later pass draws later, whatever the order
  // An opaque material put into a blended pass is drawn with the blended ones.
  for (Node* doll : {nearDoll.get(), farDoll.get()})
    for (MeshRenderer* r : renderers(*doll)) r->SetAlpha(1);
  for (MeshRenderer* r : renderers(*farDoll))
    for (Material3D& m : r->materials()) m.renderQueue = 3000;
  EXPECT_EQ(Renderer3D::Get().Collect(c).opaque.size(), 0u);
  EXPECT_EQ(order(), "FN");
}

TEST_F(ComponentTest, AModelTakesMeshCollidersThatPickItsShapeByLayerAndTag) {
  Ref<Node> a = Model::Instantiate(doll_, nullptr, "9001");
  Ref<Node> b = Model::Instantiate(doll_, nullptr, "9002");
  a->SetPosition({0, 0, 3});
  a->SetEulerAngles({0, 180, 0});
  b->SetPosition({0, 0, 6});
  b->SetEulerAngles({0, 180, 0});
  ASSERT_EQ(AddMeshColliders(*a, "fitment"), 1);
  EXPECT_EQ(AddMeshColliders(*a, "fitment"), 0) << "a renderer with a collider keeps it";
  ASSERT_EQ(AddMeshColliders(*b), 1);
  SetLayerRecursive(*b, Layers::NameToLayer("dollHouse"));
  auto* ca = a->GetComponentsInChildren<MeshCollider>().at(0);
  auto* cb = b->GetComponentsInChildren<MeshCollider>().at(0);
  EXPECT_EQ(ca->mesh(), cb->mesh()) << "copies of one model share its triangles";
  World::Get().Tick(0);
  RaycastHit hit;
  const Ray face{{0, 1.1f, 0}, {0, 0, 1}};
  ASSERT_TRUE(PhysicsWorld::Main().Raycast(face, hit));
  EXPECT_EQ(hit.collider, ca);
  EXPECT_NEAR(hit.distance, 3 - 0.19f, 1e-4f);
  ASSERT_TRUE(PhysicsWorld::Main().Raycast(face, hit, 1e30f, Layers::GetMask({"dollHouse"})));
  EXPECT_EQ(hit.collider, cb);
  EXPECT_FALSE(PhysicsWorld::Main().Raycast(face, hit, 5, Layers::GetMask({"dollHouse"}))) << "beyond the distance";
  EXPECT_FALSE(PhysicsWorld::Main().Raycast(face, hit, 1e30f, kAllLayers, "floor"));
  EXPECT_EQ(Layers::NameToLayer("nothing"), -1);
  EXPECT_EQ(Layers::GetMask({"nothing"}), 0u);
}

namespace {

// A square of `size` on the ground whose mesh has coarser stand-ins: for each error, a smaller square (so that a
// test can tell which is drawn), finest first.
Ptr<ModelData> SquareWithStandIns(float size, std::initializer_list<float> errors) {
  Ptr<ModelData> m = GroundModel(size, Color::White());
  float shrink = 1;
  for (float e : errors) {
    MeshData stand = m->meshes[0];
    shrink *= 0.5f;
    for (Vec3& p : stand.primitives[0].positions) p = p * shrink;
    stand.primitives[0].bounds = {};
    for (Vec3 p : stand.primitives[0].positions) stand.primitives[0].bounds.Add(p);
    stand.bounds = stand.primitives[0].bounds;
    stand.name = "Ground_lod";
    m->meshes[0].lods.push_back({static_cast<int>(m->meshes.size()), e});
    m->meshes.push_back(std::move(stand));
  }
  return m;
}

}  // namespace

// A view draws a mesh's coarsest stand-in whose error shows under its bound, three pixels on a coarse view and
// one on any other: the farther the mesh, the coarser; a mesh without stand-ins or one reaching round the eye
// draws the mesh itself.
TEST_F(ComponentTest, AViewDrawsTheCoarsestStandInThatShowsNoDifference) {
  Camera::SetScreenSize(200, 100);
  Ref<Node> cam = Node::Create("Cam");
  cam->SetPosition({0, 0, 0});
  auto& c = cam->AddComponent<Camera>();
  c.fieldOfView = 90;  // at a depth d, 100 pixels span 2 d: 50 / d pixels a unit
  Ptr<ModelData> model = SquareWithStandIns(1, {0.01f, 0.05f, 0.2f});
  CameraView v = c.View();
  v.coarse = true;
  CameraView still = c.View();
  EXPECT_FALSE(still.coarse);
  ASSERT_NEAR(v.pixelsHigh, 100, 1e-3f);
  // The square lies flat, so that the nearest point of its box lies half its size nearer than its middle.
  auto at = [&](float depth, float scale) { return Mat4::TRS({0, 0, depth}, Quat{}, {scale, scale, scale}); };
  // The coarsest stand-in whose error, seen at the box's nearest point (50 pixels a unit at depth 1), stays
  // under the bound; the mesh itself where that point is the eye or behind it.
  auto expected = [&](float depth, float scale, float bound) {
    const float nearest = depth - 0.5f * scale;
    if (nearest <= 0) return 0;
    int chosen = 0;
    for (const MeshLod& l : model->meshes[0].lods) {
      if (l.error * scale * 50 / nearest >= bound) break;
      chosen = l.mesh;
    }
    return chosen;
  };
  for (float depth : {0.3f, 1.f, 2.f, 5.f, 10.f, 40.f, 0.f, -10.f})
    for (float scale : {1.f, 4.f}) {
      EXPECT_EQ(v.MeshToDraw(*model, 0, at(depth, scale)), expected(depth, scale, CameraView::kLodPixels))
          << depth << " x" << scale;
      EXPECT_EQ(still.MeshToDraw(*model, 0, at(depth, scale)), expected(depth, scale, CameraView::kFineLodPixels))
          << depth << " x" << scale;
    }
  // Close up the mesh itself, farther its finer stand-ins, far off its coarsest; a mesh four times as large
  // keeps a finer one at the same depth. A still view takes each only three times as far off.
  struct Case {
    float depth, scale;
    int coarse, fine;
  } cases[] = {{0.6f, 1, 0, 0}, {1, 1, 1, 0}, {2, 1, 2, 1}, {5, 1, 3, 2}, {300, 1, 3, 3}, {8, 4, 2, 1}, {8, 1, 3, 2}};
  for (const Case& k : cases) {
    EXPECT_EQ(v.MeshToDraw(*model, 0, at(k.depth, k.scale)), k.coarse) << k.depth << " x" << k.scale;
    EXPECT_EQ(still.MeshToDraw(*model, 0, at(k.depth, k.scale)), k.fine) << k.depth << " x" << k.scale;
  }
  Ptr<ModelData> plain = GroundModel(1, Color::White());
  EXPECT_EQ(v.MeshToDraw(*plain, 0, at(300, 1)), 0);
  EXPECT_EQ(still.MeshToDraw(*plain, 0, at(300, 1)), 0);
  // An orthographic view spans the same pixels a unit at every depth: 100 pixels over 4 units.
  c.orthographic = true;
  c.orthographicSize = 2;
  CameraView o = c.View();
  o.coarse = true;
  EXPECT_EQ(o.MeshToDraw(*model, 0, at(300, 1)), 2) << "0.05 shows 1.25 pixels, 0.2 five";
  o.pixelsHigh = 400;
  EXPECT_EQ(o.MeshToDraw(*model, 0, at(300, 1)), 1) << "on a viewport four times as high 0.05 shows five";
}

// At the bound a stand-in drawn the frame before is kept until its error shows a fifth over the bound, and the
// mesh drawn before gives way as soon as the stand-in shows under it: a figure breathing at the bound does not
// switch its mesh every frame.
TEST_F(ComponentTest, AStandInDrawnBeforeIsKeptALittlePastTheBound) {
  Camera::SetScreenSize(200, 100);
  Ref<Node> cam = Node::Create("Cam");
  auto& c = cam->AddComponent<Camera>();
  c.fieldOfView = 90;
  Ptr<ModelData> model = SquareWithStandIns(1, {0.01f, 0.05f, 0.2f});
  const CameraView v = c.View();
  // The first stand-in (0.01) shows one pixel where its nearest point lies 0.5 deep: its middle at 1.
  auto at = [](float depth) { return Mat4::TRS({0, 0, depth}, Quat{}, {1, 1, 1}); };
  struct Case {
    float nearest;
    int before, drawn;
  } cases[] = {
      {0.51f, 0, 1},  // just under the bound: the stand-in
      {0.49f, 0, 0},  // just over: the mesh
      {0.49f, 1, 1},  // just over, drawn before: kept
      {0.43f, 1, 1},  // 1.16 pixels: still kept
      {0.40f, 1, 0},  // 1.25 pixels: the mesh again
      {2.6f, 1, 2},   // far enough for the next: it takes over
      {2.45f, 2, 2},  // the next, a little past its bound: kept
      {2.45f, 1, 1},  // the one before it, drawn before, stays
      {20.f, 3, 3},   // the coarsest at rest
      {0.45f, 3, 0},  // the coarsest drawn before, far past its bound close up: the mesh
      {0.51f, 7, 1},  // no such mesh drawn before: as if none
  };
  for (const Case& k : cases)
    EXPECT_EQ(v.MeshToDraw(*model, 0, at(k.nearest + 0.5f), k.before), k.drawn) << k.nearest << " after " << k.before;
}

// A skinned figure draws its stand-in where that shows under the fine bound, posed by the figure's own joints,
// and its mesh close up; the choice follows where the figure's root stands, not how its limbs move.
TEST_F(ComponentTest, ASkinnedFigureDrawsItsStandInWhereItIsSmall) {
  Camera::SetScreenSize(200, 100);
  MeshData stand = doll_->meshes[0];
  stand.name = "Body_lod";
  doll_->meshes[0].lods.push_back({1, 0.01f});
  doll_->meshes.push_back(std::move(stand));
  Ref<Node> doll = Model::Instantiate(doll_, nullptr, "Doll");
  doll->GetComponent<Animator>()->SetEnabled(false);  // posed by hand below
  Ref<Node> cam = Node::Create("Cam");
  auto& c = cam->AddComponent<Camera>();
  c.fieldOfView = 90;  // 50 pixels a unit at a depth of 1: the stand-in shows under a pixel beyond half a unit
  const Bounds box = doll_->meshes[0].bounds;
  // Where the nearest point of the figure's box lies `nearest` in front of the eye, on the next frame (a figure's
  // joints are posed once a frame).
  auto place = [&](float nearest) {
    doll->SetPosition({0, -box.Center().y, nearest - box.min.z});
    Frames(1, 0);
  };
  auto drawn = [&] {
    const DrawQueue3D& q = Renderer3D::Get().Collect(c);
    std::set<int> meshes;
    for (const MeshDraw& d : q.opaque) {
      EXPECT_TRUE(d.skin) << "posed by its joints";
      meshes.insert(d.mesh);
    }
    EXPECT_EQ(q.opaque.size(), 4u) << "a draw for each part";
    return meshes.size() == 1 ? *meshes.begin() : -1;
  };
  for (auto [nearest, want] : {std::pair{20.f, 1}, {0.3f, 0}, {0.55f, 1}, {0.45f, 1}, {0.4f, 0}, {0.55f, 1}}) {
    place(nearest);
    EXPECT_EQ(drawn(), want) << nearest;
  }
  // Just past the bound, an arm flung out makes the figure's reach larger but keeps its choice.
  place(0.51f);
  ASSERT_EQ(drawn(), 1);
  Node* arm = doll->GetComponent<ModelInstance>()->FindBone("ArmR");
  ASSERT_TRUE(arm);
  arm->SetPosition(arm->position() + Vec3{0, 0, -0.4f});
  Frames(1, 0);
  EXPECT_LT(doll->GetComponentInChildren<SkinnedMeshRenderer>()->WorldBounds().min.z, 0.2f) << "reaching closer";
  EXPECT_EQ(drawn(), 1);
}
