#include "engine/widgets/Controls.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UiRoot.h"

namespace {
std::function<void(const std::string&)>& SoundPlayer() {
  static std::function<void(const std::string&)> p;
  return p;
}
std::map<int, std::vector<Toggle*>>& Groups() {
  static std::map<int, std::vector<Toggle*>> g;
  return g;
}
Sprite* ChildSprite(const Node& n, const char* name) {
  Node* c = n.Find(name);
  return c ? c->GetComponent<Sprite>() : nullptr;
}
// Where a pointer is along a widget, 0 at its left (or bottom) edge and 1 at the other.
float Along(const Node& n, const PointerInfo& p, bool vertical) {
  Widget* w = n.GetComponent<Widget>();
  if (!w) return 0;
  UiRoot* root = UiRoot::For(n);
  Vec3 local = n.InverseTransformPoint(root ? root->node().TransformPoint({p.ui.x, p.ui.y, 0}) : Vec3{p.ui, 0});
  Rect r = w->LocalRect();
  return vertical ? Mathf::Clamp01((local.y - r.y) / std::max(1e-3f, r.h))
                  : Mathf::Clamp01((local.x - r.x) / std::max(1e-3f, r.w));
}
}  // namespace

void UiSound::SetPlayer(std::function<void(const std::string&)> player) { SoundPlayer() = std::move(player); }
void UiSound::Play(const std::string& name) {
  if (SoundPlayer() && !name.empty()) SoundPlayer()(name);
}

// ---- Button ----------------------------------------------------------------------------------------------------

void Button::Start() {
  // A press that came in before the start has shrunk the node already: its size is the one the press kept.
  if (!pressed_) restScale_ = node().localScale();
  if (Sprite* s = node().GetComponent<Sprite>(); s && normalSprite.empty()) normalSprite = s->spriteName();
  ShowState(pressed_);
}

Label* Button::caption() const {
  if (Node* c = node().Find("label"))
    if (Label* l = c->GetComponent<Label>()) return l;
  return node().GetComponentInChildren<Label>(true);
}

void Button::SetText(const std::string& text) {
  if (Label* l = caption()) l->SetText(text);
}

void Button::SetInteractable(bool on) {
  interactable_ = on;
  ShowState(false);
}

void Button::SetSprite(const std::string& name) {
  normalSprite = name;
  // The sprite shown is the old normal one, which the state below would otherwise take back as set from outside.
  if (Sprite* s = node().GetComponent<Sprite>(); s && !pressed_ && !name.empty()) s->SetSprite(name);
  ShowState(pressed_);
}

void Button::ShowState(bool pressed) {
  // The press shrinks the button from the scale it has at that moment, which a tween or its screen may have set
  // since it started; only a change of the pressed state touches the scale.
  const bool was = pressed_;
  if (pressed && !was) restScale_ = node().localScale();
  pressed_ = pressed;
  Sprite* s = node().GetComponent<Sprite>();
  if (s) {
    // A sprite set on the Sprite itself by other code becomes the normal state, rather than being undone.
    const std::string& now = s->spriteName();
    if (!now.empty() && now != normalSprite && now != pressedSprite && now != disabledSprite) normalSprite = now;
    const std::string* name = &normalSprite;
    if (!interactable_ && !disabledSprite.empty())
      name = &disabledSprite;
    else if (pressed && !pressedSprite.empty())
      name = &pressedSprite;
    if (!name->empty() && *name != s->spriteName()) s->SetSprite(*name);
    s->SetGrey(!interactable_ && disabledSprite.empty());
  }
  if (pressed == was) return;
  float k = pressed ? pressScale : 1;
  node().SetLocalScale({restScale_.x * k, restScale_.y * k, restScale_.z});
}

bool Button::OnPointer(PointerKind kind, const PointerInfo& p) {
  switch (kind) {
    case PointerKind::Press:
    case PointerKind::Release:
      if (!interactable_) return true;
      ShowState(kind == PointerKind::Press);
      onPress(kind == PointerKind::Press);
      return true;
    case PointerKind::DragOut:
      ShowState(false);
      return true;
    case PointerKind::Click:
      if (!interactable_) return true;
      UiSound::Play(clickSound);
      onClick();
      return true;
    default:
      return false;  // drags go on to a scroll view behind
  }
}

// ---- Toggle ----------------------------------------------------------------------------------------------------

void Toggle::Awake() {
  if (group > 0) Groups()[group].push_back(this);
}

void Toggle::Start() {
  if (!linkedResolved_)
    for (const std::string& name : linkedNames)
      if (Node* n = NearestNamed(name)) linked.push_back(Ref<Node>(n));
  linkedResolved_ = true;
  Show();
}

// The nearest node of that name: searched below each ancestor in turn, so that a cell copied many times finds
// its own page and not the first copy's.
Node* Toggle::NearestNamed(std::string_view name) const {
  for (Node* up = &node(); up; up = up->parent())
    if (Node* n = up->FindDeep(name)) return n;
  return nullptr;
}

void Toggle::OnCloned(const CloneMap& map) {
  for (auto& r : linked) r = map.Map(r);
}

void Toggle::OnDestroy() {
  if (group > 0) std::erase(Groups()[group], this);
}

Toggle* Toggle::Current(int group) {
  for (Toggle* t : Groups()[group])
    if (t->value_ && t->IsAlive()) return t;
  return nullptr;
}

