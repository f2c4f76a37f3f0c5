// Small lookups that the growth screens of this folder make on their template parts: a named part's component,
// its text, whether it shows. A part the template lacks is skipped.
#pragma once
#include <string>

#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"

namespace TabParts {

template <class T>
T* Find(const Node& root, const std::string& name) {
  Node* n = root.FindDeep(name);
  return n ? n->GetComponent<T>() : nullptr;
}

inline void Say(const Node& root, const std::string& name, const std::string& text) {
  if (auto* l = Find<Label>(root, name)) l->SetText(text);
}

inline void Show(const Node& root, const std::string& name, bool on) {
  if (Node* n = root.FindDeep(name)) n->SetActive(on);
}

}  // namespace TabParts
