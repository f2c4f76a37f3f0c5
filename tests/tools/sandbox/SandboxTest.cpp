#include <gtest/gtest.h>

#include <boost/asio.hpp>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "SandboxRig.h"
#include "api/ReqLogin.h"
#include "api/ReqMall.h"
#include "api/ReqPack.h"
#include "api/ReqRole.h"
#include "engine/host/Crypto.h"
#include "engine/host/Image.h"
#include "engine/host/Zip.h"
#include "login/platform/ChannelSdk.h"
#include "login/platform/LocalHosts.h"
#include "model/AllRecords.h"
#include "model/DollHouseRecords.h"
#include "model/GuideRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "model/SkillRecords.h"
#include "model/StageRecords.h"
#include "net/codec/RecordWalker.h"
#include "sandbox/NewerContent.h"
#include "sandbox/ServedItems.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/PlayerRules.h"

namespace {

using json = nlohmann::json;
const std::string kPassword(Accounts::kBuiltinPassword);

std::string TempFolder() {
  char pattern[] = "/tmp/mb-sandbox-XXXXXX";
  return mkdtemp(pattern);
}

// Counts the nested records that are absent anywhere below a record.
class AbsentCounter final : public RecordWalker {
 public:
  AbsentCounter() : RecordWalker(2510) {}
  int absent = 0;
  std::vector<std::string> names;
  void RecordField(const char* name, RecordAccess& r) override {
    if (++depth_ > 3) {  // deep enough to show the filling reaches below the first level
      --depth_;
      return;
    }
    if (!r.Get()) {
      ++absent;
      names.push_back(name ? name : "?");
    } else {
      r.Get()->Fields(*this);
    }
    --depth_;
  }

 private:
  int depth_ = 0;
};

int64_t IdOf(const json& reply) { return std::stoll(reply.at("id").get<std::string>()); }

}  // namespace

TEST(SandboxAccounts, FormsAreJudgedBySignaturePasswordAndName) {
  SandboxRig rig;
  struct Case {
    const char* what;
    HttpFields fields;
    std::string status, code;
  };
  auto badSign = rig.Signed("fullLogin", "veteran1", kPassword);
  badSign.back().second[0] ^= 1;
  std::vector<Case> cases = {
      {"good login", rig.Signed("fullLogin", "veteran1", kPassword), "1", ""},
      {"wrong password", rig.Signed("fullLogin", "veteran1", "wrong12"), "0", "403"},
      {"bad signature", badSign, "0", "404"},
      {"unknown name", rig.Signed("fullLogin", "nobody99", kPassword), "0", "414"},
      {"name taken", rig.Signed("register", "starter1", "abcdef1"), "0", "411"},
      {"name too short", rig.Signed("register", "abc", "abcdef1"), "0", "410"},
      {"unsigned channel login", {{"method", "zqLogin"}, {"username", "x"}}, "0", "409"},
  };
  for (const auto& c : cases) {
    json reply = rig.Post(c.fields);
    ASSERT_TRUE(reply.is_object()) << c.what;
    EXPECT_EQ(reply.value("status", ""), c.status) << c.what;
    if (c.status == "0") EXPECT_EQ(reply.value("errorInfo", ""), c.code) << c.what;
  }
}

// Channel and mini-game host logins count only with the platform's signature; a host code logs in once.
TEST(SandboxAccounts, PlatformLoginsNeedThePlatformsSignature) {
  SandboxRig rig;
  const SandboxKeys keys = TestKeys();
  auto channel = [&](const std::string& uid, const std::string& token) {
    return rig.Post({{"uid", uid}, {"token", token}, {"channelCode", "7"}, {"method", "zqLogin"}, {"username", uid}});
  };
  const std::string good = Crypto::Md5Hex("u42:7:" + keys.channelWord);
  json first = channel("u42", good);
  ASSERT_EQ(first.value("status", ""), "1") << first.dump();
  EXPECT_EQ(first.value("username", ""), "ch_u42");
  EXPECT_EQ(IdOf(channel("u42", good)), IdOf(first)) << "the same channel user is the same account";
  EXPECT_EQ(channel("u42", Crypto::Md5Hex("u42:8:" + keys.channelWord)).value("errorInfo", ""), "409");
  EXPECT_EQ(channel("u43", good).value("errorInfo", ""), "409");

  auto host = [&](const std::string& code) { return rig.Post({{"method", "wxLogin"}, {"code", code}}); };
  const std::string code = "oid9.n1." + Crypto::Md5Hex("oid9.n1." + keys.miniGameWord);
  json wx = host(code);
  ASSERT_EQ(wx.value("status", ""), "1") << wx.dump();
  EXPECT_EQ(wx.value("username", ""), "wx_oid9");
  EXPECT_EQ(host(code).value("errorInfo", ""), "409") << "a code is used once";
  for (const char* bad : {"", "oid9", "oid9.n2", "oid9.n2.00", ".n3.x"})
    EXPECT_EQ(host(bad).value("errorInfo", ""), "409") << bad;
}

