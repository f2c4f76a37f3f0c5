// The push table as the push registrar sees it: handlers kept by push name. The network layer owns the one table
// of the process and dispatches push frames through it; the registrar of the server interface makes the handlers,
// each bound to one typed callback.
#pragma once
#include <any>
#include <memory>
#include <string_view>

class ReceiveMsg;

// One subscribed callback under a push name.
class PushHandler {
 public:
  virtual ~PushHandler() = default;

  // Reads the push's values by this handler's types, in order; bytes left over are not read. Throws what the
  // reader throws when the payload is short.
  virtual std::any Read(ReceiveMsg& payload) const = 0;

  // Runs the callback with values that `Read` of a handler of the same push produced; every handler of a name
  // gets the same objects. A callback whose owner is gone is skipped.
  virtual void Deliver(const std::any& values) = 0;

  // Two handlers are the same subscription when their callbacks are equal (same owner, same function).
  virtual bool SameCallback(const PushHandler& other) const = 0;
};

class PushTable {
 public:
  virtual ~PushTable() = default;

  // Adds `handler` under `name`, creating the name's set if needed, unless the set already holds a handler with
  // the same callback.
  virtual void Register(std::string_view name, std::unique_ptr<PushHandler> handler) = 0;

  // Removes the handler with the same callback as `handler` from the name's set, if there is one; the set stays.
  virtual void Unregister(std::string_view name, const PushHandler& handler) = 0;

  // The one table of the process, which the network layer installs when it makes it. Asking before that is a
  // fault (EmptyAccess).
  static PushTable& Process();
  static void InstallProcess(PushTable* table);
};
