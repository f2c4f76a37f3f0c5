// The server list: servers by number, the ten-server groups, the default choice, statuses, own roles, and the
// resource repair's targets.
#include <nlohmann/json.hpp>

#include "LoginFixture.h"
#include "login/SelectServiceView.h"
#include "login/ServerList.h"

namespace {

using json = nlohmann::json;

// Builds one partition with every field the parser is given here. The range includes both ends, so
// Partition(2, 11, 25) stands for fifteen servers. Tests of bad input start from this and spoil a
// single field.
json Partition(int id, int from, int to, int status = 10) {
  return {{"id", id},
          {"status", status},
          {"loginServerId", 1},
          {"serverGroup", "g" + std::to_string(id)},
          {"address", "127.0.0.1:1"},
          {"namePrefix", "晨铃"},
          {"nameSuffix", "服"},
          {"startIndex", from},
          {"endIndex", to}};
}

// Goes through the JSON text and the real parser, so each caller checks parsing and expansion
// together. A failed parse is recorded as a failure and the test goes on with an empty list, so
// the empty optional is not dereferenced.
ServerList::Servers ServersOf(const json& reply) {
  auto parts = ServerList::ParsePartitions(reply.dump());
  EXPECT_TRUE(parts);
  return ServerList::CalculateServiceList(parts ? *parts : std::vector<ServerPartitionInfo>{});
}

// Keeps the order of the input, so comparing the result checks the sorting as well as the
// membership.
std::vector<int> Numbers(const std::vector<ServerPartitionInfo>& servers) {
  std::vector<int> out;
  for (const auto& s : servers) out.push_back(s.serverLogicId);
  return out;
}

}  // namespace

TEST_F(LoginTest, PartitionsBecomeServersGroupedByTen) {
  ServerList::Servers servers = ServersOf(json::array({Partition(1, 1, 10), Partition(2, 11, 25)}));
  ASSERT_EQ(servers.size(), 25u);
  // Number 17 falls in the second range, 11 to 25, so it takes that partition's group. The name is
  // prefix, number, suffix.
  EXPECT_EQ(servers.at(17).name, "晨铃17服");
  EXPECT_EQ(servers.at(17).serverGroup, "g2");
  const int n = ServerList::CalArrayCount(servers);
  EXPECT_EQ(n, 3);
  std::vector<std::string> names;
  for (int index : ServerList::GroupOrder(n)) names.push_back(ServerList::GroupName(index, n));
  EXPECT_EQ(names, (std::vector<std::string>{"推荐", "21-30服", "11-20服", "1-10服"}));
  // The index equal to the group count is the recommended group: the ten highest numbers, in
  // descending order.
  EXPECT_EQ(Numbers(ServerList::GroupServers(servers, ServerList::GroupRange(n, n))),
            (std::vector<int>{25, 24, 23, 22, 21, 20, 19, 18, 17, 16}));
  // Index 2 spans 21 to 30, but only the servers that exist come back, here in ascending order.
  EXPECT_EQ(Numbers(ServerList::GroupServers(servers, ServerList::GroupRange(2, n))),
            (std::vector<int>{21, 22, 23, 24, 25}));
}

TEST_F(LoginTest, GroupCountRoundsUpAndAnEmptyListHasOnlyTheRecommendedGroup) {
  // Thirty servers fill three groups exactly; the thirty-first opens a fourth.
  EXPECT_EQ(ServerList::CalArrayCount(ServersOf(json::array({Partition(1, 1, 30)}))), 3);
  EXPECT_EQ(ServerList::CalArrayCount(ServersOf(json::array({Partition(1, 1, 31)}))), 4);
  ServerList::Servers none = ServersOf(json::array());
  EXPECT_EQ(ServerList::CalArrayCount(none), 0);
  // With no servers the count is 0, so index 0 is itself the recommended group.
  EXPECT_EQ(ServerList::GroupOrder(0), std::vector<int>{0});
  EXPECT_EQ(ServerList::GroupName(0, 0), "推荐");
  // An empty list gives a null pointer, so a caller has to check before using the result.
  EXPECT_EQ(ServerList::FindLastService(none, 3), nullptr);
}

