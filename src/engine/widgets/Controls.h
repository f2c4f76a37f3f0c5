// The interactive widgets: Button (state sprites, press feedback, disabled look, click sound), Toggle with groups
// that switch linked nodes, ProgressBar, Slider and ScrollBar. Each is a component beside the node's Sprite and
// finds its parts (a caption label, a foreground bar, a thumb) among the node's children by name.
#pragma once
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/widgets/Events.h"

class Label;
class Sprite;

// The click sound: the host's audio plugs a player in; without one clicks are silent.
namespace UiSound {
void SetPlayer(std::function<void(const std::string&)> player);
void Play(const std::string& name);
}  // namespace UiSound

class Button : public Component, public PointerReceiver {
 public:
  std::string normalSprite, pressedSprite, disabledSprite;
  float pressScale = 0.94f;  // the node shrinks this much while pressed
  std::string clickSound = "uiCommon/Click";
  std::any parameter;  // handed to handlers that ask for it (an action key)

  Signal<> onClick;
  void OnClick(Callback<> handler) { onClick.Add(std::move(handler)); }
  Signal<bool> onPress;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // Changes the normal-state sprite (a screen that recolours its buttons); the pressed and disabled ones stay.
  void SetSprite(const std::string& name);
  // The caption: the label on the child named "label" (or the first label below).
  Label* caption() const;
  void SetText(const std::string& text);

  bool OnPointer(PointerKind kind, const PointerInfo& p) override;

 protected:
  void Start() override;

 private:
  void ShowState(bool pressed);
  bool interactable_ = true, pressed_ = false;
  Vec3 restScale_{1, 1, 1};
};

class Toggle : public Component, public PointerReceiver {
 public:
  // Names of nodes shown while on: resolved into `linked` when the toggle starts, each to the nearest node of that
  // name (below the toggle, then below each ancestor in turn).
  std::vector<std::string> linkedNames;
  // Toggles that share a group number (above 0) are exclusive: exactly one is on.
  int group = 0;
  std::string onSprite, offSprite;  // on the node's Sprite when set
  std::vector<Ref<Node>> linked;    // shown while on, hidden while off
  bool allowNone = false;           // a group toggle may be clicked off
  std::any parameter;
  Signal<bool> onChange;

  bool value() const { return value_; }
  // Sets the value and runs the handlers; in a group the one that goes off is told first.
  void Set(bool on, bool notify = true);
  // The toggle that is on in a group, or null.
  static Toggle* Current(int group);

  bool OnPointer(PointerKind kind, const PointerInfo& p) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override { Show(); }
  void OnDestroy() override;
  void OnCloned(const CloneMap& map) override;

 private:
  friend class Tabs;
  void Show();
  Node* NearestNamed(std::string_view name) const;
  bool value_ = false;
  bool linkedResolved_ = false;  // a copy of a started toggle keeps its (remapped) links
};

// A row of toggles in one group, one a tab: `onSelect` with the index of the tab that came on.
class Tabs : public Component {
 public:
  Signal<int> onSelect;
  int selected() const;
  // Turns tab `index` on (its handlers run, the old tab's first).
  void Select(int index);
  Toggle* tab(int index) const;
  int count() const;

 protected:
  void Start() override;
};

// A bar filled to `value` (0..1). The foreground is the child "fg": a filled sprite gets its fill amount, any other
// its width. An optional child label "label" is left to the caller's text.
class ProgressBar : public Component {
 public:
  Signal<float> onChange;
  float value() const { return value_; }
  void SetValue(float v);
  Sprite* foreground() const;

 protected:
  void Start() override { Apply(); }
  virtual void Apply();
  float value_ = 1;
  float fullWidth_ = -1;
};

// A progress bar that the player drags: the child "thumb" rides on it. `steps` > 1 snaps to that many positions.
class Slider : public ProgressBar, public PointerReceiver {
 public:
  int steps = 0;
  bool OnPointer(PointerKind kind, const PointerInfo& p) override;

 protected:
  void Apply() override;

 private:
  void FromPointer(const PointerInfo& p);
};

// A scroll bar: `value` the position (0 top or left, 1 bottom or right), `barSize` the thumb's share of the track.
class ScrollBar : public Component, public PointerReceiver {
 public:
  bool vertical = true;
  Signal<float> onChange;
  float value() const { return value_; }
  void SetValue(float v, bool notify = true);
  float barSize() const { return barSize_; }
  void SetBarSize(float s);
  bool OnPointer(PointerKind kind, const PointerInfo& p) override;

 private:
  void Apply();
  float value_ = 0, barSize_ = 0.3f;
};
