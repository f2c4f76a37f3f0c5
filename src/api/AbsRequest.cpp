/*
 * Picks the policy and sender of each remote call and passes the encoded arguments on. The test
 * sender bypasses the policy's start notice, but the policy is still looked up and handed to the
 * sender, so one must exist.
 */
#include "api/AbsRequest.h"

#include <stdexcept>

const Ptr<CallPolicy>& AbsRequest::GetContext() const {
  if (ctx_) return ctx_;
  if (!defaultContext_) throw EmptyAccess("AbsRequest: no default call context installed");
  return defaultContext_;
}

void AbsRequest::InstallDefaultContext(Ptr<CallPolicy> policy) { defaultContext_ = std::move(policy); }

RemoteSender& AbsRequest::Sender() {
  if (fullyTestSender) return *fullyTestSender;
  CallPolicy& policy = *GetContext();
  policy.OnRequestStart();
  return policy.GetSender();
}

void AbsRequest::SendEncoded(std::string_view function, std::vector<uint8_t> arguments,
                             std::unique_ptr<RemoteReply> reply) {
  RemoteSender& sender = Sender();
  sender.Send(function, std::move(arguments), std::move(reply), GetContext());
}
