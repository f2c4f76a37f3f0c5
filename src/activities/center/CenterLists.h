// The list steps that every panel of the center repeats: emptying a grid of its rows (the row template, when it
// lives in the grid, stays), adding a shown copy of a row template, laying the grid out again and putting its
// scroll view back at the start.
#pragma once
#include "engine/scene/Node.h"

namespace CenterLists {
void Clear(Node& grid, const Node* keep = nullptr);
Ref<Node> Add(Node& grid, const Node& rowTemplate);
void Reposition(Node& grid);
void ResetScroll(Node& inside);
}  // namespace CenterLists
