// Test doubles for the request classes: a sender that records each call instead of sending it, a policy that
// counts request starts, and a push table that keeps handlers by name.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "api/AbsRequest.h"
#include "net/PushTable.h"
#include "net/RemoteSender.h"
#include "net/codec/ReceiveMsg.h"

struct SentCall {
  std::string function;
  std::vector<uint8_t> arguments;
  std::unique_ptr<RemoteReply> reply;
  Ptr<CallPolicy> policy;

  // Plays the network's part for a reply holding `bytes`: reads the values and delivers them.
  void Answer(std::vector<uint8_t> bytes) {
    ReceiveMsg in(std::move(bytes));
    reply->Read(in);
    reply->Deliver();
  }
};

class RecordingSender : public RemoteSender {
 public:
  void Send(std::string_view function, std::vector<uint8_t> arguments, std::unique_ptr<RemoteReply> reply,
            Ptr<CallPolicy> policy) override {
    calls.push_back({std::string(function), std::move(arguments), std::move(reply), std::move(policy)});
  }
  SentCall& Last() { return calls.at(calls.size() - 1); }

  std::vector<SentCall> calls;
};

class CountingPolicy : public CallPolicy {
 public:
  void OnRequestStart() override { ++starts; }
  RemoteSender& GetSender() override { return sender; }

  int starts = 0;
  RecordingSender sender;
};

class RecordingPushTable : public PushTable {
 public:
  void Register(std::string_view name, std::unique_ptr<PushHandler> handler) override {
    auto& set = sets[std::string(name)];
    for (auto& h : set)
      if (h->SameCallback(*handler)) return;
    set.push_back(std::move(handler));
  }
  void Unregister(std::string_view name, const PushHandler& handler) override {
    auto it = sets.find(std::string(name));
    if (it == sets.end()) return;
    auto& set = it->second;
    for (auto h = set.begin(); h != set.end(); ++h) {
      if ((*h)->SameCallback(handler)) {
        set.erase(h);
        return;
      }
    }
  }
  // Decodes with the first handler and hands the values to all, as the network layer does.
  void Push(const std::string& name, std::vector<uint8_t> bytes) {
    auto& set = sets.at(name);
    if (set.empty()) return;
    ReceiveMsg in(std::move(bytes));
    std::any values = set.front()->Read(in);
    for (auto& h : set) h->Deliver(values);
  }

  std::map<std::string, std::vector<std::unique_ptr<PushHandler>>> sets;
};

// A fixture base that installs a counting default policy and clears the test hook afterwards.
class WithDefaultPolicy {
 protected:
  WithDefaultPolicy() : policy(MakePtr<CountingPolicy>()) { AbsRequest::InstallDefaultContext(policy); }
  ~WithDefaultPolicy() {
    policy->sender.calls.clear();  // recorded calls hold their policy: break the cycle
    AbsRequest::InstallDefaultContext(nullptr);
    AbsRequest::fullyTestSender = nullptr;
  }
  Ptr<CountingPolicy> policy;
};

// Little-endian bytes of a value, for hand-written expectations.
inline std::vector<uint8_t> Le32(int32_t v) {
  auto u = static_cast<uint32_t>(v);
  return {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
}
inline std::vector<uint8_t> Le64(int64_t v) {
  auto u = static_cast<uint64_t>(v);
  std::vector<uint8_t> out;
  for (int i = 0; i < 8; ++i) out.push_back(uint8_t(u >> (8 * i)));
  return out;
}
inline std::vector<uint8_t> Str(const std::string& s) {
  std::vector<uint8_t> out{uint8_t(s.size())};  // short texts: a one-byte count
  out.insert(out.end(), s.begin(), s.end());
  return out;
}
inline std::vector<uint8_t> Cat(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
