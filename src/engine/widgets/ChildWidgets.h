// Setting a widget found by name below a node: a cell's labels and pictures as a list draws it. A name with no such
// widget below the node changes nothing.
#pragma once
#include <string>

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
