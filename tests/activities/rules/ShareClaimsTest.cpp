// A counted share sends its claim once the session is live, at once when the connection stayed up, and frees the
// share; a share that never counts claims nothing, and a claim waiting on a dead session ends with its row.
#include <gtest/gtest.h>

#include "activities/rules/ShareClaims.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneFixture.h"

namespace {

class ShareHost : public Component {};

class ShareClaimsTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    node = Node::Create("row");
    host = &node->AddComponent<ShareHost>();
    ShareClaims::doShare = [this](std::function<void()> counted) {
      ++shares;
      pending = std::move(counted);
    };
    ShareClaims::shareDone = [this] { ++freed; };
  }
  void TearDown() override {
    ShareClaims::doShare = nullptr;
    ShareClaims::shareDone = nullptr;
    SceneTest::TearDown();
  }
  Ref<Node> node;
  ShareHost* host = nullptr;
  std::function<void()> pending;
  int shares = 0, freed = 0, claims = 0;
};

TEST_F(ShareClaimsTest, ALiveSessionClaimsAsSoonAsTheShareCounts) {
  bool live = true;
  host->StartRoutine(ShareClaims::ClaimWhenLive("发放奖励", [this] { ++claims; }, [&] { return live; }));
  EXPECT_EQ(claims, 1);
  EXPECT_EQ(freed, 1);
  Frames(3);
  EXPECT_EQ(claims, 1);
  ExpectNoFaults();
}

TEST_F(ShareClaimsTest, ADroppedSessionClaimsOnceAfterItIsLiveAgain) {
  bool live = false;
  host->StartRoutine(ShareClaims::ClaimWhenLive("发放奖励", [this] { ++claims; }, [&] { return live; }));
  Frames(5);
  EXPECT_EQ(claims, 0);
  EXPECT_EQ(freed, 0);
  live = true;
  Frames(1);
  EXPECT_EQ(claims, 1);
  EXPECT_EQ(freed, 1);
  Frames(3);
  EXPECT_EQ(claims, 1);
  ExpectNoFaults();
}

TEST_F(ShareClaimsTest, AClaimWaitingForTheSessionEndsWithItsRow) {
  bool live = false;
  host->StartRoutine(ShareClaims::ClaimWhenLive("发放奖励", [this] { ++claims; }, [&] { return live; }));
  Frames(2);
  DestroyImmediate(node);
  live = true;
  Frames(3);
  EXPECT_EQ(claims, 0);
  ExpectNoFaults();
}

TEST_F(ShareClaimsTest, OnlyACountedShareStartsTheClaim) {
  ShareClaims::Start(*host, "发放回归奖励", "发放奖励", [this] { ++claims; });
  EXPECT_EQ(shares, 1);
  Frames(3);
  EXPECT_EQ(claims, 0);  // the share has not counted (yet, or ever)
  ASSERT_TRUE(pending);
  // The test world has no session: the counted share waits for one, then the row goes before it comes.
  pending();
  Frames(2);
  EXPECT_EQ(claims, 0);
  DestroyImmediate(node);
  Frames(1);
  EXPECT_EQ(claims, 0);
  ExpectNoFaults();
}

}  // namespace
