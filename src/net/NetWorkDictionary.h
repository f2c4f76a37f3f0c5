// NetWorkDictionary: the two process-wide maps of the network layer: the pending calls by message id and the push
// subscriptions by push name. The push table of the request layer is this one (installed on first use).
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/PushTable.h"

class RemoteHandler;

class NetWorkDictionary final : public PushTable {
 public:
  // The one table, installed as the process's push table when first asked for.
  static NetWorkDictionary& Get();

  // Pending calls. Adding under an id that is there replaces the earlier call (a resend).
  static void AddToHandlerMap(int32_t id, std::shared_ptr<RemoteHandler> handler);
  static void Remove(int32_t id);
  static std::shared_ptr<RemoteHandler> Find(int32_t id);
  static size_t PendingCount();
  // Gives up every pending call (logout, a new session): none of them is answered or offered again.
  static void AbandonAll();

  // PushTable.
  void Register(std::string_view name, std::unique_ptr<PushHandler> handler) override;
  void Unregister(std::string_view name, const PushHandler& handler) override;
  // Drops every subscription (the session does so before it subscribes its handlers again).
  void ClearPushes() { serverPusherHandlerMap.clear(); }
  // The handlers of a name, as shared owners, so that delivery can run from a copy while subscribers change.
  std::vector<std::shared_ptr<PushHandler>> HandlersOf(std::string_view name) const;
  size_t CountOf(std::string_view name) const;

 private:
  std::map<int32_t, std::shared_ptr<RemoteHandler>> handlerMap;  // the pending calls by message id
  std::map<std::string, std::vector<std::shared_ptr<PushHandler>>, std::less<>> serverPusherHandlerMap;
};
