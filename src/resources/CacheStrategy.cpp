/*
 * Carries out the platform behaviours mostly by emptying or querying the caches that ResInstance
 * owns. The strategy itself holds no state here, so each call sees the caches as they are at that
 * moment.
 */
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

// Loaded assets are shared: what nothing holds any more is freed with its last holder, so emptying the caches
// is the whole of the clean-up.
void CacheStrategy::ReleaseMemForIntoDollhouse() {
  ResInstance::instance().textureDict.Clear();
  // LoadFXSCommon creates the dictionary again when it finds null here.
  ResInstance::instance().cacheResCommon = nullptr;
}

Ptr<Texture> CacheStrategy::LoadTextturae2D(const std::string& path) {
  return ResInstance::instance().textureDict.Item(path);
}

Ptr<Texture> CacheStrategy::LoadOutsideTexture(const std::string& path, std::function<void(Ptr<Texture>)> callback) {
  ResInstance& res = ResInstance::instance();
  if (res.permTextureDict.Has(path)) {
    // A permanent entry that holds null is returned as null without a call to `callback`, and no
    // outside load is tried.
    Ptr<Texture> t = res.permTextureDict.GetInCache(path);
    if (callback && t) callback(t);
    return t;
  }
  return res.textureDict.TryLoadOutside(path, std::move(callback));
}

std::string IOSCacheStrategy::ShowHex(const std::string& str) {
  char buf[16];
  long n = 0;
  try {
    n = std::stol(str);
  } catch (const std::exception&) {
    n = 0;  // not a number: no caller reaches this
  }
  // The padding keeps two digits for each byte, which ConverIP needs to join them in pairs: 10
  // gives "0a", 192 gives "c0".
  std::snprintf(buf, sizeof buf, "%02lx", n);
  return buf;
}

std::string IOSCacheStrategy::ConverIP(const std::string& ipAddr) {
  std::vector<std::string> parts = Text::Split(ipAddr, '.');
  // Text without exactly four dotted parts takes this way: "fe80--1" becomes "fe80::1".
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
