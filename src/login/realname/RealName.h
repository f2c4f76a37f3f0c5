// Real-name verification: the pop-up that binds the account to an identity when verification is on and the
// account is not bound yet. The player gives a name and an identity card number; after the account server accepts
// them the client thanks the player and logs out back to the start.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Routine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "ui/EasySmall.h"

class RealNameView : public EasySmallView {
 public:
  static constexpr const char* kNoName = "名字不能为空";
  static constexpr const char* kNoNumber = "身份证号码不能为空";
  static constexpr const char* kBadNumber = "请输入正确的身份证号码";
  static constexpr const char* kThanks = "感谢您的配合，认证成功!";
  static constexpr const char* kFailed = "认证请求失败，请稍后再试";

  RealNameView() { effect = AppearEffect{AppearType::SHRINK, 0, 0, true}; }

  // The account being verified; the login screens install it.
  static inline std::function<int64_t()> accountId;

  void Init();
  void OnClickComfirm();
  Routine VeritfyIdentify(std::string identify, std::string name);
  // The first refusal of the inputs, or none when they may be sent.
  static const char* InputRefusal(const std::string& name, const std::string& number);
  bool ConfirmEnabled() const { return comfirm->interactable(); }

 protected:
  void Awake() override;

 private:
  Outlet<Label> DesLabel1{*this, "DesLabel1"};
  Outlet<TextInput> NameInput{*this, "NameInput"}, NumInput{*this, "NumInput"};
  Outlet<Button> comfirm{*this, "comfirm"}, btnClose{*this, "btnClose"};
};

class RealNameController : public EasySmallController<RealNameView> {
 public:
  static constexpr const char* kTemplate = "Login/Prefab_RealNameView";
  static RealNameController& Get();
  // The login road's check stands until it is answered, whatever the road shows under it.
  bool ClosesWithItsScreen() const override { return false; }
  Ref<RealNameView> CreateView() override { return {}; }
  void Show();
};
