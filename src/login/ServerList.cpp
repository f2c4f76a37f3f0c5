/*
 * Turns the account server's JSON replies into the data behind the server picker. The partition
 * reply is checked strictly and expanded into one entry per server number. The group functions
 * then share one convention: an index equal to the group count means the recommended group, lower
 * indexes are blocks of ten counted from zero. The own-role reply is parsed separately into a map
 * by server number. Nothing here keeps state between calls.
 */
#include "login/ServerList.h"

#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::json;

template <class Json>
std::string AsText(const Json& v) {
  // Strings are taken raw because `dump()` would keep the JSON quotes: "S" stays S, the number 7
  // becomes 7, and null becomes the text null.
  if (v.is_string()) return v.template get<std::string>();
  if (v.is_number_integer()) return std::to_string(v.template get<int64_t>());
  return v.dump();
}

std::optional<ServerPartitionInfo> Partition(const json& j) {
  if (!j.is_object()) return std::nullopt;
  // `contains` has to come before `j[key]`: on a const object, indexing a missing key is undefined
  // behaviour.
  for (const char* key : {"id", "status", "loginServerId", "startIndex", "endIndex"})
    if (!j.contains(key) || !j[key].is_number_integer()) return std::nullopt;
  for (const char* key : {"serverGroup", "address"})
    if (!j.contains(key) || !j[key].is_string()) return std::nullopt;
  // The name parts may be of any JSON type, as `AsText` converts them.
  if (!j.contains("namePrefix") || !j.contains("nameSuffix")) return std::nullopt;
  ServerPartitionInfo p;
  p.id = j["id"].get<int32_t>();
  p.status = j["status"].get<int32_t>();
  p.loginServerId = j["loginServerId"].get<int32_t>();
  p.serverGroup = j["serverGroup"].get<std::string>();
  p.address = j["address"].get<std::string>();
  p.prefix = AsText(j["namePrefix"]);
  p.suffix = AsText(j["nameSuffix"]);
  p.startIndex = j["startIndex"].get<int32_t>();
  p.endIndex = j["endIndex"].get<int32_t>();
  return p;
}

}  // namespace

namespace ServerList {

std::optional<std::vector<ServerPartitionInfo>> ParsePartitions(const std::string& body) {
  // With exceptions off, malformed text gives a discarded value, which fails the array test below.
  json j = json::parse(body, nullptr, false);
  if (!j.is_array()) return std::nullopt;
  std::vector<ServerPartitionInfo> out;
  for (const json& item : j) {
    auto p = Partition(item);
    // One bad partition rejects the whole reply, while an empty array is a valid, empty list.
    if (!p) return std::nullopt;
    out.push_back(*p);
  }
  return out;
}

Servers CalculateServiceList(const std::vector<ServerPartitionInfo>& partitions) {
  Servers servers;
  for (const ServerPartitionInfo& p : partitions) {
    // Both ends are included. Prefix "S", suffix "-A" and range 11 to 12 give S11-A and S12-A; a
    // start above the end gives no server.
    for (int32_t i = p.startIndex; i <= p.endIndex; ++i) {
      ServerPartitionInfo s = p;
      s.serverLogicId = i;
      s.name = p.prefix + std::to_string(i) + p.suffix;
      s.suffix.clear();
      servers.Set(i, s);
    }
  }
  return servers;
}

int CalArrayCount(const Servers& servers) {
  if (servers.empty()) return 0;
  const int last = (servers.end() - 1)->second.serverLogicId;
  // Last number 23 gives 2 + 1 = 3 groups; 20 gives exactly 2.
  return last / D_value + (last % D_value > 0 ? 1 : 0);
}

// The pointer refers to an entry of `servers`, so it is good only while that map lives unchanged.
// Zero or a negative number counts as nothing stored.
const ServerPartitionInfo* FindLastService(const Servers& servers, int32_t storedNumber) {
  if (storedNumber > 0)
    if (const ServerPartitionInfo* s = servers.Find(storedNumber)) return s;
  return servers.empty() ? nullptr : &(servers.end() - 1)->second;
}

std::vector<int> GroupOrder(int groupCount) {
  std::vector<int> order;
  // For 3 groups the order is 3, 2, 1, 0; for none it is just 0, the recommended group.
  for (int index = groupCount; index >= 0; --index) order.push_back(index);
  return order;
}

std::string GroupName(int index, int groupCount) {
  if (index == groupCount) return "推荐";
  // Index 2 of 3 groups covers 21 to 30.
  return std::to_string(index * D_value + 1) + "-" + std::to_string(index * D_value + D_value) + "服";
}

std::pair<int, int> GroupRange(int index, int groupCount) {
  // `GroupServers` recognises the recommended group by the negative first number.
  if (index == groupCount) return {-1, -1};
  return {index * D_value + 1, index * D_value + D_value};
}

std::vector<ServerPartitionInfo> GroupServers(const Servers& servers, std::pair<int, int> range) {
  std::vector<ServerPartitionInfo> out;
  if (range.first < 0) {
    for (auto it = servers.end(); it != servers.begin() && out.size() < size_t(D_value);) out.push_back((--it)->second);
    return out;
  }
  for (int n = range.first; n <= range.second; ++n)
    if (const ServerPartitionInfo* s = servers.Find(n)) out.push_back(*s);
  return out;
}

StatusLook Status(int32_t code) {
  auto rgb = [](int r, int g, int b) { return Color{r / 255.f, g / 255.f, b / 255.f, 1}; };
  switch (code) {
    case STATUS_HOT:
      return {"火爆", rgb(220, 60, 28)};
    case STATUS_NEW:
      return {"新服", rgb(239, 182, 27)};
    case STATUS_MAINTAIN:
      return {"维护中", rgb(204, 204, 204)};
    case STATUS_TESTING:
      return {"测试", rgb(109, 182, 227)};
    // `STATUS_SMOOTH` and unknown codes share this look.
    default:
      return {"流畅", rgb(39, 229, 74)};
  }
}

std::optional<std::map<int32_t, MServerPlayerInfo>> CalculateMServiceList(const std::string& body) {
  // The roles are the first value of the reply, in the order that the server wrote it.
  using ordered = nlohmann::ordered_json;
  // Ordered JSON is needed for the object case: plain `json` sorts its keys, so `begin()` could be
  // another member. `first` points into `j`.
  ordered j = ordered::parse(body, nullptr, false);
  const ordered* first = nullptr;
  if (j.is_array() && !j.empty()) first = &j[0];
  if (j.is_object() && !j.empty()) first = &j.begin().value();
  if (!first || !first->is_array()) return std::nullopt;
  std::map<int32_t, MServerPlayerInfo> roles;
  for (const ordered& r : *first) {
    if (!r.is_object() || !r.contains("name") || !r.contains("level") || !r["level"].is_number_integer() ||
        !r.contains("serverId") || !r["serverId"].is_number_integer())
      return std::nullopt;
    MServerPlayerInfo info{AsText(r["name"]), r["level"].get<int32_t>(), r["serverId"].get<int32_t>()};
    // When two roles name the same server, the later one wins.
    roles[info.serverId] = info;
  }
  return roles;
}

}  // namespace ServerList
