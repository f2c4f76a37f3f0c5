// Privacy and user-agreement consent: the panel of the splash scene on the channels that ask for consent before
// the game starts, where the player reads the agreement and the policy, agrees (stored under "privacy", then the
// start scene loads) or refuses (the mini-game host closes the game). `QueryProtocolInfos` is the client's one
// fetch of the two texts; the notice panel and the server list use it too.
#pragma once
#include <functional>
#include <string>

#include "engine/scene/Routine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "login/LoginHelper.h"
#include "ui/BaseController.h"

// The two texts, once fetched, for the rest of the run: the login state keeps them.
namespace ProtocolTexts {
inline std::string& userProtocolTitle = LoginHelper::userProtocolTitle;
inline std::string& userProtocolBody = LoginHelper::userProtocolBody;
inline std::string& privateProtocolTitle = LoginHelper::privateProtocolTitle;
inline std::string& privateProtocolBody = LoginHelper::privateProtocolBody;
}  // namespace ProtocolTexts

class PrivacyView : public TemplateComponent {
 public:
  static constexpr const char* kConsentKey = "privacy";
  static constexpr const char* kLoading = "加载中";
  static constexpr const char* kStartScene = "BeginGame";

  static Routine QueryProtocolInfos();
  // The dialog text for a failed fetch.
  static std::string FailureText(const std::string& error);
  // Whether the channel asks for consent first ("WeChat" or "google") and none is stored yet.
  static bool NeedsConsent();

  void OnClickGameUser();
  void OnClickPrivacy();
  void OnClickBack();
  void Confirm();
  void Cannel();

  // Loads the start scene after consent; the scene system installs it.
  static inline std::function<void(const std::string& scene)> loadScene;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowText(const std::string& heading, const std::string& body);
  // The body's node has a name of its own: "label" is also what every button calls its caption.
  Outlet<Label> label{*this, "protocolBody"}, title{*this, "title"};
  Outlet<Node> tipsPanel{*this, "tipsPanel"}, consent{*this, "consent"};
  Outlet<Node> scrollView{*this, "scrollView"};
  Outlet<Button> btnUser{*this, "btnUser"}, btnPrivacy{*this, "btnPrivacy"}, btnAgree{*this, "btnAgree"},
      btnRefuse{*this, "btnRefuse"}, btnBack{*this, "btnBack"};
};
