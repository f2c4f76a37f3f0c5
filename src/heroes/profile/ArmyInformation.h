// The player's profile window: head picture and frame, name, id, league, level and experience, VIP level, the
// line-up's fighting power, sex and beauty title; and its panels for renaming, changing sex, choosing a head or a
// head frame (owned ones to wear, others to buy), the beauty titles and the breakdown of the beauty value, the
// settings, the gift code, the privacy page, logging out and the account-cancellation notice.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "ui/BaseController.h"

// The controller and the view each take the other as a template argument, so the view must be
// declared here before its definition further down.
class ArmyInformationView;
// The record types are used here only inside Ptr or by const reference, so a declaration is
// enough. A source file that reads their fields needs the full definitions from the model headers.
class DecorationConf;
class FaceConst;
class PlayerDecoration;
class PlayerRole;
class RoleConfig;
class UserData;

class ArmyInformationController : public EasyBaseController<ArmyInformationView> {
 public:
  static constexpr const char* kKey = "ARMYINFORMATION";  // the hall's player panel opens it by this key
  ArmyInformationController()
      : EasyBaseController("ArmyInformationController",
                           {.path = "ArmyInformation/Prefab_ArmyInformation", .noStaticTop = true},
                           MoudleType::window) {}
  // Empty until someone assigns it. Calling an empty std::function throws std::bad_function_call,
  // so test it before the call.
  std::function<void()> OverrideClickClose;
  // Starts at 0, which differs from the view's GotoFaceListPanel (2), so a freshly made controller
  // does not carry that value.
  int defalutPanel = 0;
  bool IsFromPetPreFightPanel = false;
  void DefaultClose();
};

// Every outlet is built from its owner and a text key. The compiler cannot check the key, and
// renaming the member leaves it as it was, so member and key have to be kept right separately.
class ModifyNickName : public TemplateComponent {
 public:
  Outlet<Label> label_diamond{*this, "label_diamond"};
  Outlet<TextInput> label_inputNickName{*this, "label_inputNickName"};
  Outlet<Button> confirm{*this, "btnConfirmName"}, random{*this, "btnRandomName"}, close{*this, "btnCloseName"};
  std::string nickName;
  void UpdateDiamond();
  void OnClickStartModifyNickName();
  void OnClickRandNameButton();
  void Rename();

 protected:
  void Awake() override;
};

class ModifySex : public TemplateComponent {
 public:
  // Keys need not equal member names: male is bound under "btnMale" and close under "btnCloseSex".
  // Search for the key, not the member, when tracing a widget.
  Outlet<Sprite> sprite_male{*this, "sprite_male"}, sprite_female{*this, "sprite_female"};
  Outlet<Button> male{*this, "btnMale"}, female{*this, "btnFemale"}, confirm{*this, "btnConfirmSex"};
  Outlet<Button> close{*this, "btnCloseSex"};
  int32_t tmpSex = 0;
  void Init();
  void Draw();
  void OnClickConfirmButton();

 protected:
  void Awake() override;
};

class SelectArmyImage : public TemplateComponent {
 public:
  // 128 / 256 is exactly 0.5, so the tint halves red, green and blue and leaves alpha at 1:
  // darker, but not see-through.
  static constexpr Color kLockedTint{128 / 256.f, 128 / 256.f, 128 / 256.f, 1};
  Outlet<Node> grid_get{*this, "grid_get"}, grid_lock{*this, "grid_lock"}, item{*this, "headCell"};
  Outlet<Sprite> sprite_getBg{*this, "sprite_getBg"}, sprite_lockBg{*this, "sprite_lockBg"};
  Outlet<Button> close{*this, "btnCloseHead"};
  std::vector<Ptr<PlayerRole>> lockRoleList, unLockRoleList;
  bool taken = false;
  void InitHeadData();
  void OnClickHeadIcon(int32_t roleId);
  // The result carries the role id itself, so it does not depend on which head was clicked last.
  // The frame panel's ChangeBgResult gets only a bool.
  void ChangeHeadIconResult(int32_t roleId);

 protected:
  void Awake() override;

 private:
  Vec3 lockGridRest_, lockBgRest_;
};

