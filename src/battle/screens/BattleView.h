// The battle HUD: the screen over a playing battle with its round, speed, pause, skip and exit, the show switches,
// the revive and share offers, the attribute panel, the pet summon panel and the two top health bars. The battle
// reaches it only through `BattleHud` (the link below), so a battle without a HUD still plays.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/engine/BattleHud.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"

class Attacker;
class BattleConfig;
class BattleHeadItemView;
class Team;
class BattleView;
class PetConfig;
class PlayerPet;
class RoleBuffEffectSnap;

// The host platform's share, which the social features install: `share` starts one and runs `done` when the player
// comes back; `shareFinished` clears their share-in-progress flag. Without them a share goes on at once.
namespace BattleShare {
inline std::function<void(std::function<void()> done)> doShare;
inline std::function<void()> shareFinished;
// Starts the installed share, which runs `done` when the player is back; without one, runs `done` at once.
inline void Start(std::function<void()> done) {
  if (doShare)
    doShare(std::move(done));
  else
    done();
}
}  // namespace BattleShare

// What the summon panel asks of the stage campaigns, built later: the helping friend's pets of a star fight.
namespace BattleSummonSource {
inline std::function<std::vector<std::pair<Ptr<PetConfig>, Ptr<PlayerPet>>>()> helpPets;
}  // namespace BattleSummonSource

namespace BattleAttrRules {
// The beauty level's bonus in hundredths of a percent; 0 when the level has no row.
double MissionBonus(int32_t faceLevel);
// The fighting power of the player's attack line-up, or 0 before the line-up is known.
int32_t LineUpFighting();
}  // namespace BattleAttrRules

namespace HeadBarRules {
// The fighter a side's top bar shows: the first of role class 2, else the first; none for an empty list.
Charactor* BarFighter(Live* live, const std::vector<Ptr<Attacker>>& attackers);
// The attribute numbers of a buff mask: k + 1 for each set bit k from 0 to 7.
std::vector<int32_t> BuffNumbers(int32_t mask);
}  // namespace HeadBarRules

class BattleController : public EasyBaseController<BattleView> {
 public:
  static constexpr const char* kTemplate = "Battle/Prefab_Battle";
  BattleController() : EasyBaseController("BattleController", {.path = kTemplate, .noStaticTop = true}) {}
  Ref<Live> live;
};

// One side's bar at the top: the fighter's portrait, name, HP numbers and bar, and the arrows of its buffs.
class HeadHpBar : public TemplateComponent {
 public:
  static constexpr float kBlinkBelow = 0.4f;
  Outlet<ProgressBar> hpBar{*this, "hpBar"};
  Outlet<Label> label_name{*this, "label_name"}, hplabel{*this, "hplabel"};
  Outlet<Node> headIco{*this, "headIco"};
  Outlet<LayoutGroup> grid{*this, "grid"};
  Outlet<Node> state{*this, "state"};
  Ref<Charactor> chara;

  void ChangeChara(Charactor* next);
  void ChangeHpBar();
  void ShowTa(float value);
  void AddState(Ptr<RoleBuffEffectSnap> rbe);
  void AddBuffIco(int32_t mask, bool isUp, int32_t id);
  void RemoveState(int32_t id);
  // Drops every arrow: a bar switched to another fighter shows none of the previous one's buffs.
  void ClearStates();
  bool blinking() const { return blinking_; }

 private:
  void Unhook();
  bool blinking_ = false;
};

// One pet of the summon panel: its picture, quality, growth and the mark of a pet already sent this fight.
class BattlePetItem : public TemplateComponent {
 public:
  struct PetInfo {
    Ptr<PetConfig> petConfig;
    Ptr<PlayerPet> playerPet;
  };
  Outlet<Node> headIcon{*this, "headIcon"};
  Outlet<Sprite> frame{*this, "frame"}, bg{*this, "bg"}, element{*this, "element"}, levelBg{*this, "levelBg"};
  Outlet<Node> isBoss{*this, "isBoss"}, isUsed{*this, "isUsed"}, emptyBg{*this, "emptyBg"},
      selectedBg{*this, "selectedBg"};
  Outlet<Label> level{*this, "level"}, name{*this, "name"}, fight{*this, "fight"}, detailInfo{*this, "detailInfo"};
  Outlet<Button> button{*this, "button"};
  Ref<BattleView> bv;
  int32_t petId = 0;
  std::optional<PetInfo> pi;

  void Init(std::optional<PetInfo> info, BattleView& view);
  void Click_Choose();
  void OnPress(bool flag);
  bool IsUsed() const;
  void SetUsed(bool used);
};

