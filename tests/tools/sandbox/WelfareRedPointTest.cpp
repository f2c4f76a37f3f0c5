/*
 * Enters the game by hand through the rig, then asks for the red point before and after signing
 * in. Both queries go through the same client, so the second one sees the day that was just
 * signed.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "SandboxRig.h"
#include "api/ReqLogin.h"
#include "api/ReqSignIn.h"
#include "model/ActivityRecords.h"
#include "model/GuideRecords.h"

// The login's red point says today's sign-in is open until the day is signed, as the welfare screen finds it.
TEST(SandboxWelfare, TheSignInRedPointFollowsTodaysDay) {
  SandboxRig rig;
  nlohmann::json login = rig.Login("veteran1", "sandbox1");
  const int64_t id = std::stoll(login.at("id").get<std::string>());
  GameClient c(rig, id);
  auto entry = c.Call(ReqLogin::kFastEnterGame, {1, "s1", id, login["token"], "veteran1", "0000", "d", "linux", "x"});
  ASSERT_TRUE(entry && entry->ok);
  // Gives -1 when the call fails or brings no info, which matches neither the expected 1 nor the
  // expected 0.
  auto redPoint = [&] {
    auto a = c.Call(ReqLogin::kQueryRedPoint, {});
    EXPECT_TRUE(a && a->ok);
    Ptr<RedPointInfo> info = a && a->ok ? std::get<0>(c.Results(ReqLogin::kQueryRedPoint, *a)) : nullptr;
    return info ? info->hasSignIn : -1;
  };
  auto month = c.Call(ReqSignIn::kQuerySignIn, {});
  ASSERT_TRUE(month && month->ok);
  auto [config, today, signedDays, makeUp] = c.Results(ReqSignIn::kQuerySignIn, *month);
  // The account has to start the day unsigned, or the red point would have nothing to show.
  ASSERT_FALSE(today);
  EXPECT_EQ(redPoint(), 1);
  // The day asked for is the one after those already signed: with 4 signed, it is day 5.
  auto sign = c.Call(ReqSignIn::kSignIn, {signedDays + 1, int64_t{0}});
  ASSERT_TRUE(sign && sign->ok);
  EXPECT_EQ(redPoint(), 0) << "signed today: the red point is gone at the next login";
}
