/*
 * Draws hero, NPC, beast and player heads by filling named parts of a template. The calls that
 * take an id look up a record, turn its grade into a frame index and share the helpers for frames,
 * badges and textures. Bond rows take their own path, which first decides whether the member
 * counts and greys the head when it does not. Drawing a head icon also points its tap at the role
 * just drawn. The player header takes its values from a record and ends in one common fill.
 */
#include "heroes/widgets/HeadIconItem.h"

#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/GlobalManager.h"
#include "core/UserInstance.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "model/HeroRecords.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "model/SkillRecords.h"
#include "ui/RemoteTexture.h"
#include "ui/WidgetParts.h"

namespace {

constexpr const char* kMissingHead = "que";
// The frame prefixes end in a zero that belongs to the sprite name, so index 5 gives
// "sheadframe_05". The helpers append a single digit, which fits the indexes 0 to 8 of the grade
// mapping.
constexpr const char* kFrame = "sheadframe_0";
constexpr const char* kFrameBg = "headframe_bg_0";
constexpr const char* kLargeFrame = "headframe_0";
constexpr const char* kOffFrame = "no-color-sheadframe";
constexpr const char* kOffFrameBg = "no-colorheadframe_bg";
constexpr const char* kRoleTipsKind = ",0";
constexpr int kNpcFrameWhenZero = 1;
// The VIP badges share the theme atlas with everything else, so they carry a prefix before the level.
constexpr const char* kVipBadge = "vip_";

// Adds the texture component on first use, so a template needs to supply just the named node. Pass
// `cached` as false to load the path through the component's uncached call.
void LoadTexture(Node& root, const char* part, const std::string& path, bool cached = true) {
  Node* n = WidgetParts::Find<Node>(root, part);
  if (!n) return;
  auto& t = n->GetOrAddComponent<RemoteTexture>();
  if (cached)
    t.mainTextureLater(path);
  else
    t.mainTextureLaterNoCache(path);
}

void SetBadges(Node& root, const char* elementPart, const char* classPart, int32_t element, int32_t roleClass) {
  WidgetParts::SetSprite(root, elementPart, "element_" + std::to_string(element));
  WidgetParts::SetSprite(root, classPart, "class_" + std::to_string(roleClass));
}

Ptr<PlayerRole> FindIn(const std::vector<Ptr<PlayerRole>>& roles, int32_t roleId) {
  for (const auto& r : roles)
    if (r && r->roleId == roleId) return r;
  return nullptr;
}

}  // namespace

// Higher grades share a frame in widening bands: 2 gives 3, 3 and 4 give 4, 5 to 7 give 5, and 16
// to 21 give 8. A negative grade falls back to 4, and anything from 22 up gives 0.
int HeadIconItem::GetIndexByPhase(int32_t, int32_t phase) {
  if (phase < 0) return 4;
  if (phase <= 2) return phase + 1;
  if (phase <= 4) return 4;
  if (phase <= 7) return 5;
  if (phase <= 11) return 6;
  if (phase <= 15) return 7;
  if (phase <= 21) return 8;
  return 0;
}

std::string HeadIconItem::HeadSpriteName(int32_t roleId) {
  const std::string name = std::to_string(roleId);
  return UiAtlases::Has(name) ? name : kMissingHead;
}

void HeadIconItem::Frames(int index) {
  WidgetParts::SetSprite(node(), "spFrame", kFrame + std::to_string(index));
  WidgetParts::SetSprite(node(), "spBg", kFrameBg + std::to_string(index));
}

void HeadIconItem::Badges(int32_t element, int32_t roleClass) {
  SetBadges(node(), "spStar", "spClass", element, roleClass);
}

void HeadIconItem::SetHeadIcon(int32_t roleId) {
  int32_t grade = 0;
  // The player's own hero wins over the configuration, so an owned hero shows its current grade
  // and an unowned one its starting quality. With neither record the grade stays 0, which maps to
  // frame 1.
  if (const auto mine = UserInstance::instance().MyRole(roleId))
    grade = mine->rebirth;
  else if (const auto conf = XmlSysConfig::GetRoleConfig(roleId))
    grade = conf->quality;
  if (roleId < kFirstNpcModelId)
    SetHeadIcon(roleId, grade);
  else
    SetNpcHeadIcon(roleId);
}

