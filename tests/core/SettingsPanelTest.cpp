/*
 * Starts a client with the shipped theme and panel templates, clicks the settings buttons and
 * checks both the stored value and its effect on music, sound effects, quality and frame rate. The
 * fixture replaces the template source, the clip loader and the frame rate hook, then runs the
 * client start, so a test body begins with a live panel. Persistence is checked by calling
 * Restart() and then StartClient(), which builds a new panel from the stored settings.
 */
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/AudioPlay.h"
#include "core/CoreFixture.h"
#include "core/PersistInstance.h"
#include "core/RegisterCore.h"
#include "core/Strategies.h"
#include "core/SystemConfig.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Elements.h"
#include "engine/widgets/UiRoot.h"

namespace {

// Reads below content/ in MB_SOURCE_DIR, or in the working directory when that is unset. A file
// that can't be opened yields an empty string, not an error, and the template source below relies
// on this.
std::string ReadSource(const std::string& rel) {
  const char* src = std::getenv("MB_SOURCE_DIR");
  std::ifstream in(std::string(src ? src : ".") + "/content/" + rel);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class SettingsPanel : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    setenv("MB_AUDIO", "off", 1);
    WidgetElements::Register();
    RegisterCore();
    Templates::ClearStyles();
    Templates::LoadStylesText(ReadSource("theme/styles.xml"), "theme/styles.xml");  // the shipped theme
    // Maps "UIPrefab/A/B" to content/A/B.xml. Other prefixes and missing or empty files give
    // nullopt, so a bad path counts as not found and not as an empty template.
    Templates::SetSource([](std::string_view path) -> std::optional<std::string> {
      constexpr std::string_view kPrefix = "UIPrefab/";
      if (!path.starts_with(kPrefix)) return std::nullopt;
      std::string text = ReadSource(std::string(path.substr(kPrefix.size())) + ".xml");
      if (text.empty()) return std::nullopt;
      return text;
    });
    // Calls done before returning, so a test can check IsPlaying right after a play call without
    // running frames. The recorded names show which clips were really requested.
    AudioClips::clipLoader = [this](const std::string& name, std::function<void(Ptr<AudioClip>)> done) {
      asked.push_back(name);
      done(AudioClip::FromWav(TestWav(30), name));
    };
    // Must be in place before StartClient(), because starting the panel already applies a frame
    // rate.
    GameTool::applyFrameRate = [this](int fps) { frameRate = fps; };
    StartClient();
  }
  void TearDown() override {
    Templates::SetSource(nullptr);
    Templates::ClearCache();
    CoreTest::TearDown();
  }

  // What a client start does: the surviving objects, the music of the first scene and the panel under a UI.
  void StartClient() {
    // Call it again after Restart(), since it points panel at the new component. A failed ASSERT
    // leaves only this function, not the test that called it.
    PersistInstance::Instance();
    Singleton::EnsureCreated();
    AudioPlay::GetInstance();
    Ref<Node> ui = Node::Create("UI");
    ui->AddComponent<UiRoot>().SetScreenSize(960, 540);
    std::string error;
    Ref<Node> node = Templates::Instantiate(SystemConfig::kTemplate, ui.get(), &error);
    ASSERT_TRUE(node) << error;
    panel = node->GetComponent<SystemConfig>();
    ASSERT_TRUE(panel);
    panel->Init();
    Frames(1);
  }
  // Raises the event directly, with no pointer position or hit test. The sprite's node must carry
  // a Button itself.
  void Click(Sprite& s) { s.node().GetComponent<Button>()->onClick.Raise(); }
  Singleton& music() { return *Singleton::GetInstance(); }
  // Returns node names in a fixed order, graphics before frame rates, so expected lists must be
  // written in that order. A choice counts as lit when its sprite is the panel's imgOpen.
  std::vector<std::string> Lit() {
    std::vector<std::string> lit;
    for (Sprite* s : {panel->graphic0.get(), panel->graphic1.get(), panel->graphic2.get(), panel->frameRate60.get(),
                      panel->frameRate90.get(), panel->frameRate0.get()})
      if (s->spriteName() == panel->imgOpen) lit.push_back(s->node().name);
    return lit;
  }

  SystemConfig* panel = nullptr;
  std::vector<std::string> asked;
  // Starts at 0, a value no button applies, so 60, 90 or -1 proves that the hook was called.
  int frameRate = 0;
};

}  // namespace

TEST_F(SettingsPanel, NewInstallationShowsTheDefaults) {
  EXPECT_EQ(panel->sprite_music->spriteName(), "btn_gold");
  EXPECT_EQ(panel->sprite_musicEff->spriteName(), "btn_gold");
  EXPECT_EQ(Lit(), (std::vector<std::string>{"graphic2", "frameRate60"}));
  // SetUp has already started the client, so these checks cover the stored and applied defaults as
  // well as the sprites.
  EXPECT_EQ(Settings::GetInt("sysSound"), 1);
  EXPECT_EQ(GameTool::QualityLevel(), 2);
  EXPECT_EQ(frameRate, 60);
  ExpectNoFaults();
}

