// The few behaviours that differ between target platforms: memory clean-up after a battle and before the doll
// house, whether screens play their opening effects, whether the hall shows its high-quality effect, network
// waiting and address conversion. The client runs the Android strategy, which keeps the base behaviour.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/host/Device.h"

class PlayerRole;
class Texture;

class CacheStrategy {
 public:
  virtual ~CacheStrategy() = default;
  // Empties the young part of the own-role cache.
  virtual void AfterBattleFinish();
  // The heroes of the player's default line-up.
  virtual std::vector<Ptr<PlayerRole>> GetPlayerDefalutRoles();
  // Lets the ordinary textures and the common effects go before the doll house opens; the next battle preload
  // loads the effects again.
  virtual void ReleaseMemForIntoDollhouse();
  virtual Ptr<Texture> LoadTextturae2D(const std::string& path);
  // A permanent texture at once (also to `callback`), else the ordinary texture dictionary's outside load.
  virtual Ptr<Texture> LoadOutsideTexture(const std::string& path, std::function<void(Ptr<Texture>)> callback);
  virtual bool HasTurnInEffect() { return false; }
  virtual bool HasHighEffect() { return false; }
  virtual bool HasNetMessageWait() { return true; }
  virtual std::string ConverIP(const std::string& ipAddr) { return ipAddr; }
  virtual std::shared_ptr<Device::TcpSocket> CreateSocket() { return std::make_shared<Device::TcpSocket>(); }
};

class IOSCacheStrategy : public CacheStrategy {
 public:
  bool HasTurnInEffect() override { return true; }
  bool HasHighEffect() override { return true; }
  bool HasNetMessageWait() override { return false; }
  // An IPv4 text as an IPv4-mapped IPv6 text ("192.0.2.10" gives "::FFFF:c000:020a"); any other text with its
  // dashes turned into colons.
  std::string ConverIP(const std::string& ipAddr) override;
  // A decimal number as lower-case hexadecimal of at least two digits.
  static std::string ShowHex(const std::string& str);
};

class AndroidCacheStrategy : public CacheStrategy {};

namespace CacheStrategies {
// The strategy in force (Global.cacheStrategry): the Android one.
CacheStrategy& cacheStrategry();
}  // namespace CacheStrategies
