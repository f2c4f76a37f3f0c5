// The behaviour of every item standing in the doll house: its footprint (the "Point*" markers of its model), the
// coloured quad under each footprint point and the frame of four lines round them (green while its place is valid,
// red otherwise), a carpet's direction arrows, the pose to return to when a move is cancelled, its facing, the
// items stacked on it with its slot table, its layout record, and the operations the editor calls on whatever
// item is selected. The item's object is named by its item id in decimal.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "dollhouse/grid/GridDir.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"

class DollGrid;
class DollHouseFloor;
class DollHouseItem;
class FitmentItem;

class DollObjectItem : public Component {
 public:
  DollObjectItem() = default;
  DollObjectItem(const DollObjectItem&) = default;

  static constexpr Color kGreen = Color{0.25f, 0.86f, 0.38f, 0.7f};
  static constexpr Color kRed = Color{0.93f, 0.22f, 0.2f, 0.7f};
  static constexpr float kLineWidth = 0.08f;
  static constexpr float kFrameOffset = 0.15f;
  static constexpr const char* kLinePrefab = "UIPrefab/DollHouse/Prfab_line";

  bool selected = false;
  std::vector<Ref<Node>> grids;          // the footprint points
  std::vector<Ref<Node>> renderList;     // one footprint quad per point, same order
  std::vector<Ref<FitmentItem>> fiList;  // the items stacked on this one
  std::vector<Vec3> gridsFrame;          // the four frame corners, in the scene
  std::vector<Ref<Node>> lineRenderList;
  Ref<Node> pivotPoints;  // "Point000"
  Vec3 startPos;
  Quat startQuat;
  bool isInit = false;  // added since the editor opened and not yet validly put down
  std::vector<Ref<Node>> arrowPosList;
  std::vector<Ref<Node>> arrowList;
  Ref<DollHouseFloor> belongFloor;
  // One entry per slot: 0 free, else the identity of the item in it.
  std::vector<int32_t> nameIndex;
  Ptr<DollHouseItem> itemData;
  bool isClickPutDown = false;
  Vec3 beforePos;
  int32_t roomId = -1;
  bool isWrong = false;
  bool hasChild = false;
  Vec3 lastPos;
  bool colorFlag = false;

  // Slot operations.
  virtual Ptr<DollHouseItem> GetHouseItem();
  virtual void FindFourPointToFrame();
  virtual void CreateFourLinet();
  virtual void DeleteFourLine();
  virtual void UpdateLinePos(bool flag);
  virtual Vec3 GetPositionByOffset(Vec3 pos, int32_t index);
  virtual void FindAllPoint();
  virtual void Init(bool isInit);
  virtual void UnInit();
  virtual void MoveToNewPos(Vec3 pos) {}
  virtual void RotateModel() {}
  virtual void UpdateGridColor() {}
  virtual void RemoveModel();
  virtual GridDir GetCurrDir();
  virtual void CheckOverGridCount(const DollObjectItem& item, Vec2& vecX, Vec2& vecY);
  virtual void SearchOptimumGrid(const DollObjectItem& item, Node& tmpTransForm);
  virtual Vec3 GetModelMinPosToSave();
  virtual void JudegeFurnitureIsRotate();

  void CreateQuad();
  void SetStartPos();
  void ClearQuad();
  static Quat DirToQuat(GridDir dir);
  static void GetDirToQuat(GridDir dir, Node& go);
  bool IsPalceSingleRoom();

  // Helpers the item kinds share.
  // The item id that an object's name holds; 0 when the name is not a number.
  static int32_t NameId(const Node& n);
  int32_t ItemId() const { return nodePtr() ? NameId(node()) : 0; }
  // The category of the item's definition; -1 without one.
  int32_t Category() const;
  DollGrid* Grid() const;
  Node* FloorNode() const;
  // The grid object's height in the scene.
  float GridHeight() const;
  // The yaw of a rotation in degrees, 0 up to 360.
  static float Yaw(Quat q);
  // Colours every quad, or one.
  void ColorQuads(const Color& c);
  static void ColorQuad(Node& quad, const Color& c);
  // Turns the item (the whole item, or `what`) a quarter about the vertical through the pivot, or through the
  // centre of its mesh's bounds without one.
  void QuarterTurn(float degrees);
  // A new item leaves the items added since the last save, and its count and those of the items stacked on it go
  // back to the store. An item not added since is left alone.
  void ReturnToStore();
  // A new item that was never validly put down: marked wrong, its count returned, out of every list, destroyed.
  void Discard();
  // The put-down button of the editor's controls usable or not.
  static void PutDownButton(bool state);
  // Sets each footprint quad flat on the grid cell under its point.
  void SnapQuadsToGrid(DollGrid& g);
  // The item's saved record at a cell of its grid (made when it has none), with its id and direction.
  Ptr<DollHouseItem> RecordAt(int32_t x, int32_t y, int32_t z);

 protected:
  void OnDestroy() override;

 private:
  void CreateArrow(Node& t);
  void SetLineEnds(Node& line, size_t i);
};
