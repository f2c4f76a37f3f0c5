#include "sandbox/GameCalls.h"

#include <algorithm>
#include <cstring>

#include "api/PushDefault.h"
#include "engine/base/Log.h"
#include "model/ActivityRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "sandbox/WordCodec.h"

namespace {

// Writes the record by its whole field list, so that comparing two strings compares every field
// listed there. A null record gives an empty string.
template <class R>
std::string Bytes(const Ptr<R>& record, int32_t version) {
  if (!record) return {};
  Message m;
  m.version = version;
  WriteWalker w(m, true);
  record->Fields(w);
  auto b = m.FormatLocal();
  return std::string(b.begin(), b.end());
}

// The part of a role's state whose changes the client hears of by pushes.
struct StateSnapshot {
  // Serialised bytes and not pointers, because handlers change the records in place and a pointer
  // would show the new state on both sides.
  std::string player;
  std::string daily;
  std::map<int32_t, std::string> packs;
  std::map<int32_t, std::string> roles;
};

StateSnapshot Snap(const SandboxAccount& a, int32_t version) {
  StateSnapshot s;
  s.player = Bytes(a.player, version);
  if (!a.extra) return s;
  s.daily = Bytes(a.extra->dailyInfo, version);
  for (const auto& p : a.extra->packList)
    if (p) s.packs[p->goodsId] = Bytes(p, version);
  for (const auto& r : a.extra->fighters)
    if (r) s.roles[r->roleId] = Bytes(r, version);
  return s;
}

// The pushes that tell the client of every change between two snapshots.
std::vector<Ptr<PushContent>> Changes(const StateSnapshot& before, const SandboxAccount& a, int32_t version) {
  std::vector<Ptr<PushContent>> out;
  // Taken in the same version as the earlier snapshot; bytes of two versions could differ without
  // any change.
  StateSnapshot after = Snap(a, version);
  if (a.player && after.player != before.player)
    out.push_back(SandboxDetail::PushOf(PushDefault::kPushPlayerInfo, {a.player}, version));
  if (!a.extra) return out;
  // Bag entries that are new or altered go out whole, followed by those that vanished. With 5 of
  // item 101 and 1 of item 102 before, and only 3 of 101 after, the push holds 101 with 3 and 102
  // with 0.
  std::vector<Ptr<Pack>> packs;
  for (const auto& p : a.extra->packList) {
    auto was = before.packs.find(p->goodsId);
    if (was == before.packs.end() || was->second != after.packs[p->goodsId]) packs.push_back(p);
  }
  for (const auto& [id, bytes] : before.packs) {
    if (after.packs.count(id)) continue;
    auto gone = MakePtr<Pack>();  // a count of 0 takes it out of the bag
    gone->goodsId = id;
    packs.push_back(gone);
  }
  if (!packs.empty()) out.push_back(SandboxDetail::PushOf(PushDefault::kPushPackUpdate, {packs}, version));
  std::vector<Ptr<PlayerRole>> roles;
  for (const auto& r : a.extra->fighters) {
    auto was = before.roles.find(r->roleId);
    if (was == before.roles.end() || was->second != after.roles[r->roleId]) roles.push_back(r);
  }
  if (!roles.empty()) out.push_back(SandboxDetail::PushOf(PushDefault::kPushRoleUpdate, {roles}, version));
  if (after.daily != before.daily && a.extra->dailyInfo)
    out.push_back(SandboxDetail::PushOf(PushDefault::kPushDailyInfo, {a.extra->dailyInfo}, version));
  return out;
}

std::vector<uint8_t> Framed(Message& head, Message& values) {
  auto h = head.FormatLocal();
  auto v = values.FormatLocal();
  // The length counts its own four bytes: a head of 20 and values of 10 give 34.
  int32_t total = static_cast<int32_t>(4 + h.size() + v.size());
  std::vector<uint8_t> packet(4);
  std::memcpy(packet.data(), &total, 4);  // little-endian hosts only, as the codec
  packet.insert(packet.end(), h.begin(), h.end());
  packet.insert(packet.end(), v.begin(), v.end());
  return packet;
}

// A push as a packet of its own.
std::vector<uint8_t> PushPacket(const PushContent& push, int32_t version) {
  Message head;
  head.version = version;
  Packet::BeginPush(head, push.name);
  auto h = head.FormatLocal();
  int32_t total = static_cast<int32_t>(4 + h.size() + push.content.size());
  std::vector<uint8_t> packet(4);
  std::memcpy(packet.data(), &total, 4);
  packet.insert(packet.end(), h.begin(), h.end());
  packet.insert(packet.end(), push.content.begin(), push.content.end());
  return packet;
}

// Two digits a byte, the high half first: 63 becomes "3f".
std::string HexOf(std::span<const uint8_t> bytes) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (uint8_t b : bytes) {
    s += digits[b >> 4];
    s += digits[b & 15];
  }
  return s;
}

}  // namespace

