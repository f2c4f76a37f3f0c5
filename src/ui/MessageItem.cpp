/*
 * Shows pop-ups that the player confirms: one with a list of awards, optionally with a button for
 * doubling them, and one with plain text. The controllers refill an open view or have one created,
 * and pass the content along in a closure because the view may arrive later. `InitView` comes
 * first in each form, then the actions and the content. A click takes the guard and starts a
 * routine that runs the action, waits for the end of the frame and closes through `DoDestory`.
 */
#include "ui/MessageItem.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/widgets/ChildWidgets.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "ui/UiHooks.h"

namespace {

// The theme draws five cell qualities; an award without a definition takes the plainest.
std::string CellQuality(int quality) { return std::to_string(std::clamp(quality, 1, 5)); }

}  // namespace

namespace AwardCells {

// A set `fill` hook takes over the whole cell. Otherwise the quality is held to 1 to 5, so 0 draws
// "cell_q1" and 7 draws "cell_q5".
void Fill(Node& cell, const AwardItem& award) {
  if (fill) {
    fill(cell, award);
    return;
  }
  AwardLook look = AwardLooks::Of(award);
  SetChildSprite(cell, "bg", "cell_q" + CellQuality(look.quality));
  SetChildSprite(cell, "bgFrame", "frame_q" + CellQuality(look.quality));
  if (Node* ico = cell.FindDeep("textureIco")) {
    ico->SetActive(!look.icon.empty());
    if (!look.icon.empty()) SetChildSprite(cell, "textureIco", look.icon);
  }
  if (Node* num = cell.FindDeep("num")) num->GetComponent<Label>()->SetText(std::to_string(award.count));
}

// An award without an item id is named by its negated type: type 8 with id 0 gives "-8,1", while
// id 1203 gives "1203,1".
std::string TipsParam(const AwardItem& award) {
  return std::to_string(award.itemId != 0 ? award.itemId : -award.type) + ",1";
}

}  // namespace AwardCells

// Awards match on type and id together, and their counts add up at the place of the first one.
// Item 5 twice, then item 7 once, then item 5 three times gives item 5 with 5, followed by item 7
// with 1.
std::vector<AwardItem> MergeAward(const std::vector<AwardItem>& list) {
  std::vector<AwardItem> merged;
  for (const AwardItem& a : list) {
    auto same = std::find_if(merged.begin(), merged.end(),
                             [&](const AwardItem& m) { return m.type == a.type && m.itemId == a.itemId; });
    if (same != merged.end())
      same->count += a.count;
    else
      merged.push_back(a);
  }
  return merged;
}

void MessageItemView::Awake() {
  // `PlaceOver` may move the pop-up, so `InitView` needs the template's height to start from each
  // time.
  templateY_ = node().localPosition().y;
  goItem->SetActive(false);
  btnOK->OnClick({this, &MessageItemView::ClickOK});
  btnNot->OnClick({this, &MessageItemView::ClickNot});
  doubleAwardBtn->OnClick({this, &MessageItemView::ClickDouble});
}

void MessageItemView::InitView() {
  Vec3 p = node().localPosition();
  node().SetLocalPosition({p.x, templateY_, kZ});
  node().SetAsLastSibling();
  InitWindow();
  UiHooks::HideHenshinModel();
}

void MessageItemView::Show(const std::vector<AwardItem>& list, Callback<> ok) {
  InitView();
  actionOK = std::move(ok);
  // A reused view may still hold the action of an earlier double form.
  actionDouble = {};
  Fill(list, false);
}

// Changes just the confirm action; the cells and buttons stay as they are.
void MessageItemView::Show(Callback<> ok) {
  InitView();
  actionOK = std::move(ok);
}

void MessageItemView::ShowDoubleAward(const std::vector<AwardItem>& list, Callback<> ok, Callback<> dbl) {
  InitView();
  actionOK = std::move(ok);
  actionDouble = std::move(dbl);
  Fill(list, true);
  // Read once on opening, so the label does not follow later changes; an unset hook shows 0.
  int64_t tickets = MessageItemController::adTickets ? MessageItemController::adTickets() : 0;
  adLabel->SetText(std::to_string(tickets));
}

