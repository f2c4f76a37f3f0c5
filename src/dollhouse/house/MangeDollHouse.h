// The house scene's keeper of the house model, its materials and its textures: it builds the model of the shown
// house's address under the house root, lays each room's wallpaper and floor, dims and restores the scene while a
// wall or floor is being chosen, shows the objects that only decorating shows, and keeps two texture caches (house
// textures by path, collection card pictures by name) that leaving the house empties with every remote handle of
// the house's models and textures.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

class DollHouse;
class DollHouseInfo;
class HouseFloorParts;
class MeshRenderer;
class Texture;

// A house material: a colour and the texture its file names (loaded with it).
struct HouseMaterial {
  std::string name;
  Color color = Color::White();
  Ptr<Texture> texture;
  // The material of a built-in ".mat" file ({"color": "#RRGGBB", "texture": "path"}); none when it is missing or
  // unreadable (logged).
  static Ptr<HouseMaterial> Load(const std::string& path);
};

class MangeDollHouse : public Component {
 public:
  MangeDollHouse();
  MangeDollHouse(const MangeDollHouse&) = default;

  static MangeDollHouse* Instance();
  static inline int32_t addressId = 0;
  static constexpr const char* texturePath = "Res/bundle/DollHouse/Texture/Common/";
  static const char* path() { return texturePath; }
  static inline std::map<std::string, Ptr<Texture>> otherCacheTex;
  static inline std::map<std::string, Ptr<Texture>> cacheCollText;
  static constexpr const char* kHouseModel = "DollHouse/Dollhouse";
  static constexpr const char* kModelExtension = ".prefab";
  static constexpr const char* kCollCards = "CollCards";
  static constexpr float kColorF = 0.48f;
  // Where the one-room house stands under the root.
  static constexpr Vec3 kHouse1Position{0.004429199f, 1.67f, -0.007297119f};

  Ref<Node> parent;
  int32_t houseId = 0;
  Ref<Node> floor;
  Ref<HouseFloorParts> floorParts;
  std::map<int32_t, std::array<int32_t, 2>> RoomWallAFloorTex;
  std::vector<Ptr<DollHouse>> dollHouseList;
  int32_t pevraCnt = 0, otherCnt = 0;
  std::vector<Ptr<HouseMaterial>> wallAfloorList;
  Ref<Node> sceneObject;
  std::vector<Ref<MeshRenderer>> sceneRenderList, floorRenderList;
  float colorF = kColorF;
  bool isEditorWall = true;
  // The house-cleaning game's camera (set in the scene).
  Ref<Node> eventCamera;

  // Builds the house model of the address (the argument is not used) and hands the rooms to the layout loading.
  Routine AddDollHouseByIndex(float waitTime);
  void SetWallTexture(Node& house);
  void SetAllWallAFloors(HouseFloorParts& floorParts);
  static void SetSingleRoomWallTexture(const std::vector<std::vector<Ref<Node>>>& list, int32_t roomId, int32_t id);
  static void SetSingleRoomFloorTexture(Ref<Node> go, int32_t id);
  void SetWallOrFloorLight(bool isLight);
  void SetMiddleObjetVisibleState(bool state, HouseFloorParts& floorParts);
  // A house texture by path without ".png", through the cache: at once when held, else after its load (a failed
  // load is remembered as no texture until the cache is emptied).
  static void LoadDollHouseTexture2D(const std::string& resPath, std::function<void(Ptr<Texture>)> callback);
  static Routine LoadAddressableTextureAsync(std::string path, std::function<void(Ptr<Texture>)> AfterLoad);
  static void SetObjectTexture(Node& go, const Ptr<Texture>& texture, const HouseMaterial& material);
  static Ptr<Texture> GetCollTex(const std::string& name);
  // Loads the collection cards' textures into the cache that `GetCollTex` reads.
  static Routine LoadCollCards();
  static void ClearCache();
  void GetSceneAllMaterial();

  // The house-event markers shown or hidden (the house events fill this).
  static inline std::function<void(bool)> setSweepObjListVisible;
  // Once a house model stands under the root, before its layout loads: the floor's own set-up.
  static inline std::function<void(Node& house, HouseFloorParts& parts)> onHouseBuilt;
  // Where the loads of the cache run; tests replace it.
  static inline std::function<void(Routine)> startLoad;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

// Lays a texture on every renderer part of a node with a house material's colour.
void LayHouseMaterial(Node& go, const HouseMaterial& material, const Ptr<Texture>& texture);
