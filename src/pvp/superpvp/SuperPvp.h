// Super PVP: the three-team arena. The player's standing (rank, challenges left, attack and defence power, his
// model), three opponents drawn from the server's list on their podiums, the wait between challenges and its three
// ways out, the top three, and the side panels: the rank awards, the super score shop and the fight records. A
// challenge fights teams A, B and C in a row (battle types 26 to 28); the end screens chain them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SceneView.h"
#include "ui/BaseController.h"

class ArenaTopInfo;
class BattlePosInfo;
class DailyArenaInfo;
class DailyInfo;
class Mall;
class PvpArenaRecord;
class SuperPvpView;

class SuperPvpController : public EasyBaseController<SuperPvpView> {
 public:
  static constexpr const char* kName = "SuperPvpController";
  static constexpr const char* kTemplate = "SuperPvp/Prefab_SuperPvp";
  SuperPvpController() : EasyBaseController(kName, {.path = kTemplate}) {}
  // How many times the screen has been shown.
  int32_t time = 0;

 protected:
  void OnShow() override;
};

// An opponent's plate under his podium, or one of the top three.
class SuperPvpRankitem : public TemplateComponent {
 public:
  Ptr<ArenaTopInfo> superPvpArenaTopInfo;
  Ref<SuperPvpView> view;
  bool isTop = false;

  void init(Ptr<ArenaTopInfo> entry, SuperPvpView* v);
  void onClickChallenge();
  void onClickLookTeamInfo();
  void GetBattleField(Ptr<BattlePosInfo> bpi);

 protected:
  void Awake() override;

 private:
  void SetText(const char* child, const std::string& text) const;
};

class SuperPvpView : public EasyBaseView<SuperPvpController> {
 public:
  static constexpr int32_t kAdClearSuper = 7;
  static constexpr int32_t kShareClearSuper = 1;
  static constexpr const char* kShareCounter = "lingXiArenaCount";
  static constexpr int32_t kBattleTypeA = 26;
  // The open screen.
  static Ref<SuperPvpView> instance;

  Ptr<ArenaTopInfo> myTopInfo;
  std::vector<Ptr<ArenaTopInfo>> cacheArenaList, rlist, topRankList;
  std::vector<Ptr<Mall>> mallList;
  float exchangeTime = -1000;
  std::vector<AssetHandle> remoteHandles;
  int32_t modelsShown = 0;  // for the screen's diagnostics

  void InitView() override;
  void IndexCallback(std::vector<Ptr<ArenaTopInfo>> list, Ptr<ArenaTopInfo> own, int32_t waitTime);
  void SetOwnStanding();
  void getArenaTopInfo(std::vector<Ptr<ArenaTopInfo>> list);
  void randomChange();
  void setBtnTime(int32_t endSeconds);
  void onClickBatch();
  void ClearTime();
  void OnClickCostDiamond();
  void OnClickPlayAD();
  void OnClickShare();
  void CloseClearTimePanel();
  void ClearTimeCallBack(bool f);
  void OnClickShowTopPanel();
  void TopCallback(std::vector<Ptr<ArenaTopInfo>> list);
  void OnClickShowCurrPanel();
  void onClickSuperPvpLegion();
  // The challenge check of an opponent's plate: the wait, the day's count, then the fight.
  void Challenge(const Ptr<ArenaTopInfo>& opponent, SuperPvpRankitem* item);
  bool WaitRunning() const;
  // The challenges of the day with the VIP level's extras.
  int32_t ChallengeTotal() const;
  // Coming back from another screen puts the opponents' models back on the drawing layer.
  void RestoreModelLayers();

  // Rank awards, shop and records.
  void InitAward();
  void onClickReward();
  void CloseAward();
  void onClickExchange();
  void SuperMallCallback(std::vector<Ptr<Mall>> list, std::vector<int32_t> bought);
  void BuildGoods(const std::vector<int32_t>& bought);
  void RefreshAreanGoods();
  void CloseExchangePanel();
  void SetNumLabel();
  void onClickReport();
  void RecordCallback(std::vector<Ptr<PvpArenaRecord>> list);
  void CloseBattleRecode();
  void onClickRank();