TEST(SandboxAccounts, LoginReplyNamesTheArchiveCatalogAndServers) {
  SandboxRig rig;
  json login = rig.Login("veteran1", kPassword);
  ASSERT_EQ(login.value("status", ""), "1");
  EXPECT_FALSE(login.value("token", "").empty());
  EXPECT_NE(login.value("token", ""), rig.Login("veteran1", kPassword).value("token", ""));  // fresh at each login
  std::string archive = login.value("configUrl", "");
  ASSERT_TRUE(archive.ends_with(".zip")) << archive;
  auto get = HttpRequest::Get(archive);
  rig.PumpUntil([&] { return get->IsDone(); });
  ASSERT_TRUE(get->Succeeded()) << get->Error();
  EXPECT_EQ(get->Body().substr(0, 2), "PK");
  std::string versions = login["configData"]["normal"]["hash"];
  auto hash = HttpRequest::Get(versions + "catalog.hash");
  rig.PumpUntil([&] { return hash->IsDone(); });
  ASSERT_TRUE(hash->Succeeded()) << hash->Error();
  EXPECT_GE(hash->Body().size(), 32u);
  std::string bundles = login["configData"]["normal"]["url"];
  auto catalog = HttpRequest::Get(bundles + "catalog.json");
  rig.PumpUntil([&] { return catalog->IsDone(); });
  EXPECT_TRUE(catalog->Succeeded()) << catalog->Error();

  json partitions = rig.Post({{"accountId", login["id"]}, {"method", "queryPartitionList"}});
  ASSERT_TRUE(partitions.is_array());
  EXPECT_EQ(partitions[0]["address"], rig.sandbox.GameAddress());
  json roles =
      rig.Post({{"accountId", login["id"]}, {"method", "findServerNotify"}, {"type", "0000"}}, "myOwnServer.do");
  ASSERT_EQ(roles[0].size(), 1u);
  EXPECT_EQ(roles[0][0]["level"], 80);
  json none =
      rig.Post({{"accountId", std::to_string(IdOf(rig.Login("newcomer", kPassword)))}, {"method", "findServerNotify"}},
               "myOwnServer.do");
  EXPECT_EQ(none[0].size(), 0u);  // `new` has no role yet
}

TEST(SandboxAccounts, GuestRegistersThenBindsAndPlayersSurviveARestart) {
  std::string data = TempFolder();
  std::string guestName;
  {
    SandboxRig rig(data);
    ASSERT_EQ(rig.Post(rig.Signed("register", "traveler", "pass_12")).value("status", ""), "1");
    json guest = rig.Post(rig.Signed("guestRegister", "", ""));
    ASSERT_EQ(guest.value("status", ""), "1");
    guestName = guest["username"];
    EXPECT_TRUE(guestName.starts_with("游客"));
    auto bind = rig.Signed("bindAccount", guestName, guest["password"]);
    bind.insert(bind.end() - 1, {{"bindUsername", "boundone"}, {"bindPassword", "newpass1"}});
    EXPECT_EQ(rig.Post(bind).value("status", ""), "1");
    EXPECT_EQ(rig.Post(rig.Signed("bindAccount", "traveler", "pass_12")).value("errorInfo", ""), "413");
  }
  SandboxRig again(data);
  EXPECT_EQ(again.Login("traveler", "pass_12").value("status", ""), "1");
  EXPECT_EQ(again.Login("boundone", "newpass1").value("status", ""), "1");
  EXPECT_EQ(again.Login(guestName, "anything").value("errorInfo", ""), "414");
  std::ifstream file(data + "/accounts.json");
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_EQ(text.str().find("pass_12"), std::string::npos);  // passwords are kept only as salted digests
  std::filesystem::remove_all(data);
}

TEST(SandboxContent, ServesFilesOfTheContentFolderOnly) {
  SandboxRig rig;
  auto missing = HttpRequest::Get("http://" + rig.sandbox.GameAddress() + "/content/no-such.bundle");
  rig.PumpUntil([&] { return missing->IsDone(); });
  EXPECT_EQ(missing->Status(), 404);
  // A raw request, since the client's library squashes dot segments itself.
  std::string answer;
  std::thread asker([&] {
    namespace asio = boost::asio;
    asio::io_context io;
    asio::ip::tcp::socket s(io);
    s.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(rig.sandbox.Port())});
    std::string req = "GET /content/../../../../../../etc/passwd HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
    asio::write(s, asio::buffer(req));
    boost::system::error_code ec;
    char buf[512];
    size_t n = s.read_some(asio::buffer(buf), ec);
    answer.assign(buf, n);
  });
  rig.PumpUntil([&] { return !answer.empty(); }, 3);
  asker.join();
  EXPECT_TRUE(answer.starts_with("HTTP/1.1 404")) << answer.substr(0, 40);
}

TEST(SandboxGame, TheSocketAddressMustBeSignedForAKnownAccount) {
  SandboxRig rig;
  int64_t id = rig.sandbox.accounts().Find("starter1")->id;
  GameClient bad(rig, id, false);
  EXPECT_FALSE(bad.opened);
  GameClient unknown(rig, 424242);
  EXPECT_FALSE(unknown.opened);
  GameClient good(rig, id);
  EXPECT_TRUE(good.opened);
  rig.sandbox.SetDown(true);
  EXPECT_TRUE(rig.PumpUntil([&] { return good.closed; }));
  GameClient whileDown(rig, id);
  EXPECT_FALSE(whileDown.opened);
  rig.sandbox.SetDown(false);
  GameClient afterwards(rig, id);
  EXPECT_TRUE(afterwards.opened);
}

