/*
 * Draws fighters' heads and the small panels around them. A head item is bound to its fighter by
 * `Init`, which registers it as the head state; health changes and buff removals then arrive
 * through the `BattleHeadItem` overrides. Buff icons are kept in `buffList` in order of arrival,
 * and their row depends on the side and on whether the last wave is running. The experience bar is
 * a chain of routines: each `Fill` ends in `OnOver`, which starts the next until the target list
 * is empty.
 */
#include "battle/screens/BattleHeadItems.h"

#include "battle/actors/Charactor.h"
#include "battle/engine/Live.h"
#include "battle/screens/EndScreenRules.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/Log.h"
#include "engine/scene/Clock.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/PvpRecords.h"
#include "ui/RemoteTexture.h"

namespace {

bool BossWave() {
  auto field = BattleInstance::Field();
  return field && field->terminal;
}

// Turns an icon's node name back into its buff id; a name that does not parse gives no value.
std::optional<int32_t> NumberOf(const std::string& s) {
  auto v = EndScreenRules::ParseRecordId(s);
  if (!v) return std::nullopt;
  return static_cast<int32_t>(*v);
}

}  // namespace

namespace {
template <class T>
Ref<T> Part(Node& root, const char* name) {
  // A missing node or component gives an empty `Ref`, which is why the methods below test each
  // part before using it.
  Node* n = root.FindDeep(name);
  return n ? Ref<T>(n->GetComponent<T>()) : Ref<T>();
}
}  // namespace

void BattleHeadItemView::Awake() {
  Node& n = node();
  headFrame = Part<Sprite>(n, "headFrame");
  headIco = Part<Sprite>(n, "headIco");
  bloodBar = Part<ProgressBar>(n, "bloodBar");
  if (Node* b = n.FindDeep("buffIco")) buffIco = b;
  if (Node* b = n.FindDeep("skillIco")) skillIco = b;
  buffUp = Part<LayoutGroup>(n, "buffUp");
  buffDown = Part<LayoutGroup>(n, "buffDown");
  buffRight = Part<LayoutGroup>(n, "buffRight");
  buffBoss = Part<LayoutGroup>(n, "buffBoss");
  skillBoss = Part<LayoutGroup>(n, "skillBoss");
}

bool BattleHeads::Show(Sprite& ring, const std::string& sprite, const std::string& path) {
  if (!sprite.empty() && UiAtlases::Has(sprite)) {
    ring.SetSprite(sprite);
    return true;
  }
  Node* slot = ring.node().Find("picture");
  if (!slot || path.empty()) {
    Log::w("no head " + sprite + " for " + ring.node().name);
    return false;
  }
  // True means that the picture was requested; the result of the load is not awaited.
  slot->GetOrAddComponent<RemoteTexture>().mainTextureLater(path);
  return true;
}

bool BattleHeads::ShowModel(Sprite& ring, int32_t modelId) {
  const std::string path = GameTool::GetBigHeadIconByItemId(modelId);
  // The empty sprite name makes `Show` skip the atlases for a configured hero. A model without a
  // role config, say 5012, is first looked up as the sprite "5012".
  return Show(ring, XmlSysConfig::GetRoleConfig(modelId) ? "" : std::to_string(modelId), path);
}

void BattleHeadItemView::SetRole(Ptr<BattleTempTinyRole> r) {
  // A statistic made from a record without the combatant's look still names its role, whose head it shows.
  const int32_t model = r && r->tinyRole && r->tinyRole->modelId != 0 ? r->tinyRole->modelId : r ? r->roleId : 0;
  // With neither a model nor a role id the head keeps its present picture, but the role is still
  // stored, even when null.
  if (model != 0 && headIco) BattleHeads::ShowModel(*headIco, model);
  role_ = std::move(r);
}

void BattleHeadItemView::Init(Charactor* c) {
  if (!c) return;
  chara = c;
  // From here on the fighter can reach this item. The bar itself is not moved: `SetHp` does that,
  // measured against the maximum stored here.
  c->SetHeadState(this, this);
  maxHp = currHp = c->hpMax;
  if (headIco && c->roleInfo) BattleHeads::ShowModel(*headIco, c->roleInfo->modelId);
}

void BattleHeadItemView::SetHp(float v) {
  currHp = v;
  // 300 of 1200 health gives 0.25; a maximum of zero gives an empty bar instead of a division by
  // zero.
  if (bloodBar) bloodBar->SetValue(maxHp > 0 ? v / maxHp : 0);
}

// Chosen anew at each call, so icons added after the last wave begins go to the other row. An item
// without a fighter counts as the right side.
LayoutGroup* BattleHeadItemView::BuffGrid() const {
  const bool left = chara && chara->isLeft;
  if (BossWave()) return left ? buffRight.get() : buffBoss.get();
  return left ? buffDown.get() : buffUp.get();
}

void BattleHeadItemView::AddBuff(int32_t buffId) {
  // With icons 1, 2, 3 and 4 in the row, adding 5 leaves 2, 3, 4 and 5. The oldest is removed by
  // name, and since `RemoveBuff` takes the first match, a newer icon of the same buff stays. The
  // second test drops a front entry that could not be removed that way, such as one already
  // destroyed.
  if (buffList.size() >= kMostBuffs) {
    Ref<Node> oldest = buffList.front();
    if (oldest)
      if (auto n = NumberOf(oldest->name)) RemoveBuff(*n);
    if (!buffList.empty() && buffList.front() == oldest) buffList.erase(buffList.begin());
  }
  LayoutGroup* grid = BuffGrid();
  if (!grid || !buffIco) return;
  Ref<Node> icon = Node::Instantiate(*buffIco, &grid->node());
  if (!icon) return;
  icon->SetActive(true);
  icon->name = std::to_string(buffId);
  buffList.push_back(icon);
  LayOutBuffs();
}

