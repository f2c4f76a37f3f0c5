#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "UiFixture.h"
#include "engine/base/Text.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/text/Font.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/DragDrop.h"
#include "engine/widgets/DropDown.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"

TEST_F(UiTest, ScaleFollowsTheWindowAndTheDesignHeight) {
  struct Case {
    int w, h;
    float designHeight, scale, visibleWidth;
  } cases[] = {
      {960, 540, 540, 1, 960},
      {1920, 1080, 540, 2, 960},
      {2340, 1080, 540, 2, 1170},
      {1024, 768, 720, 768 / 720.f, 960},
  };
  for (const Case& c : cases) {
    root->SetScreenSize(c.w, c.h);
    root->SetDesignHeight(c.designHeight);
    EXPECT_FLOAT_EQ(root->scale(), c.scale) << c.w;
    EXPECT_NEAR(root->VisibleSize().x, c.visibleWidth, 0.01f) << c.w;
  }
  // Pixels and design units map both ways; the origin is the centre of the window.
  EXPECT_EQ(root->UiToPixels({0, 0}), (Vec2{512, 384}));
  EXPECT_NEAR(root->PixelsToUi({1024, 768}).x, 480, 0.01f);
}

// The screen's size is told every frame: only a new size counts as a resize, a window of no size (minimised) too.
TEST_F(UiTest, OnlyANewScreenSizeRaisesAResize) {
  int resizes = 0;
  root->onResize.Add([&] { ++resizes; });
  struct Step {
    int w, h;
    int resizes;
  } steps[] = {{960, 540, 0}, {1280, 720, 1}, {1280, 720, 1}, {0, 0, 2}, {0, 0, 2}, {1, 1, 2}, {1280, 720, 3}};
  for (const Step& s : steps) {
    root->SetScreenSize(s.w, s.h);
    EXPECT_EQ(resizes, s.resizes) << s.w << "x" << s.h;
  }
}

TEST_F(UiTest, AnchorsPinToParentEdgesAndLayoutsArrangeChildren) {
  Ref<Node> screen = Build(R"(<frame name="screen" size="400 200">
      <sprite name="tl" sprite="dot" size="20 20" anchor="top-left" margin="10 5"/>
      <sprite name="br" sprite="dot" size="20 20" anchor="bottom-right"/>
      <sprite name="full" sprite="white" anchor="stretch" margin="4 4"/>
      <row name="row" spacing="10"><frame size="30 10"/><frame size="50 10"/></row>
      <grid name="grid" columns="2" cell="40 20" centred="false"><frame size="10 10"/><frame size="10 10"/><frame size="10 10"/></grid>
    </frame>)");
  root->Prepare();
  Node& s = *screen;
  EXPECT_EQ(s.Find("tl")->localPosition(), (Vec3{-200 + 10 + 10, 100 - 5 - 10, 0}));
  EXPECT_EQ(s.Find("br")->localPosition(), (Vec3{190, -90, 0}));
  EXPECT_EQ(s.Find("full")->GetComponent<Widget>()->size(), (Vec2{392, 192}));
  // Row: 30 + 10 + 50 = 90 wide, centred.
  EXPECT_FLOAT_EQ(s.Find("row")->GetChild(0).localPosition().x, -45 + 15);
  EXPECT_FLOAT_EQ(s.Find("row")->GetChild(1).localPosition().x, -45 + 40 + 25);
  // Grid from its node's top-left: the third cell starts the second line.
  EXPECT_EQ(s.Find("grid")->GetChild(2).localPosition(), (Vec3{20, -30, 0}));
  // A custom sort and a new cell size re-run the layout.
  auto* grid = s.Find("grid")->GetComponent<LayoutGroup>();
  s.Find("grid")->GetChild(2).name = "a";
  grid->sort = [](Node& a, Node& b) { return a.name < b.name; };
  grid->SetCell({60, 30});
  root->Prepare();
  EXPECT_EQ(s.Find("grid")->GetChild(2).localPosition(), (Vec3{30, -15, 0}));
}

// A pop-up's shade dims the whole visible area under its window, at any aspect, and takes the touches meant for what
// lies below it: a tap there is a click that a view may close the pop-up on. A window on a backdrop needs none.
TEST_F(UiTest, APopUpsShadeCoversTheScreenUnderItsWindowAndTakesItsTouches) {
  Ref<Node> n = Build(R"(<frame>
      <button name="below" style="gold" text="领取" pos="-380 -200"/>
      <panel name="pop" depth="5"><window name="win" size="400 300" pos="60 20" shade="0.55" close="false"/></panel>
    </frame>)");
  Node &shade = *n->FindDeep("shade"), &win = *n->FindDeep("win");
  int below = 0, outside = 0;
  n->FindDeep("below")->GetComponent<Button>()->OnClick([&] { ++below; });
  shade.GetComponent<Button>()->OnClick([&] { ++outside; });
  for (auto [w, h] : {std::pair{960, 540}, {1560, 720}, {1024, 768}}) {
    root->SetScreenSize(w, h);
    root->SetDesignHeight(h * 960 > w * 540 ? 960.f * h / w : 540.f);
    root->Prepare();
    const Rect r = shade.GetComponent<Widget>()->LocalRect();
    const Vec3 lo = rootNode->InverseTransformPoint(shade.TransformPoint({r.x, r.y, 0}));
    const Vec3 hi = rootNode->InverseTransformPoint(shade.TransformPoint({r.xMax(), r.yMax(), 0}));
    const Vec2 half = root->VisibleSize() * 0.5f;
    EXPECT_TRUE(lo.x < -half.x && lo.y < -half.y && hi.x > half.x && hi.y > half.y) << w << "x" << h;
  }
  EXPECT_LT(root->DrawOrder(*shade.GetComponent<Widget>()), root->DrawOrder(*win.GetComponent<Widget>()));
  EXPECT_FLOAT_EQ(shade.GetComponent<Widget>()->alpha(), 0.55f);
  Tap(*n->FindDeep("below"));
  EXPECT_EQ(below, 0);
  EXPECT_EQ(outside, 1);
  Ref<Node> full = Build(R"(<window size="400 300" backdrop="white" shade="0.55"/>)");
  EXPECT_FALSE(full->Find("shade"));
}

// A window's backdrop covers the whole visible area, whatever the window's place and scale and the window's shape,
// in the shape of its picture: what lies beyond one pair of the screen's edges is cut off, never stretched.
TEST_F(UiTest, AScreenAnchorCoversTheVisibleArea) {
  Ref<Node> n = Build(R"(<window name="win" size="400 300" pos="120 -40" backdrop="white"/>)");
  n->SetLocalScale({0.5f, 0.5f, 1});
  Node& back = *n->Find("backdrop");
  auto* picture = back.GetComponent<Widget>();
  const Vec2 natural = picture->NaturalSize();
  ASSERT_GT(natural.x, 0);
  ASSERT_GT(natural.y, 0);
  for (auto [w, h] : {std::pair{960, 540}, {1560, 720}, {1024, 768}}) {
    root->SetScreenSize(w, h);
    root->SetDesignHeight(h * 960 > w * 540 ? 960.f * h / w : 540.f);
    root->Prepare();
    Rect r = picture->LocalRect();
    Vec3 lo = rootNode->InverseTransformPoint(back.TransformPoint({r.x, r.y, 0}));
    Vec3 hi = rootNode->InverseTransformPoint(back.TransformPoint({r.xMax(), r.yMax(), 0}));
    Vec2 half = root->VisibleSize() * 0.5f;
    EXPECT_LE(lo.x, -half.x + 0.01f) << w;
    EXPECT_LE(lo.y, -half.y + 0.01f) << w;
    EXPECT_GE(hi.x, half.x - 0.01f) << w;
    EXPECT_GE(hi.y, half.y - 0.01f) << w;
    // Centred, the picture's shape, and no larger than it must be: one pair of edges meets the screen's.
    EXPECT_NEAR(lo.x + hi.x, 0, 0.01f) << w;
    EXPECT_NEAR(lo.y + hi.y, 0, 0.01f) << w;
    EXPECT_NEAR((hi.x - lo.x) / (hi.y - lo.y), natural.x / natural.y, 0.01f) << w;
    EXPECT_TRUE(std::fabs(hi.x - half.x) < 0.01f || std::fabs(hi.y - half.y) < 0.01f) << w;
  }
}

// On a screen taller than 16:9 a full-screen window grows by the extra height and keeps its margins to the screen's
// top and bottom edges; its ribbon and close button stay at its top edge and its body grows around the content's

// A covering picture stretched over a frame of another shape keeps its own shape: it shows the middle part of
// itself that has the frame's shape, cut evenly from both sides, and all of itself when the shapes agree.
TEST_F(UiTest, ACoveringPictureKeepsItsShapeAndCropsToItsWidget) {
  struct Case {
    float w, h;  // the frame
    Rect part;   // what the 1920 x 1080 picture shows
  } cases[] = {
      {960, 540, {0, 0, 1920, 1080}},             // the same shape
      {1560, 720, {0, 96.923f, 1920, 886.154f}},  // a wide screen: top and bottom cut
      {1024, 768, {240, 0, 1440, 1080}},          // 4:3: the sides cut
  };
  for (const Case& c : cases) {
    Ref<Node> n = Build("<frame name=\"f\" size=\"" + std::to_string(int(c.w)) + " " + std::to_string(int(c.h)) +
                        "\"><picture name=\"p\" anchor=\"stretch\" cover=\"true\"/></frame>");
    auto* picture = n->Find("p")->GetComponent<Picture>();
    ASSERT_TRUE(picture && picture->cover());
    picture->SetTexture(Texture::FromSource(1920, 1080, "sky", [] { return Image{}; }));
    root->Prepare();
    EXPECT_NEAR(picture->LocalRect().w, c.w, 0.01f);  // the widget itself still fills the frame
    const Rect part = picture->ShownPart();
    EXPECT_NEAR(part.x, c.part.x, 0.01f) << c.w;
    EXPECT_NEAR(part.y, c.part.y, 0.01f) << c.w;
    EXPECT_NEAR(part.w, c.part.w, 0.01f) << c.w;
    EXPECT_NEAR(part.h, c.part.h, 0.01f) << c.w;
    // Without cover the whole picture is stretched over the frame.
    picture->SetCover(false);
    EXPECT_NEAR(picture->ShownPart().h, 1080, 0.01f) << c.w;
    DestroyImmediate(n.get());
  }
}
// middle, which stays where it was. A dialog (no backdrop) keeps its size.
// A template cuts a sprite or a picture round (a head in a round frame); the rest stay square.
TEST_F(UiTest, ATemplateCutsASpriteOrAPictureRound) {
  Ref<Node> n = Build(R"(<frame><sprite name="s" sprite="cell" size="60 60" round="true"/>
    <picture name="p" size="60 60" round="true"/><picture name="q" size="60 60"/></frame>)");
  EXPECT_TRUE(n->Find("s")->GetComponent<Sprite>()->round());
  EXPECT_TRUE(n->Find("p")->GetComponent<Picture>()->round());
  EXPECT_FALSE(n->Find("q")->GetComponent<Picture>()->round());
  std::string error;
  EXPECT_FALSE(Templates::InstantiateText(R"(<picture round="maybe"/>)", "bad.xml", rootNode, &error));
}

