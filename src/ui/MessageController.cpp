/*
 * Fills the one shared dialog and runs the player's answer. A request takes the open view or a new
 * one from `view()`, may be refused by its level, and then calls `Prepare` before it sets
 * captions, actions and buttons; the order matters, because `Prepare` wipes what the previous form
 * left. A confirm or cancel click passes `Guard`, runs its action in `RunAndClose` and ends in
 * `DoDestory`. That marks the view closed, so the next request asks for a panel again instead of
 * refilling this one.
 */
#include "ui/MessageController.h"

#include <algorithm>

#include "model/ItemRecords.h"
#include "ui/GotoHelper.h"
#include "ui/MsgToast.h"
#include "ui/UiHooks.h"

std::vector<AwardItem> ToAwardItems(const std::vector<Ptr<Award>>& awards) {
  std::vector<AwardItem> out;
  out.reserve(awards.size());
  for (const Ptr<Award>& a : awards)
    if (a) out.push_back({a->type, a->itemId, a->num});
  return out;
}

namespace {

std::string TitleOr(const std::string& title) { return title.empty() ? MessageController::kDefaultTitle : title; }

// The shared item frames are drawn for qualities 0 (an award without a definition) to 10, named with two digits.
constexpr int kHighestQuality = 10;
// Clamps first, then pads to two digits: 7 gives "07", 10 gives "10", and both 14 and 10 end in
// the same frame.
std::string QualitySuffix(int quality) {
  quality = std::clamp(quality, 0, kHighestQuality);
  return (quality < 10 ? "0" : "") + std::to_string(quality);
}

}  // namespace

AwardLook AwardLooks::Of(const AwardItem& award) {
  // An award without a definition shows no picture at quality 0, never the previous cell's.
  if (lookup)
    if (std::optional<AwardLook> look = lookup(award)) return *look;
  return {};
}

// Remembers the captions and the grid's place before any form changes them; `Prepare` restores
// both from here. `goItem` is only the model for the award cells, so it stays hidden itself.
void MessagerView::Awake() {
  okCaption_ = label_left->text();
  cancelCaption_ = label_right->text();
  gridHome_ = grid->localPosition();
  goItem->SetActive(false);
  btnOK->OnClick({this, &MessagerView::ClickOK});
  btnKnow->OnClick({this, &MessagerView::ClickNot});
  btnCancel->OnClick({this, &MessagerView::ClickCancel});
  btnSweep->OnClick({this, &MessagerView::ClickSweep});
  backdrop->OnClick({this, &MessagerView::ClickOut});
}

void MessagerView::Prepare() {
  Vec3 p = node().localPosition();
  node().SetLocalPosition({p.x, p.y, kZ});
  node().SetAsLastSibling();
  if (auto* panel = node().GetComponent<Panel>()) {
    // Read once, with -1 meaning not read yet: after `RaiseOverGuide` the panel would report the
    // raised depth instead of the template's own.
    if (ownDepth_ < 0) ownDepth_ = panel->depth;
    panel->SetDepth(ownDepth_);
  }
  // A guard still running from the previous form must not block the first tap on this one.
  btnEnabled = true;
  // Whatever an earlier form set and this one may not: texts shown, prompt hidden, no awards, no sweep, the
  // template's captions and no callbacks.
  lbTitle->node().SetActive(true);
  ribbon->SetActive(true);
  lbcontent->node().SetActive(true);
  defaultPrompt->SetActive(false);
  btnSweep->node().SetActive(false);
  // Runs backwards, because removing a child at once moves the later ones down. `goItem` is
  // spared, as `FillAwards` copies it.
  for (int i = grid->childCount() - 1; i >= 0; --i)
    if (&grid->GetChild(i) != goItem.get()) DestroyImmediate(Ref<Node>(&grid->GetChild(i)));
  grid->SetActive(false);
  // `FillAwards` shifts the grid from where it stands, so without this the shifts would add up:
  // three awards shown twice would end 128 units to the left instead of 64.
  grid->SetLocalPosition(gridHome_);
  label_left->SetText(okCaption_);
  label_right->SetText(cancelCaption_);
  actionOK = {};
  actionCancel = {};
  InitWindow();
  UiHooks::HideHenshinModel();
}

