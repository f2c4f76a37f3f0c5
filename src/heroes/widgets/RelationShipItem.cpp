/*
 * Works out who belongs to a bond and whether it is active, and draws the bond as a row of heads
 * with name and description. The longer `Init` forms store whose line-up to judge against and then
 * call the short one, which does the drawing and asks `isInTeam` about each member. The activity
 * rule also weighs grades, while the row's own fullness test looks at membership alone.
 */
#include "heroes/widgets/RelationShipItem.h"

#include <algorithm>

#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "heroes/widgets/HeadIconItem.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"

namespace {

constexpr int kNameKeepsWidthUpTo = 4;
constexpr float kPerChar = 18, kNamePadding = 96;

int32_t SavedLineUpGrade(int32_t roleId) { return UserInstance::instance().GetOnBattleRoleRebirth(roleId); }

}  // namespace

std::vector<int32_t> RelationRules::getRoleIdList(const RelationConf& conf) {
  std::vector<int32_t> ids;
  for (int32_t id : {conf.role1, conf.role2, conf.role3, conf.role4})
    if (id > 0) ids.push_back(id);
  return ids;
}

// A member missing from the line-up fails the bond at once. With grades 21 and 20, bond 1000 is
// active but bond 1001 is not, because 20 is not above the limit. A bond without members counts as
// active.
bool RelationRules::IsActive(const RelationConf& conf, int32_t (*gradeInLineUp)(int32_t roleId)) {
  for (int32_t id : getRoleIdList(conf)) {
    const int32_t grade = gradeInLineUp(id);
    if (grade < 0) return false;
    if (grade > kTopGradeAbove) continue;
    if (conf.id >= kTopGradeBondsFrom) return false;
  }
  return true;
}

bool RelationRules::IsActive(const RelationConf& conf) { return IsActive(conf, &SavedLineUpGrade); }

// Five characters give 18 * 5 + 96 = 186; four or fewer give no value, and the caller then leaves
// the sprite's size alone.
std::optional<float> RelationRules::NameBgWidth(int chars) {
  if (chars <= kNameKeepsWidthUpTo) return std::nullopt;
  return kPerChar * static_cast<float>(chars) + kNamePadding;
}

void RelationShipItem::Init(const Ptr<RoleConfig>& cfg, const Ptr<RelationConf>& conf, bool isOther,
                            const std::vector<Ptr<PlayerRole>>& roleList) {
  // Both fields must be set before the drawing call, since `isInTeam` reads them while the heads
  // are drawn.
  isOherPlayer = isOther;
  PlayerRoleList = roleList;
  Init(cfg, conf);
}

void RelationShipItem::Init(const Ptr<RoleConfig>& cfg, const Ptr<RelationConf>& conf,
                            const std::vector<int32_t>& tmpRids) {
  rids = tmpRids;
  Init(cfg, conf);
}

void RelationShipItem::Init(const Ptr<RoleConfig>& cfg, const Ptr<RelationConf>& conf) {
  roleConf = conf;
  config = cfg;
  headIconList.clear();
  for (int i = 0; i < RelationRules::kHeads; ++i) {
    Node* head = node().FindDeep("headIcon" + std::to_string(i));
    // A missing head is kept as a null entry so that list positions still match member positions.
    // Hiding all heads first keeps a row reused for a smaller bond from showing leftover members.
    headIconList.push_back(head ? head->GetComponent<HeadIconItem>() : nullptr);
    if (head) head->SetActive(false);
  }
  if (!conf) return;
  const std::vector<int32_t> members = RelationRules::getRoleIdList(*conf);
  RoleID.insert(RoleID.end(), members.begin(), members.end());
  Node* nameNode = node().FindDeep("relationName");
  if (auto* name = nameNode ? nameNode->GetComponent<Label>() : nullptr) name->SetText(conf->name);
  if (Node* bg = node().FindDeep("textbg"))
    if (auto w = RelationRules::NameBgWidth(Text::Utf16Length(conf->name)))
      if (auto* sprite = bg->GetComponent<Sprite>()) sprite->SetSize({*w, sprite->size().y});
  Node* pointNode = node().FindDeep("relationPoint");
  auto* point = pointNode ? pointNode->GetComponent<Label>() : nullptr;
  // Starts in the colour of a complete bond; the loop below replaces it as soon as one member is
  // missing, and nothing sets it back.
  if (point) point->SetText("[2f2117]" + conf->description + "[-]");
  for (size_t i = 0; i < members.size() && i < headIconList.size(); ++i) {
    const bool inTeam = isInTeam(members[i]);
    if (HeadIconItem* head = headIconList[i]) {
      if (isOherPlayer)
        head->SetHeadIconForRelationShip(conf->id, members[i], PlayerRoleList, inTeam);
      else
        head->SetRelationShipHeadIcon(conf->id, members[i], inTeam);
      head->node().SetActive(true);
    }
    if (!inTeam && point) point->SetText("[999999]" + conf->description);
  }
}

// The sources are tried in a fixed order: another player's heroes, then a given id list, then the
// saved line-up. A given but empty list still counts as given, so every member is then missing.
bool RelationShipItem::isInTeam(int32_t id) const {
  if (isOherPlayer)
    return std::any_of(PlayerRoleList.begin(), PlayerRoleList.end(),
                       [id](const auto& r) { return r && r->roleId == id; });
  if (rids) return std::find(rids->begin(), rids->end(), id) != rids->end();
  const auto& extra = UserInstance::instance().playerExtra;
  if (!extra || !extra->playerDefaultRole) return false;
  const auto& ids = extra->playerDefaultRole->rIds;
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool RelationShipItem::isRelationIsFull() const {
  // A row without a bond counts as full.
  if (!roleConf) return true;
  for (int32_t id : RelationRules::getRoleIdList(*roleConf))
    if (!isInTeam(id)) return false;
  return true;
}