Player& SandboxCall::player() {
  if (!account.player) Refuse(SandboxCode::kNoRole, "no role");
  return *account.player;
}

PlayerExtra& SandboxCall::extra() {
  // Called for its refusal alone. The next line relies on an account with a player also having its
  // extra.
  player();
  return *account.extra;
}

// An item that is not in the bag counts as 0. The search stops at the first match, which relies on
// one entry per goods id, as GiveItem keeps it.
int32_t SandboxCall::ItemCount(int32_t goodsId) {
  for (const auto& p : extra().packList)
    if (p->goodsId == goodsId) return p->goodsCount;
  return 0;
}

// Adds to the entry that is there and makes a new one only for an unknown id, so an id never gets
// a second entry here.
void SandboxCall::GiveItem(int32_t goodsId, int32_t count) {
  auto& bag = extra().packList;
  for (auto& p : bag) {
    if (p->goodsId != goodsId) continue;
    p->goodsCount += count;
    return;
  }
  auto p = MakePtr<Pack>();
  p->goodsId = goodsId;
  p->goodsCount = count;
  p->goodsType = PackGoodsType(goodsId);
  bag.push_back(p);
}

void SandboxCall::TakeItem(int32_t goodsId, int32_t count) {
  // The item comes first in the info, so the client names it ("…数量不足").
  if (ItemCount(goodsId) < count) Refuse(GameCode::kTooFewItems, std::to_string(goodsId) + ",");
  auto& bag = extra().packList;
  for (size_t i = 0; i < bag.size(); ++i) {
    if (bag[i]->goodsId != goodsId) continue;
    bag[i]->goodsCount -= count;
    // An emptied entry leaves the bag; Changes then finds its id missing and tells the client a
    // count of 0. The loop must end here, since erasing shifts the entries behind it.
    if (bag[i]->goodsCount == 0) bag.erase(bag.begin() + static_cast<ptrdiff_t>(i));
    return;
  }
}

// Registering a function again replaces its earlier handler.
void GameCalls::Add(std::string function, Raw raw) { handlers_[std::move(function)] = std::move(raw); }

void GameCalls::ScriptReply(const std::string& function, std::string json) {
  // The text is kept as given and encoded only when the call arrives, by the words declared for
  // the function.
  scripts_[function].push_back({Scripted::Kind::Reply, std::move(json)});
}
void GameCalls::ScriptFail(const std::string& function, int32_t code, std::string info) {
  scripts_[function].push_back({Scripted::Kind::Fail, std::move(info), code});
}
void GameCalls::ScriptIgnore(const std::string& function) {
  scripts_[function].push_back({Scripted::Kind::Ignore, {}});
}

void GameCalls::ScriptLose(const std::string& function, bool drop) {
  scripts_[function].push_back({drop ? Scripted::Kind::LoseAndDrop : Scripted::Kind::Lose, {}});
}

void GameCalls::SetFlaky(int percent, uint64_t seed) {
  flakyPercent_ = std::clamp(percent, 0, 100);
  // Seeding anew restarts the sequence, so the same seed and the same order of calls spoil the
  // same calls.
  flakyRandom_.seed(seed);
}

