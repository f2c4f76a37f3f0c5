/*
 * Fills a hero's equipment cells and attribute bars from one request, and tells a short press on a
 * cell from a hold. Equipment::Init sends the request, OnDetail fills the cells and binds their
 * presses, and OnPressCell and Update share the press state that decides between the tip and the
 * piece's panel. EquipmentItem follows the same press scheme for a single cell, but copies its tip
 * from a template and opens the preview itself. The functions of OldEquipmentRules work on plain
 * values and touch no nodes.
 */
#include "heroes/growth/OldEquipment.h"

#include <algorithm>

#include "api/ReqRoleEquip.h"
#include "config/XmlSysConfig.h"
#include "core/UserInstance.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "heroes/growth/intensify/EuipmentIntensify.h"
#include "heroes/show/RoleShow.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "ui/UIManager.h"

namespace {

constexpr int kCells = 6;

Node* CellNode(const Node& root, int i) { return root.FindDeep("equipCell" + std::to_string(i)); }

}  // namespace

// The two groups are scaled apart, so large main values do not flatten the rates. Attack 200,
// defence 100, speed 50 and maxhp 400 give 0.5, 0.25, 0.125 and 1.
std::array<float, 8> OldEquipmentRules::Bars(const PlayerRoleAttr& a) {
  const double main[] = {double(a.attack), double(a.defence), double(a.speed), double(a.maxhp)};
  const double rates[] = {double(a.hit), double(a.hitRes), double(a.crit), double(a.critRes)};
  const double mainMax = *std::max_element(std::begin(main), std::end(main));
  const double rateMax = *std::max_element(std::begin(rates), std::end(rates));
  std::array<float, 8> out{};
  for (int i = 0; i < 4; ++i) {
    out[size_t(i)] = mainMax > 0 ? float(main[i] / mainMax) : 0.0f;
    out[size_t(i + 4)] = rateMax > 0 ? float(rates[i] / rateMax) : 0.0f;
  }
  return out;
}

std::string OldEquipmentRules::AttributeText(const RoleEquipConf& r) {
  const std::pair<const char*, int32_t> parts[] = {{"攻击：", r.attack}, {"防御：", r.defence}, {"血量：", r.hp},
                                                   {"速度：", r.speed},  {"命中：", r.hit},     {"闪避：", r.hitRes},
                                                   {"暴击：", r.crit},   {"免暴：", r.critRes}};
  std::string text;
  // Counts the line the text is on, starting at 1, so that short texts are padded to the same
  // minimum height. A row with attack 10 alone gives "攻击：10" and a break, which makes 2 lines, and
  // the loop below adds one more break.
  int lines = 1;
  for (const auto& [label, value] : parts) {
    if (value <= 0) continue;
    text += label + std::to_string(value);
    if (std::string(label) != "免暴：") {
      text += "\n";
      ++lines;
    }
  }
  while (lines < 3) {
    text += "\n";
    ++lines;
  }
  return text;
}

OldEquipmentRules::TipPlace OldEquipmentRules::PlaceTip(int type) {
  // Types run down two columns of three: type 1 gives side 1 and vertical 1, type 5 gives -1 and
  // 0, type 6 gives -1 and -1.
  const int inColumn = (type - 1) % 3;
  return {type <= 3 ? 1 : -1, inColumn == 0 ? 1 : (inColumn == 1 ? 0 : -1)};
}

int OldEquipmentRules::TipEntries(const RoleEquipConf& r) {
  int n = 0;
  for (int32_t v : {r.attack, r.defence, r.hp, r.speed, r.hit, r.hitRes, r.crit, r.critRes})
    if (v > 0) ++n;
  return n;
}

float OldEquipmentRules::TipHeight(int entries, float templateHeight) {
  constexpr int kTallAbove = 4;
  // Five entries give 10 * 5 + 110 = 160; with four or fewer the template's own height stands.
  return entries > kTallAbove ? 10.0f * float(entries) + 110.0f : templateHeight;
}

void Equipment::Init(const Ptr<RoleConfig>& pr, bool, bool flag) {
  // With `flag` set, the hero already shown is not requested again. A null config is still
  // remembered as playConfig, but sends no request and leaves the cells as they were.
  if (flag && pr && playConfig == pr) return;
  playConfig = pr;
  if (!pr) return;
  ReqRoleEquip().QueryAllForDetail({this, &Equipment::OnDetail}, pr->id);
}

