// The heads that the sandbox's leagues show, of their members and of the players who apply to them, are heads
// whose pictures the served content holds: the league's screens show each one.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "SandboxRig.h"
#include "api/ReqLeague.h"
#include "api/ReqLeagueInviteMgr.h"
#include "api/ReqLeagueMemberMgr.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "model/SocialRecords.h"
#include "sandbox/Defaults.h"
#include "sandbox/handlers/League.h"

namespace {

// The heads whose big pictures the served catalog lists.
std::set<int32_t> ServedHeads() {
  const auto catalog = nlohmann::json::parse(std::ifstream(SandboxDefaults::ContentFolder() + "/catalog.json"));
  const std::string prefix = "bundle/Icos/BigHeadIco/";
  std::set<int32_t> heads;
  for (const auto& [key, entry] : catalog.at("assets").items())
    if (key.rfind(prefix, 0) == 0 && key.find_first_not_of("0123456789", prefix.size()) == std::string::npos)
      heads.insert(std::stoi(key.substr(prefix.size())));
  return heads;
}

// In every league with room, a new member sees his fellows' cards and the officers' list of applicants.
TEST(SandboxLeagueHeads, MembersAndApplicantsShowServedHeads) {
  const std::set<int32_t> served = ServedHeads();
  ASSERT_FALSE(served.empty());
  std::vector<int64_t> leagues;
  {
    EnteredPlayer p("veteran1");
    auto list = p.c->Call(ReqLeague::kQueryLeagueList, {});
    ASSERT_TRUE(list && list->ok);
    auto [applies] = p.c->Results(ReqLeague::kQueryLeagueList, *list);
    for (const auto& apply : applies)
      if (apply->league->playerCount < LeagueWorld::MaxPlayer(apply->league->level))
        leagues.push_back(apply->league->id);
  }
  ASSERT_GE(leagues.size(), 3u);
  const int64_t was = RigNow();
  for (int64_t id : leagues) {
    EnteredPlayer p("veteran1");
    GameClient& c = *p.c;
    auto applied = c.Call(ReqLeagueInviteMgr::kJoinLeague, {id, 0, 0});
    ASSERT_TRUE(applied && applied->ok) << id;
    RigNow() += 60;  // the officer takes him in at his next league call
    auto members = c.Call(ReqLeagueMemberMgr::kQueryLegueMembers, {id});
    ASSERT_TRUE(members && members->ok) << id;
    auto [list] = c.Results(ReqLeagueMemberMgr::kQueryLegueMembers, *members);
    for (const auto& m : list) {
      auto card = c.Call(ReqLeagueMemberMgr::kQueryLeaguePlayerInfo, {m->playerId});
      ASSERT_TRUE(card && card->ok) << m->playerId;
      auto [other] = c.Results(ReqLeagueMemberMgr::kQueryLeaguePlayerInfo, *card);
      ASSERT_TRUE(other);
      EXPECT_TRUE(served.count(other->head)) << id << ": " << m->name << " shows head " << other->head;
    }
    auto applicants = c.Call(ReqLeagueMemberMgr::kQueryApplyPlayers, {});
    ASSERT_TRUE(applicants && applicants->ok) << id;
    auto [waiting] = c.Results(ReqLeagueMemberMgr::kQueryApplyPlayers, *applicants);
    EXPECT_FALSE(waiting.empty());
    for (const auto& a : waiting)
      EXPECT_TRUE(served.count(a->head)) << id << ": applicant " << a->name << " shows head " << a->head;
    RigNow() = was;
  }
}

}  // namespace