std::optional<GameCalls::Flake> GameCalls::NextFlake() {
  // The roll lies in 0 to 99, so 30 percent spoils on 0 to 29. A steady server returns before it
  // draws a number.
  if (flakyPercent_ <= 0 || static_cast<int>(flakyRandom_() % 100) >= flakyPercent_) return std::nullopt;
  // The 3 is the number of Flake's values, which count from 0; a new kind needs it raised.
  return static_cast<Flake>(flakyRandom_() % 3);
}

// Takes the message by value, so that reading it for the log does not move the caller's place,
// from which the handler still has to read. Arguments that fail to decode are logged in
// hexadecimal and do not stop the call.
std::string GameCalls::ArgumentsJson(const std::string& function, ReceiveMsg args) {
  std::vector<std::string> words;
  if (WordCodec::ArgumentWords(function, words)) {
    try {
      return WordCodec::Read(args, words);
    } catch (const std::exception&) {
    }
  }
  auto rest = args.GetAll().subspan(args.Position());
  return HexOf(rest);
}

GameCalls::Packets GameCalls::Handle(SandboxCall& call, ReceiveMsg& request) {
  int32_t msgId = request.ReceiveInt();
  std::string function = request.ReceiveString();
  auto rest = request.GetAll().subspan(request.Position());
  // A copy of the raw argument bytes, taken before anything reads them, to recognise a resend.
  std::vector<uint8_t> arguments(rest.begin(), rest.end());
  auto& answered = answered_[call.account.id];
  // Only game calls are kept: entering and reconnecting are answered afresh each time. The client's message ids
  // grow for as long as it runs, so an entry under an id no higher than a kept one comes from a client started
  // again, whose calls the kept replies do not answer.
  const bool gameCall = function.starts_with("G:");
  if (!gameCall && !answered.empty() && msgId <= answered.back().msgId) answered.clear();
  for (const Answered& a : answered) {
    // All three must match; the same id with other arguments is a new call.
    if (a.msgId != msgId || a.function != function || a.arguments != arguments) continue;
    log_.push_back({function, ArgumentsJson(function, request), "answered again"});
    return a.packets;
  }
  // A queued script is used up by the first call that is not a resend, and such a call is spared
  // the random faults.
  std::optional<Scripted> script;
  if (auto it = scripts_.find(function); it != scripts_.end() && !it->second.empty()) {
    script = it->second.front();
    it->second.pop_front();
  }
  std::optional<Flake> flake = script ? std::nullopt : NextFlake();
  // A random failure is turned into a scripted one, so Answer has a single way to fail.
  if (flake == Flake::Fail) script = Scripted{Scripted::Kind::Fail, "服务器繁忙", SandboxCode::kFlaky};
  // Dropped and ignored calls return before Answer: no handler runs and nothing is kept, so the
  // client's resend is handled as a new call.
  if (flake == Flake::Drop) {
    log_.push_back({function, ArgumentsJson(function, request), "dropped"});
    drop_ = true;
    return {};
  }
  if (flake == Flake::Ignore || (script && script->kind == Scripted::Kind::Ignore)) {
    log_.push_back({function, ArgumentsJson(function, request), "ignored"});
    return {};
  }
  const bool lose = script && (script->kind == Scripted::Kind::Lose || script->kind == Scripted::Kind::LoseAndDrop);
  // A call whose reply is to be lost passes no script, so its handler really runs.
  Packets packets = Answer(call, msgId, function, request, script && !lose ? &*script : nullptr);
  // Kept before the reply is thrown away, so that a resend receives the lost reply and the handler
  // does not run twice. Failures are kept too.
  if (gameCall) answered.push_back({msgId, function, std::move(arguments), packets});
  if (answered.size() > kAnsweredKept) answered.pop_front();
  if (!lose) return packets;
  // Answer logs one entry on each way it returns, so the last one belongs to this call.
  log_.back().outcome += ", reply lost";
  if (script->kind == Scripted::Kind::LoseAndDrop) drop_ = true;
  return {};
}