void Toggle::Show() {
  if (Sprite* s = node().GetComponent<Sprite>()) {
    const std::string& name = value_ ? onSprite : offSprite;
    if (!name.empty()) s->SetSprite(name);
  }
  if (Node* c = node().Find("checkmark")) c->SetActive(value_);
  for (auto& l : linked)
    if (l) l->SetActive(value_);
}

void Toggle::Set(bool on, bool notify) {
  if (on && group > 0) {
    // The one that goes off runs its handlers before this one turns on.
    auto members = Groups()[group];
    for (Toggle* t : members)
      if (t != this && t->value_ && t->IsAlive()) t->Set(false, notify);
  }
  if (on == value_) return;
  value_ = on;
  Show();
  if (notify) onChange(on);
}

bool Toggle::OnPointer(PointerKind kind, const PointerInfo&) {
  if (kind != PointerKind::Click) return kind == PointerKind::Press || kind == PointerKind::Release;
  if (value_ && group > 0 && !allowNone) return true;
  UiSound::Play("uiCommon/Click");
  Set(!value_);
  return true;
}

// ---- ProgressBar and Slider ------------------------------------------------------------------------------------

Sprite* ProgressBar::foreground() const { return ChildSprite(node(), "fg"); }

void ProgressBar::SetValue(float v) {
  v = Mathf::Clamp01(v);
  if (v == value_) return;
  value_ = v;
  Apply();
  onChange(v);
}

void ProgressBar::Apply() {
  Sprite* fg = foreground();
  if (!fg) return;
  if (fg->spriteKind() == SpriteKind::Filled) return fg->SetFillAmount(value_);
  // A sliced bar grows from its left edge, so its pivot sits there.
  if (fullWidth_ < 0) fullWidth_ = fg->width();
  if (fg->pivot().x != 0) {
    Vec3 p = fg->node().localPosition();
    fg->node().SetLocalPosition({p.x - fg->width() * fg->pivot().x, p.y, p.z});
    fg->SetPivot({0, fg->pivot().y});
  }
  fg->SetWidth(fullWidth_ * value_);
  fg->node().SetActive(value_ > 0);
}

void Slider::Apply() {
  ProgressBar::Apply();
  Node* thumb = node().Find("thumb");
  Widget* w = node().GetComponent<Widget>();
  if (!thumb || !w) return;
  Rect r = w->LocalRect();
  Vec3 tp = thumb->localPosition();
  thumb->SetLocalPosition({r.x + r.w * value_, tp.y, tp.z});
}

void Slider::FromPointer(const PointerInfo& p) {
  float v = Along(node(), p, false);
  if (steps > 1) v = std::round(v * (steps - 1)) / (steps - 1);
  SetValue(v);
}

bool Slider::OnPointer(PointerKind kind, const PointerInfo& p) {
  switch (kind) {
    case PointerKind::Press:
    case PointerKind::Drag:
    case PointerKind::DragStart:
      FromPointer(p);
      return true;
    case PointerKind::DragEnd:
    case PointerKind::Release:
    case PointerKind::Click:
      return true;
    default:
      return false;
  }
}

// ---- ScrollBar -------------------------------------------------------------------------------------------------

void ScrollBar::SetValue(float v, bool notify) {
  v = Mathf::Clamp01(v);
  if (v == value_) return;
  value_ = v;
  Apply();
  if (notify) onChange(v);
}

void ScrollBar::SetBarSize(float s) {
  barSize_ = Mathf::Clamp(s, 0.05f, 1.f);
  Apply();
}

void ScrollBar::Apply() {
  Widget* track = node().GetComponent<Widget>();
  Sprite* fg = ChildSprite(node(), "fg");
  if (!track || !fg) return;
  Rect r = track->LocalRect();
  Vec3 p = fg->node().localPosition();
  if (vertical) {
    float h = r.h * barSize_;
    fg->SetHeight(h);
    fg->node().SetLocalPosition({p.x, r.yMax() - h / 2 - (r.h - h) * value_, p.z});
  } else {
    float w = r.w * barSize_;
    fg->SetWidth(w);
    fg->node().SetLocalPosition({r.x + w / 2 + (r.w - w) * value_, p.y, p.z});
  }
}

bool ScrollBar::OnPointer(PointerKind kind, const PointerInfo& p) {
  if (kind != PointerKind::Press && kind != PointerKind::Drag && kind != PointerKind::DragStart)
    return kind == PointerKind::Release || kind == PointerKind::DragEnd || kind == PointerKind::Click;
  float a = Along(node(), p, vertical);
  float span = 1 - barSize_;
  float v = span > 0 ? ((vertical ? 1 - a : a) - barSize_ / 2) / span : 0;
  SetValue(v);
  return true;
}

// ---- Tabs ------------------------------------------------------------------------------------------------------

Toggle* Tabs::tab(int index) const {
  if (index < 0 || index >= node().childCount()) return nullptr;
  return node().GetChild(index).GetComponent<Toggle>();
}

int Tabs::count() const { return node().childCount(); }

int Tabs::selected() const {
  for (int i = 0; i < count(); ++i)
    if (Toggle* t = tab(i); t && t->value()) return i;
  return -1;
}

void Tabs::Select(int index) {
  if (Toggle* t = tab(index)) t->Set(true);
}

void Tabs::Start() {
  for (int i = 0; i < count(); ++i)
    if (Toggle* t = tab(i))
      t->onChange.Add({this, [this, i](bool on) {
                         if (on) onSelect(i);
                       }});
}