// An icon leaves its row before it goes, so the row closes up.
void BattleHeadItemView::RemoveBuff(int buffId) {
  const std::string name = std::to_string(buffId);
  auto it = std::find_if(buffList.begin(), buffList.end(), [&](const Ref<Node>& n) { return n && n->name == name; });
  if (it == buffList.end()) return;
  // Copied out first, because the erase invalidates the iterator and the icon is still needed
  // afterwards.
  Ref<Node> icon = *it;
  buffList.erase(it);
  icon->SetParent(nullptr);
  DestroyImmediate(icon.get());
  LayOutBuffs();
}

// Used when a left head moves into the boss layout: it brings the existing icons to the row that
// `BuffGrid` picks for the left side in the last wave.
void BattleHeadItemView::ChangeBuffPos() {
  if (!buffRight) return;
  for (auto& icon : buffList)
    if (icon) icon->SetParent(&buffRight->node());
  buffRight->Reposition();
}

void BattleHeadItemView::LayOutBuffs() {
  for (auto* g : {&buffUp, &buffDown, &buffRight, &buffBoss})
    if (*g) (*g)->Reposition();
}

void HeadExpBar::Start() {
  // `lae` must be set before the component starts, otherwise the bar stays idle.
  if (!lae) return;
  if (head) head->SetSprite(lae->roleId < 9 ? std::to_string(lae->roleId) : "1");
  // The cast keeps the fraction: 30 of 120 starts the bar at 0.25, where integer division would
  // give 0.
  if (expBar) expBar->SetValue(lae->oldFullExp != 0 ? static_cast<float>(lae->oldExp) / lae->oldFullExp : 0);
  list = EndScreenRules::ExpBarTargets(*lae);
  StartRoutine(StartLater(this));
}

Routine HeadExpBar::StartLater(Ref<HeadExpBar> self) {
  co_await Seconds(kStartDelay);
  if (self) self->StartAnim();
}

void HeadExpBar::StartAnim() {
  if (list.empty() || !expBar) return;
  StartRoutine(Fill(this, expBar->value(), list.front()));
}

Routine HeadExpBar::Fill(Ref<HeadExpBar> self, float from, float to) {
  float v = from;
  while (self && v < to) {
    co_await NextFrame();
    if (!self) co_return;
    // The step follows frame time and is capped at the target. At speed 10.5 a frame of 0.02
    // seconds adds 0.21, so 0.25 becomes 0.46. A target already reached skips the loop and goes
    // straight to `OnOver`.
    v = std::min(to, v + self->speed * Time::deltaTime());
    self->updateBar(v);
  }
  if (self) self->OnOver();
}

void HeadExpBar::updateBar(float v) {
  if (expBar) expBar->SetValue(v);
}

void HeadExpBar::OnOver() {
  // Targets 1, 1 and 0.4 fill the bar twice, each later fill starting from zero, and leave it at
  // 0.4.
  if (!list.empty()) list.erase(list.begin());
  if (list.empty()) return;
  updateBar(0);
  StartRoutine(Fill(this, 0, list.front()));
}

void TeamInfo::Awake() {
  for (int i = 1; i <= kHeads; ++i)
    if (Node* n = node().FindDeep("sprite_head_" + std::to_string(i))) headList.push_back(n->GetComponent<Sprite>());
  for (int i = 1; i <= kOpenIcons; ++i)
    if (Node* n = node().FindDeep("sprite_open_icon" + std::to_string(i)))
      openIcons.push_back(n->GetComponent<Sprite>());
  if (Node* n = node().FindDeep("closeTeamInfo"))
    if (auto* b = n->GetComponent<Button>()) b->OnClick({this, &TeamInfo::OnCloseTeamInfoPanel});
}

// The month card of the record shows nothing here.
void TeamInfo::intiTeamDetailInfo(const std::vector<int32_t>& v_index, const TopTeam& v_teamList) {
  // Heads and indices are paired by position up to the shorter list; index 0 blanks its head.
  for (size_t i = 0; i < v_index.size() && i < headList.size(); ++i)
    if (headList[i]) headList[i]->SetSprite(v_index[i] != 0 ? std::to_string(v_index[i]) : "");
  if (label_name) label_name->SetText(v_teamList.teamName);
  if (label_society) label_society->SetText("");
  if (label_strength) label_strength->SetText("战力: " + std::to_string(v_teamList.fighting));
  for (auto& s : openIcons)
    if (s) s->SetSprite("");
}

void TeamInfo::OnCloseTeamInfoPanel() { team_info_panel().SetActive(false); }

void BattleHelpWindow::OnEnable() {
  // `GetOrAddComponent` reuses the loader, so repeated openings do not stack components on the
  // node.
  if (key1) key1->GetOrAddComponent<RemoteTexture>().mainTextureLaterNoCache(kKeyPicture);
  if (info) info->GetOrAddComponent<RemoteTexture>().mainTextureLaterNoCache(kInfoPicture);
}