TEST(SandboxGame, EnteringNeedsTheLoginsTokenAndReportsTheVersion) {
  for (int32_t version : {2510, 2509}) {
    SandboxRig rig({}, version);
    json login = rig.Login("starter1", kPassword);
    int64_t id = IdOf(login);
    GameClient c(rig, id);
    ASSERT_TRUE(c.opened);
    auto v = c.Call(ReqLogin::kShowServerVersion, {1, "s1", "starter1", "0000", "d", "linux", "terminalDetail"});
    ASSERT_TRUE(v && v->ok);
    EXPECT_EQ(std::get<0>(c.Results(ReqLogin::kShowServerVersion, *v)), version);
    auto wrong =
        c.Call(ReqLogin::kFastEnterGame, {1, "s1", id, "not-the-token", "starter1", "0000", "d", "linux", "x"});
    ASSERT_TRUE(wrong);
    EXPECT_FALSE(wrong->ok);
    EXPECT_EQ(wrong->FailureCode(), SandboxCode::kBadToken);
    auto right = c.Call(ReqLogin::kFastEnterGame, {1, "s1", id, login["token"], "starter1", "0000", "d", "linux", "x"});
    ASSERT_TRUE(right && right->ok);
    auto [status, time, player] = c.Results(ReqLogin::kFastEnterGame, *right);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->level, 1);
    EXPECT_EQ(player->playerId, id);
    EXPECT_EQ(right->rest->Remaining(), 4u);  // the values fill the packet exactly (then the reader's 4 zeros)
  }
}

// The hall asks for energy recovery only when its count-down, made from the record it is sent, has run out: the
// record must count to the next point, and energy grows by a point an interval up to the top, and no further.
TEST(SandboxGame, EnergyComesBackAPointAnIntervalAndTheRecordCountsToTheNext) {
  SandboxRig rig;
  int64_t now = 1798000000;
  rig.sandbox.options().clock = [&now] { return now; };
  const auto secondsToNext = [](const Player& p) {
    return p.lastEnergyRecoverTime / 1000 + p.engeryRecover - p.serverTime / 1000;
  };
  const struct {
    const char* account;
    int32_t energy;
    int64_t wait;  // seconds between the first and the second request
    int32_t gained;
    int64_t toNext;  // after the second request
  } cases[] = {
      {"starter1", 100, 650, 2, 250},  // two whole intervals and 50 s of the third
      {"starter1", 199, 650, 1, 300},  // the top is reached: the next interval starts from now
      {"veteran1", 300, 650, 0, 300},  // above the top nothing is added
      {"starter1", 100, 0, 0, 300},    // asking again at once gives nothing and keeps the count
  };
  int32_t firstId = 1;
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.account) + " " + std::to_string(k.energy) + " " + std::to_string(k.wait));
    GameClient c(rig, IdOf(rig.Login(k.account, kPassword)));
    // Each case's client numbers its calls on from the last one's: the same first call under the same id would be
    // answered as a resend of the earlier case's.
    c.nextId = firstId;
    firstId += 10;
    Player& player = *rig.sandbox.accounts().Find(k.account)->player;
    player.energy = k.energy;
    player.lastEnergyRecoverTime = 0;
    auto first = c.Call(ReqLogin::kEnegryRecover, {});
    ASSERT_TRUE(first && first->ok);
    EXPECT_EQ(secondsToNext(player), 300);
    EXPECT_EQ(player.energy, k.energy);
    const auto names = first->PushNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "pushPlayerInfo"), names.end());
    now += k.wait;
    auto second = c.Call(ReqLogin::kEnegryRecover, {});
    ASSERT_TRUE(second && second->ok);
    EXPECT_EQ(player.energy, k.energy + k.gained);
    EXPECT_EQ(secondsToNext(player), k.toNext);
  }
}

TEST(SandboxGame, ANewAccountCreatesItsRoleAtTheGuidesStartWithACompleteExtra) {
  SandboxRig rig;
  json login = rig.Login("newcomer", kPassword);
  int64_t id = IdOf(login);
  GameClient c(rig, id);
  auto entry = c.Call(ReqLogin::kFastEnterGame, {1, "s1", id, login["token"], "newcomer", "0000", "d", "linux", "x"});
  ASSERT_TRUE(entry && entry->ok);
  EXPECT_FALSE(std::get<2>(c.Results(ReqLogin::kFastEnterGame, *entry)));  // no role yet
  auto early = c.Call(ReqLogin::kQueryPlayerExtra, {});
  EXPECT_EQ(early->FailureCode(), SandboxCode::kNoRole);
  auto made = c.Call(ReqLogin::kCreatePlayer, {1, "小铃", "newcomer", 3, "0000", "d", "linux", "x"});
  ASSERT_TRUE(made && made->ok);
  EXPECT_EQ(std::get<2>(c.Results(ReqLogin::kCreatePlayer, *made))->name, "小铃");
  auto extra = c.Call(ReqLogin::kQueryPlayerExtra, {});
  ASSERT_TRUE(extra && extra->ok);
  auto [snapshot, league] = c.Results(ReqLogin::kQueryPlayerExtra, *extra);
  ASSERT_TRUE(snapshot && league);
  ASSERT_EQ(snapshot->fighters.size(), 1u);  // the first hero; the guide brings the others
  EXPECT_EQ(snapshot->playerDefaultRole->rIds, (std::vector<int32_t>{1, 0, 0, 0, 0, 0}));
  // Each hero comes with its first skill, at a level that has a price, and its six pieces of equipment.
  for (const auto& hero : snapshot->fighters) {
    EXPECT_EQ(hero->skill1Level, 1) << hero->roleId;
    std::set<int32_t> pieces;
    for (const auto& e : snapshot->roleEquipList)
      if (e && e->roleId == hero->roleId && e->level == 1) pieces.insert(e->type);
    EXPECT_EQ(pieces, (std::set<int32_t>{1, 2, 3, 4, 5, 6})) << hero->roleId;
  }
  EXPECT_EQ(snapshot->playerGuide->bigStep, 0);  // the guide stands at its story
  EXPECT_EQ(snapshot->playerGuide->smallStep, 0);
  AbsentCounter counter;
  snapshot->Fields(counter);
  EXPECT_EQ(counter.absent, 0) << ::testing::PrintToString(counter.names);
}