void Equipment::OnDetail(std::vector<Ptr<RoleEquip>> list, Ptr<PlayerRoleAttr> attr, int32_t) {
  // The cells are reused from hero to hero, so they are all hidden first; a shorter list would
  // otherwise leave pieces of the previous hero on view.
  shown.clear();
  for (int i = 0; i < kCells; ++i)
    if (Node* cell = CellNode(node(), i)) cell->SetActive(false);
  for (size_t i = 0; i < list.size() && i < size_t(kCells); ++i) {
    if (!list[i]) continue;
    shown.push_back(list[i]);
    Node* cell = CellNode(node(), int(i));
    if (!cell) continue;
    cell->SetActive(true);
    if (Node* s = cell->FindDeep("sprite"))
      if (auto* sp = s->GetComponent<Sprite>()) sp->SetSprite("e" + std::to_string(list[i]->type));
    if (Node* l = cell->FindDeep("level"))
      if (auto* lb = l->GetComponent<Label>()) lb->SetText("LV：" + std::to_string(list[i]->level));
    if (auto* b = cell->GetComponent<Button>()) {
      // OnDetail runs once per reply on the same buttons. Without the clear, handlers would pile
      // up and one press would be handled several times.
      b->onPress.Clear();
      const int index = int(i);
      b->onPress.Add({this, [this, index](bool pressed) { OnPressCell(index, pressed); }});
    }
  }
  // A reply without attributes still redraws the bars, from a default record, rather than keeping
  // those of the previous hero.
  const auto bars = OldEquipmentRules::Bars(attr ? *attr : PlayerRoleAttr{});
  for (int i = 0; i < 8; ++i)
    if (Node* n = node().FindDeep("bar" + std::to_string(i)))
      if (auto* bar = n->GetComponent<ProgressBar>()) bar->SetValue(bars[size_t(i)]);
}

void Equipment::OnPressCell(int index, bool pressed) {
  if (pressed) {
    pressedCell_ = index;
    pressedFor_ = 0;
    tipShown_ = false;
    return;
  }
  // Both values are read before the reset below. tipShown_ tells whether the hold already ran its
  // full time, and pressedCell_ set to -1 stops Update from counting.
  const bool shortPress = !tipShown_;
  const int cell = pressedCell_;
  pressedCell_ = -1;
  if (Node* tip = node().FindDeep("equipTip")) tip->SetActive(false);
  if (shortPress && cell >= 0 && size_t(cell) < shown.size())
    if (RoleShowView* host = RoleShowView::Instance()) host->OnToucEquipment(shown[size_t(cell)]->type);
}

void Equipment::Update() {
  // Time is added up only while a cell is held and its tip has not been shown, so ShowTip runs at
  // most once per press.
  if (pressedCell_ < 0 || tipShown_) return;
  pressedFor_ += Time::deltaTime();
  if (pressedFor_ >= kHoldSeconds) ShowTip(pressedCell_);
}

void Equipment::ShowTip(int index) {
  // Set before the checks, so a hold that finds no piece or node is not retried every frame, and
  // its release is not taken for a short press.
  tipShown_ = true;
  if (size_t(index) >= shown.size()) return;
  const RoleEquip& piece = *shown[size_t(index)];
  Node* tip = node().FindDeep("equipTip");
  Node* cell = CellNode(node(), index);
  if (!tip || !cell) return;
  if (Node* s = tip->FindDeep("sprite"))
    if (auto* sp = s->GetComponent<Sprite>()) sp->SetSprite("e" + std::to_string(piece.type));
  if (Node* l = tip->FindDeep("level"))
    if (auto* lb = l->GetComponent<Label>()) lb->SetText("LV." + std::to_string(piece.level));
  const auto row = XmlSysConfig::RoleEquip(piece.type, piece.level);
  if (Node* l = tip->FindDeep("attr"))
    if (auto* lb = l->GetComponent<Label>()) lb->SetText(row ? OldEquipmentRules::AttributeText(*row) : "");
  const auto place = OldEquipmentRules::PlaceTip(piece.type);
  const Vec3 at = cell->localPosition();
  constexpr float kGapX = 120, kGapY = 40;
  // For a type 1 piece whose cell is at (100, 200) the tip goes to (220, 160); for type 5 it would
  // be (-20, 200). The offset is in local coordinates, so tip and cell need the same parent frame.
  tip->SetLocalPosition({at.x + kGapX * float(place.side), at.y - kGapY * float(place.vertical), 0});
  tip->SetActive(true);
}

