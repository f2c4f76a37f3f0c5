// The audio dictionary over a built-in catalog with two sounds: what it keeps, what it loads each time, and what
// never reaches the player.
#include "ResourcesFixture.h"
#include "resources/AudioDict.h"

namespace {

// A mono 16-bit WAV of a few samples.
std::string Wav() {
  // Writes the low n bytes of a number, lowest first, as WAV headers need: 22050 is 0x5622, so it
  // becomes 22 56 00 00.
  auto le = [](uint32_t v, int n) {
    std::string s;
    for (int i = 0; i < n; i++) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
  };
  std::string samples(200, '\0');
  // The sizes must agree with each other: the RIFF size is the data plus 36 header bytes, 236
  // here, and the byte rate is 22050 samples times 2 bytes, 44100. The 200 zero bytes make 100
  // silent samples.
  return "RIFF" + le(36 + samples.size(), 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(22050, 4) +
         le(44100, 4) + le(2, 2) + le(16, 2) + "data" + le(samples.size(), 4) + samples;
}

class AudioDictTest : public ResourcesTest {
 protected:
  void SetUp() override {
    ResourcesTest::SetUp();
    // The dictionary is one instance shared by the whole test run, so clips kept by an earlier
    // test would hide a load here.
    AudioDict::instance().clips.clear();
    std::string bundle = *Zip::Write({{"click.wav", Wav()}, {"scene.wav", Wav()}});
    WriteFile(builtin + "/s.bundle", bundle);
    // The hash is taken from the very bytes written to disk, so the entry matches its bundle.
    // Three of the four keys point at click.wav, which means clips are told apart by key and not
    // by their sound.
    nlohmann::json catalog = {
        {"bundles", {{{"name", "s.bundle"}, {"url", "s.bundle"}, {"hash", Crypto::Sha256Hex(bundle)}}}},
        {"assets",
         {{{"key", "Audio/uiCommon/Click"}, {"type", "AudioClip"}, {"bundle", "s.bundle"}, {"path", "click.wav"}},
          {{"key", "Audio/SceneBGM/Scene_1"}, {"type", "AudioClip"}, {"bundle", "s.bundle"}, {"path", "scene.wav"}},
          {{"key", "Audio/battleDialogue/d1"}, {"type", "AudioClip"}, {"bundle", "s.bundle"}, {"path", "click.wav"}},
          {{"key", "Audio/GUIDE/g1"}, {"type", "AudioClip"}, {"bundle", "s.bundle"}, {"path", "click.wav"}}}}};
    WriteFile(builtin + "/catalog.json", catalog.dump());
    Assets::Reset();
    Assets::SetRuntimePath(builtin);
    ASSERT_TRUE(RunUntil([h = Assets::Initialize()] { return h.IsDone(); }));
  }
  void TearDown() override {
    // These hooks are static and outlive the fixture; left set, the sound list of one test would
    // filter the names of the next.
    ABHelper::archiveLoaded = nullptr;
    ABHelper::archiveEntry = nullptr;
    AudioDict::instance().clips.clear();
    ResourcesTest::TearDown();
  }
  // The clips handed over for `key`, after the loads have ended.
  std::vector<Ptr<AudioClip>> Play(const std::string& key) {
    // The callback writes into this local by reference, so the loads must end before the function
    // returns. The result also tells two outcomes apart: an empty vector means the callback never
    // ran, one null entry means it ran without a clip.
    std::vector<Ptr<AudioClip>> got;
    AudioDict::instance().PlayAudio(key, [&](Ptr<AudioClip> c) { got.push_back(c); });
    RunUntil([] { return Assets::InFlight() == 0; });
    Frames(2);
    return got;
  }
};

TEST_F(AudioDictTest, EffectsStayCachedWhileSceneMusicLoadsEachTime) {
  auto click = Play("uiCommon/Click");
  ASSERT_EQ(click.size(), 1u);
  ASSERT_TRUE(click[0]);
  // The dictionary's key is the name as the caller gives it, without the "Audio/" that the
  // catalog's key carries.
  EXPECT_EQ(AudioDict::instance().Item("uiCommon/Click"), click[0]);
  auto again = Play("uiCommon/Click");
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0], click[0]) << "served from the dictionary";

  auto scene = Play("SceneBGM/Scene_1");
  ASSERT_EQ(scene.size(), 1u);
  EXPECT_TRUE(scene[0]);
  EXPECT_FALSE(AudioDict::instance().Item("SceneBGM/Scene_1")) << "scene music is not kept";

  auto missing = Play("uiCommon/None");
  ASSERT_EQ(missing.size(), 1u) << "before the archive is loaded every name counts as known";
  EXPECT_FALSE(missing[0]);
}

// The base sound player plays no guide voice itself: those clips reach the caller, and only the guide's own are
// loaded each time.
TEST_F(AudioDictTest, GuideAndDialogueVoicesReachTheCallerWhenThePlayerLeavesThemToIt) {
  auto dialogue = Play("battleDialogue/d1");
  ASSERT_EQ(dialogue.size(), 1u);
  EXPECT_TRUE(dialogue[0]);
  EXPECT_TRUE(AudioDict::instance().Item("battleDialogue/d1"));
  auto guide = Play("GUIDE/g1");
  ASSERT_EQ(guide.size(), 1u);
  EXPECT_TRUE(guide[0]);
  EXPECT_FALSE(AudioDict::instance().Item("GUIDE/g1"));
  std::vector<Ptr<AudioClip>> viaTool;
  // No frame is run between this call and the check, so only a synchronous callback can fill the
  // vector.
  GameTool::LoadAudio("battleDialogue/d1", [&](Ptr<AudioClip> c) { viaTool.push_back(c); });
  ASSERT_EQ(viaTool.size(), 1u) << "a cached clip is handed over at once";
  EXPECT_EQ(viaTool[0], dialogue[0]);
}

TEST_F(AudioDictTest, ANameTheSoundListLacksNeverReachesThePlayer) {
  ABHelper::Reset();
  ABHelper::archiveLoaded = [] { return true; };
  ABHelper::archiveEntry = [](const std::string& e) -> std::optional<std::string> {
    // The list names the click alone, although the catalog still holds the scene music. The empty
    // result below therefore comes from the list and not from a failed load, which would have
    // called back with null.
    if (e == "audioIndex.txt") return std::string("uiCommon/Click\n");
    return std::nullopt;
  };
  EXPECT_TRUE(Play("SceneBGM/Scene_1").empty());
  EXPECT_EQ(Play("uiCommon/Click").size(), 1u);
}

}  // namespace
