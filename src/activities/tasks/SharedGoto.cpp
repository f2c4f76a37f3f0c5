/*
 * Looks a key up in one fixed table and runs the jump stored for it on the caller's helper. The
 * result tells the caller whether the key was handled, so that it can go on to its own keys after
 * a false.
 */
#include "activities/tasks/SharedGoto.h"

#include <unordered_map>

#include "heroes/profile/ArmyInformation.h"
#include "heroes/rules/RoleLinks.h"
#include "items/rules/ItemLinks.h"
#include "ui/GotoHelper.h"
#include "ui/StaticModel.h"

namespace {

using SharedGotoAction = void (*)(GotoHelper&);

void SharedGotoCompound(GotoHelper& go) { go.OnClickCompound(); }
// Each tab number makes a separate plain function, because the table stores bare function pointers
// that cannot carry a captured value.
template <int32_t kType>
void SharedGotoCompoundTab(GotoHelper& go) {
  go.Go(GotoHelper::kCompound, ItemLinks::CompoundOpen{.type = kType, .isDefalut = false});
}
template <RoleGotoType kTab>
void SharedGotoRosterTab(GotoHelper& go) {
  go.Go(GotoHelper::kRole, RoleOpen{true, kTab});
}

// Built on the first call and then shared by reference, so later lookups don't rebuild it.
const std::unordered_map<std::string, SharedGotoAction>& SharedGotoTable() {
  static const std::unordered_map<std::string, SharedGotoAction> table = {
      {"COMBINE", SharedGotoCompound},
      {"COMBINE-R", SharedGotoCompound},
      {"ROB", SharedGotoCompound},
      {"COMBINE-S", SharedGotoCompoundTab<3>},
      {"COMBINE-TH", SharedGotoCompoundTab<8>},
      {"MAIL-ROB", [](GotoHelper& go) { go.Go(GotoHelper::kMail, 1); }},
      {"ROLE", [](GotoHelper& go) { go.OnClickRole(); }},
      {"ROLESKILL", SharedGotoRosterTab<RoleGotoType::SKILL>},
      {"ROLESOPH", SharedGotoRosterTab<RoleGotoType::SOPHI>},
      {"ROLEEQUIP", SharedGotoRosterTab<RoleGotoType::EQUIP>},
      {"ROLEEXP", SharedGotoRosterTab<RoleGotoType::LEVELUP>},
      {"ARMY", [](GotoHelper& go) { go.Go(ArmyInformationController::kKey); }},
      {"FRIENDS", [](GotoHelper& go) { go.OnClickFriends(); }},
      {"RANK", [](GotoHelper& go) { go.Go(GotoHelper::kRank, 0); }},
      {"BUYGOLD", [](GotoHelper& go) { go.Go(StaticModelController::kBuyGold); }},
      {"BUYMANUAL", [](GotoHelper& go) { go.Go(StaticModelController::kBuyEnergy); }},
      {"MAGICSHOP", [](GotoHelper& go) { go.OnClickTenLucky(); }},
      {"SHOP", [](GotoHelper& go) { go.OnClickShop(); }},
      {"CHARGE", [](GotoHelper& go) { go.OnClickCharge(); }},
  };
  return table;
}

}  // namespace

bool SharedGoto::Go(GotoHelper& go, const std::string& key) {
  const auto& table = SharedGotoTable();
  // The match is exact, with no trimming and no folding of case; a key with a stray space is not
  // found and nothing opens.
  const auto it = table.find(key);
  if (it == table.end()) return false;
  it->second(go);
  return true;
}
