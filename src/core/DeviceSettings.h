// The device settings that the whole client reads: the music and sound-effect switches, the battle close-ups,
// the graphics level and the frame-rate target, kept in the engine's settings store under fixed keys.
#pragma once
#include <string_view>

namespace Global {

inline constexpr std::string_view kSysSound = "sysSound";
inline constexpr std::string_view kSoundFirstTime = "soundFirstTime";
inline constexpr std::string_view kSysEVSound = "sysEVSound";
inline constexpr std::string_view kSoundEVFirstTime = "soundEVFirstTime";
inline constexpr std::string_view kBossCloseup = "BATTLE_CONFIG_BOSS_CLOSEUP";
inline constexpr std::string_view kSkillCloseup = "BATTLE_CONFIG_SKILL_CLOSEUP";
inline constexpr std::string_view kGraphicSetting = "graphicSetting";
inline constexpr std::string_view kTargetFrameRate = "targetFrameRate";
inline constexpr int kDefaultGraphicLevel = 2;
inline constexpr int kDefaultFrameRate = 60;

// Music. A new installation starts with music on. The setter raises the hub's sound-change event.
bool sound();
void SetSound(bool on);
// Sound effects, read once and kept. The setter stores, keeps and raises the sound-change event.
bool soundEV();
void SetSoundEV(bool on);
bool ShowBossCloseup();
void SetShowBossCloseup(bool on);
bool ShowSkillCloseup();
void SetShowSkillCloseup(bool on);

// Forgets the kept copies, so that the next read takes the store again (a restart of the client).
void ForgetKeptSettings();

}  // namespace Global