TEST(SandboxGame, LackingAndScriptedCalls) {
  SandboxRig rig;
  json login = rig.Login("veteran1", kPassword);
  GameClient c(rig, IdOf(login));
  Message none;
  auto lacking = c.CallRaw("G:NoSuchHandler.anything", none);
  ASSERT_TRUE(lacking);
  EXPECT_EQ(lacking->FailureCode(), SandboxCode::kNoHandler);
  EXPECT_EQ(rig.sandbox.calls().Lacking(), std::vector<std::string>{"G:NoSuchHandler.anything"});

  auto& calls = rig.sandbox.calls();
  calls.ScriptFail("G:PackHandler.sold", 10007, "卖不了");
  calls.ScriptIgnore("G:PackHandler.sold");
  calls.ScriptReply("G:PackHandler.sold", "[true]");
  auto failed = c.Call(ReqPack::kSold, {101, 1});
  EXPECT_EQ(failed->FailureCode(), 10007);
  EXPECT_FALSE(c.Call(ReqPack::kSold, {101, 1}, 0.3));
  auto replied = c.Call(ReqPack::kSold, {101, 2});
  ASSERT_TRUE(replied && replied->ok);
  EXPECT_TRUE(std::get<0>(c.Results(ReqPack::kSold, *replied)));
  ASSERT_GE(calls.Log().size(), 4u);
  EXPECT_EQ(calls.Log().back().function, "G:PackHandler.sold");
  EXPECT_EQ(calls.Log().back().arguments, "[101,2]");
  EXPECT_EQ(calls.Log()[calls.Log().size() - 2].outcome, "ignored");
}

TEST(SandboxGame, AResendOfAnAnsweredCallIsAnsweredAgainWithoutBeingCarriedOutTwice) {
  EnteredPlayer p("veteran1");
  auto& calls = p.rig.sandbox.calls();
  auto count = [&] {
    int32_t n = 0;
    for (const auto& g : p.account->extra->packList)
      if (g && g->goodsId == 101) n += g->goodsCount;
    return n;
  };
  const int32_t start = count();
  ASSERT_GE(start, 3);
  // Carried out, its reply lost; the resend under the same id gets the same answer and sells nothing more.
  calls.ScriptLose("G:PackHandler.sold", false);
  const int32_t id = p.c->nextId;
  EXPECT_FALSE(p.c->Call(ReqPack::kSold, {101, 1}, 0.3));
  EXPECT_EQ(count(), start - 1);
  p.c->nextId = id;
  auto again = p.c->Call(ReqPack::kSold, {101, 1});
  ASSERT_TRUE(again && again->ok);
  EXPECT_EQ(calls.Log().back().outcome, "answered again");
  EXPECT_EQ(count(), start - 1);
  // The same id with other arguments, or a new id, is a call of its own.
  p.c->nextId = id;
  ASSERT_TRUE(p.c->Call(ReqPack::kSold, {101, 2})->ok);
  EXPECT_EQ(count(), start - 3);
  // A client started again counts its ids from 1: once it enters, the replies kept from before answer nothing.
  const int32_t before = count();
  GameClient fresh(p.rig, p.account->id);
  auto entry = fresh.Call(ReqLogin::kFastEnterGame,
                          {1, "s1", p.account->id, p.account->token, "veteran1", "0000", "d", "linux", "x"});
  ASSERT_TRUE(entry && entry->ok);
  fresh.nextId = id;
  ASSERT_TRUE(fresh.Call(ReqPack::kSold, {101, 1})->ok);
  EXPECT_EQ(calls.Log().back().outcome, "ok");
  EXPECT_EQ(count(), before - 1);
}

