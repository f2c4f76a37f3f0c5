// Doll-house records: houses, placed furniture and saved layouts, furniture and house definitions, house events, the
// money tree and owned decorations.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/codec/Complex.h"

// Award needs no more than a name here, since LogDollHouseEventInfo holds it through Ptr; code
// that reads an award's own fields must include the full definition.
class Award;
// DollHouse refers to this class before the header defines it, so the name has to be declared
// first.
class DollHouseItem;

// A house as held by one player. The addressId and houseId pair also appears in HouseConfig and
// HouseDecorateInfo, so carry both ids together when matching these records.
class DollHouse : public Complex {
 public:
  MB_RECORD(DollHouse)
  int64_t playerId = 0;
  int32_t addressId = 0;
  int32_t houseId = 0;
  bool active = false;
  std::vector<Ptr<DollHouseItem>> items;
};

// A placed piece of furniture. Its constants belong to separate number ranges that overlap: 3 is
// PEVRA as a kind but UP as a direction. No member here stores the kind, so a kind constant must
// not be compared with direction or pose.
class DollHouseItem : public Complex {
 public:
  MB_RECORD(DollHouseItem)
  static constexpr int32_t CHAIR = 1;
  static constexpr int32_t DESK = 2;
  static constexpr int32_t PEVRA = 3;
  static constexpr int32_t SMALL_STUFF = 4;
  static constexpr int32_t HANGING = 5;
  static constexpr int32_t WALLPAPER = 6;
  static constexpr int32_t CARPET = 7;
  static constexpr int32_t OTHER_STUFF = 8;
  static constexpr int32_t FLOOR = 9;
  // The directions run in quarter turns, with opposites two apart: DOWN 1 and UP 3, RIGHT 2 and
  // LEFT 4. Reordering them would break arithmetic such as d % 4 + 1, which takes LEFT (4) back to
  // DOWN (1).
  static constexpr int32_t DOWN = 1;
  static constexpr int32_t RIGHT = 2;
  static constexpr int32_t UP = 3;
  static constexpr int32_t LEFT = 4;
  static constexpr int32_t MAX_LEVEL = 40;
  int32_t itemId = 0;
  int32_t num = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;
  // The initial 0 is none of the four directions, so a fresh item has no valid facing until this
  // is set.
  int32_t direction = 0;
  int32_t pose = 0;
  // slotInfo and slotPose are independent vectors. Nothing in the class keeps their lengths equal,
  // so check both sizes before using one index for the two.
  std::vector<int32_t> slotInfo;
  std::vector<int32_t> slotPose;
  int32_t level = 0;
  int32_t exp = 0;
};

// Holds the same kind of item list as DollHouse but has no playerId or active flag, so the owner
// must be known from the context in which the layout is used.
class HouseDecorateInfo : public Complex {
 public:
  MB_RECORD(HouseDecorateInfo)
  int32_t addressId = 0;
  int32_t houseId = 0;
  std::vector<Ptr<DollHouseItem>> items;
};

class HouseItem : public Complex {
 public:
  MB_RECORD(HouseItem)
  int32_t id = 0;
  std::string name;
  int32_t category = 0;
  int32_t type = 0;
  std::string typeDesc;
  std::string suit;
  std::string description;
  int32_t face = 0;
  int32_t length = 0;
  int32_t width = 0;
  int32_t slot = 0;
  std::string pointsInfo;
  std::string modelId;
  std::string texture;
  std::string showPos;
  int32_t showZoom = 0;
  // The sources come as three numbered pairs, from1 with fromModule1 and so on; keep both halves
  // of a pair together when moving or clearing one.
  std::string from1;
  std::string fromModule1;
  std::string from2;
  std::string fromModule2;
  std::string from3;
  std::string fromModule3;
  int32_t materialType = 0;
  int32_t isShow = 0;
};

class HouseAddressConfig : public Complex {
 public:
  MB_RECORD(HouseAddressConfig)
  int32_t addressId = 0;
  std::string name;
  std::string description;
  int32_t price = 0;
  int32_t face = 0;
  int32_t roleNumber = 0;
  int32_t itemNumber = 0;
};

class HouseConfig : public Complex {
 public:
  MB_RECORD(HouseConfig)
  int32_t addressId = 0;
  int32_t houseId = 0;
  std::string name;
  std::string description;
  int32_t layer = 0;
  int32_t length = 0;
  int32_t width = 0;
  int32_t defaultFloor = 0;
  int32_t defaultWallpaper = 0;
  int32_t face = 0;
  int32_t vip = 0;
  int32_t costType = 0;
  int32_t cost = 0;
};

class HouseSet : public Complex {
 public:
  MB_RECORD(HouseSet)
  int32_t id = 0;
  std::string name;
  // Here x and y are text, unlike the integer x and y of DollHouseItem, so they need parsing
  // before any arithmetic.
  std::string x;
  std::string y;
  int32_t groupId = 0;
  std::string groupName;
  std::string awards;
  int32_t levels = 0;
  std::string points;
};

