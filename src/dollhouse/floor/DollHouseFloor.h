// The floor of a loaded house model: it owns the floor's placed items and their grid, builds the items of a saved
// layout and writes them back as one layout record per room.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/render/3d/Physics.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"

class CarpetItem;
class DollGrid;
class DollHouseInfo;
class DollHouseItem;
class DollObjectItem;
class FitmentItem;
class HouseDecorateInfo;
class HouseItem;
class WallItem;

class DollHouseFloor : public TemplateComponent {
 public:
  DollHouseFloor() = default;
  DollHouseFloor(const DollHouseFloor&) = default;

  // The edge of one sub-grid cell in world units.
  static constexpr float SINGLE_SQUARE_SIZE = 0.33f;

  Ref<DollObjectItem> currSelect;
  Ref<DollGrid> grid;
  // The items standing on the floor, each once; an item stacked on another is in its holder's `fiList` only.
  std::vector<Ref<DollObjectItem>> itemList;
  // The items added since the last save.
  std::vector<Ref<DollObjectItem>> newItemList;
  std::vector<Ref<DollObjectItem>> carpetList;
  Ref<DollHouseInfo> dollHouseInfo;
  // The saved record most recently handed to the loader.
  Ptr<DollHouseItem> org_item;
  // Saved items still being built (their models and the items stacked on them are on their way): until none is,
  // the floor does not yet hold the whole layout.
  int32_t piecesOnTheWay = 0;
  struct Building {
    explicit Building(DollHouseFloor& f) : floor(&f) { ++f.piecesOnTheWay; }
    Building(const Building&) = delete;
    Building& operator=(const Building&) = delete;
    ~Building() {
      if (floor) --floor->piecesOnTheWay;
    }
    Ref<DollHouseFloor> floor;
  };

  // Clears the selection: the item is let go and its frame and the placement controls are removed.
  void UnSelect();
  // Every placed item once: the floor's items, then the items stacked on each.
  std::vector<DollObjectItem*> PlacedItems() const;
  // Takes the item out of every list of the floor (and the items stacked on it).
  void ForgetItem(DollObjectItem& item);
  // Adds the item to a list unless it is there already.
  static void AddOnce(std::vector<Ref<DollObjectItem>>& list, DollObjectItem& item);

  // --- layout loading --------------------------------------------------------------------------------------------
  // Builds one saved record into the scene (asynchronously).
  void InitItem(Ptr<DollHouseItem> item);
  static Vec3 StringToVector3(const std::string& text);
  static int32_t RealDirection(int32_t value);
  static int32_t GetDir(int32_t value);
  // Rewrites the record's x and y from its room's sub-grid into the floor grid.
  void GetGridByRoomId(DollHouseItem& item) const;
  // The model of an id: a hidden furniture template or a newly built doll; none when it does not come.
  // The model of an id, as a new hidden object under this floor: a copy of the furniture template or a newly built
  // doll; none when it does not come.
  Routine LoadFitment(int32_t id, std::function<void(Ref<Node>)> completion);
  Routine LoadFitmentAsync(std::string modelId, int32_t id, std::function<void(Ref<Node>)> completion);
  // A role's model in the garment the house owner dresses it in, as a new object; none when it does not come.
  Routine GetFashionModel(int32_t roleId, std::function<void(Ref<Node>)> completion);

  // The furniture templates by model id and the doll models by model name (a role in a garment), hidden, kept
  // for the process; ClearModelCaches lets them go.
  static std::unordered_map<std::string, Ref<Node>>& FitmentTemplates();
  static std::unordered_map<std::string, Ref<Node>>& RoleTemplates();
  // The model a role wears in the shown house: the owner's garment when visiting, else the player's own.
  static std::string RoleModelName(int32_t roleId);
  static void ClearModelCaches();
  static constexpr const char* kRoleBase = "UIPrefab/DollHouse/RoleModle_Parent";
  // The stand a doll hangs under is scaled up to the house's cells; the role model inside it is shown at its own
  // size, so that a doll stands as tall beside the furniture as the hero does elsewhere.
  static constexpr float kRoleBaseScale = 1.467028f;
  static constexpr float kRoleScale = 1.f / kRoleBaseScale;
  static constexpr float kStackDelay = 0.4f;
  static constexpr float kSmallStuffHeight = 0.628f;

