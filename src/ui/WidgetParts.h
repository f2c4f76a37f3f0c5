// The optional parts of a shared icon widget: a hosting template may leave any of them out, so an icon finds each
// part by name when it fills it and skips one that is missing.
//
//   if (Label* num = WidgetParts::Find<Label>(node(), "num")) num->SetText("x3");
#pragma once
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/widgets/Sprite.h"

namespace WidgetParts {

template <class T>
T* Find(Node& root, std::string_view name) {
  Node* n = root.FindDeep(name);
  if (!n) return nullptr;
  if constexpr (std::is_same_v<T, Node>)
    return n;
  else
    return n->GetComponent<T>();
}

inline void SetSprite(Node& root, std::string_view part, const std::string& sprite) {
  if (Sprite* s = Find<Sprite>(root, part)) s->SetSprite(sprite);
}

inline void SetActive(Node& root, std::string_view part, bool on) {
  if (Node* n = Find<Node>(root, part)) n->SetActive(on);
}

}  // namespace WidgetParts