TEST_F(LoginTest, TheStoredServerIsChosenWhileTheListHoldsIt) {
  ServerList::Servers servers = ServersOf(json::array({Partition(1, 1, 12)}));
  EXPECT_EQ(ServerList::FindLastService(servers, 5)->serverLogicId, 5);
  // Neither 40 nor 0 lies in 1 to 12, so both fall back to the highest number, 12.
  EXPECT_EQ(ServerList::FindLastService(servers, 40)->serverLogicId, 12);
  EXPECT_EQ(ServerList::FindLastService(servers, 0)->serverLogicId, 12);
}

TEST_F(LoginTest, AListThatCannotBeReadIsNoList) {
  json missing = Partition(1, 1, 2);
  missing.erase("address");
  json wrongType = Partition(1, 1, 2);
  wrongType["startIndex"] = "1";
  // In turn: text that is not JSON, an object in place of the array, an entry without its address,
  // and a number sent as a string. An empty array, by contrast, parses to an empty list.
  for (const std::string& body :
       {std::string("<html>"), json::object().dump(), json::array({missing}).dump(), json::array({wrongType}).dump()})
    EXPECT_FALSE(ServerList::ParsePartitions(body)) << body;
}

TEST_F(LoginTest, StatusesHaveTheirTextsAndColours) {
  EXPECT_EQ(ServerList::Status(20).text, "火爆");
  EXPECT_EQ(ServerList::Status(40).text, "维护中");
  EXPECT_EQ(ServerList::Status(60).text, "测试");
  EXPECT_EQ(ServerList::Status(50).text, "流畅");
  // Channels are held as fractions of one, so 39 of 255 is about 0.153.
  EXPECT_EQ(ServerList::Status(50).color, (Color{39 / 255.f, 229 / 255.f, 74 / 255.f, 1}));
}

TEST_F(LoginTest, OwnRolesComeFromTheFirstElement) {
  auto roles = ServerList::CalculateMServiceList(
      R"([[{"name":"甲","level":12,"serverId":3},{"name":"乙","level":2,"serverId":3}]])");
  ASSERT_TRUE(roles);
  // Both roles are on server 3 and the map holds one per server. The later entry wins, even with
  // level 2 against 12.
  ASSERT_EQ(roles->size(), 1u);
  EXPECT_EQ(roles->at(3).name, "乙");
  EXPECT_TRUE(ServerList::CalculateMServiceList(R"({"list":[]})"));
  // An object's first value is the one written first, not the alphabetically first key's.
  auto written = ServerList::CalculateMServiceList(R"({"z":[{"name":"丙","level":5,"serverId":7}],"a":"x"})");
  ASSERT_TRUE(written);
  EXPECT_EQ(written->at(7).name, "丙");
  // A role that lacks its level and server number makes the whole reply unreadable.
  EXPECT_FALSE(ServerList::CalculateMServiceList(R"([[{"name":"甲"}]])"));
  EXPECT_FALSE(ServerList::CalculateMServiceList("oops"));
}

// The repair joins its targets to the data folder as relative paths: "aa" is the data folder's, never the root's.
TEST_F(LoginTest, TheRepairDeletesOnlyBelowTheDataFolder) {
  namespace fs = std::filesystem;
  for (const char* dir : {"ResNew", "assets/bundles", "aa"}) fs::create_directories(fs::path(folder) / dir);
  std::ofstream(fs::path(folder) / "ResNew/ResEntryInfo.xml") << "x";
  std::ofstream(fs::path(folder) / "keep.txt") << "x";
  for (const std::string& target : ResRepair::Targets()) EXPECT_TRUE(ResRepair::Delete(folder, target)) << target;
  EXPECT_FALSE(fs::exists(fs::path(folder) / "ResNew"));
  // The whole assets folder has to go, not just the bundles folder inside it.
  EXPECT_FALSE(fs::exists(fs::path(folder) / "assets"));
  EXPECT_FALSE(fs::exists(fs::path(folder) / "aa"));
  EXPECT_TRUE(fs::exists(fs::path(folder) / "keep.txt"));
  EXPECT_TRUE(ResRepair::Delete(folder, "aa"));  // a missing target is skipped
  // An absolute path would replace the data folder when joined, an empty one would name the data
  // folder itself, and the last climbs out after first stepping into a subfolder.
  for (const char* bad : {"/aa", "../aa", "", "ResNew/../../x"}) EXPECT_FALSE(ResRepair::Delete(folder, bad)) << bad;
}
