/*
 * Turns an icon's parameter, a bare item id or a skill into one tips card. The controller's entry
 * points lead to Open, which removes the card on screen, asks for the template and hands over a
 * closure that fills the new view when it arrives. The view then switches on one of four layouts
 * and looks the id up in the config or item tables. Icons go through TipsIcons::Fill, where a
 * plugged-in function goes before the built-in looks. The template may arrive after the caller has
 * returned, so the closures hold their data by value.
 */
#include "ui/CommTips.h"

#include <algorithm>
#include <any>
#include <utility>

#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/DataLookups.h"
#include "core/UserInstance.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Clock.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/SkillRecords.h"
#include "ui/MessageController.h"
#include "ui/MessageItem.h"
#include "ui/RemoteTexture.h"
#include "ui/UIManager.h"

namespace {

// The award types of an item and a pet (type 1 is the apple award, not an item).
constexpr int kItemAward = 0, kPetAward = 11;
constexpr const char* kBlankHead = "que";

// Brings both kinds of button parameter to one text form: a string passes unchanged, and a bare
// int counts as an item id, so 1001 becomes "1001,1". The pointer form of any_cast gives null on
// another type instead of throwing, so a parameter of some other type ends as nullopt.
std::optional<std::string> ParameterOf(const Node& go) {
  const Button* b = go.GetComponent<Button>();
  if (!b || !b->parameter.has_value()) return std::nullopt;
  if (const auto* text = std::any_cast<std::string>(&b->parameter)) return *text;
  if (const auto* id = std::any_cast<int>(&b->parameter)) return std::to_string(*id) + ",1";
  return std::nullopt;
}

// The role's status plate: none for a non-player role, else whether the player owns it and has it in the line-up.
std::string RoleStatus(int roleId) {
  if (roleId >= CommTipsView::ID_BOUND) return "";
  // Ownership is tested before the line-up, so a hero the player lacks reads "notget" even if a
  // line-up lists it. Without a line-up an owned hero falls through to "ready".
  if (!UserInstance::HasInstance() || !UserInstance::instance().MyRole(roleId)) return "notget";
  Ptr<PlayerDefaultRole> lineUp = UserInstance::instance().TempPlayerDefaultRole();
  if (lineUp && std::find(lineUp->rIds.begin(), lineUp->rIds.end(), roleId) != lineUp->rIds.end()) return "playing";
  return "ready";
}

}  // namespace

namespace TipsIcons {

// A hero's card shows the hero's own head in a frame of its quality, as the hero heads elsewhere do: the head sprite
// named by the role id (the blank head when the atlas has none) under the hero's big head picture. A role id is not a
// role award's item id: read as one, every hero below 10 asked for the item picture "9".
void RoleHead(Node& icon, int roleId) {
  Ptr<RoleConfig> role = roleId < CommTipsView::ID_BOUND ? XmlSysConfig::GetRoleConfig(roleId) : nullptr;
  // The sprite names exist here for qualities 1 to 5 only by this clamp: a quality of 7 asks for
  // "cell_q5" and "frame_q5", and an id without a config row counts as quality 1.
  const std::string q = std::to_string(std::clamp(role ? role->quality : 1, 1, 5));
  const std::string head = std::to_string(roleId);
  for (auto [part, sprite] : {std::pair<const char*, std::string>{"bg", "cell_q" + q},
                              {"bgFrame", "frame_q" + q},
                              {"headSprite", UiAtlases::Has(head) ? head : kBlankHead}})
    if (Node* n = icon.FindDeep(part))
      if (auto* s = n->GetComponent<Sprite>()) s->SetSprite(sprite);
  if (Node* sprite = icon.FindDeep("headSprite")) sprite->SetActive(true);
  if (Node* tex = icon.FindDeep("textureIco")) tex->SetActive(false);
  if (Node* pic = icon.FindDeep("headIcon")) {
    pic->SetActive(true);
    pic->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetBigHeadIconByItemId(roleId));
  }
  if (Node* num = icon.FindDeep("num")) num->SetActive(false);
}

