// The constellation card stage: a daily board of face-down cards dealt by the server. A card turns into a lucky
// card (an item), a battle card (a fight against a stage boss) or a bomb (the game is over). Four stunts, each once
// a day, double the fragments won, clear a card, ask a friend to fight a battle card, or deal a new board.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/AppearEffect.h"
#include "ui/BaseController.h"

class Award;
class BattlePosInfo;
class OtherPlayer;
class PlayerPet;
class PlayerStar;
class StarCard;
class StarpveView;

namespace StarRules {
inline constexpr int32_t kFirstStarGate = 11100, kLevelsABand = 20;
// The gate of a battle card: the band of the player's level and the card's stars.
int32_t GateOf(int32_t playerLevel, int32_t starNum);
// The stunt tips' two lines.
struct Tips {
  const char* yellow;
  const char* white;
};
Tips TipsOf(int32_t stunt);
// The reset stunt: what to tell or ask, from the VIP rows, the player's VIP level and today's resets.
struct ResetAnswer {
  enum class Kind { Upgrade, Confirm, NextVip, HighestVip, UsedUp } kind;
  std::string text;
};
ResetAnswer ResetAnswerFor(int32_t vipLevel, int32_t resetCount);
}  // namespace StarRules

class StarpveController : public EasyBaseController<StarpveView> {
 public:
  static constexpr const char* kTemplate = "Starpve/Prefab_Starpve";
  StarpveController() : EasyBaseController("StarpveController", {.path = kTemplate}) {}
  void OnShow() override;
};

class StarCardView : public TemplateComponent {
 public:
  enum class CardStatus { CLOSED = 0, GOT = 1, OPEN_FOR_FIGHT = 2, CLOSED_BROKE = 3, CLEANED = 4 };
  struct BlackWhite {
    static void ToGray(Node& go);
  };
  static inline std::vector<Ptr<PlayerPet>> HelpPlayerPet;

  CardStatus status = CardStatus::CLOSED;
  int32_t index = 0;
  Ptr<StarCard> sc;
  Ref<StarpveView> superView;
  bool frontHighlight = false, backHighlight = false;
  bool isNewBeiGuideShow = false;
  int32_t newBeiGuideStep = 0;
  std::vector<Ptr<Award>> gotAward;

  void Init(StarpveView* view, Ptr<StarCard> card, int32_t cardIndex);
  void CheckStatus();
  void EnableHighlight();
  void ChangeBackGround(Node& go, bool highlight);
  void SetBackFrame(bool b);
  void SetFrontFrame(bool b);
  int32_t GetGateId() const;
  int32_t GetModelId() const;
  void BtnOnClick();
  void ClickTurn();
  void DoFight();
  void HelpMeFight(int64_t playerId);
  void BattleBack(Ptr<BattlePosInfo> bpi, std::vector<Ptr<PlayerPet>> listPet);
  void OpenBack(Ptr<PlayerStar> ps, std::vector<Ptr<Award>> list);
  void TurnCard();
  void PutCardBack();
  void Awake() override;

 private:
  static Routine ShowFront(Ref<StarCardView> self);
  static Routine ShowFx(Ref<StarCardView> self);
  static Routine SetCleanTween(Ref<StarCardView> self);
  static Routine GameOver(Ref<StarCardView> self);
  void turn();
  Node* Part(const char* name) const { return node().FindDeep(name); }
  void Show(const char* name, bool on) const;
};

class StarpveView : public EasyBaseView<StarpveController> {
 public:
  static constexpr int32_t kCardsARow = 5;
  static constexpr int kMostHelperHeroes = 6;
  std::vector<Ptr<StarCard>> cardList;
  std::function<void()> battleBackAction;
  int32_t selectedStunt = 0;
  Ptr<PlayerStar> ps, lastPlayerStar;
  bool isDoubleUsed = false, isHelpUsed = false, isClearUsed = false, isResetUsed = false;
  std::vector<Ref<StarCardView>> viewList;
  int32_t lastClickedStunt = 0;
  std::function<void(int64_t)> HelpFight;

  void InitView() override;
  void ShowInfo(Ptr<PlayerStar> star);
  void BackShowInfo(Ptr<PlayerStar> star, int32_t index);
  void ResetCardViewData();
  bool CheckCardList();
  void SetAllFrame(bool b);
  void ChackCardState(bool state);
  void CheckEffectUsed();
  void ShowTips(bool show);
  bool toggleDisplay(int32_t buttonStunt, Button& uib);
  void ChangeBtnEffect(Button& u, int plus);
  void ResetStunt(Button* except = nullptr);
  void OnClickDouble() { ChooseStunt(1, *doubleBtn); }
  void OnClickClear() { ChooseStunt(2, *clearBtn); }
  void OnClickHelp() { ChooseStunt(4, *helpBtn); }
  void OnClickReset();
  void ShowSelectFriend(std::vector<Ptr<OtherPlayer>> list);
  void HelpMeFight(Node& go);
  void ClosePanel();
  void SetCollider(bool on);
  void TouchCard(int32_t index);
  void ExecuteBattleBackAction();

 private:
  void ChooseStunt(int32_t stunt, Button& button);
  static Routine BuildBoard(Ref<StarpveView> self);
  static Routine ResetCardInfo(Ref<StarpveView> self);
  Outlet<Button> doubleBtn{*this, "doubleBtn"}, resetBtn{*this, "resetBtn"}, helpBtn{*this, "helpBtn"},
      clearBtn{*this, "clearBtn"}, closeFriendButton{*this, "closeFriendButton"};
  Outlet<Node> grid{*this, "grid"}, tipsArea{*this, "tipsArea"}, topTip{*this, "topTip"}, cardGo{*this, "cardGo"},
      starGo{*this, "starGo"}, friendGo{*this, "friendGo"}, friendPanel{*this, "friendPanel"},
      noFriends{*this, "noFriends"}, colliderObj{*this, "colliderObj"}, friendGrid{*this, "friendGrid"};
  Outlet<Label> yellowLabel{*this, "yellowLabel"}, whiteLabel{*this, "whiteLabel"};
  AppearEffect friendShrink_{AppearType::SHRINK};  // the friend panel opens and closes as a pop-up

  friend class StarCardView;
};
