// ReqMessages: the server calls of stored messages (handler "MessagesHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

class Messages;

class ReqMessages : public AbsRequest {
 public:
  static constexpr Remote<"G:MessagesHandler.insert", Args<Messages>, Reply<bool>> kInsert{};
  static constexpr Remote<"G:MessagesHandler.load", Args<int64_t>, Reply<Messages>> kLoad{};
  static constexpr Remote<"G:MessagesHandler.queryList", Args<>, Reply<List<Messages>>> kQueryList{};
  static constexpr Remote<"G:MessagesHandler.remove", Args<int64_t>, Reply<bool>> kRemove{};
  static constexpr Remote<"G:MessagesHandler.update", Args<Messages>, Reply<bool>> kUpdate{};

  void Insert(Callback<bool> callback, const Ptr<Messages>& message);
  void Load(Callback<Ptr<Messages>> callback, int64_t id);
  void QueryList(Callback<std::vector<Ptr<Messages>>> callback);
  void Remove(Callback<bool> callback, int64_t id);
  void Update(Callback<bool> callback, const Ptr<Messages>& newMessage);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
