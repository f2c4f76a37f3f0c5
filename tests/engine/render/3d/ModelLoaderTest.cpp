#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/render/3d/AnimationPlayer.h"
#include "engine/render/3d/MeshRenderer.h"
#include "engine/render/3d/Model.h"
#include "engine/render/3d/ModelData.h"
#include "figure/TestFigure.h"

namespace {

Ptr<ModelData> LoadFigure(std::string& error) { return ModelLoader::LoadBytes(TestFigure::Glb(), "figure.glb", error); }

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

}  // namespace

TEST(ModelLoader, FigureHierarchySkinClipsAndEvents) {
  std::string error;
  auto m = LoadFigure(error);
  ASSERT_TRUE(m) << error;
  ASSERT_EQ(m->nodes.size(), 11u);
  int hand = m->FindNode("HandR");
  ASSERT_GE(hand, 0);
  EXPECT_EQ(m->nodes[m->nodes[hand].parent].name, "ArmR");
  EXPECT_EQ(m->FindNode("NoSuchBone"), -1);
  ASSERT_EQ(m->skins.size(), 1u);
  EXPECT_EQ(m->skins[0].joints.size(), 8u);
  ASSERT_EQ(m->meshes.size(), 1u);
  EXPECT_EQ(m->meshes[0].primitives.size(), 4u);
  auto hit = m->FindClip("f_Hit");
  ASSERT_TRUE(hit);
  EXPECT_FALSE(hit->loop);
  EXPECT_NEAR(hit->length, 0.8f, 1e-6f);
  ASSERT_EQ(hit->events.size(), 2u);
  EXPECT_EQ(hit->events[0].name, "OnHit");
  EXPECT_NEAR(hit->events[0].time, 0.35f, 1e-6f);
  EXPECT_TRUE(m->FindClip("f_Idle")->loop);
  EXPECT_EQ(ClipSet::FromModel(*m)->Idle(), "f_Idle");
}

TEST(ModelLoader, MirrorsIntoLeftHandedSpace) {
  // The file's +x is the doll's left; in the engine +x is right, so its left arm lies at negative x while the
  // front (eyes) stays on +z and the winding keeps faces turned outwards.
  std::string error;
  auto m = LoadFigure(error);
  ASSERT_TRUE(m) << error;
  auto world = m->RestWorld();
  Vec3 armL = world[m->FindNode("ArmL")].MultiplyPoint({});
  EXPECT_NEAR(armL.x, -0.18f, 1e-5f);
  Bounds b = m->ComputeBounds();
  EXPECT_NEAR(b.min.y, 0.f, 1e-5f);
  EXPECT_NEAR(b.max.y, 1.45f, 1e-5f);
  EXPECT_NEAR(b.max.z, 0.2f, 1e-5f);  // the eyes stand out in front
  const auto& p = m->meshes[0].primitives[0];
  for (size_t i = 0; i + 2 < p.indices.size(); i += 3) {
    Vec3 a = p.positions[p.indices[i]], c1 = p.positions[p.indices[i + 1]], c2 = p.positions[p.indices[i + 2]];
    // Mirroring alone would turn every face inside out; the loader's corner swap keeps the cross product of the
    // edges pointing out of the surface, along the normals.
    Vec3 n = Cross(c1 - a, c2 - a);
    EXPECT_GT(Dot(n, p.normals[p.indices[i]]), 0) << "triangle " << i / 3;
  }
}

TEST(ModelLoader, DamagedFilesGiveAnErrorNeverACrash) {
  std::string good = TestFigure::Gltf();
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    auto at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
  };
  auto glb = TestFigure::Glb();
  std::vector<uint8_t> truncated(glb.begin(), glb.begin() + glb.size() / 2);
  std::vector<uint8_t> flipped = glb;
  for (size_t i = 200; i < flipped.size(); i += 97) flipped[i] ^= 0x5A;
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"not json", Bytes("hello")},
      {"truncated binary", truncated},
      {"scrambled binary", flipped},
      {"accessor past its view", Bytes(replaced("\"count\":120", "\"count\":960000"))},
      {"bad vertex index", Bytes(replaced("\"indices\":4", "\"indices\":0"))},
      {"child cycle", Bytes(replaced("\"children\":[1]", "\"children\":[1,0]"))},
      {"event without time", Bytes(replaced("{\"name\":\"OnHit\",\"time\":0.35}", "{\"name\":\"OnHit\"}"))},
      {"file outside the model's folder", Bytes(replaced("\"uri\":\"data:", "\"uri\":\"../../etc/passwd\",\"x\":\""))},
  };
  for (auto& c : cases) {
    std::string error;
    auto m = ModelLoader::LoadBytes(c.bytes, "broken.gltf", error, "/tmp");
    if (m) {
      // A scrambled file may still parse; then it must at least be usable.
      EXPECT_STREQ(c.what, "scrambled binary");
      m->ComputeBounds();
      continue;
    }
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_NE(error.find("broken.gltf"), std::string::npos) << c.what;
  }
  std::string error;
  EXPECT_FALSE(ModelLoader::LoadFile("/nonexistent/doll.glb", error));
  EXPECT_NE(error.find("cannot open"), std::string::npos);
}

