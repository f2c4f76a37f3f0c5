// BattleHud: what the battle asks of the battle screens: the HUD's banner, round display, speed, buttons, top
// health bars and pet window, and the end, revive and dialogue screens. The battle screens install theirs; until
// they do, the stand-in below serves, which takes no pet and answers the pet window at once.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include <string>

#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"

class BattleResult;
class Charactor;
class Live;

class BattleHud {
 public:
  virtual ~BattleHud() = default;
  virtual void BeginBattle() {}
  virtual void HideBeginBanner() {}
  virtual void UpdateData(int32_t round) {}
  virtual void ShowTop(bool show) {}
  // The group the HUD hides while a pet is on stage; showing it again keeps it hidden while the interface switch
  // is off.
  virtual void ShowOrHide(bool show) {}
  virtual void ButtonShow(bool show) {}
  virtual void SetButtonEnable(bool enable) {}
  virtual void DoDelayCheckButtonEnable() {}
  // The battle cannot start (its first wave was refused): only the way out shows, ready to tap.
  virtual void OfferExit() {}
  // Stores the speed and sets the time scale to it; at speed 1 the audio speed is reset.
  virtual void ReSetSpeed(float speed);
  virtual void InitBattleAttr() {}
  virtual void InitHeadHpsWithBF() {}
  // Binds the top bar of one side (`enemy`: the right side's) to a combatant.
  virtual void ChangeHeadHp(bool enemy, Charactor& chara) {}
  // Shakes the portrait of the combatant's side (it entered its protect state or died).
  virtual void ShakeHead(Charactor& chara) {}
  // Arms the driver's wave token, then hands `action` the chosen pet id (0: none).
  virtual void OpenSummon(Live& live, std::function<void(int32_t)> action);
  virtual void OpenRevive(std::function<void()> goon, std::function<void()> giveup) {}
  virtual void OpenShare(std::function<void()> goon) {}
  virtual void HideRevivePanel() {}
  // The wave awaited came in: the prompt to fetch it again, shown when its request timed out, has done its work.
  virtual void HideContinuePrompt() {}
  virtual bool ShowHp() const { return true; }
  // The show-health switch, as the close-ups turn it off for a shot and give it back.
  virtual void SetShowHp(bool show) {}
  // A paused battle goes on at the current speed with the pause panel hidden.
  virtual void ClearPasue() {}
  virtual void ShowHud() {}

  int32_t waveData = 0;
  float currSpeed = 1;
};

namespace BattleScreens {

struct Slots {
  // Opens the battle screen for a driver and gives back its HUD.
  std::function<std::shared_ptr<BattleHud>(Live&)> openHud;
  std::function<void(Ptr<BattleResult>)> openVictory;
  std::function<void(Ptr<BattleResult>)> openFail;
  std::function<void(bool isWin)> openSuperPvpEnd;
  // The in-battle story dialogue of `wave`; `onOver` runs once when it ends.
  std::function<void(int32_t wave, bool isHide, std::function<void()> onOver)> openDialogue;
  // The boss-appearance pop-up with the boss's name over the boss's object, and its closing.
  std::function<void(const std::string& name, Ref<Node> boss)> openBossAppear;
  std::function<void()> closeBossAppear;
};

inline Slots slots;
// The HUD of the battle now shown, or none.
inline std::shared_ptr<BattleHud> hud;
// The automatic mode of the result screens: every accepted wave is skipped.
inline bool isAutoClick = false;

// Opens the HUD through the slot, or the stand-in when no battle screen is installed.
std::shared_ptr<BattleHud> OpenHud(Live& live);

}  // namespace BattleScreens

// The battle's loaded templates, which the resource cache owns: emptied when a battle ends, then the cache told.
namespace BattleLoads {
inline std::function<void()> clearFxs;
inline std::function<void()> afterBattleFinish;
}  // namespace BattleLoads
