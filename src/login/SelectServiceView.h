// The server-selection screen: after an account login it asks for the game servers, shows the chosen one (the one
// this account used last, else the newest), lets the player pick another in a picker of ten-server groups with the
// account's own servers, and offers the notices, the age tips, the graphics settings, a change of account and the
// resource repair. Its start button connects a fresh session to the chosen server and enters the game; the
// configuration archive and the asset update load in the background meanwhile, with their progress shown here.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "login/BeginGame.h"
#include "login/ServerList.h"
#include "ui/BaseController.h"
#include "ui/ListWidgets.h"

class LoginLoadingTips;
class Player;
class SelectServiceView;
class SystemConfig;

class SelectServiceController : public EasyBaseController<SelectServiceView> {
 public:
  explicit SelectServiceController(MoudleType type = MoudleType::module)
      : EasyBaseController("SelectServiceController", {.path = "Login/Prefab_SelectService", .noStaticTop = true},
                           type) {}
  void OnShow() override;
};

// A server cell or a group button of the picker.
class ServiceItem : public TemplateComponent {
 public:
  std::string loginId;
  std::optional<ServerPartitionInfo> servData;
  std::pair<int, int> m_Array{-1, -1};

  void Init(const ServerPartitionInfo& data, const std::string& tmpId);
  void SetCurServiceLevl(int32_t servId);
  void SetArrayName(int index, int groupCount);
  void ShowRole(const MServerPlayerInfo& role);

 private:
  Outlet<Label> label_name{*this, "label_name"};
  Outlet<Label> label_state{*this, "label_state"};
  Outlet<Label> label_level{*this, "label_level"};
  Outlet<Label> label_playerLv{*this, "label_playerLv"};
  Outlet<Label> label_playerName{*this, "label_playerName"};
  Outlet<Node> obj_lvBg{*this, "obj_lvBg"};
};

class SelectServiceView : public BeginGame {
 public:
  static constexpr float kStartGuardSeconds = 3;
  static constexpr float kOwnRoleCoolSeconds = 60;

  // The list outlives the screen and is replaced by the next fetch.
  static inline ServerList::Servers spiDict;
  static inline std::vector<ServerPartitionInfo> serverList;
  static inline std::map<int32_t, MServerPlayerInfo> m_spiDict;
  static inline int pageItemArrayCount = 0;
  static inline Ref<Node> serverInstance;
  static inline int32_t currServerId = 0;
  static inline std::string currServerName;

  std::optional<ServerPartitionInfo> curServ;
  std::string channel, loginId, notice;
  double clickTime = -1;  // real time of the last accepted start press; none yet
  bool isMyService = false;
  int pageItemCount = 6;
  int totalPage = 0;
  int currentPageIndex = 0;
  bool isUpdateMyService = true;

  void InitView() override;
  void OnClickStartGameButton();
  void BeginGame();
  void OnServerVersion(int32_t serverVersion);
  void LoginRet(int32_t i, int64_t id, Ptr<Player> player);
  void ShowLoadingInfo(const std::string& text);
  void InitSelectData(const ServerPartitionInfo& s);
  void OnClickSelectButton();
  void ClickOnCloseSelSeriv();
  void OnClickArray(std::pair<int, int> range);
  void OnClickItem(int32_t serverLogicId);
  void OnMyServiceButtonClick();
  void MyServiceShow();
  void OnClickNoticeButton();
  void ClickOnCloseNoticePanel();
  void CheckUpdateVersion();
  void OnClicPrivacyButton();
  void OnClickAge();
  void OnClickGraphicSetting();
  void OnCloseGraphicSetting();
  void SetRealName();
  void OnClickChangeAccount();
  void ResetRes();
  // The agreement texts for a page of this screen: fetched when asked for without a text of their own.
  void SetNoticeContent(bool isNotice, const std::string& title, const std::string& content);
  void CancelCallback() {}

 private:
  Routine GetServerListData();
  Routine GetMServerListData();
  Routine SearchCooling();
  Routine ConnectServer(std::string uri);
  Routine DoResetRes();
  Routine GetProtocolData(std::function<void()> action);
  void LoadServerObject();
  // The group column: N + 1 buttons in pages of `pageItemCount`, page 0 starting with the recommended group.
  void resetLoopScrollView();
  void updateItem(Node& go, int wrapIndex, int realIndex);
  void settingItem(LayoutGroup& grid, int startIndex, int count);
  void ShowServers(const std::vector<ServerPartitionInfo>& servers, Node& grid, bool withRoles);
  void ConfirmResetRes();

  Outlet<Picture> background{*this, "background"};
  Outlet<Button> btnStart{*this, "btnStart"};
  Outlet<Button> obj_selectSev{*this, "obj_selectSev"};
  Outlet<Node> panel_selService{*this, "panel_selService"};
  Outlet<Button> service_mask{*this, "service_mask"};
  Outlet<Node> obj_lastItem{*this, "obj_lastItem"};
  Outlet<LoopScrollView> loopScrollView{*this, "loopScrollView"};
  Outlet<Node> loopPageItem{*this, "loopPageItem"};
  Outlet<LayoutGroup> grid{*this, "grid"};
  Outlet<LayoutGroup> myGrid{*this, "myGrid"};
  Outlet<Node> item{*this, "item"};
  Outlet<Button> btnMyService{*this, "btnMyService"};
  Outlet<Label> label_holdon{*this, "label_holdon"};
  Outlet<Label> label_version{*this, "label_version"};
  Outlet<Label> accountIdLabel{*this, "accountIdLabel"};
  Outlet<Button> btnNotice{*this, "btnNotice"};
  Outlet<Button> btnPrivacy{*this, "btnPrivacy"};
  Outlet<Button> btnAge{*this, "btnAge"};
  Outlet<Button> btnGraphic{*this, "btnGraphic"};
  Outlet<Button> btn_SwitchAccount{*this, "btn_SwitchAccount"};
  Outlet<Button> btn_ResReset{*this, "btn_ResReset"};
  Outlet<Node> panel_systemSetting{*this, "panel_systemSetting"};
  Outlet<Node> officialComponmentBtn{*this, "officialComponmentBtn"};
  Outlet<Node> officialComponmentFlag{*this, "officialComponmentFlag"};
  Outlet<LoginLoadingTips> loginLoadingTips{*this, "loginLoadingTips"};

  SystemConfig* systemConfig_ = nullptr;
  bool listFailed_ = false;
  bool listLoading_ = false;
};

namespace ResRepair {
// The folders and files the repair deletes, below the data folder; each a relative path.
std::vector<std::string> Targets();
// Deletes one target when it exists; false (logged) when it would leave the data folder.
bool Delete(const std::string& dataFolder, const std::string& relative);
}  // namespace ResRepair
