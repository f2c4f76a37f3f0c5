/*
 * Keeps one table with two independent maps, pending calls by message id and push handlers by push
 * name. The static functions work on the calls, the PushTable overrides on the handlers. The first
 * call of Get also makes this table the process's push table, so it has to come before
 * PushTable::Process is used.
 */
#include "net/NetWorkDictionary.h"

#include "net/RemoteHandler.h"

NetWorkDictionary& NetWorkDictionary::Get() {
  static NetWorkDictionary table;
  static bool installed = false;
  if (!installed) {
    PushTable::InstallProcess(&table);
    installed = true;
  }
  return table;
}

void NetWorkDictionary::AddToHandlerMap(int32_t id, std::shared_ptr<RemoteHandler> handler) {
  Get().handlerMap[id] = std::move(handler);
}

void NetWorkDictionary::Remove(int32_t id) { Get().handlerMap.erase(id); }

std::shared_ptr<RemoteHandler> NetWorkDictionary::Find(int32_t id) {
  auto& calls = Get().handlerMap;
  auto it = calls.find(id);
  return it == calls.end() ? nullptr : it->second;
}

size_t NetWorkDictionary::PendingCount() { return Get().handlerMap.size(); }

void NetWorkDictionary::AbandonAll() {
  // The map is emptied before any call is marked, so a lookup from then on finds none of them. The
  // clear is needed because a moved-from map has no specified content.
  auto calls = std::move(Get().handlerMap);
  Get().handlerMap.clear();
  for (auto& [id, h] : calls)
    if (h) h->abandoned = true;
}

void NetWorkDictionary::Register(std::string_view name, std::unique_ptr<PushHandler> handler) {
  auto it = serverPusherHandlerMap.find(name);
  if (it == serverPusherHandlerMap.end())
    it = serverPusherHandlerMap.emplace(std::string(name), std::vector<std::shared_ptr<PushHandler>>{}).first;
  // A second handler with the same callback is discarded, so a push reaches it once.
  for (auto& h : it->second)
    if (h->SameCallback(*handler)) return;
  it->second.push_back(std::move(handler));
}

void NetWorkDictionary::Unregister(std::string_view name, const PushHandler& handler) {
  auto it = serverPusherHandlerMap.find(name);
  if (it == serverPusherHandlerMap.end()) return;
  // The name stays with an empty list, which CountOf reports as 0.
  std::erase_if(it->second, [&](const std::shared_ptr<PushHandler>& h) { return h->SameCallback(handler); });
}

std::vector<std::shared_ptr<PushHandler>> NetWorkDictionary::HandlersOf(std::string_view name) const {
  auto it = serverPusherHandlerMap.find(name);
  return it == serverPusherHandlerMap.end() ? std::vector<std::shared_ptr<PushHandler>>{} : it->second;
}

size_t NetWorkDictionary::CountOf(std::string_view name) const {
  auto it = serverPusherHandlerMap.find(name);
  return it == serverPusherHandlerMap.end() ? 0 : it->second.size();
}
