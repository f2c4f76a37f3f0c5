// The game server's calls: handlers registered against the remote functions' declarations, the scripted answers
// that a journey queues (reply, fail, ignore), and the pushes that follow from a handler's changes to the player,
// bag, heroes and daily counters, which ride on the reply (a handler may send the bag's after it instead).
//
//   calls.On(ReqPack::kSold, [](SandboxCall& c, int32_t goodsId, int32_t num) {
//     c.TakeItem(goodsId, num);        // the bag's push follows by itself
//     return true;                     // one reply value may be given bare; more as a std::tuple
//   });
//
// A handler refuses with Refuse(code, info); a function without a handler is answered with a failure, logged, and
// remembered in Lacking().
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "api/RemoteCodec.h"
#include "net/codec/Packet.h"
#include "net/codec/RecordJson.h"
#include "sandbox/Accounts.h"
#include "sandbox/ServedItems.h"

// Failure codes of the stand-in server.
namespace SandboxCode {
inline constexpr int32_t kNoHandler = 9001;   // the sandbox lacks the function
inline constexpr int32_t kBadToken = 9002;    // entering with a token that is not the login's
inline constexpr int32_t kNoRole = 9003;      // a call that needs a role before one exists
inline constexpr int32_t kBadRequest = 9004;  // arguments that do not decode, or that no client sends
inline constexpr int32_t kFlaky = 9006;       // a failure that a flaky server gives at random
}  // namespace SandboxCode

// The game server's own failure codes for refusals a player can meet, each with the client's text for it.
namespace GameCode {
inline constexpr int32_t kRoleExists = 10003;         // "帐号已创建角色"
inline constexpr int32_t kBadName = 10104;            // "角色名不符合规范"
inline constexpr int32_t kHeroTwice = 10119;          // "阵容角色不能重复"
inline constexpr int32_t kTooFewItems = 20003;        // "道具数量不足"
inline constexpr int32_t kNoEnergy = 30002;           // "能量不足"
inline constexpr int32_t kFightOver = 30003;          // "战斗已结束"
inline constexpr int32_t kNoHero = 30013;             // "至少需要选定1个上场角色"
inline constexpr int32_t kNoThreeStars = 31003;       // "必须在关卡中获得三颗星才能扫荡"
inline constexpr int32_t kAllReceived = 31008;        // "奖励已全部领取"
inline constexpr int32_t kNothingToTake = 31009;      // "没有可领取的奖励"
inline constexpr int32_t kCardTurned = 31100;         // "卡牌已翻开"
inline constexpr int32_t kStuntUsed = 31102;          // "特技已使用"
inline constexpr int32_t kHeroNotOwned = 40002;       // "未解锁该角色"
inline constexpr int32_t kRecordGone = 99021;         // "战斗记录已过期，不支持回放"
inline constexpr int32_t kPetNotOwned = 400030;       // "你尚未拥有该灵宠"
inline constexpr int32_t kLevelShort = 10008;         // "等级不足"
inline constexpr int32_t kNoLingxi = 10139;           // "灵犀之力不足"
inline constexpr int32_t kOffSale = 7004;             // "该商品已下架"
inline constexpr int32_t kTooFewForALevel = 40020;    // "道具数量不足以升1级"
inline constexpr int32_t kTooFewForFive = 40021;      // "道具数量不足以升5级"
inline constexpr int32_t kAboveTeamLevel = 40016;     // "角色等级超出队伍等级"
inline constexpr int32_t kSkillAtTop = 40008;         // "技能等级到达上限"
inline constexpr int32_t kSkillAboveHero = 40009;     // "技能等级不能超过角色等级"
inline constexpr int32_t kTopGrade = 40013;           // "已达到最大转生等级"
inline constexpr int32_t kNoGarment = 40022;          // "时装不存在"
inline constexpr int32_t kGarmentNotOwned = 40023;    // "您尚未获得这件时装"
inline constexpr int32_t kGarmentOwned = 40031;       // "时装重复"
inline constexpr int32_t kStrengthenAtTop = 40032;    // "角色强化达到满级"
inline constexpr int32_t kNoTableRow = 99005;         // "没有对应的配置项数据"
inline constexpr int32_t kSlotLocked = 100001;        // "属性项未解锁"
inline constexpr int32_t kNothingToUpgrade = 110001;  // "没有可强化的装备"
inline constexpr int32_t kEquipAboveHero = 110002;    // "装备等级不能超出角色等级哦，请升级角色"
}  // namespace GameCode