class BattleView : public EasyBaseView<BattleController> {
 public:
  static constexpr float kReEnableSeconds = 6.5f;
  static constexpr const char* kPauseBoardPicture = "bundle/BigBackground/property_PVP_panel";
  static constexpr int32_t kSkipLevel = 5;
  static constexpr int32_t kHpTapsForDebugSpeed = 15;
  static constexpr size_t kSummonButton = 3;
  static inline Ref<BattleView> ins;
  static inline bool isShowButton = true;

  Outlet<Label> round{*this, "round"};
  Outlet<Button> addSpeed{*this, "addSpeed"}, skipBtn{*this, "skipBtn"}, exitBtn{*this, "exitBtn"},
      nextButton{*this, "nextButton"}, share_Btn{*this, "share_Btn"}, clickContinue{*this, "clickContinue"},
      attrBtn{*this, "attrBtn"}, attrClose{*this, "attrClose"}, reviveGo{*this, "reviveGo"},
      reviveClose{*this, "reviveClose"}, pasueBg{*this, "pasuePanel"};
  Outlet<Toggle> pasue{*this, "pasue"}, showUI{*this, "showUI"}, showHp{*this, "showHp"};
  Outlet<Node> showOrHide{*this, "showOrHide"}, topGo{*this, "topGo"}, revivePanel{*this, "revivePanel"},
      beginBattle{*this, "beginBattle"}, battleAttrPanle{*this, "battleAttrPanle"};
  Outlet<Label> myfight{*this, "myfight"}, myface{*this, "myface"}, mybonus{*this, "mybonus"},
      mydefense{*this, "mydefense"}, enemyfight{*this, "enemyfight"}, enemyface{*this, "enemyface"},
      enemybonus{*this, "enemybonus"}, enemydefense{*this, "enemydefense"};
  Outlet<HeadHpBar> ourHeadHp{*this, "ourHeadHp"}, enemyHeadHp{*this, "enemyHeadHp"};
  Outlet<Picture> pauseBoard{*this, "pause"};  // the pause overlay's board, loaded at the first pause
  Outlet<Button> configBtn{*this, "configBtn"};
  Outlet<Node> battleConfigPanel{*this, "battleConfigPanel"};
  Ref<BattleConfig> battleConfig;
  Outlet<Node> summonPanel{*this, "summonPanel"}, summonItem{*this, "summonItem"};
  Outlet<Label> summonTime{*this, "summonTime"};
  Outlet<LayoutGroup> summonGrid{*this, "summonGrid"};

  // The attribute panel's rows, the head rows of both teams, the guide's arrows and the small overlays.
  Outlet<LayoutGroup> myGrid{*this, "myGrid"}, enemyGrid{*this, "enemyGrid"};
  Outlet<Node> myAttrItem{*this, "myAttrItem"}, enemyAttrItem{*this, "enemyAttrItem"};
  Outlet<Node> headItemObj{*this, "headItemObj"};
  Outlet<LayoutGroup> commonLeftGrid{*this, "commonLeftGrid"}, commonRightGrid{*this, "commonRightGrid"},
      bossLeftGrid{*this, "bossLeftGrid"};
  std::optional<std::vector<Ref<BattleHeadItemView>>> leftHeadItemList, rightHeadItemList;
  Outlet<Node> redArrow{*this, "redArrow"}, blueArrow{*this, "blueArrow"}, greenArrow{*this, "greenArrow"};
  std::vector<Ref<Node>> guiderList;
  Outlet<Node> bossAppear{*this, "bossAppear"}, fourElementsShowPanel{*this, "fourElementsShowPanel"};
  Outlet<Button> fullClick{*this, "fullClick"}, fourElementsClose{*this, "fourElementsClose"};

  Ref<Live> live;
  float tempSpeed = 1;
  int32_t count = 0;
  std::vector<Ref<BattlePetItem>> petItems;
  std::function<void(int32_t)> summonAction;
  std::vector<int32_t> petId;
  size_t index = 0;
  bool isAutoOnStage = false;
  std::function<void()> onNext, reviveGoOn, reviveGiveUp, shareGoOn;

  // What the battle asks of the HUD.
  void SetButtonShow(bool flag);
  void SetButtonEnable(bool flag);
  void DoDelayCheckButtonEnable();
  void OfferExit();
  void UpdateData(int32_t roundNum);
  void ReSetSpeed(float f);
  void SetSpeed(float speed);
  void BeginBattle();
  void ShowTop(bool flag);
  void OpenRevive(std::function<void()> goon, std::function<void()> giveup);
  void OpenShare(std::function<void()> goon);
  void SetNext(bool v, std::function<void()> onclick);
  void InitBattleAttr();
  void InitHeadHps();
  void InitHeadHpsWithBF();
  void ChangeHeadHp(bool enemy, Charactor& chara);
  void ShakeHead(Charactor& c);
  void InitHead();
  void AddBossHead(Team* team, std::optional<std::vector<Ref<BattleHeadItemView>>>& headList);
  void AddCommonHead(Team* team, std::optional<std::vector<Ref<BattleHeadItemView>>>& headList, LayoutGroup* uiGrid,
                     bool isLeft);
  void BossAppear();
  void ClearPasue();
  // The guide's bobbing arrows over the first attack, the attack info and the hero who transforms.
  void GuiderFristAttack();
  void GuiderAttackInfo();
  void GuiderShift();
  void ClearGuidreGOs();