// ---- a cell with its own press ---------------------------------------------------------------------------------

void EquipmentItem::Init(const Ptr<RoleEquip>& piece, Equipment* owner) {
  re = piece;
  equipment = owner;
  if (!piece) return;
  if (Node* s = node().FindDeep("sprite"))
    if (auto* sp = s->GetComponent<Sprite>()) sp->SetSprite("e" + std::to_string(piece->type));
  if (Node* l = node().FindDeep("level"))
    if (auto* lb = l->GetComponent<Label>()) lb->SetText("LV：" + std::to_string(piece->level));
  if (Node* tpl = node().FindDeep("tipTemplate")) tpl->SetActive(false);
  // Init may run again with another piece. The press handler reads `re` when it fires, so one
  // binding is enough, and bound_ also tells OnDestroy whether there is a handler to remove.
  if (!bound_)
    if (auto* b = node().GetComponent<Button>()) {
      bound_ = true;
      b->onPress.Add({this, &EquipmentItem::OnPress});
    }
}

void EquipmentItem::OnDestroy() {
  if (bound_)
    if (auto* b = node().GetComponent<Button>()) b->onPress.Remove({this, &EquipmentItem::OnPress});
}

void EquipmentItem::OnPress(bool pressed) {
  if (pressed) {
    pressing_ = true;
    tipShown_ = false;
    pressedFor_ = 0;
    return;
  }
  // Requires a press that began on this cell, so a stray release opens nothing. It is worked out
  // before the tip is destroyed and the state is reset.
  const bool shortPress = pressing_ && !tipShown_;
  pressing_ = false;
  if (tip_) Destroy(tip_);
  tip_ = {};
  if (shortPress) OpenIntensify();
}

void EquipmentItem::Update() {
  if (!pressing_ || tipShown_) return;
  pressedFor_ += Time::deltaTime();
  if (pressedFor_ >= kHoldSeconds) ShowTip();
}

void EquipmentItem::ShowTip() {
  // As in Equipment::ShowTip, the flag is set even when no tip can be made, which ends the
  // counting and keeps the release from opening the preview.
  tipShown_ = true;
  Node* tpl = node().FindDeep("tipTemplate");
  if (!re || !tpl) return;
  tip_ = Node::Instantiate(*tpl, &node());
  tip_->name = "tip";
  if (Node* s = tip_->FindDeep("sprite"))
    if (auto* sp = s->GetComponent<Sprite>()) sp->SetSprite("e" + std::to_string(re->type));
  const auto row = XmlSysConfig::RoleEquip(re->type, re->level);
  if (Node* l = tip_->FindDeep("attr"))
    if (auto* lb = l->GetComponent<Label>()) lb->SetText(row ? OldEquipmentRules::AttributeText(*row) : "");
  // The copy still has the template's height here, which TipHeight hands back for short lists. A
  // piece without a config row counts as 0 entries and keeps it too.
  if (auto* w = tip_->GetComponent<Widget>())
    w->SetHeight(OldEquipmentRules::TipHeight(row ? OldEquipmentRules::TipEntries(*row) : 0, w->size().y));
  tip_->SetActive(true);
}

// The preview opens on the piece: its hero, its slot and its level.
void EquipmentItem::OpenIntensify() const {
  if (!re) return;
  auto c = MakePtr<EuipmentIntensifyController>();
  c->roleId = re->roleId;
  c->typeId = re->type;
  c->level = re->level;
  // The six slots as the player's pieces of the hero stand, this one at the level the cell shows.
  c->levelListTemp.assign(IntensifyRules::kSlots, 0);
  // Types start at 1 and the list at 0, so type 6 fills index 5. The range checks keep other types
  // from writing outside the list, and a slot without a piece stays at 0.
  if (const auto& extra = UserInstance::instance().playerExtra)
    for (const auto& e : extra->roleEquipList)
      if (e && e->roleId == re->roleId && e->type >= 1 && e->type <= IntensifyRules::kSlots)
        c->levelListTemp[size_t(e->type - 1)] = e->level;
  // Runs after the loop so that the level on the cell wins over the one in the player's list.
  if (re->type >= 1 && re->type <= IntensifyRules::kSlots) c->levelListTemp[size_t(re->type - 1)] = re->level;
  UIManager::NextMoudle(c);
}