// A mesh whose extras name the mesh it stands in for joins that mesh's stand-ins, finest first; one that cannot
// stand in (no such mesh, another count of parts, itself, a stand-in's stand-in, no error, a rigid one for a
// skinned mesh, one posed by joints the mesh's skin lacks) is left out and the file still loads.
TEST(ModelLoader, CoarserStandInsJoinTheirMesh) {
  nlohmann::json doc = nlohmann::json::parse(TestFigure::Gltf());
  const nlohmann::json doll = doc["meshes"][0];
  auto standIn = [&](const nlohmann::json& extras, size_t parts = 4) {
    nlohmann::json m = doll;
    m["primitives"].erase(m["primitives"].begin() + static_cast<long>(parts), m["primitives"].end());
    m["extras"] = extras;
    doc["meshes"].push_back(m);
  };
  standIn({{"lodOf", 0}, {"error", 0.08}});     // 1
  standIn({{"lodOf", 0}, {"error", 0.02}});     // 2
  standIn({{"lodOf", 0}, {"error", 0.05}}, 3);  // 3: a part short
  standIn({{"lodOf", 9}, {"error", 0.05}});     // 4: no such mesh
  standIn({{"lodOf", 5}, {"error", 0.05}});     // 5: itself
  standIn({{"lodOf", 2}, {"error", 0.1}});      // 6: a stand-in's
  standIn({{"lodOf", 0}});                      // 7: no error
  standIn({{"lodOf", 0}, {"error", -1}});       // 8: a negative one
  standIn({{"lodOf", 0}, {"error", 0.03}});     // 9: rigid
  for (auto& p : doc["meshes"][9]["primitives"]) p["attributes"].erase("JOINTS_0"), p["attributes"].erase("WEIGHTS_0");
  standIn({{"lodOf", 0}, {"error", 0.03}});  // 10: its first part posed by joints beyond the skin's eight
  {
    // Joint slots read from the bytes of the part's positions: floats, most of whose halves pass eight by far.
    nlohmann::json& part = doc["meshes"][10]["primitives"][0]["attributes"];
    nlohmann::json slots = doc["accessors"][part["POSITION"].get<int>()];
    slots["componentType"] = 5123;
    slots["type"] = "VEC4";
    slots.erase("min"), slots.erase("max");
    doc["accessors"].push_back(slots);
    part["JOINTS_0"] = doc["accessors"].size() - 1;
  }
  std::string error;
  auto m = ModelLoader::LoadBytes(Bytes(doc.dump()), "doll.gltf", error);
  ASSERT_TRUE(m) << error;
  ASSERT_EQ(m->meshes.size(), 11u);
  ASSERT_EQ(m->meshes[0].lods.size(), 2u);
  EXPECT_TRUE(m->meshes[9].primitives[0].joints.empty());
  EXPECT_FALSE(m->meshes[10].primitives[0].joints.empty());
  EXPECT_EQ(m->meshes[0].lods[0].mesh, 2);
  EXPECT_FLOAT_EQ(m->meshes[0].lods[0].error, 0.02f);
  EXPECT_EQ(m->meshes[0].lods[1].mesh, 1);
  for (size_t i = 1; i < m->meshes.size(); ++i) EXPECT_TRUE(m->meshes[i].lods.empty()) << i;
  // No node draws a stand-in: the model's box and its renderers are the mesh's own.
  Ref<Node> top = Model::Instantiate(m, nullptr, "Doll");
  EXPECT_EQ(top->GetComponentsInChildren<MeshRenderer>(true).size(), 1u);
}

TEST(ModelLoader, CallersFallBackOnABrokenFile) {
  auto dir = std::filesystem::temp_directory_path() / "mb-model-test";
  std::filesystem::create_directories(dir);
  auto write = [&](const char* name, const std::vector<uint8_t>& bytes) {
    std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return (dir / name).string();
  };
  auto glb = TestFigure::Glb();
  std::string good = write("doll.glb", glb);
  std::string bad = write("broken.glb", std::vector<uint8_t>(glb.begin(), glb.begin() + 300));
  auto fallback = MakePtr<ModelData>();
  std::string error;
  EXPECT_EQ(Model::LoadOr(bad, fallback, &error), fallback);
  EXPECT_NE(error.find("broken.glb"), std::string::npos);
  EXPECT_EQ(Model::LoadOr((dir / "missing.glb").string(), fallback), fallback);
  auto loaded = Model::LoadOr(good, fallback);
  ASSERT_TRUE(loaded);
  EXPECT_NE(loaded, fallback);
  EXPECT_EQ(loaded->clips.size(), 3u);
  // An empty fallback instantiates as a bare node, so a screen goes on without its model.
  Ref<Node> n = Model::Instantiate(Model::LoadOr(bad, {}), nullptr);
  EXPECT_EQ(n->childCount(), 0);
  DestroyImmediate(n);
}