class SelectHeadBgImage : public TemplateComponent {
 public:
  // The members share their names with those of SelectArmyImage, but the keys here begin with
  // "frame", so the two panels ask for different nodes inside one window.
  Outlet<Node> grid_get{*this, "frame_get"}, grid_lock{*this, "frame_lock"}, item{*this, "frameCell"};
  Outlet<Sprite> sprite_getBg{*this, "frame_getBg"}, sprite_lockBg{*this, "frame_lockBg"};
  Outlet<Button> close{*this, "btnCloseFrame"};
  std::vector<Ptr<DecorationConf>> BgList;
  // Holds PlayerDecoration records, while BgList holds DecorationConf. The click and purchase
  // methods take a DecorationConf, so an entry of this list has to be matched to its configuration
  // first.
  std::vector<Ptr<PlayerDecoration>> lockBgList;
  int32_t curMt = 0;
  // BuyBgCallBack receives only success or failure, so the frame a purchase was about cannot be
  // learnt from its argument and has to be remembered outside it.
  Ptr<DecorationConf> curBuy;
  bool built = false;
  void GetBgData();
  void InitBgData();
  void OnClickChangeBg(const Ptr<DecorationConf>& conf);
  void OnClickBuyBg(const Ptr<DecorationConf>& conf);
  void DoChangeBg(int32_t id);
  void ChangeBgResult(bool state);
  void BuyByDiamond(const Ptr<DecorationConf>& conf);
  void BuyBgCallBack(bool state);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Ref<Node> Cell(Node& grid, const DecorationConf& conf, bool owned);
};

class TitleInfor : public TemplateComponent {
 public:
  Outlet<Node> grid_face{*this, "grid_face"}, item_face{*this, "item_face"};
  Outlet<Button> close{*this, "btnCloseTitle"};
  void UpdateCurInfo();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  // Static with a Ref instead of a plain member routine: the panel can be destroyed while the
  // routine waits, and a Ref can be tested after each wait where a raw this pointer could not.
  static Routine ScrollToLevel(Ref<TitleInfor> self);
};

// Besides the total and the bonus there are six value labels, the same number as the fields of
// ProfileRules::Breakdown. A new part in that struct needs a label here to be seen.
class LookTeamFace : public TemplateComponent {
 public:
  Outlet<Label> label_faceValue{*this, "label_faceValue"}, label_addProperty{*this, "label_addProperty"};
  Outlet<Node> sprite_title{*this, "sprite_title"};
  Outlet<Label> label_clothFaceValue{*this, "label_clothFaceValue"};
  Outlet<Label> label_furintureFaceValue{*this, "label_furintureFaceValue"};
  Outlet<Label> label_colorFiveFaceValue{*this, "label_colorFiveFaceValue"};
  Outlet<Label> label_headFrameFaceValue{*this, "label_headFrameFaceValue"};
  Outlet<Label> label_houseFaceValue{*this, "label_houseFaceValue"};
  Outlet<Label> label_houseFacePutValue{*this, "label_houseFacePutValue"};
  Outlet<Button> lookDollHouse{*this, "btnLookDollHouse"}, lookFurniture{*this, "btnLookFurniture"};
  Outlet<Button> lookFashion{*this, "btnLookFashion"}, lookDecoration{*this, "btnLookDecoration"};
  Outlet<Button> close{*this, "btnCloseFace"};
  void Init();
  std::string GetCurAddProperty() const;
  void OnClickLookDollHouse();
  void OnClickLookFurniture();
  void OnClickLookFashion();
  void OnClickLookDecoration();

 protected:
  void Awake() override;
};

class ArmyInformationView : public EasyBaseView<ArmyInformationController> {
 public:
  // Set in the constructor, so the effect is in place before InitView or any other method of this
  // class can run.
  ArmyInformationView() { effect = AppearEffect{AppearType::SHRINK}; }
  static constexpr int GotoFaceListPanel = 2;
  static constexpr int32_t kGiftCodeSwitch = 99;
  // A raw pointer says nothing about whether the window still lives, so fetch it anew for each use
  // instead of storing it.
  static ArmyInformationView* Instance();

  // Seams into features built elsewhere; an empty one shows "敬请期待".
  static inline std::function<void(int32_t headFrame)> reloadHallHeadFrame;
  // Static, so one function serves every instance and stays assigned after the window is gone.
  // What an assigned lambda captures must therefore outlive the window too.
  static inline std::function<void()> reloadHallTitle;
  static inline std::function<void()> openPrivacy;
  static inline std::function<void()> openStrong;
  static inline std::function<void()> openBackgroundChooser;
  // The code comes by reference and is sure to be valid only during the call, so a handler that
  // answers later must copy it.
  static inline std::function<void(const std::string& code)> redeemCode;

