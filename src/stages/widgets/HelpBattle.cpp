/*
 * Offers helpers before a fight and hands the chosen id to the caller's callback. Open loads the
 * pop-up in a routine and passes the view, or an empty Ref when none opened, to a continuation;
 * there Show fills it from the player's helpList and ShowGuider from a fixed table. Open runs
 * InitView first, so the template row is hidden and the buttons are bound before rows are cloned.
 * A row's click goes through ClickFight to ExtCallBack, where the skip button also ends, with id
 * 0.
 */
#include "stages/widgets/HelpBattle.h"

#include <algorithm>
#include <cstdlib>

#include "core/UserInstance.h"
#include "engine/base/Sort.h"
#include "engine/widgets/Layout.h"
#include "items/widgets/PropItem.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"
#include "model/StageRecords.h"
#include "stages/rules/StageLinks.h"
#include "ui/MsgToast.h"
#include "ui/UIManager.h"

namespace {

constexpr int32_t kFullTeam = 5;  // more heroes than this take no helper
constexpr int32_t kSecondsPerDay = 86400, kSecondsPerHour = 3600, kSecondsPerMinute = 60;

struct Scripted {
  int64_t playerId;
  const char* name;
  int32_t head, roleId, rebirth, fighting, starType;
};
// CreateData picks these rows by position, so reordering them changes who leads at each gate. No
// id may be 0, which stands for no helper.
constexpr Scripted kScripted[] = {
    {-8, "晴川远客", 6, 5, 0, 927, 9},
    {-9, "木兰舟", 5, 6, 0, 927, 1},
    {-10, "听风十七", 21, 21, 5, 1194, 9},
};
constexpr int32_t kScriptedLevel = 10;

Ptr<FriendHelpInfo> MakeScripted(const Scripted& s) {
  auto f = MakePtr<FriendHelpInfo>();
  f->playerId = s.playerId;
  f->name = s.name;
  f->head = s.head;
  f->level = kScriptedLevel;
  auto role = MakePtr<TinyPlayerRole>();
  role->roleId = s.roleId;
  role->level = kScriptedLevel;
  role->rebirth = s.rebirth;
  role->fighting = s.fighting;
  role->starType = s.starType;
  f->role = role;
  return f;
}

int Compare(bool a, bool b) { return a == b ? 0 : (a ? 1 : -1); }
int Compare(int32_t a, int32_t b) { return a == b ? 0 : (a > b ? 1 : -1); }
int32_t Fighting(const FriendHelpInfo& f) { return f.role ? f.role->fighting : 0; }

}  // namespace

