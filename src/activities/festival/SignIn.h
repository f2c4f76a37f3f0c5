// The festival sign-in: a window over the hall with the festival's picture, fetched from the web, behind the award
// rows of the festival welfare activity. The rows are the festival award definitions of the login snapshot, in
// their order; the server reports each row's state, and a claimable row is claimed on a tap.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/render/gl/Texture.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"

class AwardConfig;
class AwardPack;
class SignInView;

class SignInController : public EasyBaseController<SignInView> {
 public:
  static constexpr const char* kKey = "SIGNIN";
  SignInController()
      : EasyBaseController("SignInController", {.path = "Activities/Prefab_SignIn", .noStaticTop = true},
                           MoudleType::window) {}
};

class SignInView : public EasyBaseView<SignInController> {
 public:
  static constexpr int32_t kFestivalActivity = 29;
  static constexpr const char* kCanGet = "领取";
  static constexpr const char* kCannotGet = "[4E3D36]未达到[-]";

  static inline Ref<SignInView> instance;

  // The packs that got a row, in row order; the row states of the last reply, in reply order.
  std::vector<Ptr<AwardPack>> awardGetList;
  std::vector<int32_t> status;
  bool isQuery = false;

  void InitView() override;
  void OnClickSignInGetAward(int32_t subType);

  // The row packs: the festival award definitions in their order, each with the state of the same place in
  // `states`; definitions past the last state are left out.
  static std::vector<Ptr<AwardPack>> RowPacks(const std::vector<Ptr<AwardConfig>>& configs,
                                              const std::vector<int32_t>& states);
  // Whether a pack of this state gets a row (not reached, claimable, claimed).
  static bool Shown(int32_t state);

 private:
  void OnPicture(Ptr<Texture> picture);
  void RequestRows();
  Routine WaitForStates();
  void ShowRows();

  Outlet<Picture> bg{*this, "bg"};
  Outlet<Node> AwardGrid{*this, "AwardGrid"}, AwardItem{*this, "AwardItem"};
  Outlet<Button> closeButton{*this, "close"};
};
