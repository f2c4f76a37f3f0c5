// Feature navigation: the one road from any screen to a feature. Features register an opener under a key
// (the feature's screen, made with its settings, or a flow of its own); `GotoHelper` keeps the unlock tests
// and the way each key opens (next screen or window behind the switch mask one frame later, or at once);
// `MainPageNavigator` turns the hall's button names into keys. A key that no feature registered shows the toast
// "敬请期待" and leaves no mask up.
//
//   Navigator::Register(GotoHelper::kPack, {.make = [](const std::any&) { return
//   Ptr<BaseController>(MakePtr<PropsController>()); }}); GotoHelper(this).OnClickPack();       // from a view: behind
//   the mask, one frame later
#pragma once
#include <any>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/Ptr.h"
#include "engine/scene/Component.h"
#include "ui/BaseController.h"

class GotoHelper;

struct Opener {
  // Makes the feature's screen from the key's argument (a shop type, a panel).
  std::function<Ptr<BaseController>(const std::any& arg)> make;
  // A flow of the feature's own (a scene change, a server query first); used instead of `make`.
  std::function<void(GotoHelper& helper, const std::any& arg)> run;
};

namespace Navigator {
void Register(const std::string& key, Opener opener);
bool Has(const std::string& key);
void Clear();

// What the unlock tests read of the player; unset answers count as open. `AnswerFromSession` sets all four.
inline std::function<std::optional<int>(const std::string& ico)> openLevel;  // the level a feature opens at
inline std::function<int()> playerLevel;
inline std::function<bool()> ownsPet;
inline std::function<std::optional<int>()> joinLeagueLevel;  // the level needed to join a league
// The game's answers: the first unlock row of the feature's icon key (none: open), the logged-in player's level,
// whether the player owns a pet, and the league's join level of the session (none before it is known).
void AnswerFromSession();
}  // namespace Navigator

class GotoHelper {
 public:
  // Keys of the hall's buttons, and of the other roads into features.
  static constexpr const char* kCompound = "COMBINE";
  static constexpr const char* kActivityCenter = "ACTIVITYCENTER";
  static constexpr const char* kLeague = "LEAGUE";
  static constexpr const char* kFirstCharge = "FIRSTCHARGE";
  static constexpr const char* kAdView = "FREEDIAMOND";
  static constexpr const char* kActivity = "ACTIVITY";
  static constexpr const char* kCharge = "CHARGE";
  static constexpr const char* kPack = "PACK";
  static constexpr const char* kRole = "ROLE";
  static constexpr const char* kRadar = "RADAR";
  static constexpr const char* kLineUp = "LINEUP";
  static constexpr const char* kHouseItem = "HOUSEITEM";
  static constexpr const char* kFriends = "FRIENDS";
  static constexpr const char* kMail = "MAIL";
  static constexpr const char* kTenLucky = "MAGICSHOP";
  static constexpr const char* kShop = "SHOP";
  static constexpr const char* kRank = "RANK";
  static constexpr const char* kAnswerQuestion = "ANSWERQUESTION";
  static constexpr const char* kPet = "PET";
  static constexpr const char* kTask = "TASK";
  static constexpr const char* kTranscript = "TRANSCRIPT";
  static constexpr const char* kDollHouse = "DOLLHOUSE";
  static constexpr const char* kChat = "CHAT";
  static constexpr const char* kPvpSearch = "PVPSEARCH";
  static constexpr const char* kMainGame = "MAINGAME";
  static constexpr const char* kMainGameController = "MainGameController";
  static constexpr const char* kHouseHome = "MainDollHouseController";
  static constexpr float kHouseSubMid = 0.4f;
  // Frees the hall's 3D stage once the house's loading screen stands; the hall fills it.
  static inline std::function<void()> dropHallStage;

  enum class Mode { Next, Window, AtOnce, AtOnceWindow };

  explicit GotoHelper(Component* mb) : mb_(mb ? Ref<Component>(mb) : Ref<Component>()) {}

  // Opens the feature of `key` in its mode, after its unlock test. False when nothing opens.
  bool Go(const std::string& key, const std::any& arg = {});
  // The same, opened as a window over the host's screen whatever the key's own mode.
  bool GoWindow(const std::string& key, const std::any& arg = {});
  // The same without a host: opens at once.
  static bool OpenAtOnce(const std::string& key, const std::any& arg = {});
  // The same in place of the current screen, which closes.
  static bool ReplaceAtOnce(const std::string& key, const std::any& arg = {});

  // The modes, for openers with a flow of their own.
  void NextModule(Ptr<BaseController> bc);
  void NextModuleForWin(Ptr<BaseController> bc);

  void OnClickRole() { Go(kRole); }
  void OnClickTenLucky() { Go(kTenLucky); }
  void OnClickTask() { Go(kTask); }
  void OnTranscriptClick() { Go(kTranscript); }
  void OnClickCompound() { Go(kCompound); }
  void OnClickCharge() { Go(kCharge); }
  void OnClickMail() { Go(kMail); }
  void OnClickFirstCharge() { Go(kFirstCharge); }
  void OnClickActivity() { Go(kActivity); }
  // The activities as the next screen, where `OnClickActivity` opens them as a window.
  void ClickActivity();
  void OnClickAnswerQuestion() { Go(kAnswerQuestion); }
  void OnClickAdView() { Go(kAdView); }
  void OnClickActivityCenter() { Go(kActivityCenter); }
  bool OnClickPet() { return Go(kPet); }
  bool OnClickChat() { return Go(kChat); }
  void OnClickRadar() { Go(kRadar); }
  void OnClickDollHouse() { Go(kDollHouse); }
  void OnClickShop(int type = 1) { Go(kShop, type); }
  void OnClickFriends() { Go(kFriends); }
  void OnClickPack() { Go(kPack); }
  void OnClickLineUp() { Go(kLineUp); }
  void ClickRankList() { Go(kRank); }
  void ClickPVPSearch() { Go(kPvpSearch); }
  void OnClickHouseItem() { Go(kHouseItem); }
  void OnClickLeague() {
    isClickLeague = true;
    Go(kLeague);
  }

  // The campaign chapter to resume: the next gate's once the furthest gate is starred, else the furthest gate's;
  // 1 before any gate.
  static int FindCurrentSection();

  // Home: the main hall, through its registered opener.
  static void BackHome();

  Component* host() const { return mb_.get(); }

  bool isClickLeague = false;  // set by the league entry

 private:
  bool Open(const std::string& key, const std::any& arg, Mode mode);
  static Mode ModeOf(const std::string& key);
  static bool Unlocked(const std::string& key);
  bool HostReady() const { return mb_ && mb_->isActiveAndEnabled(); }
  static Routine OpenLater(Ptr<BaseController> bc, bool window);
  // The player's own house: its scene behind the two loading screens, then the house's home screen.
  bool EnterOwnHouse();
  static Routine EnterHouseLater(int addressId);
  Ref<Component> mb_;
};

// On the hall's view: the hall's buttons are named by their keys and pass themselves.
class MainPageNavigator : public TemplateComponent {
 public:
  void GotoModule(const Node& module) { GotoModuleString(module.name); }
  void GotoModuleString(const std::string& name);
  void BuyGold();
  void BuyEnergy();
  void BuyDiamond();
};