class DecorationConf : public Complex {
 public:
  MB_RECORD(DecorationConf)
  static constexpr int32_t HIDDEN = 0;
  static constexpr int32_t VISIBLE = 1;
  // Type values and id values are separate ranges: 1 is both TYPE_背景 and ID_默认背景. Compare the
  // first group with xtype and the second with id.
  static constexpr int32_t TYPE_背景 = 1;
  static constexpr int32_t TYPE_头像框 = 2;
  static constexpr int32_t ID_默认背景 = 1;
  static constexpr int32_t ID_默认头框 = 1001;
  int32_t id = 0;
  std::string name;
  std::string description;
  int32_t faceAdd = 0;
  int32_t faceLvAdd = 0;
  int32_t xtype = 0;
  int32_t diamond = 0;
  int32_t rmb = 0;
  int32_t canEnable = 0;
  int32_t sortRank = 0;
  // Starts at 0, which equals HIDDEN, so an entry that never sets this field counts as hidden.
  int32_t display = 0;
};

// The three awards are plain strings here, whereas LogDollHouseEventInfo holds lists of Award
// records, so one cannot be assigned to the other without conversion.
class DollHouseEvent : public Complex {
 public:
  MB_RECORD(DollHouseEvent)
  int32_t id = 0;
  int32_t type = 0;
  int32_t iconId = 0;
  std::string selfAward;
  std::string helpAward;
  std::string helpedAward;
};

class CashCowConfig : public Complex {
 public:
  MB_RECORD(CashCowConfig)
  int32_t times = 0;
  int32_t freeRate = 0;
  int32_t diamondRate = 0;
};

class DollHouseEventInfo : public Complex {
 public:
  MB_RECORD(DollHouseEventInfo)
  int64_t playerId = 0;
  // This is 64 bits wide while DollHouseEvent::id is 32, so storing it in the narrower field could
  // lose the upper half.
  int64_t eventId = 0;
  int32_t iconid = 0;
  int32_t eventType = 0;
  int32_t eventHouseId = 0;
};

class DollHouseInviteInfo : public Complex {
 public:
  MB_RECORD(DollHouseInviteInfo)
  int64_t playerId = 0;
  int64_t maxCount = 0;
  int64_t nowCount = 0;
};

// A set of independent flags, all clear at first. The trailing underscore on friend_ is needed
// because friend is a C++ keyword.
class DollHouseRedPointInfo : public Complex {
 public:
  MB_RECORD(DollHouseRedPointInfo)
  bool log = false;
  bool log1 = false;
  bool log2 = false;
  // "friend" on the wire.
  bool friend_ = false;
  bool watering = false;
};

// Several values sit beside their limit, such as helpCount with maxHelpCount and helpedCount with
// maxHelpedCount. Limits start at 0, so on a fresh record a test such as helpCount < maxHelpCount
// is 0 < 0 and fails until the limits are filled in.
class DollHouseTreeInfo : public Complex {
 public:
  MB_RECORD(DollHouseTreeInfo)
  int64_t ownerId = 0;
  int32_t level = 0;
  int32_t maxLevel = 0;
  int32_t exp = 0;
  int32_t levelExp = 0;
  int32_t gold = 0;
  int32_t nextLevelGold = 0;
  int32_t state = 0;
  int32_t farmLastTime = 0;
  int32_t helpCount = 0;
  int32_t maxHelpCount = 0;
  int32_t helpedCount = 0;
  int32_t maxHelpedCount = 0;
  int32_t muckNum = 0;
  int32_t muckExp = 0;
  int32_t modelId = 0;
};

// A three-field subset of DollHouseTreeInfo. It has no ownerId, so whoever holds it must already
// know whose tree it describes.
class TinyDollHouseTreeInfo : public Complex {
 public:
  MB_RECORD(TinyDollHouseTreeInfo)
  int32_t level = 0;
  int32_t gold = 0;
  int32_t modelId = 0;
};

// One log entry covering both sides of an event. The helpPlayer and helpedPlayer fields differ by
// two letters, as do the two award lists, so take care not to swap them.
class LogDollHouseEventInfo : public Complex {
 public:
  MB_RECORD(LogDollHouseEventInfo)
  int64_t helpPlayerId = 0;
  std::string helpPlayerName;
  int64_t helpedPlayerId = 0;
  std::string helpedPlayerName;
  std::vector<Ptr<Award>> helpAward;
  std::vector<Ptr<Award>> helpedAward;
  int32_t eventType = 0;
  int64_t logTime = 0;
  std::string info;
};

class PlayerDecoration : public Complex {
 public:
  MB_RECORD(PlayerDecoration)
  int32_t decorationId = 0;
  int32_t xtype = 0;
  int32_t lv = 0;
};

// Both endTime and restSeconds are stored and neither is computed from the other here, so code
// that changes one must see to the other itself.
class Farm : public Complex {
 public:
  MB_RECORD(Farm)
  int32_t gateId = 0;
  int32_t mode = 0;
  int64_t endTime = 0;
  int32_t restSeconds = 0;
};

class SingleGrid : public Complex {
 public:
  MB_RECORD(SingleGrid)
  int32_t row = 0;
  int32_t column = 0;
  std::string gridInfo;
};

// Adds every record of this family to the registry under its name.
void RegisterDollHouseRecords(RecordRegistry& registry);