void Fill(Node& icon, Kind kind, int id) {
  // The plugged-in function replaces the whole default, heroes included; a hook that wants the
  // usual hero head has to call RoleHead itself.
  if (fill) {
    fill(icon, kind, id);
    return;
  }
  if (kind == Kind::role) {
    RoleHead(icon, id);
    return;
  }
  // Skills take the item branch too: only a pet gets its own award type, and the count of 0 is
  // hidden below.
  int type = kind == Kind::pet ? kPetAward : kItemAward;
  AwardCells::Fill(icon, {type, id, 0});
  if (Node* num = icon.FindDeep("num")) num->SetActive(false);
}

}  // namespace TipsIcons

// ---- the view --------------------------------------------------------------------------------------------------

void CommTipsView::Start() { mask->OnClick({this, &CommTipsView::CloseTips}); }

void CommTipsView::CloseTips() { CloseWindow(); }

// Sets all four roots each time, so exactly one is active whatever the template had switched on.
void CommTipsView::ShowOnly(Layout layout) {
  obj_Role->SetActive(layout == Layout::role);
  obj_Prop->SetActive(layout == Layout::prop);
  obj_Pet->SetActive(layout == Layout::pet);
  obj_Skill->SetActive(layout == Layout::skill);
}

// The offset moves the item layout alone, though it is applied before the type is looked at; y is
// kept and z becomes 0. An unknown type leaves layouts and texts as the template has them.
void CommTipsView::Init(int id, int type, float offsetX) {
  Vec3 p = obj_Prop->localPosition();
  obj_Prop->SetLocalPosition({offsetX, p.y, 0});
  switch (type) {
    case 2:
      ShowOnly(Layout::pet);
      InitPet(id);
      break;
    case 1:
      ShowOnly(Layout::prop);
      InitProp(id);
      break;
    case 0:
      InitRole(id);
      ShowOnly(Layout::role);
      break;
    default:
      break;
  }
}

void CommTipsView::InitRole(int roleId) {
  std::string name, desc, attribute;
  // Ids from 1000 up are matched against the NPC rows by modelId, and the first match wins. NPCs
  // bring no attribute text, and an id found nowhere clears all three labels.
  if (roleId >= ID_BOUND) {
    for (const Ptr<NpcRoleConfig>& npc : XmlSysConfig::NpcRoleConfig())
      if (npc && npc->modelId == roleId) {
        name = npc->name, desc = npc->description;
        break;
      }
  } else if (Ptr<RoleConfig> role = XmlSysConfig::GetRoleConfig(roleId)) {
    name = role->name, desc = role->description, attribute = role->attribute;
  }
  TipsIcons::Fill(*roleItemIcon, TipsIcons::Kind::role, roleId);
  label_Rname->SetText(name);
  label_Rdesc->SetText(desc);
  label_Rattribute->SetText(attribute);
  std::string status = RoleStatus(roleId);
  // An empty status, as for role id 1000, hides the plate, so the sprite is set only when there is
  // a name for it.
  roleStatus->node().SetActive(!status.empty());
  if (!status.empty()) roleStatus->SetSprite(status);
}

void CommTipsView::InitProp(int itemId) {
  Ptr<ItemBase> item = Global::GetItemBaseById(itemId);
  if (!item) return;
  TipsIcons::Fill(*propItem, TipsIcons::Kind::prop, itemId);
  label_Pname->SetText(item->name);
  label_Pdesc->SetText(item->info);
  node().SetActive(true);
}

void CommTipsView::InitPet(int petId) {
  Ptr<PetConfig> pet = XmlSysConfig::FindPetConfigById(petId);
  if (!pet) return;
  label_Petname->SetText(pet->name);
  label_Petdesc->SetText(pet->description);
  spIsBoss->SetActive(pet->isBoss > 0);
  petFrame->SetSprite("sheadframe_0" + std::to_string(1));
  petBg->SetSprite("headframe_bg_0" + std::to_string(1));
  petElementIcon->SetSprite("element_" + std::to_string(pet->element));
  TipsIcons::Fill(*petHeadIcon, TipsIcons::Kind::pet, petId);
}

// Parts go in one after another: "Hits {0}, heals {1}" with "10" and "5" gives "Hits 10, heals 5".
// A placeholder beyond the last part stays in the text.
std::string CommTipsView::FormatEffect(const std::string& effect, const std::vector<std::string>& parts) {
  std::string out = effect;
  for (size_t i = 0; i < parts.size(); ++i) out = Text::Replace(out, "{" + std::to_string(i) + "}", parts[i]);
  return out;
}