TEST_F(UiTest, AFullScreenWindowGrowsWithATallScreen) {
  Ref<Node> n = Build(R"(<frame>
      <window name="win" title="背包" size="900 480" pos="0 -22" backdrop="white"><frame name="content" size="10 10"/></window>
      <window name="dialog" size="400 300"/>
    </frame>)");
  Node& win = *n->Find("win");
  auto rectOf = [&](Node& node) {
    Rect r = node.GetComponent<Widget>()->LocalRect();
    Vec3 lo = rootNode->InverseTransformPoint(node.TransformPoint({r.x, r.y, 0}));
    Vec3 hi = rootNode->InverseTransformPoint(node.TransformPoint({r.xMax(), r.yMax(), 0}));
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  };
  struct Seen {
    float top, bottom, ribbonOverTop, closeBelowTop, closeInsideRight, contentY;
  };
  auto look = [&](int w, int h) {
    root->SetScreenSize(w, h);
    root->SetDesignHeight(h * 960 > w * 540 ? 960.f * h / w : 540.f);
    root->Prepare();
    const Vec2 half = root->VisibleSize() * 0.5f;
    const Rect r = rectOf(win), ribbon = rectOf(*win.Find("title")), close = rectOf(*win.Find("close"));
    return Seen{half.y - r.yMax(),
                r.y + half.y,
                ribbon.Center().y - r.yMax(),
                r.yMax() - close.Center().y,
                r.xMax() - close.Center().x,
                rectOf(*win.FindDeep("content")).Center().y};
  };
  const Seen wide = look(960, 540);
  for (auto [w, h] : {std::pair{1024, 768}, {1280, 1024}, {1560, 720}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    const Seen s = look(w, h);
    EXPECT_NEAR(s.top, wide.top, 0.01f);
    EXPECT_NEAR(s.bottom, wide.bottom, 0.01f);
    EXPECT_NEAR(s.ribbonOverTop, wide.ribbonOverTop, 0.01f);
    EXPECT_NEAR(s.closeBelowTop, wide.closeBelowTop, 0.01f);
    EXPECT_NEAR(s.closeInsideRight, wide.closeInsideRight, 0.01f);
    EXPECT_NEAR(s.contentY, wide.contentY, 0.01f);
    EXPECT_NEAR(n->Find("dialog")->GetComponent<Widget>()->size().y, 300, 0.01f);
  }
  EXPECT_NEAR(look(1024, 768).top, wide.top, 0.01f);
  EXPECT_NEAR(rectOf(win).h, 480 + (720 - 540), 0.01f);
}

// Inside a full-screen window that grows with a tall screen, tabs keep their distance to its top, buttons theirs
// to its bottom, and a list's frame grows, with its scroll window and its content's top edge following; code that
// moves an anchored button at the design size still has its move kept; a list with a cap keeps its top edge and
// grows downwards as far as the cap. A window laid out for one height
// (grow-tall="false") keeps its size.
TEST_F(UiTest, TallWindowPartsFollowTheEdgesAndListsShowMore) {
  Ref<Node> n = Build(R"(<frame>
      <window name="win" title="背包" size="900 480" pos="0 -22" backdrop="white">
        <frame name="tabs" size="300 40" pos="-200 190" anchor="tall-top"/>
        <scroll name="list" size="440 340" pos="-190 -28" anchor="tall-grow">
          <grid name="grid" columns="4" cell="104 104" centred="false"><frame size="96 96"/><frame size="96 96"/></grid>
        </scroll>
        <frame name="use" size="104 52" pos="200 -160" anchor="tall-bottom"/>
        <scroll name="capped" size="200 100" pos="200 50" anchor="tall-grow" max-growth="40">
          <frame name="pageTop" size="10 10" pos="0 30" anchor="tall-top"/>
        </scroll>
      </window>
      <window name="fixed" size="900 480" backdrop="white" grow-tall="false"/>
    </frame>)");
  Node& win = *n->Find("win");
  auto inRoot = [&](Node& node, Vec2 local) {
    return rootNode->InverseTransformPoint(node.TransformPoint({local.x, local.y, 0})).xy();
  };
  auto edges = [&](Node& node) {
    Rect r = node.GetComponent<Widget>()->LocalRect();
    return std::pair{inRoot(node, {r.x, r.y}).y, inRoot(node, {r.x, r.yMax()}).y};
  };
  struct Seen {
    float tabsBelowTop, useOverBottom, listTop, listBottom, clipHeight, gridTopBelowClipTop, useX, fixedHeight;
    float cappedTop, cappedHeight, pageBelowClipTop;
  };
  auto look = [&](int w, int h) {
    root->SetScreenSize(w, h);
    root->SetDesignHeight(h * 960 > w * 540 ? 960.f * h / w : 540.f);
    root->Prepare();
    auto [winBottom, winTop] = edges(win);
    auto [listBottom, listTop] = edges(*win.FindDeep("list"));
    Node& view = *win.FindDeep("list")->Find("view");
    const Rect clip = view.GetComponent<Panel>()->LocalClip();
    const float clipTop = inRoot(view, {0, clip.yMax()}).y;
    const float gridTop = inRoot(*win.FindDeep("grid"), {0, 0}).y;
    Node& cappedView = *win.FindDeep("capped")->Find("view");
    const float cappedClipTop = inRoot(cappedView, {0, cappedView.GetComponent<Panel>()->LocalClip().yMax()}).y;
    return Seen{winTop - edges(*win.FindDeep("tabs")).second,
                edges(*win.FindDeep("use")).first - winBottom,
                winTop - listTop,
                listBottom - winBottom,
                clip.h,
                clipTop - gridTop,
                win.FindDeep("use")->localPosition().x,
                n->Find("fixed")->GetComponent<Widget>()->size().y,
                winTop - edges(*win.FindDeep("capped")).second,
                win.FindDeep("capped")->GetComponent<Widget>()->size().y,
                cappedClipTop - edges(*win.FindDeep("pageTop")).second};
  };
  const Seen wide = look(960, 540);
  EXPECT_NEAR(wide.clipHeight, 340 - 16, 0.01f);
  for (auto [w, h] : {std::pair{1024, 768}, {1280, 1024}, {1560, 720}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    const Seen s = look(w, h);
    const float extra = root->VisibleSize().y - 540;
    EXPECT_NEAR(s.tabsBelowTop, wide.tabsBelowTop, 0.01f);
    EXPECT_NEAR(s.useOverBottom, wide.useOverBottom, 0.01f);
    EXPECT_NEAR(s.listTop, wide.listTop, 0.01f);
    EXPECT_NEAR(s.listBottom, wide.listBottom, 0.01f);
    EXPECT_NEAR(s.clipHeight, wide.clipHeight + extra, 0.01f);
    EXPECT_NEAR(s.gridTopBelowClipTop, 0, 0.01f);
    EXPECT_NEAR(s.fixedHeight, 480, 0.01f);
    // A capped list keeps its top edge and grows downwards as far as its cap.
    EXPECT_NEAR(s.cappedTop, wide.cappedTop, 0.01f);
    EXPECT_NEAR(s.cappedHeight, 100 + std::min(extra, 40.0f), 0.01f);
    EXPECT_NEAR(s.pageBelowClipTop, wide.pageBelowClipTop, 0.01f) << "content keeps its place under the list's top";
  }
  // The screen's code lays the button out anew at the design size; the anchor keeps its x and moves its y.
  look(1024, 768);
  Node& use = *win.FindDeep("use");
  use.SetLocalPosition({-120, -160, 0});
  const Seen moved = look(1024, 768);
  EXPECT_NEAR(moved.useX, -120, 0.01f);
  EXPECT_NEAR(moved.useOverBottom, wide.useOverBottom, 0.01f);
  EXPECT_NEAR(look(960, 540).useOverBottom, wide.useOverBottom, 0.01f);
}

// A row of cards wider than its window shows an arrow at each end that the row goes on past, and a tap on an arrow
// pages that way until the arrow of the far end goes; a wider screen widens a wide-grow row.
TEST_F(UiTest, ScrollHintsShowWhereTheRowGoesOnAndPageIt) {
  Ref<Node> n = Build(R"(<frame>
      <scroll name="row" size="600 200" axis="horizontal" hints="true" anchor="wide-grow">
        <grid name="cards" columns="8" cell="290 180"><frame size="276 170"/><frame size="276 170"/>
          <frame size="276 170"/><frame size="276 170"/></grid>
      </scroll>
    </frame>)");
  Node& row = *n->Find("row");
  Node& start = *row.Find(ScrollView::kHintStart);
  Node& end = *row.Find(ScrollView::kHintEnd);
  auto settle = [&] {
    for (int i = 0; i < 120; ++i) Frame();
  };
  settle();
  EXPECT_FALSE(start.activeSelf()) << "at the start nothing lies before the window";
  ASSERT_TRUE(end.activeSelf()) << "four cards of 290 go on past a window of 584";
  Tap(end);
  settle();
  EXPECT_TRUE(start.activeSelf());
  Tap(end);
  settle();
  EXPECT_FALSE(end.activeSelf()) << "two pages of 438 reach the row's end (1160 - 584 = 576)";
  Tap(start);
  Tap(start);
  settle();
  EXPECT_FALSE(start.activeSelf());
  EXPECT_TRUE(end.activeSelf());
  // At 19.5:9 the window is 210 wider and the arrows stay at its ends.
  root->SetScreenSize(1560, 720);
  root->Prepare();
  EXPECT_NEAR(row.GetComponent<Widget>()->size().x, 600 + (1170 - 960), 0.5f);
  EXPECT_NEAR(end.localPosition().x, (600 + 210) / 2.0f - 6 - 27, 0.5f);
}

// A row of cards that grows both ways: wider at 19.5:9, taller at 4:3; a card laid along the row's top keeps its
// top under it and grows downwards with the row, its name at its foot and its picture filling the rest.
TEST_F(UiTest, ARowOfCardsGrowsWiderAndTallerAndItsCardsGrowDown) {
  Ref<Node> n = Build(R"(<frame>
      <scroll name="row" size="600 300" axis="horizontal" anchor="grow">
        <grid name="cards" columns="8" cell="290 280">
          <frame name="card" size="276 260" anchor="tall-grow" grow-down="true">
            <frame name="picture" size="256 160" pos="0 40" anchor="tall-grow"/>
            <frame name="name" size="200 40" pos="0 -100" anchor="tall-bottom"/>
          </frame>
        </grid>
      </scroll>
    </frame>)");
  Node& row = *n->Find("row");
  auto edges = [&](const char* name) {
    Node& node = *n->FindDeep(name);
    Rect r = node.GetComponent<Widget>()->LocalRect();
    auto y = [&](float local) { return rootNode->InverseTransformPoint(node.TransformPoint({0, local, 0})).y; };
    return std::pair{y(r.y), y(r.yMax())};
  };
  struct Seen {
    Vec2 rowSize;
    float cardTopBelowRowTop, cardHeight, pictureTop, pictureBottomOverName, nameOverCardBottom;
  };
  auto look = [&](int w, int h) {
    root->SetScreenSize(w, h);
    root->SetDesignHeight(h * 960 > w * 540 ? 960.f * h / w : 540.f);
    root->Prepare();
    auto [rowBottom, rowTop] = edges("row");
    auto [cardBottom, cardTop] = edges("card");
    auto [pictureBottom, pictureTop] = edges("picture");
    auto [nameBottom, nameTop] = edges("name");
    return Seen{row.GetComponent<Widget>()->size(),
                rowTop - cardTop,
                cardTop - cardBottom,
                cardTop - pictureTop,
                pictureBottom - nameTop,
                nameBottom - cardBottom};
  };
  const Seen design = look(960, 540);
  const Seen wide = look(1560, 720);
  EXPECT_NEAR(wide.rowSize.x, 600 + 210, 0.5f);
  EXPECT_NEAR(wide.rowSize.y, 300, 0.01f);
  EXPECT_NEAR(wide.cardHeight, 260, 0.01f);
  const Seen tall = look(1024, 768);
  const float extra = root->VisibleSize().y - 540;
  ASSERT_GT(extra, 100);
  EXPECT_NEAR(tall.rowSize.x, 600, 0.01f);
  EXPECT_NEAR(tall.rowSize.y, 300 + extra, 0.01f);
  EXPECT_NEAR(tall.cardHeight, 260 + extra, 0.01f);
  EXPECT_NEAR(tall.cardTopBelowRowTop, design.cardTopBelowRowTop, 0.01f) << "the card stays under the row's top";
  EXPECT_NEAR(tall.pictureTop, design.pictureTop, 0.01f);
  EXPECT_NEAR(tall.nameOverCardBottom, design.nameOverCardBottom, 0.01f) << "the name stays at the card's foot";
  EXPECT_NEAR(tall.pictureBottomOverName, design.pictureBottomOverName, 0.01f) << "the picture fills the rest";
}

TEST_F(UiTest, LabelsShrinkClampGrowAndFit) {
  Ref<Node> n = Build(R"(<frame>
      <label name="shrink" size="80 30" text="星光的水晶" font-size="20"/>
      <label name="clamp" size="80 30" overflow="clamp" text="收集了一整夜星光的水晶" font-size="20"/>
      <label name="grow" size="80 30" overflow="grow" text="收集了一整夜星光的水晶" font-size="20"/>
      <label name="fit" overflow="fit" text="[956A44]出售[-]" font-size="20"/>
      <label name="tiny" size="60 30" text="收集了一整夜星光的水晶" font-size="20"/>
    </frame>)");
  root->Prepare();
  auto label = [&](const char* name) { return n->Find(name)->GetComponent<Label>(); };
  EXPECT_FALSE(label("shrink")->overflowing());
  EXPECT_LE(label("shrink")->printedSize().x, 80.5f);
  EXPECT_TRUE(label("clamp")->overflowing());
  EXPECT_GT(label("grow")->height(), 60);
  EXPECT_FALSE(label("grow")->overflowing());
  EXPECT_NEAR(label("fit")->width(), 40, 3);  // two ideographs; the tags take no room
  // Shrinking stops at 15 units: a box far too small for its text is an overflow, not unreadable text.
  EXPECT_TRUE(label("tiny")->overflowing());
  // The report names the overflowing label and gives texts without tags.
  bool sawClamp = false, sawFit = false;
  for (auto& e : root->Report()) {
    if (e.path.ends_with("clamp")) sawClamp = e.overflow;
    if (e.path.ends_with("fit")) sawFit = e.text == "出售" && !e.overflow;
  }
  EXPECT_TRUE(sawClamp);
  EXPECT_TRUE(sawFit);
}

// A box that its text fills exactly at the design size: whole-pixel line heights and outlines round past it at some
// window scales. It must neither shrink nor count as overflowing there, while a box that is really too small still
// does at every scale.
TEST_F(UiTest, LabelsFitTheSameAtEveryWindowScale) {
  Ref<Node> n = Build(R"(<frame>
      <label name="exact" size="60 22" text="Lv.1" font-size="15" outline="2 #000000" overflow="clamp"/>
      <label name="filling" size="60 22" text="Lv.1" font-size="15" outline="2 #000000"/>
      <label name="shrunk" size="80 22" text="设置" font-size="16" outline="2 #000000"/>
      <label name="short" size="60 16" text="Lv.1" font-size="15" outline="2 #000000" overflow="clamp"/>
    </frame>)");
  auto label = [&](const char* name) { return n->Find(name)->GetComponent<Label>(); };
  root->Prepare();
  const float filling = label("filling")->printedSize().y, shrunk = label("shrunk")->printedSize().y;
  for (int h : {540, 720, 768, 1080}) {
    root->SetScreenSize(h * 16 / 9, h);
    root->Prepare();
    EXPECT_FALSE(label("exact")->overflowing()) << h;
    EXPECT_FALSE(label("filling")->overflowing()) << h;
    EXPECT_FALSE(label("shrunk")->overflowing()) << h;
    // Printed sizes follow whole pixels, so they agree to about a pixel at the design size.
    EXPECT_NEAR(label("filling")->printedSize().y, filling, 1.5f) << h;
    EXPECT_NEAR(label("shrunk")->printedSize().y, shrunk, 1.5f) << h;
    EXPECT_TRUE(label("short")->overflowing()) << h;
  }
}

// A one-line limit holds while shrinking: text that would wrap in a box tall enough for two lines shrinks until it
// stands on one line, rather than keeping its size and losing its second line; past the smallest size it overflows.
TEST_F(UiTest, AShrinkingLabelKeepsToItsLineLimit) {
  Ref<Node> n = Build(R"(<frame>
      <label name="oneLine" size="80 50" max-lines="1" text="星光的水晶" font-size="20"/>
      <label name="tooLong" size="80 50" max-lines="1" text="收集了一整夜星光的水晶" font-size="20"/>
      <label name="free" size="80 50" text="星光的水晶" font-size="20"/>
    </frame>)");
  auto label = [&](const char* name) { return n->Find(name)->GetComponent<Label>(); };
  for (int h : {720, 1080}) {
    root->SetScreenSize(h * 16 / 9, h);
    root->Prepare();
    EXPECT_FALSE(label("oneLine")->overflowing()) << h;
    EXPECT_LE(label("oneLine")->printedSize().x, 80.5f) << h;
    EXPECT_LT(label("oneLine")->printedSize().y, 30) << h << ": one line of 16 units";
    EXPECT_TRUE(label("tooLong")->overflowing()) << h;
    // Without a limit the same text wraps onto two lines at its own size, which the box holds.
    EXPECT_FALSE(label("free")->overflowing()) << h;
    EXPECT_GT(label("free")->printedSize().y, 40) << h;
  }
}

// A shrinking label whose box is too low for one line at its own size (the hall's captions: 17 units with an
// outline, in a box 24 high) is neither measured nor drawn at that size, at a scale or without one: the glyphs it
// makes are those of the size it shows.
TEST_F(UiTest, AShrinkingLabelMakesNoGlyphAtASizeItsBoxCannotHold) {
  // Ideographs that no glyph was made of yet, in this run of the test or an earlier one in the same process.
  static char32_t next = U'\u9F00';
  for (int h : {720, 540}) {
    root->SetScreenSize(h * 16 / 9, h);
    const std::string text = Text::FromUtf32(std::u32string{next, char32_t(next + 1)});
    next += 2;
    Ref<Node> n = Build(R"(<label size="80 24" font-size="17" outline="3 #000000" text=")" + text + R"("/>)");
    root->Prepare();
    Label* l = n->GetComponent<Label>();
    EXPECT_FALSE(l->overflowing()) << h;
    const float scale = h / 540.f;
    TextSettings full;
    full.pixelSize = static_cast<int>(std::lround(17 * scale));
    full.outline = static_cast<int>(std::lround(3 * scale));
    ASSERT_GT(LeastHeight(full), 24 * scale + 0.5f) << "a line at the full size is taller than the box";
    const PixelBytes atlas = std::as_const(*Font::Atlas()).coverage();
    LayoutText(StyledText::Parse(text, Color::White()), full);
    EXPECT_FALSE(std::as_const(*Font::Atlas()).coverage() == atlas) << h << ": the full size's glyphs were made";
  }
}

TEST_F(UiTest, TypewriterRevealsTextOverTime) {
  Ref<Node> n = Build(R"(<label text="[956A44]一二三四五六[-]" overflow="fit" typewriter="10"/>)");
  auto* l = n->GetComponent<Label>();
  auto* tw = n->GetComponent<Typewriter>();
  int finished = 0;
  tw->onFinished.Add([&] { ++finished; });
  Frame(0.25);
  EXPECT_EQ(l->visibleChars(), 2);
  Frame(0.2);
  EXPECT_EQ(l->visibleChars(), 4);
  Frame(0.3);
  EXPECT_EQ(l->visibleChars(), -1);
  EXPECT_EQ(finished, 1);
}

TEST_F(UiTest, AnUnchangedFrameReusesTheDrawList) {
  Ref<Node> n =
      Build(R"(<frame><sprite name="a" sprite="cell" size="90 90"/><label text="晨铃" overflow="fit"/></frame>)");
  Frame();
  uint64_t before = root->rebuilds();
  Frame();
  Frame();
  EXPECT_EQ(root->rebuilds(), before);
  n->Find("a")->SetLocalPosition({10, 0, 0});  // a move is a change
  Frame();
  EXPECT_EQ(root->rebuilds(), before + 1);
  n->Find("a")->GetComponent<Sprite>()->SetFillAmount(0.5f);  // so is a property
  Frame();
  EXPECT_EQ(root->rebuilds(), before + 2);
  // Putting a widget where it stands, as it is turned and scaled, each frame (a control kept over a 3D piece) is no
  // change at all.
  Node& a = *n->Find("a");
  for (int i = 0; i < 3; ++i) {
    a.SetLocalPosition({10, 0, 0});
    a.SetLocalRotation(a.localRotation());
    a.SetLocalScale(a.localScale());
    Frame();
  }
  EXPECT_EQ(root->rebuilds(), before + 2);
}

TEST_F(UiTest, ManyCellsDrawInAFewCalls) {
  Ref<Node> grid = Build(R"(<grid columns="5" cell="94 96"/>)");
  for (int i = 0; i < 40; ++i)
    Build(
        R"(<sprite style="cell" size="88 88"><sprite sprite="dot" size="40 40"/><label text="12" overflow="fit" anchor="bottom-right"/></sprite>)")
        ->SetParent(grid.get(), false);
  root->Prepare();
  // Cells, then icons (same atlas, so one batch with the cells), then numbers: two calls, however many cells.
  EXPECT_EQ(root->drawCalls(), 2);
}

// Two pictures of one depth, laid over each other, draw in tree order whichever texture came to be made first:
// the later one is drawn over the earlier.
TEST_F(UiTest, WidgetsOfOneDepthDrawTheirTexturesInTreeOrder) {
  Ptr<Texture> sky = Texture::FromSource(64, 64, "sky", [] { return Image{}; });
  Ptr<Texture> card = Texture::FromSource(64, 64, "card", [] { return Image{}; });
  struct Case {
    const Texture *first, *second;
  } cases[] = {{sky.get(), card.get()}, {card.get(), sky.get()}};
  for (const Case& c : cases) {
    Ref<Node> n = Build(R"(<frame><picture name="a" size="100 100"/><picture name="b" size="60 60"/></frame>)");
    n->Find("a")->GetComponent<Picture>()->SetTexture(c.first == sky.get() ? sky : card);
    n->Find("b")->GetComponent<Picture>()->SetTexture(c.second == sky.get() ? sky : card);
    std::vector<const Texture*> drawn;
    for (const auto& command : root->Prepare().commands())
      if (command.texture == sky.get() || command.texture == card.get()) drawn.push_back(command.texture);
    EXPECT_EQ(drawn, (std::vector<const Texture*>{c.first, c.second}));
    DestroyImmediate(n.get());
  }
}

// A button's or a toggle's caption is drawn over the control's picture, at any depth the control is given.
TEST_F(UiTest, ACaptionDrawsOverItsControlAtTheControlsDepth) {
  for (const char* xml : {R"(<frame><button name="c" style="gold" text="加入" depth="3"/></frame>)",
                          R"(<frame><toggle name="c" text="世界" depth="3"/></frame>)",
                          R"(<frame><button name="c" style="gold" text="加入"/></frame>)"}) {
    SCOPED_TRACE(xml);
    Ref<Node> n = Build(xml);
    Node* control = n->Find("c");
    const Texture* picture = control->GetComponent<Widget>()->texture();
    const Texture* glyphs = control->Find("label")->GetComponent<Widget>()->texture();
    ASSERT_TRUE(picture && glyphs && picture != glyphs);
    std::vector<const Texture*> drawn;
    for (const auto& command : root->Prepare().commands())
      if (command.texture == picture || command.texture == glyphs) drawn.push_back(command.texture);
    EXPECT_EQ(drawn, (std::vector<const Texture*>{picture, glyphs}));
    DestroyImmediate(n.get());
  }
}

TEST_F(UiTest, ButtonsClickAndHitAreasBlockOrPass) {
  Ref<Node> n = Build(R"(<frame size="400 300">
      <button name="buy" style="gold" text="购买"/>
      <button name="sell" style="rose" text="出售" pos="200 0"/>
      <frame name="cover" size="100 100" pos="200 0" hit="block"/>
      <frame name="deco" size="300 100" hit="pass"/>
    </frame>)");
  int buys = 0, sells = 0;
  std::vector<std::string> sounds;
  UiSound::SetPlayer([&](const std::string& s) { sounds.push_back(s); });
  n->Find("buy")->GetComponent<Button>()->OnClick([&] { ++buys; });
  n->Find("sell")->GetComponent<Button>()->OnClick([&] { ++sells; });
  Tap(*n->Find("buy"));
  EXPECT_EQ(buys, 1);  // the pass-through decoration over it does not catch the touch
  Tap(*n->Find("sell"));
  EXPECT_EQ(sells, 0);  // the transparent blocking area over it does
  EXPECT_EQ(sounds, std::vector<std::string>{"uiCommon/Click"});
  // A disabled button is grey and silent.
  n->Find("buy")->GetComponent<Button>()->SetInteractable(false);
  Tap(*n->Find("buy"));
  EXPECT_EQ(buys, 1);
  EXPECT_TRUE(n->Find("buy")->GetComponent<Sprite>()->grey());
  UiSound::SetPlayer(nullptr);
}

// A button that grows in by a scale set after it started presses and clicks from the scale it has, and a change of
// its state leaves a scale set from outside alone.
TEST_F(UiTest, AButtonPressesFromTheScaleItHasNow) {
  Ref<Node> n = Build(R"(<frame size="400 300"><button name="leave" style="rose" text="返回"/></frame>)");
  Node& leave = *n->Find("leave");
  leave.SetLocalScale({0, 0, 0});
  Frame();  // the button starts at nothing, as one does that is about to grow in
  leave.SetLocalScale({1, 1, 1});
  auto* b = leave.GetComponent<Button>();
  int clicks = 0;
  b->OnClick([&] { ++clicks; });
  Tap(leave);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(leave.localScale().x, 1);
  leave.SetLocalScale({0.5f, 0.5f, 1});
  b->SetInteractable(false);
  b->SetInteractable(true);
  EXPECT_EQ(leave.localScale().x, 0.5f);
}

// A button pressed in the frame it first shows (before it has started) comes back to its own size on release, not
// to the pressed one.
TEST_F(UiTest, AButtonPressedBeforeItStartsComesBackToItsSize) {
  Ref<Node> n = Build(R"(<frame size="400 300"><button name="tab" style="rose" text="审核"/></frame>)");
  Node& tab = *n->Find("tab");
  root->SetInputSource(&input);
  input.Pointer(0, PointerPhase::Down, PixelOf(tab));
  Frame();  // the press comes in before the button starts
  input.Pointer(0, PointerPhase::Up, PixelOf(tab));
  Frame();
  EXPECT_FLOAT_EQ(tab.localScale().x, 1);
  EXPECT_FLOAT_EQ(tab.localScale().y, 1);
}

// A new normal sprite given to a button shows at once, and stays through a press; one set on its sprite from
// outside is kept as the normal one too.
TEST_F(UiTest, AButtonShowsTheNormalSpriteItIsGiven) {
  Ref<Node> n = Build(R"(<button name="tab" style="rose" text="公告"/>)");
  auto* b = n->GetComponent<Button>();
  auto* s = n->GetComponent<Sprite>();
  b->SetSprite("btn_gold");
  EXPECT_EQ(s->spriteName(), "btn_gold");
  Tap(*n);
  EXPECT_EQ(s->spriteName(), "btn_gold");
  s->SetSprite("btn_rose");
  b->SetInteractable(true);
  EXPECT_EQ(s->spriteName(), "btn_rose");
}

TEST_F(UiTest, ListenersGetPressLongPressDragAndParameter) {
  Ref<Node> n = Build(R"(<sprite name="head" sprite="cell" size="90 90"/>)");
  auto& l = EventListener::Get(*n);
  l.parameter = std::string("USE");
  std::vector<std::string> seen;
  l.onPress.Add([&](Node&, bool down) { seen.push_back(down ? "down" : "up"); });
  l.onLongPress.Add([&](Node& node) {
    seen.push_back("long " + std::any_cast<std::string>(node.GetComponent<EventListener>()->parameter));
  });
  l.onClick.Add([&](Node&) { seen.push_back("click"); });
  root->SetInputSource(&input);
  Vec2 p = PixelOf(*n);
  input.Pointer(0, PointerPhase::Down, p);
  Frame(0.3);
  Frame(0.3);
  Frame(0.3);
  input.Pointer(0, PointerPhase::Up, p);
  Frame();
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "long USE", "up", "click"}));
  // A drag that leaves the widget is no click, and tells of the drag out.
  seen.clear();
  l.onDragOut.Add([&](Node&) { seen.push_back("out"); });
  l.onDrag.Add([&](Node&, Vec2) { seen.push_back("drag"); });
  Drag(p, p + Vec2{200, 0}, 2);
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "drag", "out", "drag", "up"}));
  EXPECT_TRUE(root->HitTest(p) == n.get());
}