void HeadIconItem::SetHeadIcon(int32_t roleId, int32_t phase) {
  SetTextureIcon(roleId);
  if (const auto conf = XmlSysConfig::GetRoleConfig(roleId)) Badges(conf->element, conf->roleClass);
  Frames(GetIndexByPhase(roleId, phase));
}

// The first NPC record with this model id decides badges and frame. When none matches, the head
// picture has already changed while badges and frame stay as they were.
void HeadIconItem::SetNpcHeadIcon(int32_t roleId) {
  SetTextureIcon(roleId);
  for (const auto& npc : XmlSysConfig::NcpRoleList()) {
    if (!npc || npc->modelId != roleId) continue;
    Badges(npc->element, npc->roleClass);
    // An NPC's grade names its frame directly, without the grade mapping.
    Frames(npc->rebirth != 0 ? npc->rebirth : kNpcFrameWhenZero);
    return;
  }
}

void HeadIconItem::setMonsterHeadIcon(int32_t monsterId, int32_t phase) {
  SetTextureIcon(monsterId);
  if (const auto beast = XmlSysConfig::FindLeagueMonsterByModelId(monsterId)) Badges(beast->element, beast->roleClass);
  Frames(GetIndexByPhase(monsterId, phase));
}

// The atlas sprite and the remote texture are separate parts, and both are set from the same id. A
// role without an atlas sprite shows the fallback there, while the texture path is still built
// from its real id.
void HeadIconItem::SetTextureIcon(int32_t roleId) {
  WidgetParts::SetSprite(node(), "spIcon", HeadSpriteName(roleId));
  LoadTexture(node(), "textureIcon", GameTool::GetBigHeadIconByItemId(roleId));
  ResetOnPress(roleId);
}

void HeadIconItem::ResetOnPress(int32_t roleId) {
  Button* tap = node().GetComponent<Button>();
  if (!tap) return;
  // The id is stored before the early return, so an icon reused for another hero opens the tips of
  // the latest one. The handler reads the field at tap time and is registered once; role 12 sends
  // "12,0".
  tipsRoleId_ = roleId;
  if (tipsBound_) return;
  tipsBound_ = true;
  tap->OnClick({this, [this] {
                  if (GlobalManager::openers.showTips)
                    GlobalManager::openers.showTips(std::to_string(tipsRoleId_) + kRoleTipsKind);
                }});
}

void HeadIconItem::SetRelationShipHeadIcon(int32_t relationId, int32_t roleId, bool isInTeam) {
  // Before the player's extra data exists, an empty list stands in, so the hero is not found and
  // the head is drawn at grade 0.
  const auto& extra = UserInstance::instance().playerExtra;
  SetHeadIconForRelationShip(relationId, roleId, extra ? extra->fighters : std::vector<Ptr<PlayerRole>>{}, isInTeam);
}

void HeadIconItem::SetHeadIconForRelationShip(int32_t relationId, int32_t roleId,
                                              const std::vector<Ptr<PlayerRole>>& roles, bool isInTeam) {
  const auto hero = FindIn(roles, roleId);
  if (!hero) {
    SetHeadIcon(roleId, 0, isInTeam);
    return;
  }
  // A bond above id 1000 counts only for a hero at the top grade.
  const bool counts = relationId <= kLastBondIdAtAnyGrade || hero->rebirth > kCountingGradeAbove;
  // In bond 1001 a hero of grade 20 does not count and is drawn grey even when it is in the team;
  // at grade 21 it counts. Bond 1000 accepts both grades, and then `isInTeam` alone decides the
  // greying.
  SetHeadIcon(roleId, counts ? hero->rebirth : 0, isInTeam && counts);
}

