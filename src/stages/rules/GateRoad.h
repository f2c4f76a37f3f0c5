// The rules behind the campaign's screens, kept apart from the widgets: how a gate on the chapter map looks, the
// elite place, when elite mode opens, where the screen goes after a fight, which background a chapter paints,
// the star box's threshold and picture, when a chapter's story shows, what the hall's campaign button opens, and
// the locks of the season and chapter lists.
//
//   GateRoad::NormalLook(125, 124, 80, 1)   // Look::Next: the gate after the furthest one cleared
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"

class GateDefine;

namespace GateRoad {

enum class Look { Locked, Cleared, Next };

// A normal gate against the progress value (the furthest gate cleared) and the player's level.
Look NormalLook(int32_t gateId, int32_t progress, int32_t playerLevel, int32_t gateLevel);
// An elite gate: open once the chapter's normal gates are cleared and the level is reached, then played in order.
Look EliteLook(const GateDefine& row, const std::vector<Ptr<GateDefine>>& chapter);
// The place in the chapter's list of the first elite gate still to win; the last place when all are won.
int32_t CaluElidteMaxGate(const std::vector<Ptr<GateDefine>>& chapter);
// Elite mode of a chapter opens once its last normal gate is cleared.
bool EliteOpen(int32_t season, int32_t chapter);
// Whether the table holds the chapter after this one.
bool HasNextChapter(int32_t season, int32_t chapter);

// The chapter to show when the gate screen comes back from a fight, or none to stay. `first` is the gate first
// fought, `chained` the fights the victory screen chained after it, `progressBefore` the progress value when the
// fight started and `progressNow` the one now; `shownSeason`/`shownChapter` the chapter the screen showed.
struct Place {
  int32_t season = 0, chapter = 0;
  bool operator==(const Place&) const = default;
};
std::optional<Place> ReturnPlace(int32_t first, int32_t chained, int32_t progressBefore, int32_t progressNow,
                                 bool elite, int32_t shownSeason, int32_t shownChapter);

// The chapter background's number: seasons 1, 4, 7 paint 1..10, seasons 2, 5, 8 paint 11..20, and so on.
int32_t BackgroundNumber(int32_t season, int32_t chapter);

// The star box: the stars the next box needs at a stage (0 to 3), its picture, and whether it can be received.
int32_t BoxThreshold(int32_t stage);
std::string BoxSprite(int32_t stage, int32_t stars);
bool BoxDue(int32_t stage, int32_t stars);

// The device key that marks a chapter's story as shown: season 1 keeps the old key, later seasons add theirs.
std::string StoryKey(int64_t playerId, int32_t season, int32_t chapter);
// Whether the story of the shown chapter is due (normal mode, checked after the map is built).
bool StoryDue(int32_t progress, int32_t playerLevel, int32_t firstGateLevel, int32_t shownChapter);

// What the hall's campaign button opens: the season list before the first clear, else the gate screen on the
// chapter of the next gate to play, with the season list below it when that gate starts another season.
struct Resume {
  bool seasonList = false;  // open the season list (first, when a gate screen follows)
  bool gateScreen = false;
  int32_t season = 1, chapter = 1;
};
Resume CampaignResume(int32_t maxGateId, int32_t playerLevel);

// One entry of the season list, from the table in gate order and the entry's place (0 for season 1).
struct SeasonEntry {
  std::string name;
  bool nameShown = true;
  bool lockShown = false;  // the level-lock group
  std::string levelText;   // "N级开启"
  std::string picture;     // "season1", "seasongray", ...
  int32_t tapSeason = -1;  // -1 while locked
};
SeasonEntry SeasonEntryAt(const std::vector<Ptr<GateDefine>>& table, size_t index, int32_t playerLevel);
// The season names; at most nine seasons are named.
const std::vector<std::string>& SeasonNames();
// Whether a chapter of the chapter list is locked, by its first row.
bool ChapterLocked(const GateDefine& first, int32_t maxGateId, int32_t playerLevel);

// The chapter numerals "一" to "十"; an out-of-range chapter reads as its number.
std::string Numeral(int32_t chapter);

}  // namespace GateRoad