TEST_F(UiTest, TogglesInAGroupTurnOffBeforeTheNextTurnsOn) {
  Ref<Node> n = Build(R"(<frame>
      <tabs name="tabs" items="全部 道具 材料 碎片"/>
      <toggle name="a" group="7" value="true" linked="pageA"/>
      <toggle name="b" group="7" linked="pageB"/>
      <frame name="pageA"/><frame name="pageB"/>
    </frame>)");
  Frame();
  std::vector<std::string> order;
  auto* a = n->Find("a")->GetComponent<Toggle>();
  auto* b = n->Find("b")->GetComponent<Toggle>();
  a->onChange.Add([&](bool on) { order.push_back(std::string("a ") + (on ? "on" : "off")); });
  b->onChange.Add([&](bool on) { order.push_back(std::string("b ") + (on ? "on" : "off")); });
  EXPECT_TRUE(n->Find("pageA")->activeSelf());
  EXPECT_FALSE(n->Find("pageB")->activeSelf());
  b->Set(true);  // from code: the handlers run all the same
  EXPECT_EQ(order, (std::vector<std::string>{"a off", "b on"}));
  EXPECT_FALSE(n->Find("pageA")->activeSelf());
  EXPECT_TRUE(n->Find("pageB")->activeSelf());
  Tap(*n->Find("b"));  // clicking the one that is on keeps it on
  EXPECT_TRUE(b->value());
  // Tabs report the index of the tab that came on.
  auto* tabs = n->Find("tabs")->GetComponent<Tabs>();
  int picked = -1;
  tabs->onSelect.Add([&](int i) { picked = i; });
  Tap(*n->Find("tabs")->Find("tab2"));
  EXPECT_EQ(picked, 2);
  EXPECT_EQ(tabs->selected(), 2);
}