TEST(SandboxGame, AFlakyServerSpoilsItsShareOfCallsInAnOrderItsSeedFixes) {
  GameCalls a, b;
  a.SetFlaky(10, 42);
  b.SetFlaky(10, 42);
  std::map<GameCalls::Flake, int> kinds;
  int spoilt = 0;
  for (int i = 0; i < 2000; ++i) {
    auto flake = a.NextFlake();
    ASSERT_EQ(flake, b.NextFlake());
    if (flake) ++spoilt, ++kinds[*flake];
  }
  EXPECT_NEAR(spoilt, 200, 60);
  EXPECT_EQ(kinds.size(), 3u) << "fails, silences and drops all occur";
  a.SetFlaky(0, 42);
  for (int i = 0; i < 200; ++i) EXPECT_FALSE(a.NextFlake());

  // Over the socket: a scripted call keeps its script; the others are spoilt, each in one of the three ways.
  SandboxRig rig;
  GameClient c(rig, IdOf(rig.Login("veteran1", kPassword)));
  auto& calls = rig.sandbox.calls();
  calls.SetFlaky(100, 3);
  calls.ScriptReply("G:PackHandler.sold", "[true]");
  auto scripted = c.Call(ReqPack::kSold, {101, 1});
  ASSERT_TRUE(scripted && scripted->ok);
  auto spoiltCall = c.Call(ReqPack::kSold, {101, 1}, 0.3);
  const std::string outcome = calls.Log().back().outcome;
  EXPECT_TRUE(outcome == "fail 9006" || outcome == "ignored" || outcome == "dropped") << outcome;
  if (outcome == "fail 9006") {
    ASSERT_TRUE(spoiltCall);
    EXPECT_EQ(spoiltCall->FailureCode(), SandboxCode::kFlaky);
  } else {
    EXPECT_FALSE(spoiltCall);
  }
}

TEST(SandboxGame, APushedPlayerCarriesTheServersClockOfItsCall) {
  // The client sets its server clock from every player record it is sent: one from later in the session must not
  // carry the time of the login, or every count-down then runs long by the time played since.
  SandboxRig rig;
  json login = rig.Login("veteran1", kPassword);
  GameClient c(rig, IdOf(login));
  rig.sandbox.calls().On(ReqPack::kSold, [](SandboxCall& call, int32_t, int32_t) {
    call.player().gold += 10;
    return true;
  });
  ASSERT_TRUE(c.Call(ReqPack::kSold, {101, 1}));
  const int64_t was = RigNow();
  RigNow() += 95;
  auto sold = c.Call(ReqPack::kSold, {101, 1});
  ASSERT_TRUE(sold && sold->ok);
  ASSERT_EQ(sold->PushNames().at(0), "pushPlayerInfo");
  auto pushed = sold->pushes[0]->Reader();
  pushed.version = 2510;
  Ptr<Player> p = pushed.ReceiveObj<Ptr<Player>>();
  RigNow() = was;
  ASSERT_TRUE(p);
  EXPECT_EQ(p->serverTime, (was + 95) * 1000);
}

TEST(SandboxGame, AHandlersChangesRideOnItsReplyAsPushes) {
  SandboxRig rig;
  json login = rig.Login("veteran1", kPassword);
  GameClient c(rig, IdOf(login));
  rig.sandbox.calls().On(ReqPack::kSold, [](SandboxCall& call, int32_t goodsId, int32_t num) {
    call.TakeItem(goodsId, num);
    call.player().gold += 10 * num;
    return true;
  });
  int32_t had = rig.sandbox.accounts().Find("veteran1")->extra->packList.at(0)->goodsCount;
  auto sold = c.Call(ReqPack::kSold, {101, 2});
  ASSERT_TRUE(sold && sold->ok);
  EXPECT_EQ(sold->PushNames(), (std::vector<std::string>{"pushPlayerInfo", "pushPackUpdate"}));
  auto packs = sold->pushes[1]->Reader();
  packs.version = 2510;
  auto list = packs.ReceiveList<Ptr<Pack>>();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->goodsCount, had - 2);
  auto all = c.Call(ReqPack::kSold, {101, had - 2});  // the last of them leaves the bag
  auto gone = all->pushes.at(1)->Reader();
  gone.version = 2510;
  EXPECT_EQ(gone.ReceiveList<Ptr<Pack>>().at(0)->goodsCount, 0);
  auto tooMany = c.Call(ReqPack::kSold, {101, 1});
  EXPECT_EQ(tooMany->FailureCode(), GameCode::kTooFewItems);
  EXPECT_TRUE(tooMany->pushes.empty());
}

TEST(SandboxGame, BoughtFurnitureReachesTheBagAfterTheReplyAndOtherGoodsWithIt) {
  EnteredPlayer p("veteran1");
  p.account->player->gold = 100000;
  p.account->player->diamond = 1000;
  auto packPushes = [](const GameClient::Answer& a) {
    const auto names = a.PushNames();
    return std::count(names.begin(), names.end(), "pushPackUpdate");
  };
  // The push that follows a reply, as a packet of its own: its name and the bag's entries.
  auto following = [&](size_t at) {
    p.rig.PumpUntil([&] { return p.c->received.size() > at; }, 0.3);
    std::pair<std::string, std::vector<Ptr<Pack>>> out;
    if (p.c->received.size() <= at) return out;
    auto rm = Packet::Open(p.c->received[at]);
    rm->version = p.rig.sandbox.options().version;
    if (rm->ReceiveInt() != Packet::kPush) return out;
    out.first = Packet::ReadPushHeader(*rm);
    out.second = rm->ReceiveList<Ptr<Pack>>();
    return out;
  };
  struct Case {
    int32_t mallId, goodsId;
    bool after;
  } cases[] = {{6003, 9004, true}, {6005, 75, false}, {1003, 101, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.mallId);
    const size_t at = p.c->received.size();
    const int32_t id = p.c->nextId;
    auto bought = p.c->Call(ReqMall::kBuyMallGood, {k.mallId, 1});
    ASSERT_TRUE(bought && bought->ok);
    EXPECT_EQ(packPushes(*bought), k.after ? 0 : 1);
    auto [name, packs] = following(at + 1);
    if (!k.after) {
      EXPECT_EQ(name, "");
      continue;
    }
    EXPECT_EQ(name, "pushPackUpdate");
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(packs[0]->goodsId, k.goodsId);
    // A resend is answered as before, the bag's push after it again.
    const int32_t count = packs[0]->goodsCount;
    p.c->nextId = id;
    const size_t again = p.c->received.size();
    ASSERT_TRUE(p.c->Call(ReqMall::kBuyMallGood, {k.mallId, 1})->ok);
    EXPECT_EQ(p.rig.sandbox.calls().Log().back().outcome, "answered again");
    auto [name2, packs2] = following(again + 1);
    EXPECT_EQ(name2, "pushPackUpdate");
    ASSERT_EQ(packs2.size(), 1u);
    EXPECT_EQ(packs2[0]->goodsCount, count);
  }
}

