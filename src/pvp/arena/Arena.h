// The arena: the player's place on the server-wide ladder, three opponents drawn from around it on their podiums,
// the day's challenges with their purchase, the wait after a fight and its three ways out (diamonds, an advert, a
// share), the fight itself (battle type 13), the top three, the opponent's team and the rank awards.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SceneView.h"
#include "ui/BaseController.h"

class ArenaTopChange;
class Award;
class BattleField;
class Mall;
class PvpArenaRecord;
class ArenaTopInfo;
class ArenaView;
class BattlePosInfo;
class DailyInfo;
class Player;
class TinyPlayerRole;

class ArenaController : public EasyBaseController<ArenaView> {
 public:
  static constexpr const char* kName = "ArenaController";
  static constexpr const char* kTemplate = "Arena/Prefab_Arena";
  ArenaController() : EasyBaseController(kName, {.path = kTemplate}) {}
  // Set by an opener that leads to the exchange mall: the screen opens it as soon as it is shown.
  bool goToShop = false;
  // The rank change of the last arena fight or replay, which the end screens show; the battle's own slot.
  static Ptr<ArenaTopChange>& arenaTopChane();
};

// An opponent's plate (or a top row): his rank and power, name, team and challenge buttons.
class ArenaRankItem : public TemplateComponent {
 public:
  Ptr<ArenaTopInfo> ati;
  Ref<ArenaView> view;

  void Init(Ptr<ArenaTopInfo> entry, ArenaView* av);
  void Init(Ptr<ArenaTopInfo> entry, ArenaView* av, bool isTop);
  void OnClickLookTeamInfo();
  void OnClickChallenge();
  void Fight();
  void GuiderPVPFight();
  void GetBattleField(Ptr<BattlePosInfo> bpi);
  void ClearTimeCallBack(bool f);

 protected:
  void Awake() override;

 private:
  void SetText(const char* child, const std::string& text) const;
};

// One hero of an opponent's team: frame and background by grade, head and level.
class ArenaHeadItem : public TemplateComponent {
 public:
  void Init(const TinyPlayerRole& tpr);
};

// One good of the exchange mall: bought with arena score (or super score in the super arena), once until a refresh.
class ArenaGoodsItem : public TemplateComponent {
 public:
  enum class GoodsType { PVP = 0, SUPERPVP = 1 };
  GoodsType goodsType = GoodsType::PVP;
  Ptr<Mall> mall;
  Ref<ArenaView> view;
  // What redraws the score after a purchase: the arena's labels, or the super arena's score.
  std::function<void()> redrawScore;

  void Init(Ptr<Mall> good, ArenaView* av, const std::vector<int32_t>& boughtList);
  void InitSuper(Ptr<Mall> good, std::function<void()> redraw, const std::vector<int32_t>& boughtList);
  void OnClickBuy();
  void BuyMall();
  void BuySuperMall();
  void BuyCallBack(std::vector<Ptr<Award>> list);
  void BuySuperCallBack(std::vector<Ptr<Award>> list) { BuyCallBack(std::move(list)); }
  bool soldOut = false;

 protected:
  void Awake() override;

 private:
  void Fill(Ptr<Mall> good, const std::vector<int32_t>& boughtList);
  void ShowSoldOut(bool on);
};

// One battle record: the rank change, the other player's head, name and level, what happened and how long ago, and
// its replay.
class ArenaBattleRecodeItem : public TemplateComponent {
 public:
  enum class RecodeType { PVP = 0, SUPERPVP = 1 };
  Ptr<PvpArenaRecord> par;
  int32_t Rank = 0;
  RecodeType recodeType = RecodeType::PVP;

  void Init(Ptr<PvpArenaRecord> record, int32_t rank, RecodeType type);
  static std::string GetInfoText(const PvpArenaRecord& record);
  void OnClickReplay();
  void Replay(Ptr<BattleField> bf);

 protected:
  void Awake() override;
};

class ArenaView : public EasyBaseView<ArenaController> {
 public:
  static constexpr int32_t kAdTicket = 88;
  static constexpr int32_t kAdClearArena = 6;
  static constexpr int32_t kShareClearArena = 0;
  static constexpr const char* kShareCounter = "arenaCount";
  // The arena lesson's steps: its opening challenge and the exchange mall's first purchase.
  static constexpr int32_t kGuideStep = 26, kGuideSmallStep = 1, kGuideShopStep = 27;
  // The shown arena screen: set when first shown and never cleared (the advert rewards reach it so).
  static Ref<ArenaView> instance;
  // The same screen for the newbie guide, cleared with the view.
  static Ref<ArenaView> guiderArenaView;

  Ptr<ArenaTopInfo> ourAti;
  std::vector<Ptr<ArenaTopInfo>> cacheArenaList;
  float exchangeTime = -1000;
  std::vector<Ptr<ArenaTopInfo>> topRankList;
  std::vector<AssetHandle> remoteHandles;
  int32_t modelsShown = 0;  // for the screen's diagnostics