// Lists copy their cells: a copied toggle switches its own cell's page, whether the original had started or not.
TEST_F(UiTest, ACopiedToggleSwitchesItsOwnLinkedNode) {
  Ref<Node> list = Build(R"(<column name="list"/>)");
  Ref<Node> cell = Build(R"(<frame name="cell"><toggle name="t" linked="page"/><frame name="page"/></frame>)");
  cell->SetParent(list.get());
  Ref<Node> early = Node::Instantiate(*cell, list.get());  // before the original starts
  Frame();
  Ref<Node> late = Node::Instantiate(*cell, list.get());  // after
  Frame();
  for (Node* c : {cell.get(), early.get(), late.get()}) {
    c->Find("t")->GetComponent<Toggle>()->Set(true);
    for (Node* other : {cell.get(), early.get(), late.get()})
      EXPECT_EQ(other->Find("page")->activeSelf(), other == c) << c->name << " set, " << other->name << " seen";
    c->Find("t")->GetComponent<Toggle>()->Set(false);
  }
}

TEST_F(UiTest, BarsSlidersAndScrollBars) {
  Ref<Node> n = Build(R"(<frame>
      <progress name="bar" size="200 20" value="0.5"/>
      <progress name="radial" size="60 60" sprite="white" fg="thumb" fill="radial" value="0.25"/>
      <slider name="slider" size="200 20" steps="5" pos="0 -100"/>
      <scrollbar name="sb" size="16 200" bar-size="0.25" pos="200 0"/>
    </frame>)");
  Frame();
  auto* fg = n->Find("bar")->Find("fg")->GetComponent<Sprite>();
  EXPECT_NEAR(fg->width(), 196 * 0.5f, 0.01f);
  n->Find("bar")->GetComponent<ProgressBar>()->SetValue(0.25f);
  EXPECT_NEAR(fg->width(), 196 * 0.25f, 0.01f);
  // Touching the slider's right end snaps to the last step, and the thumb follows.
  auto* slider = n->Find("slider")->GetComponent<Slider>();
  Vec2 c = PixelOf(*n->Find("slider"));
  root->Tap(c + Vec2{95, 0});
  EXPECT_FLOAT_EQ(slider->value(), 1);
  EXPECT_FLOAT_EQ(n->Find("slider")->Find("thumb")->localPosition().x, 100);
  root->Tap(c + Vec2{-30, 0});
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);  // 0.35 snaps to the step at 0.25
  auto* sb = n->Find("sb")->GetComponent<ScrollBar>();
  float last = -1;
  sb->onChange.Add([&](float v) { last = v; });
  root->Tap(PixelOf(*n->Find("sb")) + Vec2{0, -99});
  EXPECT_FLOAT_EQ(last, 1);
}

