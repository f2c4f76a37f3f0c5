/*
 * Sets up a crowded scene once and then draws it frame by frame. Build creates the light, cameras,
 * dolls and effects as nodes and keeps references to those used later. FillUi rebuilds the 2D list
 * with a panel that hosts the second camera's picture, and Draw fills that list and hands it to
 * the renderer. Build has to run first, because FillUi uses the window camera it creates.
 */
#include "figure/TestScene.h"

#include "engine/render/3d/Animator.h"
#include "engine/render/3d/Colliders.h"
#include "engine/render/3d/Effects.h"
#include "engine/render/3d/Renderer3D.h"
#include "engine/render/gl/Texture.h"
#include "figure/TestFigure.h"

Ptr<ModelData> GroundModel(float size, Color color) {
  auto m = MakePtr<ModelData>();
  m->source = "ground";
  MeshPrimitive p;
  float h = size / 2;
  p.positions = {{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}};
  p.normals.assign(4, Vec3::Up());
  p.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  p.indices = {0, 2, 1, 0, 3, 2};  // clockwise seen from above, facing up
  p.material = 0;
  for (Vec3 v : p.positions) p.bounds.Add(v);
  MeshData mesh;
  mesh.name = "Ground";
  // Copied before p is moved into the mesh, after which its contents can no longer be relied on.
  mesh.bounds = p.bounds;
  mesh.primitives.push_back(std::move(p));
  m->meshes.push_back(std::move(mesh));
  m->materials.push_back({"Ground", color, -1, false, false});
  m->nodes.push_back({"Ground", -1, {}, {}, {}, Vec3::One(), 0, -1});
  m->roots = {0};
  return m;
}

namespace {

const uint32_t kDresses[12] = {0xE0607A, 0xD9A441, 0x6A9BD8, 0x7CB46B, 0xB07CD0, 0xF08A4B,
                               0x4BB8B0, 0xE05A5A, 0x9C7B5A, 0xF2C14E, 0x5A7BE0, 0xC45AA0};

}  // namespace