struct SandboxRefusal : std::runtime_error {
  SandboxRefusal(int32_t c, std::string i) : std::runtime_error(i), code(c), info(std::move(i)) {}
  int32_t code;
  std::string info;
};
[[noreturn]] inline void Refuse(int32_t code, std::string info = {}) { throw SandboxRefusal(code, std::move(info)); }

// What handlers keep between calls for as long as one stand-in runs (a side stage's best stars, the day's
// constellation board): one store of each type, made empty when first asked for. Each stand-in has its own, so a
// second one in the same process starts from nothing, as a stand-in started again would. Two kinds of records
// kept alike take a struct each, so that their types differ.
class SandboxKept {
 public:
  template <class T>
  T& Get() {
    std::shared_ptr<void>& slot = stores_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

 private:
  std::map<std::type_index, std::shared_ptr<void>> stores_;
};

// What one handler works on: the caller's account and role, the server's version and clock.
struct SandboxCall {
  SandboxAccount& account;
  Accounts& accounts;
  int32_t version;
  int64_t nowSeconds;
  int64_t socketAccountId;        // the account named by the signed socket address
  const ItemSales& itemSales;     // the served item table's sale terms and kinds
  const GateAwards& gateAwards;   // the served gate table's win awards
  const std::string& contentUrl;  // where the content host serves its files ("http://127.0.0.1:PORT/content/")
  SandboxKept& kept;              // this stand-in's records between calls

  Player& player();  // refuses when the account has no role yet
  PlayerExtra& extra();
  // Bag helpers: counts by goods id; taking more than there is refuses with GameCode::kTooFewItems.
  int32_t ItemCount(int32_t goodsId);
  void GiveItem(int32_t goodsId, int32_t count);
  // The bag tab of an item id, as the game server files it: 1 props (role cards among them), 3 materials,
  // 4 fragments, 5 gift packs.
  static int32_t PackGoodsType(int32_t goodsId);
  void TakeItem(int32_t goodsId, int32_t count);
  // Pushes a handler sends on purpose, besides those that follow from its changes.
  std::vector<Ptr<PushContent>> pushes;
  // The bag's changes reach the client after the reply, as a push of their own, instead of riding on it (the
  // house goods' delivery: the buyer's client sees the reply while the bag is still as it was).
  bool bagAfterReply = false;
  template <class P>
  void Push(const P&, const typename P::Results& values);
};

struct SandboxCallLog {
  std::string function;
  std::string arguments;  // a JSON array, or the bytes in hexadecimal when nothing declares the function
  std::string outcome;    // "ok", "fail CODE", "ignored", "dropped", "lacking"
};

class GameCalls {
 public:
  using Raw = std::function<void(SandboxCall&, ReceiveMsg& args, Message& reply, std::string& argsJson)>;

  template <class D, class F>
  void On(const D&, F handler);

  // Runs after every call that a handler answered without refusing, before the changes are pushed: what a call
  // counts towards elsewhere (a daily task's progress) follows from it.
  using Observer = std::function<void(SandboxCall&, const std::string& function, const std::string& argsJson)>;
  void After(Observer observer) { observers_.push_back(std::move(observer)); }

  // Scripts the next call of `function` (several queue up in order).
  void ScriptReply(const std::string& function, std::string json);
  void ScriptFail(const std::string& function, int32_t code, std::string info);
  void ScriptIgnore(const std::string& function);
  // The next call of `function` is carried out but its reply is lost on the way; with `drop` the game socket
  // ends right after, before the reply leaves.
  void ScriptLose(const std::string& function, bool drop);

  // A flaky server: from now on about `percent` in a hundred calls that nothing scripted fail, go unanswered or
  // end their connection, in an order that `seed` fixes; 0 makes it steady again.
  enum class Flake { Fail, Ignore, Drop };
  void SetFlaky(int percent, uint64_t seed);
  // Whether this call is to be spoilt, and how (also for the account operations over HTTP).
  std::optional<Flake> NextFlake();
  // True once after a call whose connection is to end instead of being answered.
  bool TakeDrop() { return std::exchange(drop_, false); }

