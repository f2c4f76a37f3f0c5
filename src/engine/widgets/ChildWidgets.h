// Setting a widget found by name below a node: a cell's labels and pictures as a list draws it, and its parts shown
// or hidden. A name with no such widget below the node changes nothing.
#pragma once
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

inline void SetChildText(Node& root, const char* child, const std::string& text) {
  Node* n = root.FindDeep(child);
  if (Label* l = n ? n->GetComponent<Label>() : nullptr) l->SetText(text);
}

inline void SetChildSprite(Node& root, const char* child, const std::string& name) {
  Node* n = root.FindDeep(child);
  if (Sprite* s = n ? n->GetComponent<Sprite>() : nullptr) s->SetSprite(name);
}

inline void ShowChild(const Node& root, const char* child, bool on) {
  if (Node* n = root.FindDeep(child)) n->SetActive(on);
}

// The widget (or other component) of type T on the node found by name below `root`, or none.
template <class T>
T* ChildWidget(const Node& root, std::string_view child) {
  Node* n = root.FindDeep(child);
  return n ? n->GetComponent<T>() : nullptr;
}