void MessagerView::SetTexts(const std::string& title, const std::string& content) {
  lbTitle->SetText(TitleOr(title));
  lbcontent->SetText(content);
}

// An empty caption keeps the template's text that `Prepare` has just restored, so this has to come
// after it.
void MessagerView::SetCaptions(const std::string& ok, const std::string& cancel) {
  if (!ok.empty()) label_left->SetText(ok);
  if (!cancel.empty()) label_right->SetText(cancel);
}

// The forms use different confirm buttons: `btnKnow` alone, or `btnOK` beside `btnCancel`.
// `ClickOut` tells the form by whether `btnKnow` is active.
void MessagerView::SetButtons(Form form) {
  bool two = form == Form::TwoButton;
  btnKnow->node().SetActive(!two);
  btnOK->node().SetActive(two);
  btnCancel->node().SetActive(two);
}

void MessagerView::Show(const std::string& title, const std::string& content, Callback<> ok, Callback<> cancel,
                        int level_) {
  // An equal level may replace the shown form; a lower one returns before anything is touched.
  // With 8 showing, a request at 8 passes and one at 7 is dropped.
  if (level_ < level) return;
  level = level_;
  Prepare();
  SetTexts(title, content);
  actionOK = std::move(ok);
  actionCancel = std::move(cancel);
  SetButtons(Form::TwoButton);
}

// The returned action only stores `baseAction` in `AfterDestroy`. Used as a confirm action, it
// runs in `RunAndClose`, and the `DoDestory` that follows then calls the stored one. The `Ref`
// makes it do nothing once the view is gone.
Callback<> MessagerView::PopUpLater(Callback<> baseAction) {
  Ref<MessagerView> self(this);
  return Callback<>([self, baseAction] {
    if (self) self->AfterDestroy = baseAction;
  });
}

// The first tap wins and shuts out all guarded clicks for half a second, so a double tap cannot
// run an action twice or confirm and cancel together.
bool MessagerView::Guard() {
  if (!btnEnabled) return false;
  btnEnabled = false;
  StartRoutine(Unguard());
  return true;
}

Routine MessagerView::Unguard() {
  co_await Seconds(kGuardSeconds);
  btnEnabled = true;
}

// Takes the action by value, because the action may fill this same dialog again, and `Prepare`
// would then clear the member while it runs. Such a refill is closed right afterwards, which is
// why follow-up dialogs need `PopUpLater`.
void MessagerView::RunAndClose(Callback<> action) {
  Ref<MessagerView> self(this);
  if (action) action();
  // An action that changes the scene (log-out) takes the dialog with it: there is nothing left to close.
  if (self) DoDestory();
}

void MessagerView::ClickOK() {
  if (Guard()) RunAndClose(actionOK);
}

void MessagerView::ClickNot() { ClickOK(); }

void MessagerView::ClickCancel() {
  if (Guard()) RunAndClose(actionCancel);
}

// Closes without running `actionOK` or `actionCancel`; the hook alone learns of the choice.
void MessagerView::ClickSweep() {
  if (!Guard()) return;
  if (UiHooks::playAd) UiHooks::playAd(kAdSweepType);
  DoDestory();
}

// A tap beside a one-button dialog counts as its confirmation. With two buttons there is no
// obvious answer, so the dialog stays open and the tap only starts the guard.
void MessagerView::ClickOut() {
  if (btnKnow->node().activeSelf()) {
    ClickNot();
    return;
  }
  Guard();
}

void MessagerView::DoClickDelay() { Guard(); }

// `MessageEnabled` makes a second call do nothing. It is cleared before `AfterDestroy` runs, so a
// dialog opened from there gets its own panel through `view()` instead of refilling the one that
// is closing.
void MessagerView::DoDestory() {
  if (!MessageEnabled) return;
  level = 0;
  CloseWindow();
  MessageEnabled = false;
  if (AfterDestroy) AfterDestroy();
  UiHooks::ShowHenshinModel();
  MessageController::Get().closed.Raise(*this);
}