  // Handles one request packet body (after its kind) for the account; the packets to send in order, the reply
  // first and any pushes that follow it, or none when the call is to go unanswered.
  // A game call whose message id, function and arguments match one already answered for this client (a resend
  // after a time-out or a reconnect) is answered as before and not carried out again.
  using Packets = std::vector<std::vector<uint8_t>>;
  Packets Handle(SandboxCall& call, ReceiveMsg& request);

  const std::vector<SandboxCallLog>& Log() const { return log_; }
  const std::vector<std::string>& Lacking() const { return lacking_; }
  bool Has(const std::string& function) const { return handlers_.count(function) != 0; }
  static std::string ArgumentsJson(const std::string& function, ReceiveMsg args);

 private:
  struct Scripted {
    enum class Kind { Reply, Fail, Ignore, Lose, LoseAndDrop } kind;
    std::string json;
    int32_t code = 0;
  };
  void Add(std::string function, Raw raw);
  Packets Answer(SandboxCall& call, int32_t msgId, const std::string& function, ReceiveMsg& args,
                 const Scripted* script);

  // A reply kept for resends of its request, with the pushes that followed it.
  struct Answered {
    int32_t msgId;
    std::string function;
    std::vector<uint8_t> arguments;
    Packets packets;
  };
  static constexpr size_t kAnsweredKept = 64;

  std::map<std::string, Raw> handlers_;
  std::map<int64_t, std::deque<Answered>> answered_;  // by account, the newest last
  std::vector<Observer> observers_;
  std::map<std::string, std::deque<Scripted>> scripts_;
  std::vector<SandboxCallLog> log_;
  std::vector<std::string> lacking_;
  int flakyPercent_ = 0;
  std::mt19937_64 flakyRandom_;
  bool drop_ = false;
};

namespace SandboxDetail {
// Values as the server writes them: nested records by their whole field lists, whatever a record's own Write
// (made for the client's side) leaves out.
template <class Tuple>
void WriteWhole(Message& out, const Tuple& values) {
  std::apply(
      [&](const auto&... v) {
        WriteWalker w(out, true);
        (WalkValue(w, nullptr, const_cast<std::decay_t<decltype(v)>&>(v)), ...);
      },
      values);
}

// A push as it rides on a reply, its values written whole in the client's protocol version.
template <class P>
Ptr<PushContent> PushOf(const P&, const typename P::Results& values, int32_t version) {
  Message m;
  m.version = version;
  WriteWhole(m, values);
  auto pc = MakePtr<PushContent>();
  pc->name = std::string(P::kName);
  pc->content = m.FormatLocal();
  return pc;
}

template <class T>
struct IsTuple : std::false_type {};
template <class... T>
struct IsTuple<std::tuple<T...>> : std::true_type {};

template <class Results, class R>
Results AsResults(R&& r) {
  if constexpr (std::is_same_v<std::decay_t<R>, Results>) {
    return std::forward<R>(r);
  } else if constexpr (IsTuple<std::decay_t<R>>::value) {
    return Results(std::forward<R>(r));
  } else {
    static_assert(std::tuple_size_v<Results> == 1, "a handler of several reply values returns a std::tuple");
    return Results(std::forward<R>(r));
  }
}
}  // namespace SandboxDetail

template <class D, class F>
void GameCalls::On(const D&, F handler) {
  static_assert(!D::kIsPush, "handlers answer remote functions, not pushes");
  Add(std::string(D::kName), [handler](SandboxCall& call, ReceiveMsg& in, Message& out, std::string& argsJson) {
    auto args = RemoteCodec::ReadArguments<D>(in);
    JsonArrayWriter w(call.version);
    std::apply([&](auto&... a) { (w.Add(a), ...); }, args);
    argsJson = w.Text();
    auto result = std::apply([&](auto&... a) { return handler(call, a...); }, args);
    SandboxDetail::WriteWhole(out, SandboxDetail::AsResults<typename D::Results>(std::move(result)));
  });
}

template <class P>
void SandboxCall::Push(const P& push, const typename P::Results& values) {
  pushes.push_back(SandboxDetail::PushOf(push, values, version));
}

// Each feature's handlers register themselves in a function of their own (handlers/*.cpp), listed in AllHandlers.
void AddAllHandlers(GameCalls& calls);
