/*
 * Plays music and effects on silent sources and checks volume, pitch and which sounds are still
 * alive. The fixture replaces the clip loader: it notes each requested name in asked and answers
 * at once with a generated sound, or with null when the name contains "missing". Time passes only
 * through Frames, so fades and clip ends fall on predictable frames.
 */
#include <cstdlib>

#include "core/AudioPlay.h"
#include "core/CoreFixture.h"
#include "engine/host/HostLoop.h"

namespace {

class Sound : public CoreTest {
 protected:
  void SetUp() override {
    // Has to run first, because it resets the world that the host loop is attached to below. The
    // base TearDown also clears the loader, which captures this fixture.
    CoreTest::SetUp();
    setenv("MB_AUDIO", "off", 1);
    HostLoop::Attach(World::Get());  // silent sources advance on the frame clock
    AudioClips::clipLoader = [this](const std::string& name, std::function<void(Ptr<AudioClip>)> done) {
      asked.push_back(name);
      done(name.find("missing") != std::string::npos ? nullptr : AudioClip::FromWav(TestWav(clipSeconds), name));
    };
  }
  std::vector<std::string> asked;
  // Read at the moment a clip is requested, so a test sets it before its first sound.
  double clipSeconds = 30;
};

}  // namespace

TEST_F(Sound, MusicFadesInAfterTheFirstTrackAndIsNotRestarted) {
  Singleton& music = Singleton::EnsureCreated();
  music.PlayBGM("SceneBGM/Main", true);
  EXPECT_TRUE(music.BGMScurce.IsPlaying());
  EXPECT_EQ(music.BGMScurce.Volume(), 1);  // the first track of the process starts at full volume
  music.BGMScurce.Stop();                  // the defeat screen stops the source directly
  // Asking for the current track again does nothing, even though its source was stopped, and the
  // loader is not called a second time.
  music.PlayBGM("SceneBGM/Main", true);
  EXPECT_FALSE(music.BGMScurce.IsPlaying());
  EXPECT_EQ(asked.size(), 1u);

  music.PlayBGM("SceneBGM/Scene_1", true);
  EXPECT_TRUE(music.BGMScurce.IsPlaying());
  EXPECT_LT(music.BGMScurce.Volume(), 0.05f);
  // One second of frames reaches half volume, so the fade takes about two; the next 70 frames
  // bring the total to 2.17 seconds, past its end.
  Frames(60, 1.0 / 60);
  EXPECT_NEAR(music.BGMScurce.Volume(), 0.5f, 0.02f);
  Frames(70, 1.0 / 60);
  EXPECT_EQ(music.BGMScurce.Volume(), 1);

  AudioPlay::GetInstance().SetBGMVolume(0.3f);
  EXPECT_FLOAT_EQ(music.BGMScurce.Volume(), 0.3f);
  music.PlayBGM("SceneBGM/missing", true);  // an unknown clip leaves the music silent
  EXPECT_FALSE(music.BGMScurce.IsPlaying());
}

TEST_F(Sound, EffectsByNameSpeedAndVoices) {
  clipSeconds = 0.5;
  AudioPlay& fx = AudioPlay::GetInstance();
  fx.ChangeAudioSpeed(2);
  // At double speed the voice is refused before the loader is asked, which is why the count below
  // is still 1.
  EXPECT_FALSE(fx.LoadEffectOnceWithAudioName("Voice/C101_1_2.mp3", false, 0));
  EXPECT_TRUE(fx.LoadEffectOnceWithAudioName(" battleCommon/Run ", true, 0));
  EXPECT_TRUE(fx.IsPlaying("battleCommon/Run"));
  EXPECT_EQ(fx.audioList.back().source->Pitch(), 1);
  fx.ResetAudioSpeed();
  EXPECT_FALSE(fx.LoadEffectOnceWithAudioName("   ", false, 0));

  fx.PlayNotRepeat(101, 1, 2, false);
  fx.PlayNotRepeat(101, 1, 2, false);
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "Voice/C101_1_2.mp3"), 1);
  Frames(40, 1.0 / 60);  // the voice has finished and the per-frame pass removed it
  EXPECT_FALSE(fx.IsPlaying("Voice/C101_1_2.mp3"));
  EXPECT_TRUE(fx.IsPlaying("battleCommon/Run"));  // a looped effect lives on
  fx.PlayNotRepeat(101, 1, 2, false);
  EXPECT_TRUE(fx.IsPlaying("Voice/C101_1_2.mp3"));

  fx.Stop("nobody");
  EXPECT_EQ(fx.audioList.size(), 2u);
  // Unloading must clear whatever is listed under this name, the running loop included, and leave
  // just the voice.
  fx.LoadEffectOnceWithAudioName("battleCommon/Run", true, 1.5f);
  fx.UnLoadAudioName("battleCommon/Run");
  EXPECT_FALSE(fx.IsPlaying("battleCommon/Run"));
  EXPECT_EQ(fx.audioList.size(), 1u);
}