// Moves the pop-up only when its ribbon would reach into the title; then the box's top edge goes
// to the title's top edge and covers it. For a title from 300 to 360, a ribbon top of 240 and a
// box top of 200, a pop-up at y 0 stays (240 is below 300), but one at y 100 reaches 340 and moves
// to 360 - 200 = 160. Without a title or one of the widgets it stays put. `InitView` must have run
// first, since the test uses the current position.
void MessageItemView::PlaceOver(Node* title) {
  Node* box = node().Find("box");
  Node* ribbon = node().Find("ribbon");
  Node* parent = node().parent();
  Widget* boxWidget = box ? box->GetComponent<Widget>() : nullptr;
  Widget* ribbonWidget = ribbon ? ribbon->GetComponent<Widget>() : nullptr;
  Widget* titleWidget = title ? title->GetComponent<Widget>() : nullptr;
  if (!boxWidget || !ribbonWidget || !titleWidget || !parent) return;
  // The title's top and bottom in the space that the pop-up stands in.
  const Rect r = titleWidget->LocalRect();
  const float a = parent->InverseTransformPoint(title->TransformPoint({r.x, r.y, 0})).y;
  const float b = parent->InverseTransformPoint(title->TransformPoint({r.x, r.yMax(), 0})).y;
  // Sorted by value, so it does not matter which edge of the rectangle ends up higher after the
  // transforms.
  const float titleTop = std::max(a, b), titleBottom = std::min(a, b);
  const float ribbonTop = ribbon->localPosition().y + ribbonWidget->LocalRect().yMax();
  const float boxTop = box->localPosition().y + boxWidget->LocalRect().yMax();
  Vec3 p = node().localPosition();
  if (p.y + ribbonTop <= titleBottom) return;  // clear of it where the template stands
  node().SetLocalPosition({p.x, titleTop - boxTop, p.z});
}

void MessageItemView::Fill(const std::vector<AwardItem>& list, bool doubleForm) {
  // The double button and the ticket count belong to the double form alone.
  doubleAwardBtn->node().SetActive(doubleForm);
  btnNot->node().SetActive(doubleForm);
  adGo->SetActive(doubleForm);
  grid->SetActive(true);
  for (int i = grid->childCount() - 1; i >= 0; --i)
    if (&grid->GetChild(i) != goItem.get()) DestroyImmediate(Ref<Node>(&grid->GetChild(i)));
  std::vector<AwardItem> merged = MergeAward(list);
  // Height and scrolling go by the merged count: six awards of one item need a single cell, not a
  // second row.
  bg->SetHeight(int(merged.size()) > kOneRow ? kTwoRowHeight : kOneRowHeight);
  if (auto* scroll = grid->GetComponentInParent<ScrollView>()) scroll->SetEnabled(int(merged.size()) > kNoScrollMost);
  for (const AwardItem& award : merged) {
    Ref<Node> cell = Node::Instantiate(*goItem, grid.get());
    cell->SetActive(true);
    AwardCells::Fill(*cell, award);
    if (auto* b = cell->GetComponent<Button>()) {
      std::string param = AwardCells::TipsParam(award);
      // The closure owns its copy of `param`, which outlives this loop. The hook is looked up on
      // the click, so it may be set after the cells are built.
      b->OnClick(Callback<>(this, [param] {
        if (AwardCells::showTips) AwardCells::showTips(param);
      }));
    }
  }
  StartRoutine(Reposition());
}

// Waits for the end of the frame, so the change is announced after all the cells have been added.
Routine MessageItemView::Reposition() {
  co_await EndOfFrame();
  UiChanges::Touch();
  co_await Seconds(0.3f);
}

bool MessageItemView::Guard() {
  if (!btnEnabled) return false;
  btnEnabled = false;
  StartRoutine(Unguard());
  return true;
}

Routine MessageItemView::Unguard() {
  co_await Seconds(kGuardSeconds);
  btnEnabled = true;
}

void MessageItemView::ClickOK() {
  if (Guard()) StartRoutine(OkRoutine());
}

void MessageItemView::ClickDouble() {
  // Behind the same guard as OK, so a double tap cannot confirm and double together.
  if (Guard()) StartRoutine(OnDouble());
}

// The action runs while the pop-up is still open, and closing waits for the end of that frame. An
// `AfterDestroy` set by the action is therefore still honoured.
Routine MessageItemView::OkRoutine() {
  if (actionOK) actionOK();
  co_await EndOfFrame();
  DoDestory();
}

Routine MessageItemView::OnDouble() {
  if (actionDouble) actionDouble();
  co_await EndOfFrame();
  DoDestory();
}

void MessageItemView::DoDestory() {
  CloseWindow();
  MessageEnabled = false;
  if (AfterDestroy) AfterDestroy();
  UiHooks::ShowHenshinModel();
}

// Aims at the icon's local position, so `t` has to stand in the same parent space as `packIcon` to
// land on it. The full scale is set before the shrinking starts. The routine ends after one frame
// and does not wait for the tweens.
Routine MessageItemView::MoveToPack(Ref<Node> t) {
  Tweens::LocalMoveTo(*t, packIcon->localPosition(), duration);
  t->SetLocalScale(Vec3::One());
  Tweens::ScaleTo(*t, 0.01f, duration);
  co_await EndOfFrame();
}