void MessagerView::FillAwards(const std::vector<AwardItem>& list) {
  int n = int(list.size());
  Vec3 p = grid->localPosition();
  // Up to four cells move the grid left by 32 units for each cell after the first, so four cells
  // give 96. Five to eight take a fixed place, and longer lists stay at the template's position.
  // The x shift counts from the home place that `Prepare` restored.
  if (n < 5)
    grid->SetLocalPosition({p.x - 32.f * ((n - 1) % 4), 0, 0});
  else if (n <= 8)
    grid->SetLocalPosition({p.x - 100, 30, 0});
  for (const AwardItem& award : list) {
    AwardLook look = AwardLooks::Of(award);
    Ref<Node> cell = Node::Instantiate(*goItem, grid.get());
    cell->SetActive(true);
    cell->SetLocalPosition({});
    cell->SetLocalScale(Vec3::One() * kCellScale);
    if (Node* f = cell->FindDeep("bgFrame"))
      f->GetComponent<Sprite>()->SetSprite("headframe_" + QualitySuffix(look.quality));
    if (Node* b = cell->FindDeep("bg"))
      b->GetComponent<Sprite>()->SetSprite("headframe_bg_" + QualitySuffix(look.quality));
    if (Node* num = cell->FindDeep("num")) num->GetComponent<Label>()->SetText("x" + std::to_string(award.count));
    if (Node* ico = cell->FindDeep("textureIco")) {
      // Hidden rather than left alone, since the copy would otherwise show whatever picture the
      // model carries.
      ico->SetActive(!look.icon.empty());
      if (!look.icon.empty()) ico->GetComponent<Sprite>()->SetSprite(look.icon);
    }
  }
}

MessageController& MessageController::Get() {
  static MessageController c;
  return c;
}

bool MessageController::Showing(const Callback<>& actionOK) const {
  return IsOpen() && actionOK && view_->actionOK == actionOK;
}

// Reuses the view only while it is enabled. If the panel cannot be opened or lacks the component,
// `view_` becomes empty and the caller gets null, which the requests here treat as nothing to
// show.
MessagerView* MessageController::view() {
  if (view_ && view_->MessageEnabled) return view_.get();
  Ref<Node> go = UIManager::ShowPanel(kTemplate);
  auto* v = go ? go->GetComponent<MessagerView>() : nullptr;
  if (go && !v) DestroyImmediate(go);
  view_ = Ref<MessagerView>(v);
  return v;
}

// One-button requests may not replace a dialog at `kLevelPro`, not even at that same level,
// whereas `ShowTwo` accepts an equal level. With 8 showing, a plain `Show` at 0 is dropped and a
// `ShowPro` at 10 goes through.
bool MessageController::SingleAllowed(MessagerView& v, int level) const {
  return v.level != kLevelPro && v.level <= level;
}

// Call it after the request that fills the dialog, because `Prepare` sets the panel back to its
// own depth.
void MessageController::RaiseOverGuide() {
  if (!view_ || !view_->node().activeInHierarchy()) return;
  if (auto* panel = view_->node().GetComponent<Panel>()) panel->SetDepth(MessagerView::kOverGuideDepth);
}

// The level is only compared here; the view's stored level stays as it was.
void MessageController::ShowOne(const std::string& title, const std::string& content, Callback<> actionOK, int level) {
  MessagerView* v = view();
  if (!v || !SingleAllowed(*v, level)) return;
  v->Prepare();
  v->SetTexts(title, content);
  v->actionOK = std::move(actionOK);
  v->SetButtons(MessagerView::Form::OneButton);
}

void MessageController::ShowTwo(const std::string& title, const std::string& content, const std::string& ok,
                                const std::string& cancel, Callback<> actionOK, Callback<> actionCancel, int level) {
  MessagerView* v = view();
  if (!v || level < v->level) return;
  // Stored for later requests to be measured against, until `DoDestory` puts it back to 0.
  v->level = level;
  v->Prepare();
  v->SetTexts(title, content);
  v->SetCaptions(ok, cancel);
  v->actionOK = std::move(actionOK);
  v->actionCancel = std::move(actionCancel);
  v->SetButtons(MessagerView::Form::TwoButton);
}

