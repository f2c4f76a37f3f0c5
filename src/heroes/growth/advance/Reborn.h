// The hero reset tab: it asks the server what resetting the shown hero would give back (from levels, equipment,
// grade advance, transformation and skills), shows that in five groups with the price of a reset, and resets the
// hero on a tap. The detail screen hosts it only when its tab list holds it.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Template.h"
#include "heroes/show/RoleTab.h"

class Award;
class ResetReturn;
class RoleConfig;

class Reborn : public TemplateComponent, public IRoleTab {
 public:
  static constexpr const char* kTemplate = "UIPrefab/RoleShow/Prefab_Reborn";
  static constexpr const char* kUnknownPrice = "?????";
  static constexpr const char* kGrids[] = {"levelGrid", "equipGrid", "rebirthGrid", "shiftGrid", "skillGrid"};

  Ptr<RoleConfig> playConfig;

  void SetRoleModelShow(RoleModelShow*) override {}
  void Init(const Ptr<RoleConfig>& pr, bool isHave, bool flag) override;
  void GetRebornRetrun(Ptr<ResetReturn> rr);
  void OnClickReborn();
  void ReBorn(Ptr<ResetReturn> rr);
  void ShowHelpPanel(bool pressed);
  void AddItem(const std::vector<Ptr<Award>>& list, const char* grid);

 private:
  void Bind();
  bool bound_ = false;
};