namespace HelpRules {

bool IsTrial(const FriendHelpInfo& f) { return f.playerId < 0 && f.lastTime >= 1; }

// Ids of zero or below do not count towards the team, so five heroes and an empty slot still allow
// a helper. Missing player data, an empty helpList or only used helpers give false.
bool IsHelp() {
  if (!UserInstance::HasInstance() || !UserInstance::instance().playerExtra) return false;
  const auto& extra = *UserInstance::instance().playerExtra;
  if (extra.playerDefaultRole) {
    const auto& ids = extra.playerDefaultRole->rIds;
    if (std::count_if(ids.begin(), ids.end(), [](int32_t id) { return id > 0; }) > kFullTeam) return false;
  }
  return std::any_of(extra.helpList.begin(), extra.helpList.end(), [](const auto& f) { return f && !f->isHelp; });
}

std::vector<Ptr<FriendHelpInfo>> Ordered(std::vector<Ptr<FriendHelpInfo>> list) {
  // Nulls go first, because the comparison and the trial search dereference the entries.
  std::erase(list, nullptr);
  StableSort(list, [](const Ptr<FriendHelpInfo>& a, const Ptr<FriendHelpInfo>& b) {
    // The used flag weighs 2 and strength 1, so strength decides only between equal flags. An
    // unused helper of 500 against a used one of 900 gives 2 * -1 + 1 = -1 and comes first.
    return 2 * Compare(a->isHelp, b->isHelp) + Compare(Fighting(*b), Fighting(*a)) < 0;
  });
  auto trial = std::find_if(list.begin(), list.end(), [](const auto& f) { return IsTrial(*f); });
  // A swap, not an insertion: with T the trial hero, [A, B, T] becomes [T, B, A].
  if (trial != list.end()) std::iter_swap(list.begin(), trial);
  return list;
}

// Gate 9 puts the table's second row first and gate 10 the third; any other gate keeps the table
// order. The records are made anew on each call.
std::vector<Ptr<FriendHelpInfo>> CreateData(int32_t gateId) {
  std::vector<int> order = {0, 1, 2};
  if (gateId == 9) order = {1, 0, 2};
  if (gateId == 10) order = {2, 0, 1};
  std::vector<Ptr<FriendHelpInfo>> out;
  for (int i : order) out.push_back(MakeScripted(kScripted[i]));
  return out;
}

std::string TimeLeft(int32_t seconds) {
  if (seconds >= kSecondsPerDay) return "剩余" + std::to_string(seconds / kSecondsPerDay) + "天";
  if (seconds >= kSecondsPerHour) return "剩余" + std::to_string(seconds / kSecondsPerHour) + "时";
  return "剩余" + std::to_string(std::max(0, seconds) / kSecondsPerMinute) + "分";
}

// Grades 0, 1 and 2 give 1, 2 and 3; after that a step spans several grades, such as 5 to 7 for
// quality 5. Negative grades give 1, those above 21 give 0.
int32_t QualityOfRebirth(int32_t rebirth) {
  if (rebirth < 0) return 1;
  if (rebirth <= 2) return rebirth + 1;
  if (rebirth <= 4) return 4;
  if (rebirth <= 7) return 5;
  if (rebirth <= 11) return 6;
  if (rebirth <= 15) return 7;
  if (rebirth <= 21) return 8;
  return 0;
}

}  // namespace HelpRules

// The button is bound even for a null entry; ClickFight then ignores the click.
void HelpBattleItem::Init(Ptr<FriendHelpInfo> entry, HelpBattleView* owner) {
  fhi = std::move(entry);
  view = Ref<HelpBattleView>(owner);
  fightButton->OnClick({this, &HelpBattleItem::ClickFight});
  if (!fhi) return;
  const FriendHelpInfo& f = *fhi;
  if (f.role) fight->SetText(std::to_string(f.role->fighting));
  vipSprite->SetSprite("vip_" + std::to_string(f.vipLevel));
  if (HelpRules::IsTrial(f)) {
    if (Sprite* own = node().GetComponent<Sprite>()) own->SetSprite("tiyanka_border");
    num->SetText(HelpRules::TimeLeft(f.lastTime));
    if (f.role) fhi->head = f.role->roleId;
    for (const char* child : {"bg", "Vip", "Sprite"})
      if (Node* n = node().Find(child)) n->SetActive(false);
    name->SetText(f.name + "体验");
  } else {
    num->SetText(std::string("剩余") + (f.isHelp ? "0" : "1") + "次");
    firend->SetSprite(f.isFriend ? "friend" : "stranger");
    name->SetText(f.name);
  }
  level->SetText("Lv." + std::to_string(f.level));
  if (PropItem* icon = head->GetComponent<PropItem>()) {
    icon->frameName = "sheadframe_";
    if (f.role) icon->InitRoleTexture(f.role->roleId, HelpRules::QualityOfRebirth(f.role->rebirth));
  }
}

void HelpBattleItem::ClickFight() {
  if (!fhi || !view) return;
  const auto user = UserInstance::UserData();
  const int64_t self = user ? user->playerId : 0;
  // A used helper is refused unless its id, sign aside, is the player's own: for player 1234 a
  // used -1234 still goes through, while a used 5678 only brings the toast.
  if (fhi->isHelp && std::llabs(fhi->playerId) != self) {
    MsgToastController::Show(kUsedToast);
    return;
  }
  view->ExtCallBack(fhi->playerId);
}

