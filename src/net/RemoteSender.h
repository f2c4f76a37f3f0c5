// The narrow road from a request object to the network: what the request classes hand to the sender of a call
// and what they need from a call policy. The network layer implements `RemoteSender` and `CallPolicy`; the request
// classes make the `RemoteReply` of each call, which knows how to read the reply's values and run the callback.
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Callback.h"

class CallPolicy;
class ReceiveMsg;

// The reply side of one call, made by the request base for the callback the caller gave.
class RemoteReply {
 public:
  virtual ~RemoteReply() = default;

  // False for a call made with an empty callback: its reply is not read, it only tells the policy that the
  // response returned.
  virtual bool Wanted() const = 0;

  // Reads one value per parameter of the callback, in order, each by its declared type. Bytes left over are not
  // read. Throws what the reader throws when the reply is shorter than the types need; the sender turns that
  // into the local failure with code 100 and the callback does not run.
  virtual void Read(ReceiveMsg& reply) = 0;

  // Runs the callback with the values that `Read` produced, at most once. A callback whose owner is gone is
  // skipped. The sender decides when this runs (at once or from a delivery routine on the owner).
  virtual void Deliver() = 0;

  // The callback's owner, which tells the sender where and when to deliver: a scene object (deliver on a later
  // frame, skipped once it is destroyed), a call context (deliver on a later frame), a plain object (deliver at
  // once), or none. `OwnerKey` is the owner's address, to tell a callback owned by the policy itself.
  virtual CallbackOwner OwnerKind() const = 0;
  virtual const void* OwnerKey() const = 0;
  // Whether the owner still lives (a callback without owner always does).
  virtual bool OwnerAlive() const = 0;
};

// Sends calls. Each call policy owns one, bound to it; a test component may replace it.
class RemoteSender {
 public:
  virtual ~RemoteSender() = default;

  // Sends one call: takes the next message id of the process, registers the pending call with `reply`, writes
  // the request frame (kind, message id, `function` as a string, then `arguments`, which are the arguments
  // already written in order by the object write) and sends it. `function` is sent as it stands. `policy` is the
  // policy the request object called under (the one that owns this sender, unless this is a test sender); the
  // pending call may keep it alive while it waits.
  virtual void Send(std::string_view function, std::vector<uint8_t> arguments, std::unique_ptr<RemoteReply> reply,
                    Ptr<CallPolicy> policy) = 0;
};

// The request frame of one call as it goes out in one binary message: the int32 length of the whole frame (its
// own 4 bytes included), the int32 kind 0x30000, the int32 message id, the function name as a string, then the
// argument bytes as the request classes encoded them.
std::vector<uint8_t> RequestFrame(int32_t msgId, std::string_view function, const std::vector<uint8_t>& arguments);

// What a request object needs from its call policy. The network layer's call context derives from it, and from
// CallContextOwner so that callbacks it owns are told apart from those of screens and plain objects.
class CallPolicy {
 public:
  virtual ~CallPolicy() = default;

  // Runs once per call before it is sent: the standard policy masks the screen, the quieter ones do nothing.
  virtual void OnRequestStart() = 0;

  // The sender through which this policy's calls go.
  virtual RemoteSender& GetSender() = 0;
};
