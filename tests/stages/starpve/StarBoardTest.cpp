// The constellation board on its real template: a stunt's highlight lands on the face of a battle card that waits
// for its fight (its back stays as it is), clearing the frames keeps that card's own highlight, and a bomb's end of
// game brings the board back without leaving the blocker up.
#include "IconFixture.h"
#include "api/ApiDoubles.h"
#include "model/StageRecords.h"
#include "stages/RegisterStages.h"
#include "stages/starpve/Starpve.h"

namespace {

Ptr<StarCard> Card(int32_t type, int32_t state) {
  return Row<StarCard>([&](StarCard& c) {
    c.type = type;
    c.state = state;
    c.starNum = 2;
    c.name = "星";
    c.goodsId = type == StarCard::TYPE_PASS ? 101 : 0;
  });
}

Ptr<PlayerStar> Board(std::vector<Ptr<StarCard>> cards) {
  auto ps = MakePtr<PlayerStar>();
  ps->cardList = std::move(cards);
  return ps;
}

class StarBoard : public IconTest, public WithDefaultPolicy {
 protected:
  void SetUp() override {
    IconTest::SetUp();
    RegisterStages();
    AbsRequest::fullyTestSender = MakePtr<RecordingSender>();
    user().level = 30;
  }
  StarpveView& Open(Ptr<PlayerStar> board) {
    controller = MakePtr<StarpveController>();
    UIManager::NextMoudle(controller);
    Frames(10);
    EXPECT_TRUE(controller->view);
    controller->view->ShowInfo(std::move(board));
    Wait(0.7);  // the faces of turned cards come up half a second after the board
    return *controller->view;
  }
  static std::string Face(StarpveView& v, size_t i) { return SpriteOf(v.viewList.at(i)->node(), "front"); }
  static std::string Back(StarpveView& v, size_t i) { return SpriteOf(v.viewList.at(i)->node(), "back"); }
  Ptr<StarpveController> controller;
};

TEST_F(StarBoard, AStuntHighlightsTheWaitingBattleCardsFace) {
  StarpveView& v =
      Open(Board({Card(StarCard::TYPE_PASS, StarCard::STATE_WIN), Card(StarCard::TYPE_BATTLE, StarCard::STATE_OPEN),
                  Card(StarCard::TYPE_PASS, StarCard::STATE_CLOSE)}));
  EXPECT_EQ(Face(v, 0), "card_front_01");
  EXPECT_EQ(Face(v, 1), "card_front_02") << "a battle card waiting for its fight";
  v.ChackCardState(true);
  EXPECT_EQ(Face(v, 1), "card_front_02");
  EXPECT_EQ(Back(v, 1), "card_back_01") << "the face's frame is not painted on the card's back";
  EXPECT_EQ(Back(v, 2), "card_back_01") << "only the battle card is the target";
  v.SetAllFrame(false);
  EXPECT_EQ(Face(v, 0), "card_front_01");
  EXPECT_EQ(Face(v, 1), "card_front_02") << "the plain frame is the card's own look";
  EXPECT_EQ(Back(v, 1), "card_back_01");
}

TEST_F(StarBoard, WithoutABattleCardTheFaceDownCardsAreTheTargets) {
  StarpveView& v =
      Open(Board({Card(StarCard::TYPE_PASS, StarCard::STATE_WIN), Card(StarCard::TYPE_BATTLE, StarCard::STATE_CLOSE),
                  Card(StarCard::TYPE_BOMB, StarCard::STATE_CLOSE)}));
  v.ChackCardState(true);
  EXPECT_EQ(Back(v, 1), "card_back_02");
  EXPECT_EQ(Back(v, 2), "card_back_02");
  EXPECT_EQ(Face(v, 0), "card_front_01");
  v.ChackCardState(false);
  EXPECT_EQ(Back(v, 1), "card_back_01");
}

TEST_F(StarBoard, ABombEndsTheGameAndTheBoardTakesTapsAgain) {
  StarpveView& v =
      Open(Board({Card(StarCard::TYPE_PASS, StarCard::STATE_CLOSE), Card(StarCard::TYPE_BOMB, StarCard::STATE_CLOSE)}));
  Node* blocker = v.node().FindDeep("colliderObj");
  ASSERT_TRUE(blocker);
  v.viewList.at(1)->OpenBack(
      Board({Card(StarCard::TYPE_PASS, StarCard::STATE_OFF), Card(StarCard::TYPE_BOMB, StarCard::STATE_OPEN)}), {});
  EXPECT_TRUE(blocker->activeSelf()) << "no tap while the card turns";
  Wait(2);
  EXPECT_TRUE(root->FindVisibleText("游戏结束"));
  EXPECT_FALSE(blocker->activeSelf()) << "a reset must reach its button after the game is over";
}

TEST_F(StarBoard, TheFriendPanelGrowsInAndShrinksAwayAsAPopUp) {
  StarpveView& v = Open(Board({Card(StarCard::TYPE_BATTLE, StarCard::STATE_OPEN)}));
  Node* panel = v.node().FindDeep("friendPanel");
  Node* tip = v.node().FindDeep("topTip");
  ASSERT_TRUE(panel && tip);
  v.ShowSelectFriend({});
  Frames(1);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_LT(panel->localScale().x, 0.9f) << "it starts small";
  EXPECT_FALSE(tip->activeSelf());
  Wait(0.5);
  EXPECT_FLOAT_EQ(panel->localScale().x, 1);
  EXPECT_TRUE(root->FindVisibleText("暂时没有可以求助的好友"));
  v.ClosePanel();
  Frames(2);
  EXPECT_TRUE(panel->activeSelf()) << "it shrinks away before it hides";
  EXPECT_LT(panel->localScale().x, 1);
  EXPECT_TRUE(tip->activeSelf());
  Wait(0.5);
  EXPECT_FALSE(panel->activeSelf());
}

// The hint under the cards reads on the board: clear of the cards above it and of the board's rim below it, and the
// cards stand clear of the title's ribbon, on a wide window and on a tall one.
TEST_F(StarBoard, TheHintStandsBetweenTheCardsAndTheRim) {
  constexpr float kRim = 12, kGap = 4;
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
    root->SetScreenSize(w, h);
    std::vector<Ptr<StarCard>> cards;
    for (int i = 0; i < 10; ++i) cards.push_back(Card(StarCard::TYPE_PASS, StarCard::STATE_CLOSE));
    StarpveView& v = Open(Board(std::move(cards)));
    const Rect tip = Bounds(*v.node().FindDeep("topTip")), board = Bounds(*v.node().FindDeep("starBg"));
    float cardsBottom = board.y + board.h, cardsTop = board.y;
    for (const auto& card : v.viewList) {
      const Rect r = Bounds(card->node());
      cardsBottom = std::min(cardsBottom, r.y);
      cardsTop = std::max(cardsTop, r.y + r.h);
    }
    EXPECT_LE(cardsTop + kGap, Bounds(*v.node().FindDeep("ribbon")).y) << "under the ribbon at " << w << "x" << h;
    EXPECT_GE(tip.y, board.y + kRim) << "on the rim at " << w << "x" << h;
    EXPECT_LE(tip.y + tip.h, cardsBottom) << "over the cards at " << w << "x" << h;
    UIManager::BackMoudle(controller.get());
    Frames(10);
  }
}

}  // namespace