TEST_F(UiTest, ScrollViewsDragWithMomentumAndSpringBack) {
  Ref<Node> n = Build(
      R"(<scroll name="s" style="well" size="300 200" padding="0"><grid name="grid" columns="3" cell="100 100"/></scroll>)");
  Node* grid = n->FindDeep("grid");
  for (int i = 0; i < 12; ++i) {  // four rows of 100: 400 high in a 200 window
    Ref<Node> cell = Build(R"(<button sprite="cell" size="90 90"/>)");
    cell->SetParent(grid, false);
  }
  for (int i = 0; i < 60; ++i) Frame();  // the cells sit 5 below the grid's top: the window settles on them
  auto* sv = n->Find("view")->GetComponent<ScrollView>();
  int clicks = 0;
  grid->GetChild(0).GetComponent<Button>()->OnClick([&] { ++clicks; });
  EXPECT_NEAR(sv->NormalizedPosition(), 0, 1e-3);
  // A quick upward drag that starts on a cell scrolls (the cell does not click) and keeps going after release.
  int started = 0, finished = 0;
  sv->onDragStarted.Add([&] { ++started; });
  sv->onDragFinished.Add([&] { ++finished; });
  Vec2 start = PixelOf(grid->GetChild(0));
  Drag(start, start + Vec2{0, 60}, 4, 1.0 / 60);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(finished, 1);
  float atRelease = sv->NormalizedPosition();
  EXPECT_GT(atRelease, 0.2f);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_GT(sv->NormalizedPosition(), atRelease);
  EXPECT_EQ(clicks, 0);
  // Dragged past the end, it springs back to the end.
  Drag(start, start + Vec2{0, 400}, 8);
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_NEAR(sv->NormalizedPosition(), 1, 1e-3);
  // Content from 5 to 395 below the top in a 200 window: the window's top ends 195 down.
  EXPECT_NEAR(n->Find("view")->GetComponent<Panel>()->clipOffset().y, -195, 0.6f);
  // The wheel scrolls back; centring on the last row's cell brings it to the middle, clamped at the end.
  sv->ResetPosition();
  EXPECT_NEAR(sv->NormalizedPosition(), 0, 1e-3);
  sv->CenterOn(grid->GetChild(4));
  for (int i = 0; i < 120; ++i) Frame();
  Vec3 c = n->Find("view")->InverseTransformPoint(grid->GetChild(4).position());
  EXPECT_NEAR(c.y, n->Find("view")->GetComponent<Panel>()->LocalClip().Center().y, 0.6f);
}

// A list shown empty while its goods are on their way (a shop that asks the server first) opens at its top when
// they come: standing empty moves its window nowhere.
TEST_F(UiTest, AListShownEmptyOpensAtItsTopWhenItsCellsCome) {
  Ref<Node> n = Build(
      R"(<scroll name="s" style="well" size="300 200" padding="0"><grid name="grid" columns="3" cell="100 100"/></scroll>)");
  Node* grid = n->FindDeep("grid");
  auto* sv = n->Find("view")->GetComponent<ScrollView>();
  for (int i = 0; i < 60; ++i) Frame();  // a second on screen with nothing in it
  EXPECT_NEAR(n->Find("view")->GetComponent<Panel>()->clipOffset().y, 0, 0.6f);
  for (int i = 0; i < 12; ++i) Build(R"(<button sprite="cell" size="90 90"/>)")->SetParent(grid, false);
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_NEAR(sv->NormalizedPosition(), 0, 1e-3);
  // The first row shows whole: its cell's top lies inside the window.
  const Rect w = n->Find("view")->GetComponent<Panel>()->LocalClip();
  const Vec3 top = n->Find("view")->InverseTransformPoint(grid->GetChild(0).position());
  EXPECT_LT(top.y + 45, w.yMax() + 0.6f);
}

// The mouse over a list scrolls it wherever it is inside the list's window: over a cell, and over the gaps between
// cells, where no widget takes the pointer; a pop-up over the list keeps both for itself.
TEST_F(UiTest, TheWheelAndADragScrollAListFromTheGapsBetweenItsCells) {
  Ref<Node> n = Build(
      R"(<scroll name="s" style="well" size="300 200" padding="0"><grid name="grid" columns="3" cell="100 100"/></scroll>)");
  Node* grid = n->FindDeep("grid");
  for (int i = 0; i < 12; ++i) Build(R"(<button sprite="cell" size="60 60"/>)")->SetParent(grid, false);
  for (int i = 0; i < 60; ++i) Frame();
  auto* sv = n->Find("view")->GetComponent<ScrollView>();
  int finished = 0;
  sv->onDragFinished.Add([&] { ++finished; });
  const Vec2 cell = PixelOf(grid->GetChild(0));
  const Vec2 gap = (cell + PixelOf(grid->GetChild(1))) * 0.5f;  // 40 units of nothing between two cells
  ASSERT_EQ(root->HitTest(gap), nullptr);
  auto wheel = [&](Vec2 at, float steps) {
    InputFrame f;
    f.hover = at, f.hasHover = true, f.wheel = steps;
    root->Feed(f);
  };
  struct Case {
    const char* what;
    Vec2 at;
    bool drag;
  };
  for (const Case& c : {Case{"wheel over a cell", cell, false}, Case{"wheel over a gap", gap, false},
                        Case{"drag from a gap", gap, true}}) {
    SCOPED_TRACE(c.what);
    sv->ResetPosition();
    Frame();
    const int before = finished;
    if (c.drag)
      Drag(c.at, c.at + Vec2{0, 60}, 4);
    else
      wheel(c.at, -1);
    EXPECT_GT(sv->NormalizedPosition(), 0.1f);
    if (c.drag) EXPECT_EQ(finished, before + 1);  // the list hears the drag end, so it glides and springs back
  }
  // A pop-up over the list: neither the wheel nor a drag over it reaches the list below.
  Ref<Node> pop = Build(R"(<panel depth="50"><sprite name="card" sprite="well" size="400 400" hit="block"/></panel>)");
  Frame();
  sv->ResetPosition();
  Frame();
  wheel(gap, -1);
  Drag(gap, gap + Vec2{0, 60}, 4);
  EXPECT_NEAR(sv->NormalizedPosition(), 0, 1e-3);
}

TEST_F(UiTest, WrapContentReusesFewChildrenForALongList) {
  Ref<Node> n =
      Build(R"(<scroll size="200 200" padding="0"><wrap name="wrap" item-size="100" min="-9" max="0"/></scroll>)");
  Node* wrapNode = n->FindDeep("wrap");
  for (int i = 0; i < 4; ++i) Build(R"(<sprite sprite="cell" size="90 90"/>)")->SetParent(wrapNode, false);
  std::map<int, int> shown;  // real index -> times filled
  wrapNode->GetComponent<WrapContent>()->onInitializeItem = [&](Node&, int, int real) { ++shown[real]; };
  Frame();
  EXPECT_TRUE(shown.count(0) && shown.count(-3));
  auto* sv = n->Find("view")->GetComponent<ScrollView>();
  for (int i = 0; i < 8; ++i) sv->MoveBy({0, 100}, true);  // scroll down the list, eight rows
  EXPECT_TRUE(shown.count(-9));
  EXPECT_FALSE(shown.count(-10));  // the lowest allowed index stops the wrapping
}

TEST_F(UiTest, DragAndDropACloneOntoASurface) {
  Ref<Node> n = Build(R"(<frame>
      <sprite name="item" sprite="cell" size="80 80" pos="-200 0" drag="clone" restrict="horizontal"/>
      <sprite name="slot" sprite="well" size="120 120" pos="200 0" drop-surface="true"/>
    </frame>)");
  auto* item = n->Find("item")->GetComponent<DragDropItem>();
  Node* landed = nullptr;
  bool released = false;
  Vec2 letGo{-1, -1};
  item->onRelease = [&](Node* surface) { released = true, landed = surface, letGo = item->releasedAt(); };
  Drag(PixelOf(*n->Find("item")), PixelOf(*n->Find("slot")));
  EXPECT_TRUE(released);
  EXPECT_EQ(landed, n->Find("slot"));
  // The release knows where the finger came up, for a drop onto what the UI does not hold (a 3D scene).
  EXPECT_NEAR(letGo.x, PixelOf(*n->Find("slot")).x, 0.5f);
  EXPECT_NEAR(letGo.y, PixelOf(*n->Find("slot")).y, 0.5f);
  Frame();
  EXPECT_EQ(rootNode->Find("DragLayer")->childCount(), 0);  // the clone is gone, the original stayed
  EXPECT_EQ(n->Find("item")->localPosition().x, -200);
  // A vertical drag on a horizontally restricted item is not its drag.
  released = false;
  Vec2 p = PixelOf(*n->Find("item"));
  Drag(p, p + Vec2{0, 100});
  EXPECT_FALSE(released);
}

