// The server list of the account server as the server-selection screen uses it: the partitions of the reply,
// one server per number of each partition's range, the groups of ten by which the picker shows them, how a
// status looks, and the account's own roles by server number. Plain data and functions.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"

// One server: a number inside its partition's range, with the partition's fields.
struct ServerPartitionInfo {
  int32_t id = 0;
  int32_t status = 0;
  int32_t serverLogicId = 0;
  int32_t loginServerId = 0;
  std::string serverGroup;
  std::string address;
  std::string name;
  std::string prefix;
  std::string suffix;
  int32_t startIndex = 0, endIndex = 0;
};

// One role of the account on some server.
struct MServerPlayerInfo {
  std::string name;
  int32_t level = 0;
  int32_t serverId = 0;
};

namespace ServerList {

inline constexpr int D_value = 10;  // servers per group
inline constexpr int STATUS_SMOOTH = 10, STATUS_HOT = 20, STATUS_NEW = 30, STATUS_MAINTAIN = 40, STATUS_TESTING = 60;
inline constexpr int kGroupsPerPage = 6;

using Servers = OrderedMap<int32_t, ServerPartitionInfo>;

// The partitions of a reply; none when the reply is not an array of complete partitions.
std::optional<std::vector<ServerPartitionInfo>> ParsePartitions(const std::string& body);
// Every server by number, in reply order; a number repeated later replaces the earlier server in place.
Servers CalculateServiceList(const std::vector<ServerPartitionInfo>& partitions);
// The number of ten-server groups: the highest number (the last server) divided by ten, rounded up.
int CalArrayCount(const Servers& servers);
// The server chosen by default: the stored number when the list holds it, else the last server.
const ServerPartitionInfo* FindLastService(const Servers& servers, int32_t storedNumber);

// The picker's group buttons in order ("推荐" first, then the newest group) and what each stands for.
std::vector<int> GroupOrder(int groupCount);
std::string GroupName(int index, int groupCount);
// The first and last number of a group, or -1, -1 for the recommended group.
std::pair<int, int> GroupRange(int index, int groupCount);
// The servers of a group: the last ten, newest first, for the recommended one; else the group's numbers held.
std::vector<ServerPartitionInfo> GroupServers(const Servers& servers, std::pair<int, int> range);

struct StatusLook {
  std::string text;
  Color color;
};
StatusLook Status(int32_t code);

// The own-role reply: the first element of the top-level array or object, an array of roles.
std::optional<std::map<int32_t, MServerPlayerInfo>> CalculateMServiceList(const std::string& body);

}  // namespace ServerList
