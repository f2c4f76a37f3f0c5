#include "resources/CacheStrategy.h"

#include <cstdio>

#include "core/Log.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "model/HeroRecords.h"
#include "resources/ResCaches.h"

void CacheStrategy::AfterBattleFinish() {
  CacheComplexRes& own = ResInstance::instance().cacheResMyRole();
  Log::b("Cached Res Count:" + std::to_string(own.young->Count()));
  own.young->Clear();
  own.ClearYoungContainer();
}

std::vector<Ptr<PlayerRole>> CacheStrategy::GetPlayerDefalutRoles() { return UserInstance::instance().OnBattleRoles(); }

void CacheStrategy::ReleaseMemForIntoDollhouse() { ResInstance::instance().cacheResCommon = nullptr; }

std::string IOSCacheStrategy::ShowHex(const std::string& str) {
  char buf[16];
  long n = 0;
  try {
    n = std::stol(str);
  } catch (const std::exception&) {
    n = 0;  // not a number: no caller reaches this
  }
  std::snprintf(buf, sizeof buf, "%02lx", n);
  return buf;
}

std::string IOSCacheStrategy::ConverIP(const std::string& ipAddr) {
  std::vector<std::string> parts = Text::Split(ipAddr, '.');
  if (parts.size() != 4) {
    std::string out = ipAddr;
    for (char& c : out)
      if (c == '-') c = ':';
    return out;
  }
  return "::FFFF:" + ShowHex(parts[0]) + ShowHex(parts[1]) + ":" + ShowHex(parts[2]) + ShowHex(parts[3]);
}

CacheStrategy& CacheStrategies::cacheStrategry() {
  static AndroidCacheStrategy strategy;
  return strategy;
}