// The grade matters only for a member in the team, because the other branch uses the colourless
// frames. Badges are drawn in both cases.
void HeadIconItem::SetHeadIcon(int32_t roleId, int32_t phase, bool isInTeam) {
  if (const auto conf = XmlSysConfig::GetRoleConfig(roleId)) Badges(conf->element, conf->roleClass);
  if (isInTeam) {
    Frames(GetIndexByPhase(roleId, phase));
  } else {
    WidgetParts::SetSprite(node(), "spFrame", kOffFrame);
    WidgetParts::SetSprite(node(), "spBg", kOffFrameBg);
  }
  WidgetParts::SetSprite(node(), "spIcon", HeadSpriteName(roleId));
  LoadTexture(node(), "textureIcon", GameTool::GetBigHeadIconByItemId(roleId));
  // Must follow the load above, which adds the component when the node lacks it. It also runs with
  // false, so an icon reused for a present member gets its colour back.
  if (auto* t = WidgetParts::Find<RemoteTexture>(node(), "textureIcon")) t->TurnGray(!isInTeam);
  ResetOnPress(roleId);
}

void HeadInfo::Init(const TinyPlayerRole* tpr) {
  if (!tpr || tpr->rebirth < 0 || tpr->level < 0) return;
  // One index drives all three frames, so they agree in colour; grade 8 gives index 6 and
  // "headframe_06" for the large one.
  const std::string index = std::to_string(HeadIconItem::GetIndexByPhase(tpr->roleId, tpr->rebirth));
  WidgetParts::SetSprite(node(), "spFrame", kFrame + index);
  WidgetParts::SetSprite(node(), "spFrameBg", kFrameBg + index);
  WidgetParts::SetSprite(node(), "headFrame", kLargeFrame + index);
  if (Label* l = WidgetParts::Find<Label>(node(), "lbLevel")) l->SetText("Lv." + std::to_string(tpr->level));
  if (const auto conf = XmlSysConfig::GetRoleConfig(tpr->roleId))
    SetBadges(node(), "star", "occupation", conf->element, conf->roleClass);
  SetTextureIcon(tpr->roleId);
}

void HeadInfo::SetTextureIcon(int32_t roleId) {
  WidgetParts::SetSprite(node(), "spIcon", HeadIconItem::HeadSpriteName(roleId));
  LoadTexture(node(), "textureIcon", GameTool::GetBigHeadIconByItemId(roleId));
}

// Showing the health parts is left to this call, so a head that gets no health value keeps the
// visibility its template gave it.
void HeadInfo::UpdateBlood(float blood) {
  WidgetParts::SetActive(node(), "bloodBlokSprite", true);
  WidgetParts::SetActive(node(), "bloodBar", true);
  if (auto* bar = WidgetParts::Find<ProgressBar>(node(), "bloodBar")) bar->SetValue(blood);
}

void PlayerBaseInfo::Fill(const std::string& name, int32_t level, int32_t fighting, int32_t sex, int32_t faceLevel,
                          int32_t vipLevel, int32_t head) {
  if (Label* l = WidgetParts::Find<Label>(node(), "nameLabel")) l->SetText(name);
  if (Label* l = WidgetParts::Find<Label>(node(), "levelLabel")) l->SetText(std::to_string(level));
  if (Label* l = WidgetParts::Find<Label>(node(), "fightingLabel")) l->SetText(std::to_string(fighting));
  // The title and the head picture both bypass the cached load used by the hero icons.
  LoadTexture(node(), "titleSprite", GameTool::GetFaceTitle(sex, faceLevel), false);
  WidgetParts::SetSprite(node(), "vipLevelSprite", kVipBadge + std::to_string(vipLevel));
  LoadTexture(node(), "headIconlSprite", GameTool::GetBigHeadIconByItemId(head), false);
}

void PlayerBaseInfo::init(const OtherPlayer& p) {
  Fill(p.name, p.level, p.fighting, p.sex, p.faceLevel, p.vipLevel, p.head);
}

// Leaves the header untouched while no player data is loaded. Fighting power comes from the player
// instance, not from the user record like the other values.
void PlayerBaseInfo::initMyInfo() {
  const auto user = UserInstance::UserData();
  if (!user) return;
  Fill(user->name, user->level, UserInstance::instance().GetTotalFighting(), user->sex, user->faceLevel, user->vipLevel,
       user->head);
}
