// Fixture of the icon widget tests: the real theme and templates of the content build, the item and hero
// registrations, a logged-in player, and a picture loader that records every path it is asked for.
#pragma once
#include <string>
#include <vector>

#include "RulesTables.h"
#include "heroes/RegisterHeroes.h"
#include "items/RegisterItems.h"
#include "ui/MessageItem.h"
#include "ui/RemoteTexture.h"
#include "ui/UiFrameFixture.h"

class IconTest : public UiFrameTest, protected TestPlayer {
 protected:
  void SetUp() override {
    UiFrameTest::SetUp();
    RegisterItems();
    RegisterHeroes();
    DbUtil::ClearStore();
    XmlSysConfig::Reset();
    UserInstance::Reset();
    UserInstance::instance().playerExtra = MakePtr<PlayerExtra>();
    UserInstance::SetUserData(MakePtr<UserData>());
    TextureLoaders::cachedSwitch = [this](const std::string& path, TextureLoaders::Done) {
      requested.push_back(path);
      return Texture::White();
    };
    TextureLoaders::noCache = TextureLoaders::cachedSwitch;
  }
  void TearDown() override {
    TextureLoaders::cachedSwitch = nullptr;
    TextureLoaders::noCache = nullptr;
    AwardCells::fill = nullptr;
    GlobalManager::openers = {};
    UserInstance::Reset();
    DbUtil::ClearStore();
    XmlSysConfig::Reset();
    UiFrameTest::TearDown();
  }
  // A copy of a widget template under the UI root.
  Node& Make(const std::string& path) {
    std::string error;
    Ref<Node> n = Templates::Instantiate(path, &root->node(), &error);
    EXPECT_TRUE(n) << error;
    return *n;
  }
  static std::string SpriteOf(Node& root, const char* part) {
    Node* n = root.FindDeep(part);
    return n && n->GetComponent<Sprite>() ? n->GetComponent<Sprite>()->spriteName() : "<none>";
  }
  static std::string TextOf(Node& root, const char* part) {
    Node* n = root.FindDeep(part);
    return n && n->GetComponent<Label>() ? n->GetComponent<Label>()->text() : "<none>";
  }
  static bool ActiveOf(Node& root, const char* part) {
    Node* n = root.FindDeep(part);
    return n && n->activeSelf();
  }
  std::string LastPicture() const { return requested.empty() ? "" : requested.back(); }
  std::vector<std::string> requested;
};
