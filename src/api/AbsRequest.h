// AbsRequest: the base of the request classes. Each operation of a request class sends one remote function,
// declared once with Remote<>, with the callback first and the arguments after; the reply's values reach the
// callback later, read by the declared types. A request object holds nothing but an optional call policy, so a
// caller may make one per call or keep one and call it again.
//
//   ReqPack().Sold({this, &PropsView::OnSold}, goodsId, num);
//
// The policy decides what the player sees while the call runs and what a failure does; it also owns the sender.
#pragma once
#include <string_view>
#include <vector>

#include "api/Remote.h"
#include "engine/base/Ptr.h"
#include "net/RemoteSender.h"

class AbsRequest {
 public:
  // The policy of this object's calls: its own when one was set, else the shared default.
  const Ptr<CallPolicy>& GetContext() const;
  // Callers set it right after making the object and before the operation; it stays for every later call.
  void SetContext(Ptr<CallPolicy> ctx) { ctx_ = std::move(ctx); }

  // The policy of every request object without one of its own. The network layer installs its shared default
  // context here before the first call; a call made before that is a fault.
  static void InstallDefaultContext(Ptr<CallPolicy> policy);

  // Empty in play. When set (by an offline test component), every call of every request class goes to it and no
  // policy is told that the request starts.
  static inline Ptr<RemoteSender> fullyTestSender;

 protected:
  // The sender of the next call: the test sender when set, else the policy's, after telling it the call starts.
  RemoteSender& Sender();

  // Sends the declared function with these arguments; they must be exactly the declared types. Defined in
  // RemoteCodec.h, which the request sources include.
  template <class D, class... Given>
  void Send(const D& declaration, typename D::Callback callback, const Given&... args);

 private:
  void SendEncoded(std::string_view function, std::vector<uint8_t> arguments, std::unique_ptr<RemoteReply> reply);

  static inline Ptr<CallPolicy> defaultContext_;

  Ptr<CallPolicy> ctx_;
};