void TestScene::Build(int width, int height) {
  Camera::SetScreenSize(width, height);
  // The UI is laid out on a height of 540 units, so 1080 pixels give a scale of 2. FillUi computes
  // the same factor as k, and the two must agree.
  Camera::SetUiSpace({height / 540.f, {0, 0}});
  ParticleSystem::SetQuality(1);

  Ref<Node> sun = Node::Create("Sun");
  sun->SetEulerAngles({50, -30, 0});
  sun->AddComponent<DirectionalLight>();

  Ref<Node> cam = Node::Create("MainCamera");
  cam->tag = "MainCamera";
  cam->SetPosition({0, 2.4f, -6.5f});
  cam->LookAt({0, 0.7f, 0});
  main = &cam->AddComponent<Camera>();
  main->fieldOfView = 38;
  main->background = Color::Rgb(0x3B2C4A);
  // The window camera's mask below is the exact opposite of this one, so no layer is drawn by both
  // cameras.
  main->cullingMask = kAllLayers & ~LayerBit(kWindowLayer);

  Ref<Node> stage = Model::Instantiate(GroundModel(14, Color::Rgb(0xC9A77A)), nullptr, "Stage");
  (void)stage;

  std::vector<Ptr<ModelData>> models;
  for (uint32_t dress : kDresses) {
    std::string error;
    models.push_back(ModelLoader::LoadBytes(TestFigure::Glb({.dress = dress}), "doll.glb", error));
  }
  for (int i = 0; i < 12; ++i) {
    // Two rows of six, fanned out around the middle: slot 0 stands at x -2.75, z -0.3 and is
    // turned 160 degrees, slot 11 at x 2.75, z 1.1 and is turned 200.
    int row = i / 6, col = i % 6;
    Ref<Node> slot = Node::Create("Slot" + std::to_string(i));
    slot->tag = "fitment";
    slot->SetPosition({(col - 2.5f) * 1.1f, 0, row * 1.4f - 0.3f});
    slot->SetEulerAngles({0, 180.f + (col - 2.5f) * 8, 0});
    slot->AddComponent<BoxCollider>(Vec3{0, 0.75f, 0}, Vec3{0.6f, 1.5f, 0.6f});
    slot->AddComponent<BlobShadow>().radius = 0.32f;
    Ref<Node> doll = Model::Instantiate(models[i], slot.get(), "M" + std::to_string(i));
    auto* anim = doll->GetComponent<Animator>();
    // The handler keeps a plain pointer to this scene, so the scene must stay at its address for
    // as long as the dolls can raise events. The window doll gets no handler and never adds to
    // hits.
    anim->onEvent.Add({anim, [this](const std::string& e) {
                         if (e == "OnHit") ++hits;
                       }});
    // Dolls 0, 3, 6 and 9 strike while the other eight idle.
    if (i % 3 == 0)
      anim->Play("f_Hit", 0.1f * col);
    else
      anim->Play("f_Idle", 0.13f * i);
    dolls.push_back(doll);
  }

  Ref<Node> fx = Node::Create("Fountain");
  fx->SetPosition({0, 0.05f, 1.2f});
  ParticleSettings s;
  std::string error;
  ParticleSettings::FromXml(
      R"(<particles rate="60" max="160" lifetime="1.6" speed="2.2" speedRandom="0.5" size="0.16" endSize="0.04"
           color="#FFE08AFF" endColor="#FF80A000" gravity="0 -2.2 0" shape="cone" angle="20" blend="additive"/>)",
      s, &error);
  fountain = &fx->AddComponent<ParticleSystem>(s);

  Ref<Node> line = Node::Create("Ribbon");
  auto& lr = line->AddComponent<LineRenderer>();
  // 25 points run from x -3.5 to 3.5. Dividing by 24.f keeps the steps fractional: k = 1 adds
  // 0.29, where whole numbers would add 0.
  for (int k = 0; k <= 24; ++k) lr.points.push_back({-3.5f + k * 7 / 24.f, 0.02f, 2.6f + 0.15f * std::sin(k * 0.7f)});
  lr.width = 0.08f;
  lr.color = Color::Rgb(0xD9A441);

  // A sign on a post that always turns to the camera.
  Ref<Node> sign = Node::Create("Sign");
  sign->SetPosition({-3.2f, 1.6f, 1.8f});
  auto& bb = sign->AddComponent<Billboard>();
  bb.size = {0.7f, 0.45f};
  bb.color = Color::Rgb(0xD9A441);
  Ref<Node> post = Node::Create("Post");
  auto& pl = post->AddComponent<LineRenderer>();
  pl.points = {{-3.2f, 0, 1.8f}, {-3.2f, 1.4f, 1.8f}};
  pl.width = 0.06f;
  pl.color = Color::Rgb(0x5D411D);

  // The doll in the window stands far away on a layer of its own, seen by a camera the window hosts.
  Ref<Node> far = Node::Create("WindowStage");
  far->layer = kWindowLayer;
  far->SetPosition({100, 0, 0});
  std::string e2;
  windowDoll = Model::Instantiate(ModelLoader::LoadBytes(TestFigure::Glb({.dress = 0x5D8FD0}), "doll.glb", e2),
                                  far.get(), "WindowDoll");
  windowDoll->SetEulerAngles({0, 200, 0});
  windowDoll->GetComponent<Animator>()->Play("f_Idle");
  Ref<Node> wcam = Node::Create("WindowCamera");
  wcam->SetPosition({100, 0.9f, -2.6f});
  wcam->LookAt({100, 0.75f, 0});
  window = &wcam->AddComponent<Camera>();
  window->hostedInUi = true;
  window->fieldOfView = 32;
  window->clear = ClearMode::Depth;
  window->cullingMask = LayerBit(kWindowLayer);
}

void TestScene::FillUi(int width, int height) {
  ui.Clear();
  // Pixels per design unit. On a 960 x 540 screen k is 1, so the panel starts at x 670, y 150 and
  // ends 30 units short of the right edge.
  float k = height / 540.f;
  auto quad = [&](float x, float y, float w, float h, uint32_t rgb) {
    uint32_t c = PackColor(Color::Rgb(rgb));
    DrawVertex v[4] = {{x, y, 0, 1, c, 0}, {x + w, y, 1, 1, c, 0}, {x + w, y + h, 1, 0, c, 0}, {x, y + h, 0, 0, c, 0}};
    ui.AddQuad(Texture::White().get(), v);
  };
  // A parchment window with a gold rim at the right of the screen, 260 x 330 design units.
  float x = width - 290 * k, y = 150 * k, w = 260 * k, h = 330 * k;
  // Later quads cover earlier ones: the rim is a rectangle 4 units larger on each side, and the
  // parchment drawn over it leaves just that border showing.
  quad(x - 4 * k, y - 4 * k, w + 8 * k, h + 8 * k, 0xD9A441);
  quad(x, y, w, h, 0xFFF8E8);
  quad(x + 12 * k, y + 12 * k, w - 24 * k, h - 70 * k, 0xF8E6C4);
  quad(x, y + h - 44 * k, w, 44 * k, 0xE0607A);  // rose title ribbon
  PixelRect inner{int(x + 12 * k), int(y + 12 * k), int(w - 24 * k), int(h - 70 * k), true};
  // The clip surrounds the 3D pass alone and is reset right after, so that quads added later are
  // not cut to the inner area.
  ui.SetClip(inner);
  ui.AddPass(Renderer3D::PassFor(window), inner);
  ui.SetClip({});
}

void TestScene::Draw(int width, int height) {
  FillUi(width, height);
  // The callback draws ui, so the list has to be filled before this call.
  Renderer3D::Get().RenderFrame(width, height, [&] { ui.Render(width, height); });
}
