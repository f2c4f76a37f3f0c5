// The rings tab of the hero detail screen: the hero's four ring slots, opened with diamonds, and a set of up to
// four rolled candidate attributes. The player chooses a slot and picks: the server decides which candidate, the
// tab plays a highlight that runs over the candidates and stops on it, and the player accepts it or pays to roll
// again among those left.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "heroes/show/RoleTab.h"
#include "ui/AppearEffect.h"

class RefreshAttrubute;
class RingPassiveSkill;
class RoleConfig;

namespace RingPrices {
inline constexpr int kSlots = 4;
// The function-mall rows of opening slot n, of a refresh at a player level, of the next pick with `candidates`
// shown; −1 without a row.
int32_t Dock(int slot);
int32_t Fresh(int32_t playerLevel);
int32_t Select(int candidates);
std::string FreshKey(int32_t playerLevel);
std::string SelectKey(int candidates);
// The highlight of each step of a roll that stops on `picked` with `shown` candidates (the pick and those left).
std::vector<int> RollSteps(int picked, int left);
}  // namespace RingPrices

class Sophistication : public TemplateComponent, public IRoleTab {
 public:
  static constexpr float kStep = 0.1f, kPause = 1;
  static constexpr int kExtraSteps = 12;
  static constexpr const char* kChosenBg = "attribute_bg_04";
  static constexpr const char* kRollBg = "attribute_bg_03";

  Ptr<RoleConfig> playConfig;
  int32_t roleId = 0;
  std::vector<RefreshAttrubute*> haveAttr, newAttr;
  RefreshAttrubute* selectHaveAttr = nullptr;
  RefreshAttrubute* lastSelectedGo = nullptr;
  std::function<void()> actionOk, actionReTry;
  int index = 0;

  void SetRoleModelShow(RoleModelShow*) override {}
  void Init(const Ptr<RoleConfig>& pr, bool isHave, bool flag) override;

  void Refresh();
  void OnClickOK();
  void OnTouchHelp();
  void OnTouchHelpMask();
  void OnClickOkBtn();
  void OnClickReTryBtn();
  void OnClickSlot(int slot);
  void OnClickLockAttr(int slot);
  void OnClickNotLockAttr(int slot);
  void SetButtonEnable(bool on);
  void ShowDelegate(std::function<void()> reTry, std::function<void()> ok);
  void RefreshSkill(const std::vector<Ptr<RingPassiveSkill>>& list);
  void SelectAttr(const Ptr<RingPassiveSkill>& rps);
  bool Rolling() const { return rolling_.IsRunning(); }

 private:
  void Bind();
  void OnView(std::vector<Ptr<RingPassiveSkill>> slots, std::vector<Ptr<RingPassiveSkill>> pending);
  void OnUnlock(bool ok);
  void OnFresh(std::vector<Ptr<RingPassiveSkill>> list);
  void OnSelect(int32_t picked, Ptr<RingPassiveSkill> rps, std::vector<Ptr<RingPassiveSkill>> left);
  void SendSelect();
  void EndRoll();
  void ShowPickPrice(int candidates);
  void ShowFrame(bool on);
  bool PromptShown() const;
  void RollStep(int left);
  void AfterRoll(const Ptr<RingPassiveSkill>& rps, const std::vector<Ptr<RingPassiveSkill>>& left);
  int SlotOf(const RefreshAttrubute* slot) const;
  // A reply that belongs to the hero shown now.
  std::function<bool()> ForThisHero();
  static Routine StarRandrom(Ref<Sophistication> self, int num, Ptr<RingPassiveSkill> rps,
                             std::vector<Ptr<RingPassiveSkill>> left);
  bool bound_ = false;
  int unlocking_ = -1;
  RoutineHandle rolling_;
  AppearEffect ae{AppearType::SHRINK};
};
