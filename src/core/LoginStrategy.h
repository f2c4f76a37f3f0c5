// The login strategy of this build: how the first screens log the player in. The plain strategy asks for a name
// and a password on the login screen; the settings file names the strategy ("plain").
#pragma once
#include <memory>
#include <string>
#include <string_view>

class LoginStrategy {
 public:
  virtual ~LoginStrategy() = default;
  virtual std::string_view Name() const = 0;
  // Whether the login screen shows the name and password form.
  virtual bool UsesAccountForm() const = 0;
};

class PlainLoginStrategy : public LoginStrategy {
 public:
  static constexpr std::string_view kName = "plain";
  std::string_view Name() const override { return kName; }
  bool UsesAccountForm() const override { return true; }
};

// The strategy of a name from the settings file, or null for an unknown name.
std::shared_ptr<LoginStrategy> MakeLoginStrategy(std::string_view name);
