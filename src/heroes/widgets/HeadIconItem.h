// The small display blocks of heroes that many screens place: `HeadIconItem` (a hero's, an NPC's or a league
// beast's head with its grade frame, element and class badges, and a tap that opens the role tips), `HeadInfo`
// (a head with level, three grade frames and a health bar) and `PlayerBaseInfo` (a player's header). None sends
// requests or keeps state between calls; each call redraws every part it touches, and a part that the template
// lacks is skipped.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Template.h"

class OtherPlayer;
class PlayerRole;
class TinyPlayerRole;

class HeadIconItem : public TemplateComponent {
 public:
  static constexpr int32_t kFirstNpcModelId = 1000;
  static constexpr int32_t kLastBondIdAtAnyGrade = 1000;
  static constexpr int32_t kCountingGradeAbove = 20;

  // The frame colour index of a grade (0 to 8); `roleId` takes no part.
  static int GetIndexByPhase(int32_t roleId, int32_t phase);
  // The head sprite of a role: its id when the atlas holds that name, else "que".
  static std::string HeadSpriteName(int32_t roleId);

  // By id alone: an owned hero's grade, else the role's configured quality; ids from 1000 are NPC models.
  void SetHeadIcon(int32_t roleId);
  void SetHeadIcon(int32_t roleId, int32_t phase);
  void SetNpcHeadIcon(int32_t roleId);
  void setMonsterHeadIcon(int32_t monsterId, int32_t phase);
  void SetTextureIcon(int32_t roleId);
  // With a tappable object (a button on the icon), a tap shows the role's tips.
  void ResetOnPress(int32_t roleId);
  // A hero in a bond row, judged against the player's heroes or a given list.
  void SetRelationShipHeadIcon(int32_t relationId, int32_t roleId, bool isInTeam);
  void SetHeadIconForRelationShip(int32_t relationId, int32_t roleId, const std::vector<Ptr<PlayerRole>>& roles,
                                  bool isInTeam);
  void SetHeadIcon(int32_t roleId, int32_t phase, bool isInTeam);

 private:
  void Frames(int index);
  void Badges(int32_t element, int32_t roleClass);
  int32_t tipsRoleId_ = 0;
  bool tipsBound_ = false;
};

class HeadInfo : public TemplateComponent {
 public:
  // Nothing for a missing record or a negative grade or level.
  void Init(const TinyPlayerRole* tpr);
  void SetTextureIcon(int32_t roleId);
  void UpdateBlood(float blood);
};

class PlayerBaseInfo : public TemplateComponent {
 public:
  void init(const OtherPlayer& otherPlayer);
  // The player's own header, with the fighting power of the current line-up.
  void initMyInfo();

 private:
  void Fill(const std::string& name, int32_t level, int32_t fighting, int32_t sex, int32_t faceLevel, int32_t vipLevel,
            int32_t head);
};
