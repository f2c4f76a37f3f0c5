// TextInput: a one-line text field. A click focuses it, which opens the IME; typed and pasted text is inserted at
// the caret within the length limit (counted in UTF-16 units, as the game counts), the IME's composition shows in
// place until committed, a password field shows stars, and an empty one its placeholder. Select-all marks the whole
// value, shown in the selection colour: what is typed or pasted next replaces it, Backspace and Delete clear it, a
// caret key or a click ends it. `onChange` fires for every change of the value, also one made from code. The text is
// the child label "label".
#pragma once
#include <string>

#include "engine/base/Math.h"
#include "engine/host/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/widgets/Events.h"

class Label;

class TextInput : public Component, public PointerReceiver {
 public:
  std::string placeholder;
  bool password = false;
  int maxLength = 0;  // UTF-16 units; 0 no limit
  Color textColor = Color::Rgb(0x5D411D), placeholderColor = Color::Rgb(0xB09A80),
        selectionColor = Color::Rgb(0x3D7BD9);
  bool interactable = true;

  Signal<const std::string&> onChange;
  Signal<const std::string&> onSubmit;

  const std::string& value() const { return value_; }
  void SetValue(const std::string& v);
  bool focused() const { return focused_; }
  bool allSelected() const { return allSelected_; }
  void Focus();
  Label* label() const;

  // From the UI root while focused.
  void OnFocus(bool on);
  void OnText(const std::string& utf8);
  void OnKey(Key key);
  void OnComposition(const std::string& text, int cursor);
  Rect PixelArea() const;

  bool OnPointer(PointerKind kind, const PointerInfo& p) override;

 protected:
  void Start() override { Show(); }
  void OnDisable() override;

 private:
  void Insert(const std::string& utf8);
  void Show();
  std::string value_, composition_;
  int caret_ = 0;  // in code points
  bool focused_ = false, allSelected_ = false;
};