  void InitView() override;
  void UpdateArmyInfor(const UserData& player);
  void OnClickDetailTitleButton();
  void OnClickCloseDetailTitleButton();
  void OnClickTeamFaceButton();
  void OnClickCloseFaceButton();
  void OnClickCloseFaceButtonWithoutFullClose();
  void OnClickModifyNickNameButton();
  void OnClickCloseModifyNickNameButton();
  void OnClickModifySexButton();
  void CloseModifySexUI();
  void OnClickChangeImageButton();
  void OnClickCloseChangeImageButton();
  void OnClickChangeHeadBgButton();
  void OnClickCloseChangeHeadBgButton();
  void OnClickChangeBgButton();
  void OnClickCloseChangeBgButton();
  void OnClickSystemConfigButton();
  void OnClickCloseConfigButton();
  void OnClickConvertCodeButton();
  void OnClickCloseConvertButton();
  void OnClickPrivacyButton();
  void Logout();
  void OnClickStrong();
  void OnClickCancellation();

 protected:
  void OnDestroy() override;

 private:
  void ShowOnly(Node* panel);
  void Draw();

  // These initialisers run while the view is still being constructed: the base part is complete,
  // but outlets declared further down do not exist yet.
  Outlet<Node> panel_teamInfo{*this, "panel_teamInfo"}, panel_detailTitleInfo{*this, "panel_detailTitleInfo"};
  Outlet<Node> panel_teamFace{*this, "panel_teamFace"}, panel_modifyNickName{*this, "panel_modifyNickName"};
  Outlet<Node> panel_modefySex{*this, "panel_modefySex"}, panel_modifyHeadImg{*this, "panel_modifyHeadImg"};
  Outlet<Node> panel_modifyHeadBgImg{*this, "panel_modifyHeadBgImg"}, panel_system{*this, "panel_system"};
  Outlet<Node> panel_convertCode{*this, "panel_convertCode"};
  Outlet<Node> sprite_head{*this, "sprite_head"}, tex_headBg{*this, "tex_headBg"},
      sprite_titleRole{*this, "sprite_titleRole"};
  // The spelling "label_soicety" is part of the key, as is "panel_modefySex" above. Correcting it
  // here alone would ask for a different name.
  Outlet<Label> label_name{*this, "label_name"}, label_id{*this, "label_id"}, label_soicety{*this, "label_soicety"};
  Outlet<Label> label_maxLv{*this, "label_maxLv"}, label_lv{*this, "label_lv"}, label_process{*this, "label_process"};
  Outlet<ProgressBar> processbar{*this, "processbar"};
  Outlet<Label> label_fightStr{*this, "label_fightStr"}, label_vipLevel{*this, "label_vipLevel"};
  Outlet<Label> label_sex{*this, "label_sex"};
  Outlet<Button> button_userCenter{*this, "button_userCenter"}, buttonActivitionCode{*this, "buttonActivitionCode"};
  Outlet<Button> buttonGameSetting{*this, "buttonGameSetting"};
  Outlet<Button> btnName{*this, "btnModifyName"}, btnSex{*this, "btnModifySex"}, btnHead{*this, "btnChangeHead"};
  Outlet<Button> btnFrame{*this, "btnChangeFrame"}, btnBg{*this, "btnChangeBg"}, btnTitle{*this, "btnTitles"};
  Outlet<Button> btnFace{*this, "btnFace"}, btnPrivacy{*this, "btnPrivacy"}, btnLogout{*this, "btnLogout"};
  // The window's own button uses the bare key "close". The six panel components name their close
  // buttons with keys such as "btnCloseName", which keeps them apart.
  Outlet<Button> btnStrong{*this, "btnStrong"}, btnCancel{*this, "btnCancellation"}, closeBtn{*this, "close"};
  Outlet<Button> btnCloseConfig{*this, "btnCloseConfig"}, btnCloseCode{*this, "btnCloseCode"};
  Outlet<Button> btnRedeem{*this, "btnRedeem"};
  Outlet<TextInput> label_code{*this, "label_code"};
  // A plain Ref without a key, so unlike the outlets it stays empty until code assigns it.
  Ref<Node> settings_;
};