TEST_F(UiTest, TextInputFocusTypingLimitsAndPassword) {
  Ref<Node> n = Build(R"(<frame>
      <input name="name" placeholder="请输入名字" max-length="4"/>
      <input name="pw" password="true" pos="0 -80"/>
    </frame>)");
  auto* in = n->Find("name")->GetComponent<TextInput>();
  std::vector<std::string> changes;
  in->onChange.Add([&](const std::string& v) { changes.push_back(v); });
  Frame();
  EXPECT_EQ(in->label()->text(), "请输入名字");
  bool imeOn = false;
  root->onTextInput = [&](bool on, Rect) { imeOn = on; };
  Tap(*n->Find("name"));
  EXPECT_TRUE(in->focused());
  EXPECT_TRUE(imeOn);
  InputFrame f;
  f.composition = "chen";
  f.compositionChanged = true;
  root->Feed(f);
  EXPECT_EQ(in->label()->text(), "chen|");
  f = {};
  f.text = "晨铃😀物语";  // the emoji is two units: only 晨铃😀 fits in four
  f.compositionChanged = true;
  root->Feed(f);
  EXPECT_EQ(in->value(), "晨铃😀");
  f = {};
  f.keys = {Key::Backspace};
  root->Feed(f);
  EXPECT_EQ(in->value(), "晨铃");
  in->SetValue("[FF0000]x");  // set from code: fires, cut to the limit, shown as typed
  EXPECT_EQ(changes, (std::vector<std::string>{"晨铃😀", "晨铃", "[FF0"}));
  auto* pw = n->Find("pw")->GetComponent<TextInput>();
  pw->SetValue("secret");
  EXPECT_EQ(pw->label()->text(), "******");
  Tap(*n->Find("pw"));
  EXPECT_FALSE(in->focused());
  root->onTextInput = nullptr;  // the focus ends when the fixture tears down, after `imeOn` is gone
}

// Select-all marks the whole value: typing replaces it, Backspace clears it, a caret key ends the mark and edits
// at the caret again; an empty field has nothing to mark.
TEST_F(UiTest, TextInputSelectAllReplacesClearsOrLetsGo) {
  Ref<Node> n = Build(R"(<input name="name"/>)");
  auto* in = n->GetComponent<TextInput>();
  Frame();
  Tap(*n);
  ASSERT_TRUE(in->focused());
  auto feed = [&](std::vector<Key> keys, std::string text = {}) {
    InputFrame f;
    f.keys = std::move(keys);
    f.text = std::move(text);
    root->Feed(f);
  };
  struct Case {
    const char* start;
    std::vector<Key> keys;
    const char* typed;
    const char* value;
    const char* shown;
  };
  const Case cases[] = {
      {"晨铃", {Key::SelectAll}, "物语", "物语", "物语|"},
      {"晨铃", {Key::SelectAll, Key::Backspace}, "", "", "|"},
      {"晨铃", {Key::SelectAll, Key::Delete}, "", "", "|"},
      {"abc", {Key::SelectAll, Key::Left}, "x", "abxc", "abx|c"},
      {"abc", {Key::SelectAll, Key::Home}, "x", "xabc", "x|abc"},
      {"", {Key::SelectAll}, "x", "x", "x|"},
  };
  for (const Case& c : cases) {
    in->SetValue(c.start);
    feed(c.keys);
    feed({}, c.typed);
    EXPECT_EQ(in->value(), c.value) << c.start << " then " << c.typed;
    EXPECT_EQ(in->label()->text(), c.shown) << c.start << " then " << c.typed;
    EXPECT_FALSE(in->allSelected());
  }
  in->SetValue("晨铃");
  feed({Key::SelectAll});
  EXPECT_TRUE(in->allSelected());
  EXPECT_EQ(in->label()->text(), "晨铃") << "no caret while the whole value is marked";
  EXPECT_EQ(in->label()->color(), in->selectionColor);
  Tap(*n);
  EXPECT_FALSE(in->allSelected()) << "a click ends the mark";
  EXPECT_EQ(in->label()->color(), in->textColor);
}

TEST_F(UiTest, DropDownOpensChoosesAndCloses) {
  Ref<Node> n = Build(R"(<dropdown name="dd" items="全部 道具 材料" selected="1"/>)");
  auto* dd = n->GetComponent<DropDown>();
  std::string chosen;
  dd->onChange.Add([&](int, const std::string& t) { chosen = t; });
  EXPECT_EQ(n->Find("label")->GetComponent<Label>()->text(), "道具");
  Tap(*n);
  Frame();
  ASSERT_TRUE(dd->isOpen());
  Tap(*rootNode->Find("dropdown-list/list/item2"));
  Frame();
  EXPECT_FALSE(dd->isOpen());
  EXPECT_EQ(chosen, "材料");
  Tap(*n);
  Frame();
  root->Tap({5, 5});  // outside the list
  Frame();
  EXPECT_FALSE(dd->isOpen());
}