  // The pet summon panel.
  void OpenSummon(std::function<void(int32_t)> action);
  void OutTime();
  void ChooseSummon(int32_t summonId);
  void CloseSummon() { ChooseSummon(0); }
  void CreatePetDate();
  bool IsNotUseSummon() const;

  // Button handlers.
  void OnClick_ChangSpeed();
  void OnClick_Pasue();
  void OnClick_PasuePanel();
  void OnClick_Skip();
  void OnClick_Exit();
  void OnClick_ShowUI();
  void OnClick_ShowHp();
  void OnClick_Next();
  void OnClick_CloseRevive();
  void OnClick_ReviveGoOn();
  void OnClick_ShareToGoOn();
  void ClickContinue();
  void OnClick_BattleConfig();
  void OnClick_OpenAttr();
  void OnClick_CloseAttr();
  void OnClickNext(Node& go);
  void OnClick_FoureElementsShowPanelClose();
  void OnCloseBattleConfig();
  void AutoSkip();
  // Leaves the battle for the hall at normal speed; a PVE prop or PVP fight reopens the screen it came from.
  static void Exit();

  std::vector<Ref<Button>> allButtonList;

 protected:
  void InitView() override;
  void Start() override;
  void OnDestroy() override;

 private:
  BattleHud* Hud() const { return BattleScreens::hud.get(); }
  float currSpeed() const;
  void SetCurrSpeed(float s);
  int32_t waveData() const;
  void SetShowSpeed(float speed);
  void InitButtons();
  void OnClickPasue(bool running);
  bool HasPendingWave() const;
  void OnForceSkip();
  void AddAttr(LayoutGroup* grid, Node* rowTemplate, const std::vector<Ptr<Attacker>>& attackers);
  Ref<Node> PlaceArrow(Node& arrowTemplate, Node& parent, Vec3 localPos);
  static Routine HideBossLater(Ref<BattleView> self);
  void AddPetItem(int32_t i, std::optional<BattlePetItem::PetInfo> info);
  bool NextAutoPet(std::function<void(int32_t)>& action);
  void SummonAddCDTimer();
  void StopSummonTimer();
  static Routine DelayCheckButtonEnable(Ref<BattleView> self);
  static Routine ShowBeginBanner(Ref<BattleView> self, int32_t generation);
  static Routine SummonCountdown(Ref<BattleView> self, int32_t generation);
  static Routine WaitForConnection(Ref<BattleView> self);
  int32_t summonGeneration_ = 0;
  int32_t bannerGeneration_ = 0;
  bool autoListLoaded_ = false;
  std::string storedAutoList_;
};

// The battle's link to the open HUD: each call goes to the view while it exists; without one the engine's
// defaults answer (no pet, nothing shown).
class BattleViewHud : public BattleHud {
 public:
  void BeginBattle() override;
  void HideBeginBanner() override;
  void UpdateData(int32_t round) override;
  void ShowTop(bool show) override;
  void ShowOrHide(bool show) override;
  void ButtonShow(bool show) override;
  void SetButtonEnable(bool enable) override;
  void DoDelayCheckButtonEnable() override;
  void OfferExit() override;
  void ReSetSpeed(float speed) override;
  void InitBattleAttr() override;
  void InitHeadHpsWithBF() override;
  void ChangeHeadHp(bool enemy, Charactor& chara) override;
  void ShakeHead(Charactor& chara) override;
  void OpenSummon(Live& live, std::function<void(int32_t)> action) override;
  void OpenRevive(std::function<void()> goon, std::function<void()> giveup) override;
  void OpenShare(std::function<void()> goon) override;
  void HideRevivePanel() override;
  void HideContinuePrompt() override;
  bool ShowHp() const override;
  void SetShowHp(bool show) override;
  void ClearPasue() override;
  void ShowHud() override;
};

namespace BattleViewScreens {
// Opens the HUD for a driver; the battle scene's set-up calls it through the battle's screen slot.
std::shared_ptr<BattleHud> OpenHud(Live& live);
}  // namespace BattleViewScreens