// The first click on a new installation turns the music off, and turning it on plays what the scene asked for
// while it was off.
TEST_F(SettingsPanel, MusicTakesEffectAtOnceAndSurvivesARestart) {
  music().PlayBGM("SceneBGM/Main", true);
  EXPECT_TRUE(music().BGMScurce.IsPlaying());
  Click(*panel->sprite_music);
  EXPECT_EQ(Settings::GetInt("sysSound"), 0);
  EXPECT_FALSE(music().BGMScurce.IsPlaying());
  EXPECT_EQ(panel->sprite_music->spriteName(), "btn_plain");

  music().PlayBGM("SceneBGM/Login", true);  // a scene change while music is off loads nothing
  EXPECT_EQ(asked, std::vector<std::string>{"SceneBGM/Main"});
  Restart();
  StartClient();
  EXPECT_EQ(panel->sprite_music->spriteName(), "btn_plain");
  // The restarted client has to be asked again. It starts nothing while music is off, yet the
  // request is remembered, and the click below plays it.
  music().PlayBGM("SceneBGM/Login", true);
  EXPECT_FALSE(music().BGMScurce.IsPlaying());

  Click(*panel->sprite_music);
  EXPECT_EQ(Settings::GetInt("sysSound"), 1);
  EXPECT_EQ(music().bgmClipName, "SceneBGM/Login");
  EXPECT_TRUE(music().BGMScurce.IsPlaying());
  ExpectNoFaults();
}

TEST_F(SettingsPanel, EffectsFallSilentAtOnceAndSurviveARestart) {
  auto& effects = AudioPlay::GetInstance();
  // This clip is looped, so it can't end by itself and a later false from IsPlaying must come from
  // the switch.
  EXPECT_TRUE(effects.LoadEffectOnceWithAudioName("battleCommon/Run", true, 0));
  GameTool::PlaySoundEffect("uiCommon/Click");
  EXPECT_TRUE(effects.IsPlaying("battleCommon/Run"));
  EXPECT_TRUE(effects.IsPlaying("uiCommon/Click"));

  Click(*panel->sprite_musicEff);
  EXPECT_FALSE(effects.IsPlaying("battleCommon/Run"));  // the looped walk stops too
  EXPECT_FALSE(effects.IsPlaying("uiCommon/Click"));
  // With effects off the load itself is refused and returns false, so a caller can tell that
  // nothing was started.
  EXPECT_FALSE(effects.LoadEffectOnceWithAudioName("battleCommon/Run", true, 0));
  GameTool::PlaySoundEffect("uiCommon/Click");
  EXPECT_FALSE(effects.IsPlaying("uiCommon/Click"));

  Restart();
  StartClient();
  EXPECT_EQ(panel->sprite_musicEff->spriteName(), "btn_plain");
  EXPECT_FALSE(Global::soundEV());
  EXPECT_FALSE(AudioPlay::GetInstance().LoadEffectOnceWithAudioName("uiCommon/Click", false, 0));
  Click(*panel->sprite_musicEff);
  EXPECT_TRUE(AudioPlay::GetInstance().LoadEffectOnceWithAudioName("uiCommon/Click", false, 0));
  GameTool::PlaySoundEffect("uiCommon/Open");
  EXPECT_TRUE(AudioPlay::GetInstance().IsPlaying("uiCommon/Open"));
  ExpectNoFaults();
}

TEST_F(SettingsPanel, GraphicsAndFrameRateTakeEffectAtOnceAndSurviveARestart) {
  Click(*panel->graphic0);
  EXPECT_EQ(GameTool::QualityLevel(), 0);
  EXPECT_FALSE(Global::graphicStrategy->ShowLevel2FX());
  Click(*panel->frameRate90);
  EXPECT_EQ(frameRate, 90);
  EXPECT_EQ(Lit(), (std::vector<std::string>{"graphic0", "frameRate90"}));

  Restart();
  GameTool::LoadGraphicSetting(2);  // what a fresh process starts with
  // Clears the 90 captured before the restart, so the check below passes only if the new client
  // applies the stored rate.
  frameRate = 0;
  StartClient();
  EXPECT_EQ(GameTool::QualityLevel(), 0);
  EXPECT_EQ(frameRate, 90);
  EXPECT_EQ(Lit(), (std::vector<std::string>{"graphic0", "frameRate90"}));

  Click(*panel->graphic1);
  // Level 1 lies between the others: it shows the level 2 effects, which level 0 hid above, but
  // not those of level 3.
  EXPECT_TRUE(Global::graphicStrategy->ShowLevel2FX());
  EXPECT_FALSE(Global::graphicStrategy->ShowLevel3FX());
  Click(*panel->frameRate0);
  // The choice named frameRate0 applies and stores -1, not 0.
  EXPECT_EQ(frameRate, -1);
  EXPECT_EQ(Settings::GetInt("targetFrameRate"), -1);
  EXPECT_EQ(Lit(), (std::vector<std::string>{"graphic1", "frameRate0"}));
  ExpectNoFaults();
}

TEST_F(SettingsPanel, StoredValuesOutsideTheChoicesLightNothing) {
  Settings::SetInt("graphicSetting", -3);
  Settings::SetInt("targetFrameRate", 45);
  // Init() reads the settings again, so the panel need not be rebuilt. Neither -3 nor 45 matches a
  // button, and no nearest choice is lit instead.
  panel->Init();
  EXPECT_TRUE(Lit().empty());
  int closed = 0;
  panel->OnCloseCallback = [&] { ++closed; };
  panel->buttonClose->onClick.Raise();
  EXPECT_EQ(closed, 1);
}