 protected:
  void OnDestroy() override;

 private:
  void BindButtons();
  void SetupStage();
  void LoadModel(const Ptr<ArenaTopInfo>& ati, Node* pos);
  void OnDailyInfo(const Ptr<DailyInfo>&) { SetOwnStanding(); }
  void OnWaitTick(int seconds);
  void OnWaitOver();
  void ShowRecordRedPoint();
  static Routine LoadArenaModel(Ref<SuperPvpView> self, std::vector<Ptr<ArenaTopInfo>> list);
  static Routine SetModel(Ref<SuperPvpView> self, Ptr<ArenaTopInfo> ati, Ref<Node> pos);
  static Routine WaitForShare(Ref<SuperPvpView> self);

  Ref<Node> stage_, currRolesGo_, topRolesGo_, myPos_;
  std::vector<Ref<Node>> rolePoss_, topPoss_, fxGoList_;
  std::vector<Ref<SuperPvpRankitem>> rankItems_, topRankTips_;
  bool awardBuilt_ = false;

  Outlet<Node> currPanel{*this, "currPanel"}, topPanel{*this, "topPanel"}, clearTimePanel{*this, "clearTimePanel"},
      refreshBtnTrans{*this, "refreshBtnTrans"}, awardPanel{*this, "awardPanel"}, awardGrid{*this, "awardGrid"},
      awardItem{*this, "awardItem"}, exchangePanel{*this, "exchangePanel"}, goodsGrid{*this, "goodsGrid"},
      goodsItem{*this, "goodsItem"}, recodePanel{*this, "recodePanel"}, recodeGrid{*this, "recodeGrid"},
      recodeItem{*this, "recodeItem"}, NoRecode{*this, "NoRecode"}, recodeRedPoint{*this, "recodeRedPoint"};
  Outlet<SceneView> roleCamra{*this, "roleCamra"}, topCamra{*this, "topCamra"};
  Outlet<Label> label_MyRankNum{*this, "label_MyRankNum"}, label_MyName{*this, "label_MyName"},
      label_MyChallengeTimes{*this, "label_MyChallengeTimes"}, label_MyAttackFight{*this, "label_MyAttackFight"},
      label_MyDefenseFight{*this, "label_MyDefenseFight"}, batchText{*this, "batchText"},
      label_Time{*this, "label_Time"}, bestRank{*this, "bestRank"}, currRank{*this, "currRank"},
      currAwardGem{*this, "currAwardGem"}, currAwardClover{*this, "currAwardClover"}, numLabel{*this, "numLabel"};
  Outlet<Button> btnBatch{*this, "btnBatch"}, adBtn{*this, "adBtn"}, share_Btn{*this, "share_Btn"},
      diamondBtn{*this, "diamondBtn"}, closeClearBtn{*this, "closeClearBtn"}, clearMask{*this, "clearMask"},
      topBtn{*this, "topBtn"}, currBtn{*this, "currBtn"}, legionBtn{*this, "legionBtn"}, rewardBtn{*this, "rewardBtn"},
      closeAwardBtn{*this, "closeAwardBtn"}, awardMask{*this, "awardMask"}, exchangeBtn{*this, "exchangeBtn"},
      refreshGoodsBtn{*this, "refreshGoodsBtn"}, closeExchangeBtn{*this, "closeExchangeBtn"},
      exchangeMask{*this, "exchangeMask"}, recodeBtn{*this, "recodeBtn"}, closeRecodeBtn{*this, "closeRecodeBtn"},
      recodeMask{*this, "recodeMask"}, rankBtn{*this, "rankBtn"};

  friend class SuperPvpRankitem;
};