void MessageController::Show() {
  MessagerView* v = view();
  if (!v) return;
  v->Prepare();
  v->lbTitle->node().SetActive(false);
  v->ribbon->SetActive(false);  // a ribbon without its title would read as a missing text
  v->lbcontent->node().SetActive(false);
  v->defaultPrompt->SetActive(true);
  v->SetButtons(MessagerView::Form::OneButton);
}

void MessageController::Show(const std::string& content, Callback<> actionOK) {
  ShowOne("", content, std::move(actionOK), 0);
}

void MessageController::Show(const std::string& title, const std::string& content, Callback<> actionOK) {
  ShowOne(title, content, std::move(actionOK), 0);
}

void MessageController::ShowPro(const std::string& content, Callback<> actionOK) {
  ShowOne("", content, std::move(actionOK), kLevelPro);
}

// Compares no level, so it fills an open dialog whatever that shows. The grid was emptied and
// hidden by `Prepare` and is switched on again for this form.
void MessageController::Show(const std::string& title, const std::vector<AwardItem>& list, Callback<> actionOK) {
  MessagerView* v = view();
  if (!v) return;
  v->Prepare();
  v->SetTexts(title, "");
  v->actionOK = std::move(actionOK);
  v->grid->SetActive(true);
  v->FillAwards(list);
  v->SetButtons(MessagerView::Form::OneButton);
}

void MessageController::Show(const std::string& title, const std::string& content, Callback<> actionOK,
                             Callback<> actionCancel) {
  ShowTwo(title, content, "", "", std::move(actionOK), std::move(actionCancel), 0);
}

void MessageController::Show(const std::string& title, const std::string& content, const std::string& strLabel1,
                             const std::string& strLabel2, Callback<> actionOk, Callback<> actionCancel) {
  ShowTwo(title, content, strLabel1, strLabel2, std::move(actionOk), std::move(actionCancel), 0);
}

void MessageController::ShowPro(const std::string& title, const std::string& content, Callback<> actionOK,
                                Callback<> actionCancel, int level) {
  ShowTwo(title, content, "确定", "退出", std::move(actionOK), std::move(actionCancel), level);
}

void MessageController::ShowPro(const std::string& title, const std::string& content, Callback<> actionOK,
                                Callback<> actionCancel, const std::string& strOK, const std::string& strCancel,
                                int level) {
  ShowTwo(title, content, strOK, strCancel, std::move(actionOK), std::move(actionCancel), level);
}

// Without `isADSweep` nothing opens and neither action ever runs.
void MessageController::ShowADSweep(const std::string& title, const std::string& content, Callback<> actionOK,
                                    Callback<> actionCancel, bool isADSweep) {
  if (!isADSweep) return;
  MessagerView* v = view();
  if (!v) return;
  v->Prepare();
  v->SetTexts(title, content);
  v->SetCaptions("查看VIP", "取消");
  v->actionOK = std::move(actionOK);
  v->actionCancel = std::move(actionCancel);
  v->SetButtons(MessagerView::Form::TwoButton);
  // Comes after `Prepare`, which hides the button; an unset `adsOn` hook counts as no ads.
  v->btnSweep->node().SetActive(UiHooks::adsOn && UiHooks::adsOn());
}

void MessageController::ShowChargeDialog(const std::string& text, int panelType, const std::string& okLabel,
                                         const std::string& errorLabel) {
  if (!UiHooks::ShowCharge()) {
    MsgToastController::Show(errorLabel);
    return;
  }
  // Captures `panelType` by value, as the click comes long after this call has returned. The offer
  // goes out at level 0, so a dialog with a higher level keeps its place and the offer is dropped.
  Callback<> open([panelType] { GotoHelper::OpenAtOnce(GotoHelper::kCharge, panelType); });
  ShowTwo("钻石不足", text, okLabel, "取消", open, {}, 0);
}
