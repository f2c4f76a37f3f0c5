// The channel SDK of the Android channel build, as the bridge uses it: initialise, log in (the SDK shows its own
// login), log out, exit, whether the channel has its own exit dialog, the channel user id and type, and one
// listener for its events, which arrive on the main loop. `LocalChannelSdk` stands in for it on this machine:
// it raises every event, and its login hands out a user record whose token the sandbox can check.
#pragma once
#include <memory>
#include <string>

// The user record of a channel login.
struct ChannelUser {
  std::string userName, uid, token;
};

class ChannelSdkListener {
 public:
  virtual ~ChannelSdkListener() = default;
  virtual void onInitSuccess() = 0;
  virtual void onInitFailed(const std::string& message) = 0;
  virtual void onLoginSuccess(const ChannelUser& user) = 0;
  virtual void onLoginFailed(const std::string& errMsg) = 0;
  virtual void onLogoutSuccess() = 0;
  virtual void onLogoutFailed() = 0;
  virtual void onExitSuccess() = 0;
  virtual void onExitFailed() = 0;
};

class ChannelSdk {
 public:
  virtual ~ChannelSdk() = default;
  virtual void SetListener(ChannelSdkListener* listener) = 0;
  virtual void Init() = 0;
  virtual void Login() = 0;
  virtual void Logout() = 0;
  virtual void Exit() = 0;
  virtual bool HasExitDialog() = 0;
  virtual std::string ChannelUid() = 0;
  virtual int ChannelType() = 0;

  // The one SDK of the process: the local stand-in unless another was installed.
  static ChannelSdk& Get();
  static void Install(std::shared_ptr<ChannelSdk> sdk);
};

// The stand-in. Its behaviour is scripted by plain fields, so that tests and the scripted player can make the
// initialisation fail, the login be refused or the channel own an exit dialog.
class LocalChannelSdk : public ChannelSdk {
 public:
  static constexpr int kChannelType = 7;

  int initFailures = 0;  // the next initialisations that fail
  bool refuseLogin = false;
  bool exitDialog = false;
  std::string uid = "mb_channel_user";

  void SetListener(ChannelSdkListener* listener) override { listener_ = listener; }
  void Init() override;
  void Login() override;
  void Logout() override;
  void Exit() override;
  bool HasExitDialog() override { return exitDialog; }
  std::string ChannelUid() override { return "c_" + uid; }
  int ChannelType() override { return kChannelType; }

  // The token of a channel user: an MD5 over the user id, the channel type and the word shared with the account
  // server (`channel_sign_word` of the settings).
  static std::string TokenFor(const std::string& uid, int channelType, const std::string& word);

  int initCalls = 0, loginCalls = 0, logoutCalls = 0, exitCalls = 0;

 private:
  void Raise(void (*event)(ChannelSdkListener&, const LocalChannelSdk&));
  ChannelSdkListener* listener_ = nullptr;
};
