/*
 * Queues horn messages as [sender, text] pairs in the user's session and scrolls them across one
 * banner. RollUserSpeak looks at the queue in a loop and starts a banner when none is up; that
 * banner then takes pair after pair by itself until the queue is empty and destroys its node.
 * While it lives, a second routine keeps it clear of window titles by comparing rectangles in the
 * banner parent's units. A pair handed to Play directly skips the queue and ends its banner after
 * one pass. The input window at the end sends a horn and knows nothing of the queue.
 */
#include "social/chat/UserSpeak.h"

#include <cmath>

#include "api/ReqPack.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UiRoot.h"
#include "engine/widgets/Widget.h"
#include "model/SocialRecords.h"
#include "ui/MsgToast.h"
#include "ui/UIManager.h"
#include "ui/WidgetParts.h"

namespace {
constexpr float kLoadingWait = 2, kLook = 1, kFinishDelay = 0.1f;
constexpr int kHornColours = 4;
constexpr float kBandLook = 0.25f, kTitleSlack = 6, kBelowTitleGap = 4;

// A widget's rectangle in the units of `space`'s node.
Rect RectIn(const Node& space, const Node& n) {
  const Widget* w = n.GetComponent<Widget>();
  // A node without a widget has no size and yields an empty rectangle.
  if (!w) return {};
  const Rect r = w->LocalRect();
  const Vec3 a = space.InverseTransformPoint(n.TransformPoint({r.x, r.y, 0}));
  const Vec3 b = space.InverseTransformPoint(n.TransformPoint({r.x + r.w, r.y + r.h, 0}));
  // Two opposite corners are converted and then sorted, so a flipped node still gives a positive
  // width and height.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// The title on a window's ribbon: the label of the sprite named "title" right under a window (a panel that takes
// the touches on it).
Label* WindowTitle(Node& n) {
  const Node* up = n.parent();
  // The parent is tested before its components are asked for, since a root node has none.
  if (n.name != "title" || !n.GetComponent<Sprite>() || !up || !up->GetComponent<Panel>() ||
      !up->GetComponent<HitArea>())
    return nullptr;
  Node* text = n.FindDeep("label");
  return text && text->activeSelf() ? text->GetComponent<Label>() : nullptr;
}

// Where the printed titles of the windows shown under `from` stand, leaving out `skip`, in `space`'s units.
void ShownTitles(Node& from, const Node& skip, const Node& space, std::vector<Rect>& out) {
  for (const auto& c : from.children()) {
    Node& n = *c;
    // A hidden node is left out with its whole subtree, and so is the banner's own view, which
    // must not dodge itself.
    if (&n == &skip || !n.activeSelf()) continue;
    if (Label* title = WindowTitle(n); title && !title->text().empty()) {
      const Rect box = RectIn(space, title->node());
      // The label's box can be larger than its letters, so the rectangle is the printed size set
      // around the box's middle.
      const Vec2 printed = title->printedSize(), middle = box.Center();
      out.push_back({middle.x - printed.x / 2, middle.y - printed.y / 2, printed.x, printed.y});
    }
    ShownTitles(n, skip, space, out);
  }
}

// How far into `band` the titles reach from above or below: the tallest overlap of one that meets it.
float ReachInto(const Rect& band, const std::vector<Rect>& titles, const Rect** deepest) {
  // With a band from y 180 to 212, a title from 200 to 240 reaches 12 units in. Titles beside the
  // band, or just touching its side, are passed over. When nothing overlaps, the result is 0 and
  // deepest is left as it was.
  float most = 0;
  for (const Rect& r : titles) {
    if (r.xMax() <= band.x || band.xMax() <= r.x) continue;
    const float overlap = std::min(r.yMax(), band.yMax()) - std::max(r.y, band.y);
    if (overlap > most) most = overlap, *deepest = &r;
  }
  return most;
}
}  // namespace

// The time jumps at the limit: width 1000 takes 8 seconds, 1001 takes 10 and 1250 takes 12.
float UserSpeakRules::ScrollSeconds(float width) { return width <= kMaxWidth ? kDuration : std::floor(width / 100); }

UserSpeakController& UserSpeakController::Get() {
  static UserSpeakController c;
  return c;
}

void UserSpeakController::InitUserSpeakData(const TalkMessage& tm) {
  if (tm.msg.empty()) return;
  // PlayPair reads the pair by position, so the name must come first. An unknown sender is queued
  // with an empty name.
  UserInstance::instance().UserSpeakContent.push_back({tm.playerTalkInfo ? tm.playerTalkInfo->name : "", tm.msg});
}

std::optional<std::vector<std::string>> UserSpeakController::GetUserSpeakContent() {
  auto& q = UserInstance::instance().UserSpeakContent;
  if (q.empty()) return std::nullopt;
  // Moved out before pop_front, which destroys the element.
  std::vector<std::string> first = std::move(q.front());
  q.pop_front();
  return first;
}

Ref<UserSpeakView> UserSpeakController::CreateView() {
  // Without the UI's root object there is nowhere to build; both Play routines check for the empty
  // reference.
  if (!UIManager::getGameObject()) return {};
  return BuildView(kTemplate);
}

Routine UserSpeakController::RollUserSpeak() {
  for (;;) {
    if (UserInstance::instance().isLoading) co_await Seconds(kLoadingWait);
    UserSpeakController& c = Get();
    // A banner in play empties the queue itself, so a second one is not started beside it.
    if (!UserInstance::instance().UserSpeakContent.empty() && !c.goView) {
      if (UIManager* m = UIManager::instance()) co_await m->StartRoutine(Play());
    }
    // The wait also hands control back in each round; without it an idle loop would never let a
    // frame pass.
    co_await Seconds(kLook);
  }
}

Routine UserSpeakController::Play() {
  if (Ref<UserSpeakView> v = Get().CreateView()) v->PlayUserBoradCast(nullptr);
  co_await NextFrame();
}

Routine UserSpeakController::Play(std::vector<std::string> con) {
  if (Ref<UserSpeakView> v = Get().CreateView()) v->Init(con, nullptr);
  co_await NextFrame();
}

void UserSpeakView::PlayUserBoradCast(std::function<void()> callback) {
  std::optional<std::vector<std::string>> pair = UserSpeakController::GetUserSpeakContent();
  if (!pair) return;
  PlayPair(*pair, std::move(callback), true);
}

void UserSpeakView::Init(const std::vector<std::string>& con, std::function<void()> callback) {
  PlayPair(con, std::move(callback), false);
}

void UserSpeakView::PickBand() {
  UiRoot* root = UiRoot::For(node());
  Node* space = banner ? banner->parent() : nullptr;
  const Widget* w = banner ? banner->GetComponent<Widget>() : nullptr;
  if (!root || !space || !w) return;
  std::vector<Rect> titles;
  ShownTitles(root->node(), node(), *space, titles);
  // On a screen taller than 16:9 the banner keeps its distance to the top: its places move up by half the extra.
  const float shift = std::max(0.0f, root->VisibleSize().y - UiRoot::kDesignHeight) / 2;
  const Vec2 size = w->size();
  // Places are middles, while Rect starts at its low corner, hence the half sizes.
  auto band = [&](Vec2 at) { return Rect{at.x - size.x / 2, at.y + shift - size.y / 2, size.x, size.y}; };
  Vec2 place = kUnderTheBar;
  const Rect* under = nullptr;
  // A reach above the slack means ReachInto has set the pointer, so under is not null in this
  // branch. It points into titles, which therefore has to outlive it.
  if (ReachInto(band(kUnderTheBar), titles, &under) > kTitleSlack) {
    const Rect* over = nullptr;
    // If both places are taken, the banner goes below the title that reaches deepest into the
    // lower one. With shift 0, a title whose lower edge is at 180 and a banner 40 high give 180 -
    // 4 - 20 = 156, so the banner's top edge ends at 176.
    if (ReachInto(band(kOverTheBar), titles, &over) <= kTitleSlack)
      place = kOverTheBar;
    else
      place = {0, under->y - kBelowTitleGap - size.y / 2 - shift};
  }
  const Vec3 now = banner->localPosition();
  if (now.x != place.x || now.y != place.y + shift) banner->SetLocalPosition({place.x, place.y, now.z});
}

Routine UserSpeakView::KeepBand(Ref<UserSpeakView> self) {
  // The reference turns false once the view is destroyed, which ends the routine. It is static and
  // holds no bare pointer for that reason.
  while (self) {
    self->PickBand();
    co_await Seconds(kBandLook);
  }
}

void UserSpeakView::PlayPair(const std::vector<std::string>& pair, std::function<void()> callback, bool fromQueue) {
  // One view plays many messages, and each passes through here; the flag keeps it to a single
  // KeepBand routine.
  if (!keepingBand_) {
    keepingBand_ = true;
    StartRoutine(KeepBand(Ref<UserSpeakView>(this)));
  }
  label_name->SetText((pair.empty() ? std::string() : pair[0]) + " :");
  // Set before measuring, so the printed width is that of the unconfined text.
  content->SetOverflow(LabelOverflow::ResizeFreely);
  content->SetText(pair.size() > 1 ? pair[1] : std::string());
  const float width = content->printedSize().x;
  Vec3 p = content->node().localPosition();
  content->node().SetLocalPosition({UserSpeakRules::kStartX, p.y, p.z});
  // The end lies one text width beyond kEndX, so long text travels further. A width of 556 runs
  // from 185 to -800, which is 985 units in 8 seconds.
  Tweens::LocalMoveTo(content->node(), {UserSpeakRules::kEndX - width, p.y, p.z}, UserSpeakRules::ScrollSeconds(width))
      .OnComplete({this, [this, callback, fromQueue] {
                     if (callback) callback();
                     // Checked here because PlayUserBoradCast returns at once on an empty queue,
                     // and PlayFinish would then never be reached. A banner started by Init ends
                     // after its one message even if others wait.
                     if (fromQueue && !UserInstance::instance().UserSpeakContent.empty()) {
                       PlayUserBoradCast(callback);
                       return;
                     }
                     PlayFinish();
                   }});
}

void UserSpeakView::PlayFinish() { Destroy(node(), kFinishDelay); }

// ---- the bag's horn input ---------------------------------------------------------------------------------------

void UserSpeakInputView::InitView(std::function<void()> back) {
  _back = std::move(back);
  sendBtn->OnClick({this, &UserSpeakInputView::OnClickSend});
  closeBtn->OnClick({this, &UserSpeakInputView::Close});
  // A tap on the shade around the window closes it like the close button.
  mask->OnClick({this, &UserSpeakInputView::Close});
  for (int i = 0; i < kHornColours && i < colourRow->childCount(); ++i)
    if (Button* b = colourRow->children()[size_t(i)]->GetComponent<Button>())
      b->OnClick({this, [this, i] {
                    _colorIndex = i;
                    for (int k = 0; k < colourRow->childCount(); ++k)
                      WidgetParts::SetActive(*colourRow->children()[size_t(k)], "ring", k == i);
                  }});
}

void UserSpeakInputView::OnClickSend() {
  _content = input->value();
  if (_content.empty()) {
    MsgToastController::Show("输入不能为空!");
    return;
  }
  ReqPack().Loudspeaker({this,
                         [this](bool ok) {
                           if (!ok) return;
                           // Runs before the node is destroyed, as _back belongs to this view.
                           // After a failed send the window stays open with its text.
                           if (_back) _back();
                           Destroy(node());
                         }},
                        _colorIndex, _content);
}

// Closing does not call _back, so the opener hears only of a message that was sent.
void UserSpeakInputView::Close() { Destroy(node()); }