void CommTipsView::InitSkill(const SkillConst& skill, int level) {
  ShowOnly(Layout::skill);
  TipsIcons::Fill(*skillIcon, TipsIcons::Kind::skill, skill.id);
  label_SkillName->SetText(skill.name + "   LV " + std::to_string(level));
  // Level texts are keyed by skill id times 1000 plus level: skill 12 at level 3 reads key 12003.
  // Level 0 borrows the text of level 1, key 12001, while the title still says "LV 0".
  int lookup = std::max(level, 1);
  const std::string* text = XmlSysConfig::SkillLevelList().Find(skill.id * 1000 + lookup);
  if (!text) return;
  std::vector<std::string> parts = Text::Split(*text, ',');
  if (!parts.empty()) label_SkillDesc->SetText(skill.info + "\n" + FormatEffect(skill.effect, parts));
}

// ---- the controller --------------------------------------------------------------------------------------------

CommTipsController& CommTipsController::Get() {
  static CommTipsController c;
  return c;
}

void CommTipsController::Show(Node& go, bool state) {
  if (state) ShowTips(go);
}

void CommTipsController::ShowTips(Node& go) {
  if (std::optional<std::string> p = ParameterOf(go)) ShowTips(*p);
}

// "1001,1" opens item 1001 with offset 0, and "1001,1,-40" shifts it by -40. Fewer than two parts
// are ignored silently; a part among the first three that isn't a number drops the request with a
// warning.
void CommTipsController::ShowTips(const std::string& parameter) {
  if (parameter.empty()) return;
  std::vector<std::string> parts = Text::Split(parameter, ',');
  if (parts.size() < 2) return;
  std::optional<int32_t> id = Text::ParseInt(parts[0]), type = Text::ParseInt(parts[1]);
  std::optional<int32_t> offsetX = parts.size() >= 3 ? Text::ParseInt(parts[2]) : std::optional<int32_t>(0);
  if (!id || !type || !offsetX) {
    EngineLog::Warn("tips parameter is not a number list: " + parameter);
    return;
  }
  Open([id = *id, type = *type, x = *offsetX](CommTipsView& v) { v.Init(id, type, static_cast<float>(x)); });
}

void CommTipsController::ShowItemTips(Node& go) {
  const Button* b = go.GetComponent<Button>();
  // Takes an int parameter only; a text such as "1001,1" is ignored here and belongs to ShowTips.
  const int* id = b ? std::any_cast<int>(&b->parameter) : nullptr;
  if (!id) return;
  Open([id = *id](CommTipsView& v) { v.Init(id, 1, 0); });
}

void CommTipsController::ShowSkillTips(const SkillConst& skill, int lv) {
  // The caller's reference may be gone by the time the template arrives, so the closure keeps its
  // own copy.
  Ptr<SkillConst> copy = MakePtr<SkillConst>(skill);
  Open([copy, lv](CommTipsView& v) { v.InitSkill(*copy, lv); });
}

void CommTipsController::Open(std::function<void(CommTipsView&)> fill) {
  // One card at a time: the open one goes at once, without its closing effect.
  if (goView) DestroyImmediate(Ref<Node>(&goView->node()));
  goView = {};
  // goView is set before this callback runs, which ShowWindow relies on to find the view.
  CreateViewAysc(kTemplate, [this, fill](Ref<CommTipsView> v) {
    ShowWindow();
    if (v && fill) fill(*v);
  });
}

void CommTipsController::ShowDelay(Node& go) {
  touchEnd = false;
  canShwo = false;
  curTime = 0;
  // The wait runs on the UI manager, so it doesn't depend on the icon's own routines; the Ref is
  // tested again before the icon is used.
  if (UIManager* m = UIManager::instance()) m->StartRoutine(DelayRoutine(Ref<Node>(&go)));
}

Routine CommTipsController::DelayRoutine(Ref<Node> go) {
  CommTipsController& c = Get();
  for (;;) {
    if (Time::time() - c.curTime > kDelaySeconds) {
      if (c.touchEnd) co_return;
      c.canShwo = true;
      if (go) c.ShowTips(*go);
      co_return;
    }
    if (c.canShwo) {
      if (go) c.ShowTips(*go);
      co_return;
    }
    co_await EndOfFrame();
  }
}
