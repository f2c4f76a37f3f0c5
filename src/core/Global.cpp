/*
 * Implements the shared state's less trivial parts: server addresses, version texts, news flags,
 * release switches and device settings. The switches are worked out from the digits of one
 * configuration number and from the terminal identity. The device settings persist through
 * Settings, some with a copy in memory, and changing a sound setting or raising new mail also
 * notifies through the event hub.
 */
#include "core/Global.h"

#include <cctype>
#include <fstream>
#include <iterator>

#include "core/DeviceSettings.h"
#include "core/EventController.h"
#include "core/GlobalManager.h"
#include "core/Log.h"
#include "core/ReleaseSwitches.h"
#include "engine/host/Paths.h"
#include "engine/host/Settings.h"
#include "model/ConfigRecords.h"

namespace Global {

namespace {
constexpr const char* kBuildsResource = "Data/Builds.txt";
}  // namespace

void SetAccountServer(const std::string& origin) {
  std::string base = origin;
  while (!base.empty() && base.back() == '/') base.pop_back();
  constexpr std::string_view kPathWithoutSlash = "/app/v2";
  if (base.ends_with(kPathWithoutSlash)) base.resize(base.size() - kPathWithoutSlash.size());
  hostUrl = base + kAccountPath;
  loginUrl = hostUrl + "account.do";
  downloadUrl = hostUrl + "download/";
}

std::string Version() {
  // The packed built-in resources live in a folder of their own; a bare content folder holds them at its top.
  for (const std::string& root : {Paths::Join(Paths::BuiltinFolder(), "builtin"), Paths::BuiltinFolder()}) {
    std::ifstream in(Paths::Join(root, kBuildsResource), std::ios::binary);
    if (!in) continue;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
  }
  Log::e(std::string("no build version text: ") + kBuildsResource + " is not among the built-in resources");
  return {};
}

std::string SysVersion() {
  // The empty check guards the subtraction: size() - 1 would wrap around and substr would throw.
  return bigVersion + (terminal.empty() ? std::string() : "(" + terminal.substr(terminal.size() - 1) + ")");
}

void ForgetAccountNews() {
  charMessageList.clear();
  newAchievementList.clear();
  isHaveNewAchievement = false;
  // Written directly, since only new mail has an event to raise.
  _isNewMail = false;
  _isNewMission = false;
}

bool isNewMail() { return _isNewMail; }
void SetIsNewMail(bool value) {
  _isNewMail = value;
  if (value) GlobalManager::eventController().sendPushNewMail();
}

// Release switches.

int32_t IosControl() { return gameWorldConfig->iosControl % 10; }

bool IsIos() { return terminal == "ios" || terminalDetail.find("iP") != std::string::npos; }

bool ShowCharge() {
  // An odd last digit shows charging on every terminal. Comparing with != 0 also catches negative
  // odd digits, whose remainder is -1.
  if (gameWorldConfig && IosControl() % 2 != 0) return true;
  if (terminal == "ios") return false;
  return terminalDetail.find("iP") == std::string::npos;
}

bool ShowClub() { return gameWorldConfig && gameWorldConfig->iosControl >= -9 && gameWorldConfig->iosControl <= 9; }

bool TenLuckyEnabled() {
  if (!gameWorldConfig) return true;
  const int32_t tens = (gameWorldConfig->iosControl / 10) % 10;
  // Bit 2 of the tens digit turns the feature off: 20 and 30 disable it, 10 leaves it on.
  return (tens & 2) == 0;
}

// Device settings.

namespace {
int g_soundEV = -1, g_bossCloseup = -1, g_skillCloseup = -1;

// Switches a setting on once per device and marks that as done, so a later choice of off is not
// overwritten.
void FirstTime(std::string_view firstKey, std::string_view key) {
  if (Settings::GetInt(firstKey, 0) == 0) {
    Settings::SetInt(key, 1);
    Settings::SetInt(firstKey, 1);
  }
}

bool Kept(int& copy, std::string_view key) {
  // -1 means not read yet; after the first read the copy answers until ForgetKeptSettings resets
  // it. A setting never stored counts as on.
  if (copy == -1) copy = Settings::GetInt(key, 1);
  return copy != 0;
}
}  // namespace

bool sound() {
  FirstTime(kSoundFirstTime, kSysSound);
  return Settings::GetInt(kSysSound, 0) != 0;
}

void SetSound(bool on) {
  Settings::SetInt(kSysSound, on ? 1 : 0);
  GlobalManager::eventController().sendSoundChangeEvent();
}

bool soundEV() {
  FirstTime(kSoundEVFirstTime, kSysEVSound);
  return Kept(g_soundEV, kSysEVSound);
}

void SetSoundEV(bool on) {
  g_soundEV = on ? 1 : 0;
  Settings::SetInt(kSysEVSound, g_soundEV);
  GlobalManager::eventController().sendSoundChangeEvent();
}

bool ShowBossCloseup() { return Kept(g_bossCloseup, kBossCloseup); }
void SetShowBossCloseup(bool on) {
  g_bossCloseup = on ? 1 : 0;
  Settings::SetInt(kBossCloseup, g_bossCloseup);
}
bool ShowSkillCloseup() { return Kept(g_skillCloseup, kSkillCloseup); }
void SetShowSkillCloseup(bool on) {
  g_skillCloseup = on ? 1 : 0;
  Settings::SetInt(kSkillCloseup, g_skillCloseup);
}

void ForgetKeptSettings() { g_soundEV = g_bossCloseup = g_skillCloseup = -1; }

}  // namespace Global