TEST(SandboxGame, ASalePaysTheServedTablesPriceAndRefusesWhatCannotBeSold) {
  SandboxRig rig;
  GameClient c(rig, IdOf(rig.Login("veteran1", kPassword)));
  SandboxAccount& account = *rig.sandbox.accounts().Find("veteran1");
  auto count = [&](int32_t id) {
    for (const auto& p : account.extra->packList)
      if (p && p->goodsId == id) return p->goodsCount;
    return 0;
  };
  // The horns bring 60 a piece and the hero fragments 5, as the bag's pop-up says; the gift pack goes for
  // nothing, so the table does not let it go.
  const struct {
    int32_t item, num;
    bool sold;
    int32_t gold;
  } sales[] = {{108, 3, true, 180}, {3021, 2, true, 10}, {35001, 1, false, 0}};
  for (const auto& sale : sales) {
    const int32_t gold = account.player->gold, had = count(sale.item);
    ASSERT_GE(had, sale.num) << sale.item;
    auto answer = c.Call(ReqPack::kSold, {sale.item, sale.num});
    ASSERT_TRUE(answer && answer->ok) << sale.item;
    EXPECT_EQ(std::get<0>(c.Results(ReqPack::kSold, *answer)), sale.sold) << sale.item;
    EXPECT_EQ(account.player->gold - gold, sale.gold) << sale.item;
    EXPECT_EQ(count(sale.item), sale.sold ? had - sale.num : had) << sale.item;
  }

  // Content without a readable item table sells nothing, and says why.
  std::string why;
  EXPECT_TRUE(ServedItems::Read(TempFolder(), why).empty());
  EXPECT_NE(why.find("configuration archive"), std::string::npos) << why;
}

TEST(SandboxGame, RecordsGoOutWholeEvenWhenTheClientNeverWritesThem) {
  static constexpr Remote<"G:TestHandler.score", Args<>, Reply<ScoreInfo>> kScore{};
  SandboxRig rig;
  GameClient c(rig, IdOf(rig.Login("veteran1", kPassword)));
  rig.sandbox.calls().On(kScore, [](SandboxCall&) {
    auto s = MakePtr<ScoreInfo>();
    s->name = "星光";
    s->score = 7;
    return s;
  });
  auto reply = c.Call(kScore, {});
  ASSERT_TRUE(reply && reply->ok);
  auto [score] = c.Results(kScore, *reply);
  ASSERT_TRUE(score);
  EXPECT_EQ(score->name, "星光");
  EXPECT_EQ(score->score, 7);
}

// The newer build keeps every key, moves the redrawn picture to a bundle of a new name, and is what the catalog's
// version file and the login's content addresses now lead to.
TEST(SandboxContent, ANewerBuildRedrawsOnePictureUnderANewCatalogVersion) {
  SandboxRig rig;
  auto get = [&](const std::string& path) {
    auto r = HttpRequest::Get("http://" + rig.sandbox.GameAddress() + "/content/" + path);
    rig.PumpUntil([&] { return r->IsDone(); });
    return r->Succeeded() ? r->Body() : std::string();
  };
  std::string oldHash = get("catalog.hash");
  auto oldCatalog = json::parse(get("catalog.json"));
  ASSERT_FALSE(oldHash.empty());
  std::string why;
  ASSERT_TRUE(rig.sandbox.ServeNewerContent(why)) << why;
  std::string newText = get("catalog.json");
  auto newCatalog = json::parse(newText);
  EXPECT_NE(get("catalog.hash"), oldHash);
  EXPECT_EQ(get("catalog.hash"), Crypto::Sha256Hex(newText).substr(0, 32));
  EXPECT_EQ(newCatalog["assets"].size(), oldCatalog["assets"].size());
  std::string before = oldCatalog["assets"][NewerContent::kKey]["location"];
  std::string after = newCatalog["assets"][NewerContent::kKey]["location"];
  ASSERT_NE(before, after);
  std::string bundle = get(after.substr(0, after.find('#')));
  ASSERT_FALSE(bundle.empty());
  auto entries = Zip::Read(bundle);
  ASSERT_TRUE(entries);
  auto it = std::find_if(entries->begin(), entries->end(),
                         [&](const ZipEntry& e) { return e.name == after.substr(after.find('#') + 1); });
  ASSERT_NE(it, entries->end());
  EXPECT_TRUE(Images::Decode(it->bytes));
  EXPECT_TRUE(get(before.substr(0, before.find('#'))).empty()) << "the replaced bundle is gone";
}