  void InitView() override;
  void GetArenaAll(std::vector<Ptr<ArenaTopInfo>> list, Ptr<ArenaTopInfo> ati, int32_t time);
  void SetLabels();
  void OnClickBatch();
  void GetArenaTop(std::vector<Ptr<ArenaTopInfo>> list);
  void RandomChange();
  void SetBtnTime(int32_t time);
  void ClearTime();
  void OnClickCostDiamond();
  void OnClickPlayAD();
  void ShareToRefrsh();
  static Routine ShareThenClear(Ref<ArenaView> self);
  void CloseClearTimePanel();
  void ClearTimeCallBack(bool f);
  void ShowBuy();
  void OpenBuyPanel();
  void OnClikcBuy();
  void Buy(bool flag, Ptr<DailyInfo> di);
  void CloseBuy();
  void OpenLookVip();
  void NotLookVip();
  void LookVip();
  void OnClickShowTopPanel();
  void GetTopList(std::vector<Ptr<ArenaTopInfo>> list);
  void OnClickShowCurrPanel();
  void ShowTeamInfo(const Ptr<ArenaTopInfo>& ati);
  void CloseTeamInfo();
  void OpenAward();
  void InitAward();
  void CloseAward();
  void OnClickRank();
  void OnClickLineUp();
  void ADCard();
  // The exchange mall and the battle records.
  std::vector<Ptr<Mall>> mallList;
  void OnClickExchange() { ShowExchangePanel(); }
  void ShowExchangePanel();
  void GetArenaMall(std::vector<Ptr<Mall>> list, std::vector<int32_t> boughtList);
  void RefreshAreanGoods();
  void ResfreshedArenaMall(std::vector<int32_t> boughtList);
  void CloseExchangePanel();
  void OnClickWarRecord();
  void GetBattleRecode(std::vector<Ptr<PvpArenaRecord>> list);
  void CloseBattleRecode();
  void ShowRecordRedPoint();
  // The VIP row's extra challenges for the player's VIP level; 0 without a row.
  int32_t VipExtra() const;
  bool WaitRunning() const;

 protected:
  void OnDestroy() override;

 private:
  void BindButtons();
  void SetupStages();
  void LoadModel(const Ptr<ArenaTopInfo>& ati, Node* pos);
  void OnPlayerInfo(const Ptr<Player>&) { SetLabels(); }
  void OnDailyInfo(const Ptr<DailyInfo>&) { SetLabels(); }
  void OnWaitTick(int seconds);
  void OnWaitOver();
  static Routine LoadModels(Ref<ArenaView> self, std::vector<std::pair<Ptr<ArenaTopInfo>, int>> list);
  static Routine LoadOne(Ref<ArenaView> self, Ptr<ArenaTopInfo> ati, Ref<Node> pos);

  Ref<Node> stage_;
  // The plate whose challenge opened the wait's panel: a paid clear goes on to its fight.
  Ref<ArenaRankItem> pendingChallenge_;
  std::vector<Ref<Node>> poss_, topPoss_, fxGoList_;
  Ref<Node> myPos_;
  std::vector<Ref<ArenaRankItem>> rankTips_, topRankTips_;

  Outlet<Node> currPanel{*this, "currPanel"}, topPanel{*this, "topPanel"}, clearTimePanel{*this, "clearTimePanel"},
      buyPanel{*this, "buyPanel"}, vipPanel{*this, "vipPanel"}, teamPanel{*this, "teamPanel"},
      awardPanel{*this, "awardPanel"}, exchangePanel{*this, "exchangePanel"}, goodsGrid{*this, "goodsGrid"},
      goodsTemplate{*this, "goodsTemplate"}, recordPanel{*this, "recordPanel"}, recordGrid{*this, "recordGrid"},
      recordTemplate{*this, "recordTemplate"}, noRecord{*this, "noRecord"}, recordRedPoint{*this, "recordRedPoint"},
      btnTrans{*this, "btnTrans"}, headGrid{*this, "headGrid"}, headTemplate{*this, "headTemplate"},
      awardGrid{*this, "awardGrid"}, awardRowTemplate{*this, "awardRowTemplate"};
  Outlet<SceneView> challengeView{*this, "challengeView"}, topView{*this, "topView"};
  Outlet<Label> nameLabel{*this, "nameLabel"}, fightingLabel{*this, "fightingLabel"}, rankLabel{*this, "rankLabel"},
      countLabel{*this, "countLabel"}, scoreLabel{*this, "scoreLabel"}, nextTime{*this, "nextTime"},
      countDown{*this, "countDown"}, batchText{*this, "batchText"}, buyTip{*this, "buyTip"},
      teamName{*this, "teamName"}, teamNum{*this, "teamNum"}, bestRank{*this, "bestRank"}, currRank{*this, "currRank"},
      currAwardGem{*this, "currAwardGem"}, currAwardApple{*this, "currAwardApple"}, adLabel{*this, "adLabel"};
  Outlet<Button> batchButton{*this, "batchButton"}, buyButton{*this, "buyButton"}, rankButton{*this, "rankButton"},
      topButton{*this, "topButton"}, awardButton{*this, "awardButton"}, lineUpButton{*this, "lineUpButton"},
      currButton{*this, "currButton"}, diamondButton{*this, "diamondButton"}, adButton{*this, "adButton"},
      shareButton{*this, "shareButton"}, closeClearButton{*this, "closeClearButton"}, clearMask{*this, "clearMask"},
      okBuyButton{*this, "okBuyButton"}, closeBuyButton{*this, "closeBuyButton"}, buyMask{*this, "buyMask"},
      notLookVipButton{*this, "notLookVipButton"}, lookVipButton{*this, "lookVipButton"}, vipMask{*this, "vipMask"},
      closeTeamButton{*this, "closeTeamButton"}, teamMask{*this, "teamMask"},
      closeAwardButton{*this, "closeAwardButton"}, awardMask{*this, "awardMask"};

  Outlet<Button> exchangeButton{*this, "exchangeButton"}, recordButton{*this, "recordButton"},
      refreshButton{*this, "refreshButton"}, closeExchangeButton{*this, "closeExchangeButton"},
      exchangeMask{*this, "exchangeMask"}, closeRecordButton{*this, "closeRecordButton"},
      recordMask{*this, "recordMask"};
  Outlet<Label> mallScore{*this, "mallScore"};

  friend class ArenaRankItem;
  friend class ArenaGoodsItem;
};
