// Pictures that arrive later: only the latest request of a widget assigns, and none after it is gone.
#include "UiFrameFixture.h"
#include "ui/RemoteTexture.h"

namespace {

// Replaces the texture loader with one that keeps each completion callback under its path and
// returns a placeholder at once. A test can then finish requests in whatever order it likes by
// calling the entries of pending, and compare the picture the widget holds. A second request for
// the same path would replace the first one's callback.
struct Pictures : UiFrameTest {
  std::map<std::string, TextureLoaders::Done> pending;
  Ptr<Texture> placeholder = Texture::White();
  void SetUp() override {
    UiFrameTest::SetUp();
    TextureLoaders::cachedSwitch = [this](const std::string& path, TextureLoaders::Done done) {
      pending[path] = std::move(done);
      return placeholder;
    };
  }
  // The loader hook captures this fixture and the hooks are static, so they must be cleared before
  // the fixture goes.
  void TearDown() override {
    TextureLoaders::cachedSwitch = nullptr;
    TextureLoaders::mirror = nullptr;
    UiFrameTest::TearDown();
  }
  Ref<Node> Icon() {
    Ref<Node> n = Node::Create("icon", root->nodePtr());
    n->AddComponent<Picture>();
    n->AddComponent<RemoteTexture>();
    return n;
  }
  // Each call makes a new object and the tests compare pointers, so two fakes never count as
  // equal.
  static Ptr<Texture> Fake(const std::string& name) {
    (void)name;
    return MakePtr<Texture>();
  }
};

TEST_F(Pictures, TheLatestRequestWinsWhateverArrivesLast) {
  Ref<Node> icon = Icon();
  auto& w = *icon->GetComponent<RemoteTexture>();
  w.mainTextureLater("Res/Items/1001");
  EXPECT_EQ(icon->GetComponent<Picture>()->picture(), placeholder);
  w.mainTextureLater("Res/Items/2002");
  Ptr<Texture> second = Fake("2002"), first = Fake("1001");
  pending["Res/Items/2002"](second);
  // The callback for 1001 is still callable after 2002 has been assigned, but its result must be
  // dropped.
  pending["Res/Items/1001"](first);  // the earlier request arrives last
  EXPECT_EQ(icon->GetComponent<Picture>()->picture(), second);
}

TEST_F(Pictures, NothingAssignsAfterTheWidgetIsGone) {
  Ref<Node> icon = Icon();
  icon->GetComponent<RemoteTexture>()->mainTextureLater("Res/Items/1001");
  // The stored callback outlives the widget, because pending still holds it.
  DestroyImmediate(icon);
  pending["Res/Items/1001"](Fake("1001"));  // must not touch the destroyed widget
  SUCCEED();
}

TEST_F(Pictures, TheIfExistsFormKeepsItsPictureAndFallsBackToTheMirror) {
  Ref<Node> icon = Icon();
  Ptr<Texture> old = Fake("old"), mirrored = Fake("mirror");
  icon->GetComponent<Picture>()->SetTexture(old);
  TextureLoaders::mirror = [&](const std::string& path) { return path == "Heads/7" ? mirrored : Ptr<Texture>(); };
  Ptr<Texture> got;
  icon->GetComponent<RemoteTexture>()->mainTextureLaterIfExistsWithAction("Heads/7", [&](Ptr<Texture> t) { got = t; });
  EXPECT_EQ(icon->GetComponent<Picture>()->picture(), old);  // no placeholder meanwhile
  // A null result sends the widget to the mirror, which knows only "Heads/7"; the action then
  // receives the mirrored picture, not the null.
  pending["Heads/7"](nullptr);                               // the remote system has none
  EXPECT_EQ(icon->GetComponent<Picture>()->picture(), mirrored);
  EXPECT_EQ(got, mirrored);
}

TEST_F(Pictures, TheIfExistsFormReportsAHeldPictureOnceWhetherTheLoaderReportsAtOnceOrNot) {
  Ptr<Texture> held = Fake("held");
  // In the first pass the held picture comes twice, through done and as the return value, yet the
  // action must run once; in the second only the return value brings it.
  for (bool reportsAtOnce : {true, false}) {
    TextureLoaders::cachedSwitch = [&](const std::string&, TextureLoaders::Done done) {
      if (reportsAtOnce) done(held);
      return held;
    };
    Ref<Node> icon = Icon();
    int calls = 0;
    icon->GetComponent<RemoteTexture>()->mainTextureLaterIfExistsWithAction("Heads/7", [&](Ptr<Texture> t) {
      calls++;
      EXPECT_EQ(t, held);
    });
    EXPECT_EQ(calls, 1) << "reports at once: " << reportsAtOnce;
    EXPECT_EQ(icon->GetComponent<Picture>()->picture(), held);
  }
}

}  // namespace