// The client's stand-ins sign as the sandbox checks: a channel token and a host code made with the same words.
TEST(SandboxAccounts, TheClientsStandInsSignAsTheSandboxChecks) {
  SandboxRig rig;
  const SandboxKeys keys = TestKeys();
  const int type = LocalChannelSdk::kChannelType;
  json channel = rig.Post({{"uid", "u7"},
                           {"token", LocalChannelSdk::TokenFor("u7", type, keys.channelWord)},
                           {"channelCode", std::to_string(type)},
                           {"method", "zqLogin"}});
  EXPECT_EQ(channel.value("status", ""), "1") << channel.dump();
  json host = rig.Post({{"method", "wxLogin"}, {"code", LocalMiniGameHost::CodeFor("oid", "w1", keys.miniGameWord)}});
  EXPECT_EQ(host.value("status", ""), "1") << host.dump();
}

namespace {

Ptr<Pack> Pieces(int32_t goodsId, int32_t count) {
  auto p = MakePtr<Pack>();
  p->goodsId = goodsId;
  p->goodsCount = count;
  return p;
}

}  // namespace

TEST(SandboxGame, AUsedPieceGivesWhatItsRowPromisesAndOneThatPromisesNothingStays) {
  SandboxRig rig;
  GameClient c(rig, IdOf(rig.Login("veteran1", kPassword)));
  SandboxAccount& account = *rig.sandbox.accounts().Find("veteran1");
  Player& player = *account.player;
  auto count = [&](int32_t id) {
    for (const auto& p : account.extra->packList)
      if (p && p->goodsId == id) return p->goodsCount;
    return 0;
  };
  account.extra->packList.push_back(Pieces(119, 2));
  account.extra->packList.push_back(Pieces(121, 1));
  account.extra->packList.push_back(Pieces(9001, 2));
  account.extra->houseItemList.clear();  // no furniture yet, so that the bed is new
  const std::vector<PlayerRole*> team = LineUpHeroes(*account.extra);
  ASSERT_FALSE(team.empty());
  PlayerRole* benched = nullptr;
  for (const auto& h : account.extra->fighters)
    if (std::find(team.begin(), team.end(), h.get()) == team.end()) benched = h.get();
  ASSERT_TRUE(benched);

  const struct {
    int32_t item, num;
    int32_t effect, awardType, awardNum;  // awardType -1: the effect holds no award
    int32_t taken, gold, energy, teamExp;
  } uses[] = {
      {13, 2, UseEffect::GET_EXP, Award::TYPE_ROLE_EXP, 1000, 2, 0, 0, 1000},          // bottles of 500
      {101, 3, UseEffect::GET_EXP, Award::TYPE_ROLE_EXP, 150, 3, 0, 0, 150},           // apples
      {111, 2, UseEffect::GET_ENERGY, Award::TYPE_PLAYER_ENERGY, 60, 2, 0, 60, 0},     // cakes
      {119, 2, UseEffect::GET_AWARD, Award::TYPE_GOLD, 10000, 2, 10000, 0, 0},         // purses
      {121, 1, UseEffect::GET_EXP, Award::TYPE_ROLE_EXP, 2000, 1, 0, 0, 2000},         // a small experience card
      {9001, 2, UseEffect::GET_HOUSE_ITEM, Award::TYPE_DOLLHOUSEITEM, 1, 1, 0, 0, 0},  // one bed is enough
      {9001, 1, UseEffect::GET_AWARD, -1, 0, 0, 0, 0, 0},                              // and a second one is kept
      {109, 1, UseEffect::GET_AWARD, -1, 0, 0, 0, 0, 0},                               // a teddy bear promises nothing
      {102, 1, UseEffect::GET_AWARD, -1, 0, 0, 0, 0, 0},                               // nor does a material
      {3010, 1, UseEffect::GET_AWARD, -1, 0, 0, 0, 0, 0},  // nor the card of a hero the player has
  };
  account.extra->packList.push_back(Pieces(3010, 1));
  for (const auto& u : uses) {
    SCOPED_TRACE(u.item);
    const int32_t had = count(u.item), gold = player.gold, energy = player.energy, benchExp = benched->exp;
    std::vector<std::pair<int32_t, int32_t>> before;
    for (PlayerRole* h : team) {
      ASSERT_LT(h->exp + u.teamExp, HeroLevelExp(h->level));  // no level is crossed, so the sums are plain
      before.emplace_back(h->level, h->exp);
    }
    auto answer = c.Call(ReqPack::kUse, {u.item, u.num});
    ASSERT_TRUE(answer && answer->ok);
    const auto effects = std::get<0>(c.Results(ReqPack::kUse, *answer));
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->type, u.effect);
    if (u.awardType < 0) {
      EXPECT_TRUE(effects[0]->awards.empty());
    } else {
      ASSERT_EQ(effects[0]->awards.size(), 1u);
      EXPECT_EQ(effects[0]->awards[0]->type, u.awardType);
      EXPECT_EQ(effects[0]->awards[0]->num, u.awardNum);
    }
    EXPECT_EQ(had - count(u.item), u.taken);
    EXPECT_EQ(player.gold - gold, u.gold);
    EXPECT_EQ(player.energy - energy, u.energy);
    for (size_t i = 0; i < team.size(); ++i) {
      EXPECT_EQ(team[i]->level, before[i].first);
      EXPECT_EQ(team[i]->exp - before[i].second, u.teamExp);
    }
    EXPECT_EQ(benched->exp, benchExp);
    if (u.effect == UseEffect::GET_HOUSE_ITEM) {
      const auto names = answer->PushNames();
      EXPECT_NE(std::find(names.begin(), names.end(), "pushDollHouseItemUpdate"), names.end());
      ASSERT_EQ(account.extra->houseItemList.size(), 1u);
      EXPECT_EQ(account.extra->houseItemList[0]->itemId, 9001);
    }
  }
  EXPECT_EQ(c.Call(ReqPack::kUse, {119, 1})->FailureCode(), GameCode::kTooFewItems);  // the purses are gone
}