MessageItemController& MessageItemController::Get() {
  static MessageItemController c;
  return c;
}

// With an open view `AfterCreate` runs before this returns. Otherwise it runs once the view
// exists, and before `ShowWindow`, so the content is in place first. Callers capture by value for
// that reason.
void MessageItemController::CreateView(std::function<void(MessageItemView&)> AfterCreate) {
  if (MessageItemView* v = view()) {
    AfterCreate(*v);
    return;
  }
  CreateViewAysc(kTemplate, [this, AfterCreate](Ref<MessageItemView> v) {
    view_ = v;
    AfterCreate(*v);
    ShowWindow();
  });
}

void MessageItemController::Show(const std::vector<AwardItem>& list, Callback<> actionOK) {
  CreateView([list, actionOK](MessageItemView& v) { v.Show(list, actionOK); });
}

void MessageItemController::ShowOver(Node& title, const std::vector<AwardItem>& list, Callback<> actionOK) {
  // The title may be gone by the time the view is created; `PlaceOver` then gets null and leaves
  // the pop-up where it stands.
  Ref<Node> over(&title);
  CreateView([over, list, actionOK](MessageItemView& v) {
    v.Show(list, actionOK);
    v.PlaceOver(over.get());
  });
}

void MessageItemController::ShowDoubleAward(const std::vector<AwardItem>& list, Callback<> actionOK,
                                            Callback<> actionDouble) {
  CreateView([list, actionOK, actionDouble](MessageItemView& v) { v.ShowDoubleAward(list, actionOK, actionDouble); });
}

// Does not go through `DoDestory`, so nothing here runs the confirm action or `AfterDestroy`.
void MessageItemController::CloseWindow() {
  if (!view_) return;
  view_->CloseWindow();
  UiHooks::ShowHenshinModel();  // the guide's close must bring the hero back too
}

void MessageItemTextView::Awake() { btnOK->OnClick({this, &MessageItemTextView::ClickOK}); }

void MessageItemTextView::InitView() {
  Vec3 p = node().localPosition();
  node().SetLocalPosition({p.x, p.y, MessageItemView::kZ});
  node().SetAsLastSibling();
  InitWindow();
  UiHooks::HideHenshinModel();
}

void MessageItemTextView::Show(Callback<> ok) {
  InitView();
  actionOK = std::move(ok);
}

void MessageItemTextView::Show(const std::string& content, Callback<> ok) {
  EngineLog::Info(content);
  InitView();
  actionOK = std::move(ok);
  infoLabel->SetText(content);
  // Switched off first, so that a reused view also starts its effect anew after `kFxDelay`.
  fx->SetActive(false);
  StartRoutine(ShowFx());
}

Routine MessageItemTextView::ShowFx() {
  co_await Seconds(kFxDelay);
  fx->SetActive(true);
}

// Two separate routines: one lifts the guard after its time, the other runs the action and closes.
void MessageItemTextView::ClickOK() {
  if (!btnEnabled) return;
  btnEnabled = false;
  StartRoutine(Unguard());
  StartRoutine(OkRoutine());
}

Routine MessageItemTextView::Unguard() {
  co_await Seconds(MessageItemView::kGuardSeconds);
  btnEnabled = true;
}

Routine MessageItemTextView::OkRoutine() {
  if (actionOK) actionOK();
  co_await EndOfFrame();
  DoDestory();
}

void MessageItemTextView::DoDestory() {
  CloseWindow();
  // Cleared before `AfterDestroy`, so a text shown from there gets a new view instead of filling
  // this closing one.
  MessageEnabled = false;
  if (AfterDestroy) AfterDestroy();
  UiHooks::ShowHenshinModel();
}

MessageItemTextController& MessageItemTextController::Get() {
  static MessageItemTextController c;
  return c;
}

void MessageItemTextController::Show(const std::string& content, Callback<> actionOK) {
  // The new text and action replace those of the open pop-up, whose earlier action will then not
  // run.
  if (view_ && view_->MessageEnabled) {
    view_->Show(content, actionOK);
    return;
  }
  CreateViewAysc(kTemplate, [this, content, actionOK](Ref<MessageItemTextView> v) {
    view_ = v;
    v->Show(content, actionOK);
    ShowWindow();
  });
}

void MessageItemTextController::CloseWindow() {
  if (!view_) return;
  view_->CloseWindow();
  UiHooks::ShowHenshinModel();
}