TEST_F(UiTest, ReportNamesMissingSpritesAndTemplatesRefuseBadAttributes) {
  Ref<Node> n =
      Build(R"(<frame><sprite name="ghost" sprite="no_such" size="10 10"/><digits value="43" pos="0 50"/></frame>)");
  bool missing = false;
  for (auto& e : root->Report()) missing |= e.missing == "no_such";
  EXPECT_TRUE(missing);
  EXPECT_NE(UiRoot::ReportJson(root->Report()).find("\"missing\":\"no_such\""), std::string::npos);
  std::string error;
  for (const char* bad : {R"(<label txet="x"/>)", R"(<sprite anchor="upper"/>)", R"(<label overflow="wrap"/>)",
                          R"(<frame margin="3 3"/>)", R"(<frame hit="maybe"/>)", R"(<label outline="thick"/>)",
                          R"(<button outline=""/>)", R"(<label outline="2 #8A5A1E 3"/>)"}) {
    error.clear();
    EXPECT_FALSE(Templates::InstantiateText(bad, "bad.xml", rootNode, &error)) << bad;
    EXPECT_NE(error.find("bad.xml:"), std::string::npos) << error;
  }
}

TEST_F(UiTest, TwoFingersPressTwoButtonsAtOnce) {
  Ref<Node> n = Build(R"(<frame><button name="a" pos="-200 0"/><button name="b" pos="200 0"/></frame>)");
  int a = 0, b = 0;
  n->Find("a")->GetComponent<Button>()->OnClick([&] { ++a; });
  n->Find("b")->GetComponent<Button>()->OnClick([&] { ++b; });
  Vec2 pa = PixelOf(*n->Find("a")), pb = PixelOf(*n->Find("b"));
  InputFrame f;
  f.pointers = {{1, PointerPhase::Down, pa}, {2, PointerPhase::Down, pb}};
  root->Feed(f);
  EXPECT_NE(n->Find("a")->localScale().x, 1);  // both show their press
  EXPECT_NE(n->Find("b")->localScale().x, 1);
  f.pointers = {{2, PointerPhase::Up, pb}, {1, PointerPhase::Move, pa + Vec2{2, 0}}, {1, PointerPhase::Up, pa}};
  root->Feed(f);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  // A cancelled touch (the system took it) is no click.
  f.pointers = {{3, PointerPhase::Down, pa}, {3, PointerPhase::Cancel, pa}};
  root->Feed(f);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(n->Find("a")->localScale().x, 1);
}

// Panels stack as a tree: a panel opened later over a screen draws and takes touches over every panel inside that
// screen, however deep the screen's own depths go; a panel of negative depth lies under the one that holds it but
// still over what was opened before.
TEST_F(UiTest, APanelOpenedLaterStaysOverEveryInnerPanelOfTheOneBelow) {
  Ref<Node> n = Build(R"(<frame size="960 540">
      <panel name="screen" depth="20">
        <sprite name="page" sprite="well" size="800 440" hit="block"/>
        <panel name="inner" depth="30">
          <scroll name="list" size="400 300" padding="0"><sprite name="row" sprite="cell" size="380 80" hit="block"/></scroll>
        </panel>
      </panel>
      <panel name="popup" depth="21">
        <panel name="shade" depth="-1"><sprite name="dim" sprite="cell" size="700 400" hit="block"/></panel>
        <sprite name="card" sprite="well" size="200 120" pos="150 0" hit="block"/>
      </panel>
    </frame>)");
  Node &row = *n->FindDeep("row"), &card = *n->FindDeep("card"), &dim = *n->FindDeep("dim");
  auto order = [&](Node& x) { return root->DrawOrder(*x.GetComponent<Widget>()); };
  EXPECT_LT(order(*n->FindDeep("page")), order(row));  // inside the screen its list is over its page
  EXPECT_LT(order(row), order(dim));                   // the pop-up's shade is over the list below it
  EXPECT_LT(order(dim), order(card));                  // and under the pop-up's own card
  const Vec2 onCard = PixelOf(card), onRowOnly = PixelOf(row) - Vec2{120, 0};
  EXPECT_EQ(root->HitTest(onCard), &card);
  EXPECT_EQ(root->HitTest(onRowOnly), &dim);
  std::string why;
  Vec2 at;
  EXPECT_FALSE(root->TapPoint(row, at, &why));
  EXPECT_EQ(why, "covered by frame/popup/shade/dim");
  // Gone, the pop-up leaves the list on top again.
  n->FindDeep("popup")->SetActive(false);
  EXPECT_EQ(root->HitTest(onRowOnly), &row);
}

// A touch goes to what is drawn on top, also where the drawing order is not the tree order: pictures of one depth
// take turns by texture, so of three alike the third (with the first's texture) is drawn under the second.
TEST_F(UiTest, TouchesGoWhereTheDrawingPutsAPictureOnTop) {
  Ptr<Texture> sky = Texture::FromSource(64, 64, "sky", [] { return Image{}; });
  Ptr<Texture> card = Texture::FromSource(64, 64, "card", [] { return Image{}; });
  Ref<Node> n = Build(R"(<frame>
      <picture name="a" size="100 100" pos="-200 0" hit="block"/>
      <picture name="b" size="100 100" hit="block"/>
      <picture name="c" size="100 100" pos="40 0" hit="block"/>
      <label name="caption" text="卡面" size="100 40" pos="40 0"/>
    </frame>)");
  for (const char* name : {"a", "c"}) n->Find(name)->GetComponent<Picture>()->SetTexture(sky);
  n->Find("b")->GetComponent<Picture>()->SetTexture(card);
  Node &b = *n->Find("b"), &c = *n->Find("c");
  ASSERT_GT(root->DrawOrder(*b.GetComponent<Widget>()), root->DrawOrder(*c.GetComponent<Widget>()));
  const Vec2 overlap = PixelOf(b) + Vec2{30, 0};
  EXPECT_EQ(root->HitTest(overlap), &b);
  // What the player sees agrees: the caption on c is text, drawn over every picture, and stays in sight.
  EXPECT_TRUE(root->OnTop(*n->Find("caption")));
}

// What a player sees of a text: the real input's hit test at the text's centre, held against the drawing order.
TEST_F(UiTest, TextIsSeenOnlyWhereNothingThatTakesTouchesIsDrawnOverIt) {
  Ref<Node> n = Build(R"(<frame size="960 540">
      <frame name="card" size="400 160" pos="-250 100" hit="block"/>
      <label name="caption" text="说明" size="200 40" pos="-250 100"/>
      <button name="buy" style="gold" text="购买" pos="-250 -150"/>
      <label name="lidded" text="盖着" size="120 40" pos="0 -150"/>
      <frame name="lid" size="140 60" pos="0 -150" hit="block" depth="5"/>
      <label name="behind" text="知道了" size="200 40" pos="250 100"/>
      <panel name="dialog" depth="10">
        <frame name="mask" size="300 140" pos="250 100" hit="block"/>
        <button name="ok" style="gold" text="知道了" pos="250 -100"/>
      </panel>
      <panel name="glass" depth="20"><frame name="pane" size="200 100" pos="-250 -150"/></panel>
    </frame>)");
  struct Case {
    const char* node;
    bool onTop;
    std::string why;
  };
  const Case cases[] = {
      {"caption", true, ""},                              // over the card that holds it up, which is drawn first
      {"buy", true, ""},                                  // the button's own text; the pane over it takes no touches
      {"lidded", false, "covered by frame/lid"},          // the same panel, a greater depth
      {"behind", false, "covered by frame/dialog/mask"},  // a panel drawn over it
  };
  for (const Case& c : cases) {
    Node* target = n->FindDeep(c.node);
    ASSERT_TRUE(target) << c.node;
    Node* label = target->GetComponent<Button>() ? target->FindDeep("label") : target;
    ASSERT_TRUE(label) << c.node;
    std::string why;
    EXPECT_EQ(root->OnTop(*label, &why), c.onTop) << c.node;
    EXPECT_EQ(why, c.why) << c.node;
  }
  // Of two texts alike, the one on top is found; a text covered everywhere is found nowhere, and says why.
  Node* ok = root->FindTextOnTop("知道了");
  ASSERT_TRUE(ok);
  EXPECT_TRUE(ok->IsChildOf(*n->FindDeep("ok")));
  std::string why;
  EXPECT_FALSE(root->FindTextOnTop("盖着", &why));
  EXPECT_EQ(why, "covered by frame/lid");
  EXPECT_FALSE(root->FindTextOnTop("没有这句", &why));
  EXPECT_EQ(why, "not visible");
  n->FindDeep("dialog")->SetActive(false);
  EXPECT_EQ(root->FindTextOnTop("知道了"), n->FindDeep("behind"));
}

// A caption that hangs below its button's picture is part of the button when the button's hit area takes it in;
// without one, a touch there goes to whatever takes touches behind.
TEST_F(UiTest, AHitSizeTakesInWhatHangsOutsideTheWidget) {
  Ref<Node> n = Build(R"(<frame size="960 540">
      <frame name="stage" size="960 540" hit="block"/>
      <button name="bare" size="62 62" pos="-200 0"><label name="caption" text="角色" size="80 24" pos="0 -39"/></button>
      <button name="held" size="62 62" pos="200 0" hit-size="68 80" hit-offset="0 -9">
        <label name="caption" text="背包" size="80 24" pos="0 -39"/></button>
    </frame>)");
  Vec2 p;
  std::string why;
  EXPECT_FALSE(root->TapPoint(*n->Find("bare")->Find("caption"), p, &why));
  EXPECT_EQ(why, "covered by frame/stage");
  EXPECT_TRUE(root->TapPoint(*n->Find("held")->Find("caption"), p, &why)) << why;
  EXPECT_EQ(root->HitTest(p), n->Find("held"));
  EXPECT_EQ(root->HitTest(PixelOf(*n->Find("held")) + Vec2{0, -34 * root->scale()}),
            n->Find("held"));  // 9 below the picture
  std::string error;
  EXPECT_FALSE(Templates::InstantiateText(R"(<button hit-offset="0 -9"/>)", "bad.xml", rootNode, &error));
  EXPECT_NE(error.find("hit-offset but no hit-size"), std::string::npos) << error;
}

TEST_F(UiTest, TapPointsFindVisibleTextAndSayWhyATargetCannotBeTapped) {
  Ref<Node> n = Build(R"(<frame size="960 540">
      <button name="buy" style="gold" text="购买" pos="-200 0"/>
      <button name="hidden" style="gold" text="隐藏" active="false"/>
      <button name="far" style="gold" text="远处" pos="900 0"/>
      <button name="under" style="gold" text="下面" pos="200 0"/>
      <frame name="mask" size="200 100" pos="200 0" hit="block"/>
      <scroll size="200 60" pos="0 -200" padding="0"><column name="col" centred="false">
        <button name="inside" style="gold" text="里面"/><button name="below" style="gold" text="外面"/></column></scroll>
    </frame>)");
  Vec2 p;
  std::string why;
  Node* label = root->FindVisibleText("购买");
  ASSERT_TRUE(label);
  EXPECT_TRUE(root->TapPoint(*label, p, &why)) << why;  // a label inside its button taps the button
  EXPECT_NEAR(p.x, PixelOf(*n->Find("buy")).x, 1);
  EXPECT_FALSE(root->FindVisibleText("隐藏"));
  EXPECT_FALSE(root->TapPoint(*n->Find("hidden"), p, &why));
  EXPECT_EQ(why, "hidden");
  EXPECT_FALSE(root->TapPoint(*n->Find("far"), p, &why));
  EXPECT_EQ(why, "off screen");
  EXPECT_FALSE(root->TapPoint(*n->Find("under"), p, &why));
  EXPECT_EQ(why, "covered by frame/mask");
  Frame();
  EXPECT_TRUE(root->TapPoint(*n->FindDeep("inside"), p, &why)) << why;
  EXPECT_FALSE(root->TapPoint(*n->FindDeep("below"), p, &why));
  EXPECT_EQ(why, "clipped");
  // The report lists what shows: the clipped and the off-screen are left out.
  std::string report = UiRoot::ReportJson(root->Report());
  EXPECT_NE(report.find("里面"), std::string::npos);
  EXPECT_EQ(report.find("外面"), std::string::npos);
  EXPECT_EQ(report.find("远处"), std::string::npos);
  // The mouse over a widget, and not over the empty backdrop.
  InputFrame f;
  f.hasHover = true;
  f.hover = PixelOf(*n->Find("buy"));
  root->Feed(f);
  EXPECT_TRUE(root->IsPointerOverWidget());
  f.hover = {5, 5};
  root->Feed(f);
  EXPECT_FALSE(root->IsPointerOverWidget());
}

// The frame's destroy phase runs after its draw phase; a window's render comes after both.
TEST_F(UiTest, ASpriteDestroyedAfterTheDrawPhaseIsNotDrawn) {
  Ref<Node> n = Build(R"(<frame><sprite name="a" sprite="cell" size="90 90"/></frame>)");
  Frame();
  uint64_t before = root->rebuilds();
  DestroyImmediate(n->Find("a"));
  root->Render();
  EXPECT_EQ(root->rebuilds(), before + 1);
  EXPECT_EQ(root->drawCalls(), 0);
}

TEST_F(UiTest, ANodeWithOnlyAListenerStopsCatchingOnceDestroyed) {
  Ref<Node> n = Build(R"(<frame name="f"/>)");
  Ref<Node> area = Node::Create("area", n.get());
  area->AddComponent<HitArea>().size = {100, 100};
  EventListener::Get(*area).onClick.Add([](Node&) {});
  Frame();
  Vec2 centre = root->UiToPixels({0, 0});
  EXPECT_EQ(root->HitTest(centre), area.get());
  uint64_t before = root->rebuilds();
  Destroy(area);
  Frame();
  Frame();
  EXPECT_GT(root->rebuilds(), before);  // the dead node is noticed, not read
  EXPECT_EQ(root->HitTest(centre), nullptr);
}

// A round picture takes touches inside the ellipse that it shows; a square one takes its corners too.
TEST_F(UiTest, ARoundPictureIsTappedOnlyInsideItsEllipse) {
  Ref<Node> n = Build(R"(<frame>
      <picture name="round" size="100 100" pos="-100 0" round="true"/>
      <picture name="square" size="100 100" pos="100 0"/>
    </frame>)");
  for (const char* name : {"round", "square"}) EventListener::Get(*n->Find(name)).onClick.Add([](Node&) {});
  Frame();
  const struct {
    Vec2 at;
    const char* hit;
  } cases[] = {
      {{-100, 0}, "round"}, {{-100, 48}, "round"},  {{-52, 0}, "round"},   {{-135, 30}, "round"},
      {{-56, 44}, nullptr}, {{-144, -44}, nullptr}, {{144, 44}, "square"}, {{56, -44}, "square"},
  };
  for (const auto& c : cases) {
    Node* hit = root->HitTest(root->UiToPixels(c.at));
    EXPECT_EQ(hit ? hit->name : std::string("nothing"), c.hit ? c.hit : "nothing") << c.at.x << "," << c.at.y;
  }
}

TEST_F(UiTest, DraggingAnItemMovesItFromOneGridToAnotherAndBackHome) {
  Ref<Node> n = Build(R"(<frame>
      <grid name="list" columns="3" cell="100 100" pos="-300 100">
        <sprite name="a" sprite="cell" size="90 90" drag="move"/>
        <sprite name="b" sprite="cell" size="90 90" drag="move"/>
      </grid>
      <sprite name="team" sprite="well" size="300 120" pos="150 -150" drop-surface="true">
        <grid name="slots" columns="3" cell="100 100"/>
      </sprite>
    </frame>)");
  Frame();
  Node* list = n->Find("list");
  Vec2 bHome = PixelOf(*n->FindDeep("b"));
  Node* a = n->FindDeep("a");
  Drag(PixelOf(*a), PixelOf(*n->Find("team")));
  EXPECT_EQ(a->parent(), n->FindDeep("slots"));  // it landed in the team's grid
  EXPECT_EQ(list->childCount(), 1);
  Frame();
  EXPECT_LT(PixelOf(*n->FindDeep("b")).x, bHome.x);  // the list closed the gap
  // Released over nothing that takes it, an item goes back where it was.
  Node* b = n->FindDeep("b");
  Vec2 before = PixelOf(*b);
  Drag(before, before + Vec2{0, -300});
  EXPECT_EQ(b->parent(), list);
  Frame();
  EXPECT_NEAR(PixelOf(*b).x, before.x, 0.5f);
}

// A text built later in a frame may grow the glyph atlas under the texts built before it: the next frame builds
// them again, instead of keeping, on a screen where nothing else changes, quads that point at the rows the atlas
// held before it grew.
TEST_F(UiTest, TextsBuiltBeforeTheAtlasGrewAreBuiltAgain) {
  Font::ResetAtlas();  // as a new process has it, whatever the tests before filled it with
  std::string many;
  for (char32_t cp = U'丙'; cp < U'丙' + 300; ++cp) {
    const char utf8[4] = {char(0xE0 | (cp >> 12)), char(0x80 | ((cp >> 6) & 0x3F)), char(0x80 | (cp & 0x3F)), 0};
    many += utf8;
  }
  Ref<Node> screen = Build(R"(<frame name="screen" size="900 500">
      <label name="first" size="200 40" text="晨铃的钟声" font-size="23" overflow="grow"/>
      <label name="second" size="900 400" font-size="80" overflow="grow"/>
    </frame>)");
  root->Prepare();
  const int generation = Font::AtlasGeneration();
  screen->Find("second")->GetComponent<Label>()->SetText(many);
  root->Prepare();
  ASSERT_NE(Font::AtlasGeneration(), generation) << "the second text grows the atlas";
  const uint64_t builds = root->rebuilds();
  const std::vector<DrawVertex> next = root->Prepare().vertices();
  EXPECT_EQ(root->rebuilds(), builds + 1);
  UiChanges::Touch();
  const std::vector<DrawVertex>& fresh = root->Prepare().vertices();
  ASSERT_EQ(next.size(), fresh.size());
  for (size_t i = 0; i < next.size(); ++i) ASSERT_EQ(next[i].v, fresh[i].v) << "vertex " << i;
}

// A hit area with an outline takes only the touches inside it: a corner of its picture's rectangle that the outline
// leaves out goes to what lies under it. The outline turns and grows with its node.
TEST_F(UiTest, AnOutlinedHitAreaTakesOnlyTouchesInsideIt) {
  Ref<Node> n = Build(R"(<frame size="400 300">
      <frame name="under" size="400 300" hit="block"/>
      <frame name="piece" size="200 200" hit="block"/>
    </frame>)");
  Node& under = *n->Find("under");
  Node& piece = *n->Find("piece");
  // A triangle standing on the picture's lower edge, its tip at the top middle.
  piece.GetComponent<HitArea>()->polygon = {{0, 100}, {100, -100}, {-100, -100}};
  struct Case {
    Vec2 at;  // design units about the middle
    Node* hit;
  };
  const Case plain[] = {{{0, -50}, &piece}, {{0, 90}, &piece},   {{-90, 90}, &under},
                        {{90, 90}, &under}, {{60, -90}, &piece}, {{150, 0}, &under}};
  for (const Case& c : plain) EXPECT_EQ(root->HitTest(root->UiToPixels(c.at)), c.hit) << c.at.x << "," << c.at.y;
  // Turned upside down and twice the size: the tip points down, and reaches twice as far.
  piece.SetLocalEulerAngles({0, 0, 180});
  piece.SetLocalScale({2, 2, 1});
  const Case turned[] = {{{0, -190}, &piece}, {{0, 190}, &piece}, {{-150, -140}, &under}, {{0, 50}, &piece}};
  for (const Case& c : turned) EXPECT_EQ(root->HitTest(root->UiToPixels(c.at)), c.hit) << c.at.x << "," << c.at.y;
  EXPECT_FALSE(HitArea::InsidePolygon({{0, 0}, {10, 0}, {10, 10}, {5, 2}, {0, 10}}, {5, 8})) << "a notch is outside";
  EXPECT_TRUE(HitArea::InsidePolygon({{0, 0}, {10, 0}, {10, 10}, {5, 2}, {0, 10}}, {0.5f, 8}));
}

// Floating buttons that follow something across the screen stop at its edges: a set pushed past any edge (and on
// a wide screen) comes back just inside the margin, one already inside stays, and a frame wider than the screen
// sits in its middle. The set moves inside a parent that is itself moved and scaled.
TEST_F(UiTest, ANodeKeptOnScreenStopsAtTheEdges) {
  root->SetScreenSize(1560, 720);
  root->SetDesignHeight(540);
  Ref<Node> holder = Build(R"(<frame name="holder" size="10 10"/>)");
  holder->SetLocalPosition({30, -20, 0});
  holder->SetLocalScale({2, 2, 1});
  Ref<Node> set = Build(R"(<frame name="set" size="20 20">
    <sprite name="a" sprite="cell" size="50 50" pos="0 -80"/>
    <sprite name="b" sprite="cell" size="50 50" pos="80 0"/>
  </frame>)");
  set->SetParent(holder.get(), false);
  const Vec2 half = root->VisibleSize() * 0.5f;  // 1560 x 720 at 540 high: 585 by 270
  auto bounds = [&] {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const char* name : {"a", "b"}) {
      const Rect r = set->FindDeep(name)->GetComponent<Widget>()->UiRect();
      x0 = std::min(x0, r.x), y0 = std::min(y0, r.y), x1 = std::max(x1, r.xMax()), y1 = std::max(y1, r.yMax());
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
  };
  const struct {
    Vec3 at;
    float x0, y0, x1, y1;  // the edges that must lie on the margin; NaN where any place inside will do
  } cases[] = {
      {{900, 0, 0}, NAN, NAN, half.x - 4, NAN},          {{-900, 0, 0}, -half.x + 4, NAN, NAN, NAN},
      {{0, 900, 0}, NAN, NAN, NAN, half.y - 4},          {{0, -900, 0}, NAN, -half.y + 4, NAN, NAN},
      {{900, 900, 0}, NAN, NAN, half.x - 4, half.y - 4}, {{10, 10, 0}, NAN, NAN, NAN, NAN},
  };
  for (const auto& c : cases) {
    set->SetLocalPosition(c.at);
    const Vec3 before = set->localPosition();
    root->KeepOnScreen(*set, 4);
    const Rect r = bounds();
    EXPECT_GE(r.x, -half.x + 4 - 0.01f) << c.at.x << "," << c.at.y;
    EXPECT_LE(r.xMax(), half.x - 4 + 0.01f) << c.at.x << "," << c.at.y;
    EXPECT_GE(r.y, -half.y + 4 - 0.01f) << c.at.x << "," << c.at.y;
    EXPECT_LE(r.yMax(), half.y - 4 + 0.01f) << c.at.x << "," << c.at.y;
    for (auto [want, got] : {std::pair{c.x0, r.x}, {c.y0, r.y}, {c.x1, r.xMax()}, {c.y1, r.yMax()}})
      if (!std::isnan(want)) EXPECT_NEAR(got, want, 0.01f) << c.at.x << "," << c.at.y;
    if (c.at.x == 10) EXPECT_TRUE(set->localPosition() == before) << "inside already: it stays";
  }
  // Wider than the screen: its middle goes to the screen's middle.
  set->FindDeep("a")->GetComponent<Widget>()->SetSize({1400, 50});
  set->SetLocalPosition({300, 0, 0});
  root->KeepOnScreen(*set, 4);
  const Rect r = bounds();
  EXPECT_NEAR(r.x + r.xMax(), 0, 0.01f);
}

namespace {

// An atlas of two pages: the painted theme's picture with "back" and "spot" on it, and `second` with "rose".
void AddPagedAtlas(const Ptr<Atlas>& theme, Ptr<Texture> second) {
  auto paged = MakePtr<Atlas>("paged", std::vector<Ptr<Texture>>{theme->texture(), std::move(second)});
  paged->unitScale = 0.5f;
  paged->Add({"back", 0, 160, 96, 96});
  paged->Add({"spot", 296, 160, 20, 20});
  SpriteFrame rose{"rose", 0, 0, 64, 64};
  rose.page = 1;
  paged->Add(rose);
  UiAtlases::Add(paged);
}

}  // namespace

// Sprites of one depth on two pages of one atlas draw in tree order, as they did from one picture: a mark laid
// over an icon of another page stays over it (a selected tab's backing once hid its icon).
TEST_F(UiTest, ThePagesOfOneAtlasDrawInTreeOrderAsOnePictureWould) {
  Ptr<Texture> page = Texture::FromSource(64, 64, "icons", [] { return Image(64, 64, 0xFFFFFFFF); });
  AddPagedAtlas(theme, page);
  Ref<Node> n = Build(R"(<frame><sprite sprite="back" size="100 100"/><sprite sprite="rose" size="64 64"/>
      <sprite sprite="spot" size="20 20"/></frame>)");
  std::vector<const Texture*> drawn;
  for (const auto& command : root->Prepare().commands())
    if (command.texture) drawn.push_back(command.texture);
  EXPECT_EQ(drawn, (std::vector<const Texture*>{theme->texture().get(), page.get(), theme->texture().get()}));
}

// A screen hidden under another keeps the pages its widgets drew: it comes back without reading them again, and
// they may leave once it is gone.
TEST_F(UiTest, AHiddenScreenKeepsItsPagesUntilItGoes) {
  std::string error;
  auto gl = GlContext::Headless(&error);
  ASSERT_TRUE(gl) << error;
  int fetched = 0;
  Ptr<Texture> page = Texture::FromSource(64, 64, "flowers", [&] {
    ++fetched;
    return Image(64, 64, 0xFF60A0FF);
  });
  page->SetLeavesWhenUnused(true);
  AddPagedAtlas(theme, page);
  Ref<Node> screen = Build(R"(<frame><sprite name="rose" sprite="rose" size="64 64"/></frame>)");
  screen->AddComponent<KeepsPages>();
  Frame();
  const Image shown = root->Screenshot();
  ASSERT_TRUE(page->InGl());
  ASSERT_EQ(fetched, 1);

  screen->SetActive(false);  // another screen opened over it
  for (int i = 0; i < 400; ++i) Frame();
  EXPECT_TRUE(page->InGl()) << "the hidden screen's page stays";
  screen->SetActive(true);
  Frame();
  const Image again = root->Screenshot();
  EXPECT_EQ(fetched, 1) << "it shows again without reading its page";
  EXPECT_TRUE(again.pixels == shown.pixels);

  screen->SetActive(false);
  for (int i = 0; i < 10; ++i) Frame();
  Destroy(screen);
  for (int i = 0; i < 400; ++i) Frame();
  EXPECT_FALSE(page->InGl()) << "gone, it keeps nothing";
  EXPECT_EQ(page->holds(), 0);
}

// A sprite on an atlas page of its own: the page is drawn while the sprite shows, leaves GL and memory once no
// list has drawn it for a while, and comes back the same when the sprite shows again. The first page stays.
TEST_F(UiTest, AnAtlasPageLeavesOnceNothingShowsItAndComesBackTheSame) {
  std::string error;
  auto gl = GlContext::Headless(&error);
  ASSERT_TRUE(gl) << error;
  Image flowers(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) flowers.SetPixel(x, y, uint32_t(x * 4) << 24 | uint32_t(y * 4) << 16 | 0x60FF);
  int fetched = 0;
  Ptr<Texture> page = Texture::FromSource(64, 64, "flowers", [&] {
    ++fetched;
    return flowers;
  });
  page->SetLeavesWhenUnused(true);
  AddPagedAtlas(theme, page);
  Ref<Node> n = Build(R"(<frame><sprite name="rose" sprite="rose" size="64 64"/>
      <sprite sprite="dot" size="20 20" pos="100 0"/></frame>)");
  Frame();
  const Image shown = root->Screenshot();
  EXPECT_TRUE(page->InGl());
  EXPECT_EQ(fetched, 1);

  n->Find("rose")->SetActive(false);
  for (int i = 0; i < 200; ++i) Frame();
  EXPECT_TRUE(page->InGl()) << "a page just let go stays a while";
  for (int i = 0; i < 200; ++i) Frame();
  EXPECT_FALSE(page->InGl());
  EXPECT_FALSE(page->HoldsPixels());
  EXPECT_TRUE(theme->texture()->InGl()) << "the first page, still shown, stays";

  n->Find("rose")->SetActive(true);
  Frame();
  const Image again = root->Screenshot();
  EXPECT_EQ(fetched, 2);
  EXPECT_TRUE(again.pixels == shown.pixels) << "the page read again draws the same";
}
