/*
 * Edits one line of text held as UTF-8, with a caret counted in code points, so edits at the caret
 * go through UTF-32 and back. UiRoot passes text, composition and keys here while the field has
 * focus, and typed and pasted text both go through Insert. Show then rewrites the label from the
 * value, caret, composition and mark.
 */
#include "engine/widgets/TextInput.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/host/Window.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/UiRoot.h"

Label* TextInput::label() const {
  if (Node* c = node().Find("label"))
    if (Label* l = c->GetComponent<Label>()) return l;
  // Reached also when the child named "label" has no Label. The result may be null, in which case
  // Show does nothing.
  return node().GetComponentInChildren<Label>(true);
}

void TextInput::SetValue(const std::string& v) {
  std::string clean = v;
  std::erase_if(clean, [](char c) { return c == '\n' || c == '\r'; });
  if (maxLength > 0 && Text::Utf16Length(clean) > maxLength) clean = Text::Utf16Cut(clean, maxLength);
  allSelected_ = false;
  // Compared after cleaning and cutting: with maxLength 3, "abcd" set over "abc" is no change and
  // fires no onChange. Show still runs, because the mark may just have ended.
  if (clean == value_) return Show();
  value_ = clean;
  caret_ = static_cast<int>(Text::ToUtf32(value_).size());
  Show();
  onChange(value_);
}

void TextInput::Focus() {
  if (UiRoot* r = UiRoot::For(node())) r->SetFocus(this);
}

// Called by UiRoot::SetFocus, which keeps the root's focus in step. Losing focus drops an
// unfinished composition without inserting it.
void TextInput::OnFocus(bool on) {
  focused_ = on;
  allSelected_ = false;
  if (!on)
    composition_.clear();
  else
    caret_ = static_cast<int>(Text::ToUtf32(value_).size());
  Show();
}

void TextInput::OnDisable() {
  // Otherwise the root would go on sending keys to a disabled field and leave text input open.
  if (UiRoot* r = UiRoot::For(node()); r && r->focus() == this) r->SetFocus(nullptr);
}

Rect TextInput::PixelArea() const {
  UiRoot* r = UiRoot::For(node());
  Widget* w = node().GetComponent<Widget>();
  if (!r || !w) return {};
  Affine2 m = r->PixelTransform(node());
  Rect lr = w->LocalRect();
  Vec2 a = m.Apply({lr.x, lr.y}), b = m.Apply({lr.xMax(), lr.yMax()});
  // The transform may flip an axis, so the corners are put in order again.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

void TextInput::Insert(const std::string& utf8) {
  std::u32string add = Text::ToUtf32(utf8);
  std::erase_if(add, [](char32_t c) { return c == U'\n' || c == U'\r'; });
  if (add.empty()) return;
  // Done before the room is counted, or a full field could not take a replacement for its own
  // marked text.
  if (allSelected_) {  // what comes in replaces the marked value
    allSelected_ = false;
    value_.clear();
    caret_ = 0;
  }
  std::u32string v = Text::ToUtf32(value_);
  if (maxLength > 0) {
    // With maxLength 10 and 8 units used, 2 remain, which one emoji outside the basic plane fills.
    // The room is negative when the limit was lowered below the present length.
    int room = maxLength - Text::Utf16Length(value_);
    std::string fit = Text::Utf16Cut(Text::FromUtf32(add), std::max(0, room));
    add = Text::ToUtf32(fit);
  }
  if (add.empty()) return;
  caret_ = std::clamp(caret_, 0, static_cast<int>(v.size()));
  v.insert(size_t(caret_), add);
  caret_ += static_cast<int>(add.size());
  value_ = Text::FromUtf32(v);
  Show();
  onChange(value_);
}

void TextInput::OnText(const std::string& utf8) {
  // The committed text takes the composition's place; keeping both would show it twice.
  composition_.clear();
  Insert(utf8);
}

void TextInput::OnComposition(const std::string& text, int) {
  composition_ = text;
  Show();
}

void TextInput::OnKey(Key key) {
  std::u32string v = Text::ToUtf32(value_);
  int n = static_cast<int>(v.size());
  caret_ = std::clamp(caret_, 0, n);
  bool changed = false;
  if (key == Key::SelectAll) {
    allSelected_ = n > 0;
    return Show();
  }
  // Copy leaves the mark alone, and Paste needs it so that Insert replaces the value. Other keys
  // end it, and a caret key still moves the caret below.
  if (allSelected_ && key != Key::Copy && key != Key::Paste) {
    allSelected_ = false;
    if (key == Key::Backspace || key == Key::Delete) {
      value_.clear();
      caret_ = 0;
      onChange(value_);
      return Show();
    }
  }
  switch (key) {
    case Key::Backspace:
      // Removes the code point before the caret: in "abc" with the caret at 2, index 1 goes,
      // leaving "ac" and the caret at 1.
      if (caret_ > 0) v.erase(size_t(--caret_), 1), changed = true;
      break;
    case Key::Delete:
      if (caret_ < n) v.erase(size_t(caret_), 1), changed = true;
      break;
    case Key::Left:
      caret_ = std::max(0, caret_ - 1);
      break;
    case Key::Right:
      caret_ = std::min(n, caret_ + 1);
      break;
    case Key::Home:
      caret_ = 0;
      break;
    case Key::End:
      caret_ = n;
      break;
    case Key::Paste:
      // Insert does its own Show and onChange, so nothing more is run here.
      return Insert(Clipboard::Get());
    case Key::Copy:
      if (!password) Clipboard::Set(value_);
      return;
    case Key::Enter:
      onSubmit(value_);
      return;
    default:
      return;
  }
  if (changed) {
    value_ = Text::FromUtf32(v);
    onChange(value_);
  }
  Show();
}

void TextInput::Show() {
  Label* l = label();
  if (!l) return;
  l->SetTagsEnabled(false);  // what the player types is shown as typed, brackets and all
  if (value_.empty() && composition_.empty() && !focused_) {
    l->SetText(placeholder);
    l->SetColor(placeholderColor);
    return;
  }
  // One star for each code point, so the caret index fits the masked text too.
  std::u32string shown = password ? std::u32string(Text::ToUtf32(value_).size(), U'*') : Text::ToUtf32(value_);
  int caret = std::clamp(caret_, 0, static_cast<int>(shown.size()));
  std::u32string comp = Text::ToUtf32(composition_);
  // The composition stands before the caret bar: "abcd" with the caret at 2 and "x" being composed
  // shows "abx|cd".
  if (focused_ && !allSelected_) shown.insert(size_t(caret), comp + U"|");
  l->SetText(Text::FromUtf32(shown));
  l->SetColor(allSelected_ ? selectionColor : textColor);
}

bool TextInput::OnPointer(PointerKind kind, const PointerInfo&) {
  if (!interactable) return false;
  if (kind == PointerKind::Click) {
    Focus();
    // Focus does nothing on a field that already has it, so the click has to end the mark itself.
    if (allSelected_) allSelected_ = false, Show();
  }
  // Press and Release are claimed as well, which stops them at this node; drags are not, so a
  // scroll view around the field can take them.
  return kind == PointerKind::Click || kind == PointerKind::Press || kind == PointerKind::Release;
}
