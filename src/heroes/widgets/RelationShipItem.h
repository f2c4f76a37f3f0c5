// One bond row: the bond's name and description and the heads of its members, greyed where a member is missing
// from the line-up that the row judges against (the player's saved line-up, a given one, or another player's
// heroes). The relations tab, the line-up bonds pop-up and the hero info pop-up place it.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Template.h"

class HeadIconItem;
class PlayerRole;
class RelationConf;
class RoleConfig;

namespace RelationRules {
inline constexpr int kHeads = 4;
inline constexpr int32_t kTopGradeBondsFrom = 1001;
inline constexpr int32_t kTopGradeAbove = 20;
// The members of a bond: its four positions above 0, in order.
std::vector<int32_t> getRoleIdList(const RelationConf& conf);
// Active against the saved default line-up: every member is in it, and for a bond from id 1001 every member is of
// the top grade. `gradeInLineUp` answers a member's grade in the line-up, −1 when it is not there.
bool IsActive(const RelationConf& conf, int32_t (*gradeInLineUp)(int32_t roleId));
bool IsActive(const RelationConf& conf);
// The width of the name's background for a name of `chars` characters; none when it keeps its width.
std::optional<float> NameBgWidth(int chars);
}  // namespace RelationRules

class RelationShipItem : public TemplateComponent {
 public:
  Ptr<RelationConf> roleConf;
  Ptr<RoleConfig> config;
  std::vector<int32_t> RoleID;
  bool isOherPlayer = false;
  std::vector<Ptr<PlayerRole>> PlayerRoleList;
  std::optional<std::vector<int32_t>> rids;
  std::vector<HeadIconItem*> headIconList;  // one a member position, as the template holds them

  void Init(const Ptr<RoleConfig>& config, const Ptr<RelationConf>& conf);
  void Init(const Ptr<RoleConfig>& config, const Ptr<RelationConf>& conf, bool isOther,
            const std::vector<Ptr<PlayerRole>>& roleList);
  void Init(const Ptr<RoleConfig>& config, const Ptr<RelationConf>& conf, const std::vector<int32_t>& tmpRids);
  bool isInTeam(int32_t id) const;
  bool isRelationIsFull() const;
};