void HelpBattleView::InitView() {
  item->SetActive(false);
  skip->OnClick({this, &HelpBattleView::ClickSkip});
  btnClose->OnClick({this, &HelpBattleView::ClickClose});
}

void HelpBattleView::Init(std::function<void(int64_t)> back) { Init(GetFriendHelpInfoList(), std::move(back)); }

void HelpBattleView::Init(const std::vector<Ptr<FriendHelpInfo>>& list, std::function<void(int64_t)> back) {
  callBack = std::move(back);
  InitBattleView(list);
}

void HelpBattleView::InitBattleView(const std::vector<Ptr<FriendHelpInfo>>& list) {
  for (const auto& entry : list) {
    Ref<Node> row = Node::Instantiate(*item, grid.get());
    row->SetActive(true);
    if (HelpBattleItem* cell = row->GetComponent<HelpBattleItem>()) cell->Init(entry, this);
  }
  if (LayoutGroup* layout = grid->GetComponent<LayoutGroup>()) layout->Reposition();
}

std::vector<Ptr<FriendHelpInfo>> HelpBattleView::GetFriendHelpInfoList() {
  if (!UserInstance::HasInstance() || !UserInstance::instance().playerExtra) return {};
  return HelpRules::Ordered(UserInstance::instance().playerExtra->helpList);
}

// The callback is kept after the call, so another click on a row or the skip runs it again; only
// ClickClose empties it.
void HelpBattleView::ExtCallBack(int64_t id) {
  if (callBack) callBack(id);
}

void HelpBattleView::ClickSkip() { ExtCallBack(0); }

void HelpBattleView::ClickClose() {
  callBack = nullptr;  // a close is no choice: no fight starts
  CloseWindow();
}

Ptr<RemoteContext> HelpBattleConroller::StartContext() {
  return MakePtr<FailureNoticeContext>(Callback<>([] { Get().CloseWindow(); }));
}

HelpBattleConroller& HelpBattleConroller::Get() {
  static HelpBattleConroller c;
  return c;
}

void HelpBattleConroller::Open(bool always, std::function<void(Ref<HelpBattleView>)> afterDone) {
  UIManager* m = UIManager::instance();
  if (!m) return;
  // AutoClick wins over `always`, so even the guide gets an empty Ref then.
  if (!(always || IsHelp()) || StageBattle::AutoClick()) {
    afterDone({});
    return;
  }
  m->StartRoutine(UIManager::ShowRemotePanel(kTemplate, [this, afterDone](Ref<Node> go) {
    HelpBattleView* v = go ? go->GetComponent<HelpBattleView>() : nullptr;
    // A panel without the view component cannot be filled, so it is removed at once and the caller
    // is told that nothing opened.
    if (go && !v) DestroyImmediate(go);
    goView = Ref<HelpBattleView>(v);
    if (v) {
      v->InitView();
      ShowWindow();
    }
    afterDone(goView);
  }));
}

// Without a pop-up the callback gets 0, just as from the skip button, so the caller carries on
// with no helper.
void HelpBattleConroller::Show(std::function<void(int64_t)> callBack) {
  Open(false, [callBack](Ref<HelpBattleView> view) {
    if (view)
      view->Init(callBack);
    else if (callBack)
      callBack(0);
  });
}

// The guide's gates must not stall: the scripted helpers are offered whatever the player's own list holds, and
// without a pop-up the fight starts with no helper.
void HelpBattleConroller::ShowGuider(int32_t gateId, std::function<void(int64_t)> callBack) {
  Open(true, [gateId, callBack](Ref<HelpBattleView> view) {
    if (view) {
      view->Init(HelpRules::CreateData(gateId), callBack);
      // The guide that asked for the fight points at a helper of this pop-up.
      StageGuide::RaiseOverlay();
    } else if (callBack)
      callBack(0);
  });
}