  // --- layout saving ---------------------------------------------------------------------------------------------
  // Appends one record per room of the shown house. False when an item stands in no room: nothing is then appended
  // and the player can move it; the message naming the item goes into `error`, or without one to the player.
  bool ClassfiySingleRoomData(std::vector<Ptr<HouseDecorateInfo>>& saveHouseList, std::string* error = nullptr);
  std::vector<Ptr<DollHouseItem>> GetSingleRoomData(const std::vector<DollObjectItem*>& singleItemList, int32_t roomId);
  void SaveWallPaperOrFloorData(std::vector<Ptr<DollHouseItem>>& reList, int32_t roomId);
  void CreateWallOrFloorItemData(std::vector<Ptr<DollHouseItem>>& reList, int32_t itemId);
  std::vector<Ptr<DollHouseItem>> GetHouseData();
  void CreateTmpSaveHouseItem(std::vector<Ptr<DollHouseItem>>& reList, int32_t id);

  // --- input, selection and moving -------------------------------------------------------------------------------
  // While the decorating editor is open a press in the house selects a piece of furniture, moves the selected item
  // to the pressed point or onto the pressed item, or picks the room for a new wallpaper or floor. The two delayed
  // steps leave the editor time to tell a tap from a pan of the whole house.
  static constexpr float kSelectDelay = 0.3f, kMoveDelay = 0.4f;
  static constexpr float kRayLength = 99999, kRayStretch = 9999;
  Ref<Node> floorGo;  // the house centre
  Vec3 hitPos;
  // The last press that hit a piece of furniture: the hit and the object hit.
  RaycastHit curHitInfo;
  Ref<Node> curHitNode;
  Ray ray;
  Vec2 mouseDownPos;
  int32_t houseId = 0;
  int32_t groundIndex = 0;

  // The editor is open on this floor.
  bool Selected() const;
  // The press position as a world point one unit in front of the main camera.
  static Vec3 S2W();
  // A world point taken to the main camera's screen and from there to the UI's plane (z 0).
  static Vec3 S2WUI(Vec3 pos);
  void IsMoveItemOrHouseInvokeMethod();
  void StartCallMoveToPosMethod();
  void MoveToItemOrHouse(Node& hit);
  void Select(Node& hit);
  bool GetCurSelectItemIsPlaced(DollObjectItem& item) const;
  void MoveToNewPos(Vec3 pos);
  // Starts the choice of a room for a new wallpaper or floor.
  void SetWallOrFloorTexture(bool isWall, const std::string& textureName);
  // One press in the house (the per-frame step runs it when the primary pointer went down).
  void OnPress(Vec2 pixel, bool overUi);
  // The walls between the camera and the rooms hide (on the home screen only).
  void HideWall();

  void ReadAttributes(const Attributes& attrs) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  Routine ToDollObjectItem(Ptr<DollHouseItem> item, Ptr<HouseItem> houseItem,
                           std::function<void(DollObjectItem*)> completion);
  Routine GetPosition(Ptr<DollHouseItem> item, Ptr<HouseItem> houseItem, std::shared_ptr<Ptr<DollHouseItem>> converted);
  // Loads the model of `item` onto the cell its record names, under this floor and named after its id; `model` is
  // null when the cell is off the grid (logged) or the model did not load.
  Routine LoadOnCell(DollHouseItem& item, Ref<Node>* model, Vec3* cellKey);
  Routine AddFitment(Ptr<DollHouseItem> item, Ptr<HouseItem> hosItem, std::function<void(DollObjectItem*)> completion);
  Routine WaitAddChild(Ref<FitmentItem> doi, Ptr<DollHouseItem> item);
  Routine AddCarpet(Ptr<DollHouseItem> item, Ptr<HouseItem> hosItem, std::function<void(DollObjectItem*)> completion);
  Routine AddWall(Ptr<DollHouseItem> item, Ptr<HouseItem> hosItem, int32_t savedDirection,
                  std::function<void(DollObjectItem*)> completion);
  void AddRoleToSoFa(FitmentItem& doi, int32_t roleId, Node& object, int32_t id, int32_t index);
  void AddBonsaiToDesk(FitmentItem& doi, Node& object, const DollHouseItem& item, int32_t index);
  std::string gridName_;
};
