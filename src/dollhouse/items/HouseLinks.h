// What the placed items and the grid ask of the house around them: the house manager (the shown house's address,
// the rooms' wall and floor ids), the house root (footprint templates, whether the last press hit the interface)
// and the decorating editor. The house scene and the editor fill these when they come up and empty them when they
// go; an empty slot means there is no such house or editor, and the items then keep to themselves.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"

class AddControlToItem;
class DollHouseFloor;
class DollObjectItem;

namespace HouseLinks {
// The address (1, 2 or 3) of the house being shown, own or visited; 0 when none is.
inline std::function<int32_t()> addressId;
// The house root's templates of a footprint marker and of a carpet's direction arrow.
inline std::function<Ref<Node>()> colorQuad;
inline std::function<Ref<Node>()> arrowQuad;
// Whether the last press in the house landed on the interface.
inline std::function<bool()> isSelectUi;
// A room's wallpaper and floor ids (room 1 to 4); {0, 0} when the house has none recorded.
inline std::function<std::pair<int32_t, int32_t>(int32_t room)> roomWallAndFloor;

// The primary pointer of this frame (the mouse's left button or the first finger), in screen pixels.
struct Pointer {
  bool down = false;  // went down this frame
  bool held = false;
  bool up = false;  // released this frame
  Vec2 position;
  int touchCount = 0;
};
inline std::function<Pointer()> pointer;

inline Pointer PointerNow() { return pointer ? pointer() : Pointer{}; }
// In a visited house, the suit the owner dresses a role in; -1 for the own house or a role the owner has not dressed.
inline std::function<int32_t(int32_t roleId)> visitedSuit;
// Shown when a save is refused; the text names what is wrong.
inline std::function<void(const std::string& text)> tips;

// The shown address through the slot; 0 without one.
inline int32_t AddressId() { return addressId ? addressId() : 0; }
inline bool IsSelectUi() { return isSelectUi && isSelectUi(); }
}  // namespace HouseLinks

// The decorating editor as the placed items see it. The editor screen implements it and registers itself while it
// is open; every operation defaults to nothing so that items outside the editor (a visited house, a test) run alone.
class HouseEditorLink {
 public:
  virtual ~HouseEditorLink() = default;
  // The open editor, or null.
  static HouseEditorLink* Current() { return current_; }
  static void SetCurrent(HouseEditorLink* editor) { current_ = editor; }
  // The editor's count of the rows that the auto-placement search has moved to, for the life of the process.
  static inline int32_t recordCloumn = 1;

  // The warehouse panel and, with `moveAll`, its move-all button shown or hidden.
  virtual void SetUIVisibleState(bool visible, bool moveAll) {}
  // The put-down button of the current placement controls usable (white) or not (grey).
  virtual void UpDateButtonColorAndEnable(bool state) {}
  // The placement controls move over the selected item.
  virtual void UpdataControlPosition() {}
  // The editor's placed count of dolls (a doll's id) or of other items goes up (`add`) or down by one.
  virtual void UpdataCurPevraOrOtherCnt(int32_t id, bool add, bool refresh) {}
  // The warehouse lists are refreshed from the counts.
  virtual void Remove() {}
  // The placement controls on the selected item, or null.
  virtual class AddControlToItem* GetCurItemControl() { return nullptr; }
  // Makes placement controls for the item, under the editor screen.
  virtual void AddControlToItem(DollObjectItem& item) {}
  // Removes the placement controls, when there are any.
  virtual void DelletedControlFromItem() {}
  // Drops the current selection from the items added since the editor opened (`all`: every such item).
  virtual void MoveTmpAddFurniture(bool all) {}
  // The item being placed (the floor's current selection), or null.
  virtual DollObjectItem* CurrentSelect() { return nullptr; }
  // The floor that the editor decorates, or null.
  virtual DollHouseFloor* currHouseFloor() { return nullptr; }
  // A guide runs; the whole house is being moved; items follow the finger.
  virtual bool isGuider() { return false; }
  virtual bool isMoveHouse() { return false; }
  virtual bool isMoveItem() { return true; }
  // Texture mode: a wallpaper (`isWall`) or floor `itemId` with `texture` waits for its room. The editor sets its
  // texture fields, offers the first room at once in the one-room house, hides the catalogue and lets the floor
  // show the rooms' walls or floors as selectable.
  virtual void BeginTextureChoice(int32_t itemId, bool isWall, const std::string& texture) {}
  // An item taken from the store was not placed after all (its model did not come, or another item was being
  // placed): its store count goes back up.
  virtual void ReturnStoreCount(int32_t itemId) {}
  // The wall and floor texture mode is on; its confirm-and-cancel control stands.
  virtual bool isModifyDecroate() { return false; }
  virtual bool HasDecorateControl() { return false; }
  // The room (1 to 4; below 0 none) that takes the texture being chosen.
  virtual void UpdateWallOrFloorTexture(int32_t room) {}
  // Lays a wallpaper (`isWall`) or floor texture on the given wall or floor pieces at once.
  virtual void SetMaterialAndTexture(const std::vector<Ref<Node>>& list, const std::string& textureName, bool isWall) {}

 private:
  static inline HouseEditorLink* current_ = nullptr;
};
