// Minor protection on the client: what the account login reply says about real-name verification (whether it
// applies, whether an identity is bound, the age and birthday, the text of the real-name screen), kept for the
// session, and the age-dependent limit on a single purchase. The play-time limits are the game server's.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class AntiAddictionInfo {
 public:
  int32_t age = 0;
  bool openVerity = false;
  bool isBind = false;
  std::string content;
  int32_t birthday = 0;

  void setAge(int32_t v) { age = v; }
  int32_t getAge() const { return age; }
  void setBirthday(int32_t v) { birthday = v; }
  int32_t getBirthday() const { return birthday; }
  void setOpenVeritye(int32_t v) { openVerity = v == 1; }
  bool getopenVerity() const { return openVerity; }
  void setIsBind(int32_t v) { isBind = v == 1; }
  bool getBind() const { return isBind; }
  void setContent(std::string v) { content = std::move(v); }
  const std::string& getContene() const { return content; }
};

// The play-time keys of one login reply, each absent when the reply lacks it.
struct AntiAddictionKeys {
  std::optional<std::string> age, bind, openVerity, content, birthday;
};

class AntiAddictionMgr {
 public:
  static constexpr const char* kUnder8 =
      "根据您的身份证信息，小于8周岁，不能参与充值哦！你可以通过游戏中的玩法获得免费钻石！";
  static constexpr const char* kOver50 = "根据您的身份证信息，属于未成年，单次购买不能超过50元哦！";
  static constexpr const char* kOver100 = "根据您的身份证信息，属于未成年，单次购买不能超过100元哦！";

  static AntiAddictionMgr& antiAddictionMgr();

  // None before the first accepted login.
  std::shared_ptr<AntiAddictionInfo> antiAddictionInfo;

  // Resets the data and fills it from a login reply's keys; a value that is no decimal number counts as 0.
  void InitAntiAddictionInfo(const AntiAddictionKeys& keys);
  // Whether one purchase of `cost` yuan is allowed for the player's age; a refusal has shown its reason.
  bool isConsumable(int32_t cost);
  // The refusal text for a purchase of `cost` yuan at this age, or none when it is allowed.
  static std::optional<std::string> RefusalFor(int32_t age, int32_t cost);
  // Whether the limit applies: child protection on in the player's data, verification on and an identity bound.
  bool LimitApplies(bool childProtectOn) const;

  // Shows a refusal; the one-button dialog unless replaced (tests).
  static inline std::function<void(const std::string&)> showRefusal;
};