TEST(SandboxGame, ARoleCardOfAHeroThePlayerLacksBringsTheHero) {
  SandboxRig rig;
  GameClient c(rig, IdOf(rig.Login("starter1", kPassword)));
  SandboxAccount& account = *rig.sandbox.accounts().Find("starter1");
  auto owns = [&](int32_t roleId) {
    return std::any_of(account.extra->fighters.begin(), account.extra->fighters.end(),
                       [roleId](const Ptr<PlayerRole>& h) { return h && h->roleId == roleId; });
  };
  ASSERT_FALSE(owns(4));
  account.extra->packList.push_back(Pieces(3040, 2));
  auto answer = c.Call(ReqPack::kUse, {3040, 2});
  ASSERT_TRUE(answer && answer->ok);
  const auto effects = std::get<0>(c.Results(ReqPack::kUse, *answer));
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0]->type, UseEffect::UNLOCK_PLAYER_ROLE);
  ASSERT_EQ(effects[0]->awards.size(), 1u);
  EXPECT_EQ(effects[0]->awards[0]->type, Award::TYPE_ROLE);
  EXPECT_EQ(effects[0]->awards[0]->itemId, 3040);
  EXPECT_TRUE(owns(4));
  EXPECT_EQ(account.extra->fighters.back()->level, 1);
  EXPECT_GT(account.extra->fighters.back()->attr ? account.extra->fighters.back()->attr->attack : 0, 0);
  const auto names = answer->PushNames();
  EXPECT_NE(std::find(names.begin(), names.end(), "pushRoleUpdate"), names.end());
  int32_t left = 0;
  for (const auto& p : account.extra->packList)
    if (p && p->goodsId == 3040) left = p->goodsCount;
  EXPECT_EQ(left, 1);  // one card was enough
}

namespace {

// A trial hero card offers its hero for one, three or seven days; the chosen stay joins the helpers first and a
// second card's hero takes the first one's place. A card of no hero is refused, as is a card the bag lacks.
TEST(SandboxGame, ATrialCardOffersItsHeroAndTheHeroJoinsTheHelpersFirst) {
  SandboxRig rig;
  GameClient c(rig, IdOf(rig.Login("veteran1", kPassword)));
  SandboxAccount& account = *rig.sandbox.accounts().Find("veteran1");
  account.extra->packList.push_back(Pieces(30010, 1));
  account.extra->packList.push_back(Pieces(30020, 1));
  account.extra->packList.push_back(Pieces(30001, 1));
  const size_t helpers = account.extra->helpList.size();

  auto offer = c.Call(ReqRole::kHasRoleExperience, {30010});
  ASSERT_TRUE(offer && offer->ok);
  auto [had, card] = c.Results(ReqRole::kHasRoleExperience, *offer);
  EXPECT_FALSE(had);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->roleId, 1);
  EXPECT_EQ(std::vector<int32_t>({card->lastTime1, card->lastTime2, card->lastTime3}), std::vector<int32_t>({1, 3, 7}));

  auto used = c.Call(ReqRole::kRoleExperience, {30010, 2});
  ASSERT_TRUE(used && used->ok);
  auto trial = std::get<0>(c.Results(ReqRole::kRoleExperience, *used));
  ASSERT_TRUE(trial && trial->role);
  EXPECT_EQ(trial->playerId, -1);
  EXPECT_EQ(trial->lastTime, 3 * 86400);
  EXPECT_EQ(trial->role->roleId, 1);
  ASSERT_EQ(account.extra->helpList.size(), helpers + 1);
  EXPECT_EQ(account.extra->helpList.front()->playerId, -1);

  auto second = c.Call(ReqRole::kHasRoleExperience, {30020});
  ASSERT_TRUE(second && second->ok);
  EXPECT_TRUE(std::get<0>(c.Results(ReqRole::kHasRoleExperience, *second))) << "a trial hero is there already";
  ASSERT_TRUE(c.Call(ReqRole::kRoleExperience, {30020, 1})->ok);
  EXPECT_EQ(account.extra->helpList.size(), helpers + 1) << "the new trial hero replaces the old";
  EXPECT_EQ(account.extra->helpList.front()->playerId, -2);

  for (auto [item, option] : {std::pair{30001, 1}, std::pair{30010, 1}, std::pair{30030, 4}}) {
    auto refused = c.Call(ReqRole::kRoleExperience, {item, option});
    ASSERT_TRUE(refused) << item;
    EXPECT_FALSE(refused->ok) << item << " option " << option;
  }
  EXPECT_FALSE(c.Call(ReqRole::kHasRoleExperience, {30001})->ok) << "a card of no hero";
}

}  // namespace
