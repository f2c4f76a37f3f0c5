// CallCatalog: the remote functions and pushes of the game server with the wire words of their types, as
// `wire calls` and the stand-in servers list them. The server interface declares each function once and adds it
// here from RegisterAllCalls (defined in src/api/AllCalls.cpp, which calls one registration function a family):
//
//   catalog.AddCall<Args<int32_t, int32_t>, Args<bool>>("G:PackHandler.sold");
//   catalog.AddPush<Args<Ptr<ChargeInfo>>>("pushChargeInfo");
//
// Entries keep the order in which they were added.
#pragma once
#include <string>
#include <vector>

#include "net/codec/FieldWalker.h"

template <class... T>
struct Args {
  static std::vector<std::string> Words() { return {WireWord<T>()...}; }
};

class CallCatalog {
 public:
  struct Call {
    std::string function;
    std::vector<std::string> arguments;
    std::vector<std::string> reply;
  };
  struct Push {
    std::string push;
    std::vector<std::string> reply;
  };

  template <class Arguments, class Reply>
  void AddCall(std::string function) {
    AddCall(Call{std::move(function), Arguments::Words(), Reply::Words()});
  }
  template <class Reply>
  void AddPush(std::string push) {
    AddPush(Push{std::move(push), Reply::Words()});
  }
  void AddCall(Call call) { calls_.push_back(std::move(call)); }
  void AddPush(Push push) { pushes_.push_back(std::move(push)); }

  const std::vector<Call>& Calls() const { return calls_; }
  const std::vector<Push>& Pushes() const { return pushes_; }

  // The catalog that RegisterAllCalls fills once.
  static CallCatalog& Global();

 private:
  std::vector<Call> calls_;
  std::vector<Push> pushes_;
};

// Adds every remote function and push of the server interface (src/api/AllCalls.cpp).
void RegisterAllCalls(CallCatalog& catalog);