GameCalls::Packets GameCalls::Answer(SandboxCall& call, int32_t msgId, const std::string& function, ReceiveMsg& args,
                                     const Scripted* script) {
  Message head, values;
  head.version = values.version = call.version;
  SandboxCallLog entry{function, ArgumentsJson(function, args), "ok"};
  // Uses messages of its own, so nothing that a handler had already written to the reply goes out
  // with the failure.
  auto fail = [&](int32_t code, const std::string& info) {
    entry.outcome = "fail " + std::to_string(code);
    Message h, v;
    h.version = v.version = call.version;
    Packet::BeginReply(h, msgId, false, function);
    Packet::WriteFailure(v, BizException(code, info));
    log_.push_back(entry);
    return Packets{Framed(h, v)};
  };
  if (script && script->kind == Scripted::Kind::Fail) return fail(script->code, script->json);
  std::vector<Ptr<PushContent>> pushes, after;
  // A scripted reply runs no handler: the account stays as it is and no pushes are derived.
  if (script) {
    std::vector<std::string> words;
    if (!WordCodec::ReplyWords(function, words)) return fail(SandboxCode::kBadRequest, "undeclared function");
    WordCodec::Write(values, words, script->json);
  } else {
    auto handler = handlers_.find(function);
    if (handler == handlers_.end()) {
      EngineLog::Warn("sandbox: no handler for " + function);
      lacking_.push_back(function);
      entry.outcome = "lacking";
      log_.push_back(entry);
      Message h, v;
      h.version = v.version = call.version;
      Packet::BeginReply(h, msgId, false, function);
      Packet::WriteFailure(v, BizException(SandboxCode::kNoHandler, "sandbox lacks " + function));
      return Packets{Framed(h, v)};
    }
    // Every player record the call sends, in its reply or its pushes, tells the server's clock as it is now: the
    // client sets its own clock from each one.
    if (call.account.player) call.account.player->serverTime = call.nowSeconds * 1000;
    // Taken after the clock was set, so that the passing of time alone does not count as a change
    // of the player.
    StateSnapshot before = Snap(call.account, call.version);
    try {
      std::string json;
      handler->second(call, args, values, json);
      entry.arguments = json;
      for (const Observer& o : observers_) o(call, function, json);
    } catch (const SandboxRefusal& r) {
      // A refusal skips the pushes and the save but undoes nothing, so a handler must make its
      // checks before it changes the account.
      return fail(r.code, r.info);
    } catch (const WireError& e) {
      return fail(SandboxCode::kBadRequest, e.what());
    }
    pushes = Changes(before, call.account, call.version);
    if (call.bagAfterReply) {
      // Changes makes at most one bag push, so one search finds it. A bag push that the handler
      // queued itself is not looked at and still rides on the reply.
      const auto bag = std::find_if(pushes.begin(), pushes.end(),
                                    [](const auto& p) { return p->name == PushDefault::kPushPackUpdate.kName; });
      if (bag != pushes.end()) {
        after.push_back(*bag);
        pushes.erase(bag);
      }
    }
    // The handler's own pushes come after those derived from its changes.
    pushes.insert(pushes.end(), call.pushes.begin(), call.pushes.end());
    call.pushes.clear();
    call.accounts.Save();
  }
  Packet::BeginReply(head, msgId, true, function, pushes);
  log_.push_back(entry);
  Packets packets{Framed(head, values)};
  for (const auto& p : after) packets.push_back(PushPacket(*p, call.version));
  return packets;
}

// The ranges are tried in order and the first match decides: 3010 is a prop and 3011 a fragment,
// 6991 to 7060 and the listed ids are materials, and whatever matches nothing is a prop.
int32_t SandboxCall::PackGoodsType(int32_t id) {
  constexpr int32_t kProps = 1, kMaterials = 3, kFragments = 4, kGiftPacks = 5;
  constexpr int32_t kMaterialIds[] = {85, 89, 102, 103, 104, 105, 106, 107, 110, 112, 113, 116, 117, 118};
  if (id >= 35001 && id <= 35999) return kGiftPacks;
  if (id >= 3000 && id <= 3999) return id % 10 == 0 ? kProps : kFragments;  // role cards are props
  if (id > 6990 && id <= 7060) return kMaterials;
  for (int32_t m : kMaterialIds)
    if (m == id) return kMaterials;
  return kProps;
}
