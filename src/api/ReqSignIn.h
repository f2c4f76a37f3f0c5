// ReqSignIn: the server calls of daily sign-in and advert sign-in (handler "SignInHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

// Only the names are needed here, since the records are used through Ptr in the callbacks.
class AdSignInConfig;
class Award;
class SignInConfig;

// Holds the two kinds of sign-in side by side. Their queries differ only in the type of the first
// reply value.
class ReqSignIn : public AbsRequest {
 public:
  // The configuration comes first, then a bool, a number and a list of plain numbers, which
  // reaches the callback as std::vector<int32_t>.
  static constexpr Remote<"G:SignInHandler.queryAdSignIn", Args<>, Reply<AdSignInConfig, bool, int32_t, List<int32_t>>>
      kQueryAdSignIn{};
  static constexpr Remote<"G:SignInHandler.querySignIn", Args<>, Reply<SignInConfig, bool, int32_t, List<int32_t>>>
      kQuerySignIn{};
  static constexpr Remote<"G:SignInHandler.signIn", Args<int32_t, int64_t>, Reply<Award>> kSignIn{};
  static constexpr Remote<"G:SignInHandler.signInAd", Args<int32_t>, Reply<Award>> kSignInAd{};

  void QueryAdSignIn(Callback<Ptr<AdSignInConfig>, bool, int32_t, std::vector<int32_t>> callback);
  void QuerySignIn(Callback<Ptr<SignInConfig>, bool, int32_t, std::vector<int32_t>> callback);
  void SignIn(Callback<Ptr<Award>> callback, int32_t times, int64_t recordId);
  void SignInAd(Callback<Ptr<Award>> callback, int32_t times);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
