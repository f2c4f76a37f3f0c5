#include "activities/center/CenterLists.h"

#include <vector>

#include "engine/scene/Routine.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "ui/BaseController.h"

namespace CenterLists {

void Clear(Node& grid, const Node* keep) {
  std::vector<Ref<Node>> rows;
  for (const auto& child : grid.children())
    if (child && child.get() != keep) rows.emplace_back(child.get());
  for (const Ref<Node>& r : rows) DestroyImmediate(r);
}

Ref<Node> Add(Node& grid, const Node& rowTemplate) {
  Ref<Node> row = Node::Instantiate(rowTemplate, &grid);
  row->SetActive(true);
  return row;
}

void Reposition(Node& grid) {
  if (LayoutGroup* g = grid.GetComponent<LayoutGroup>()) g->Reposition();
}

namespace {
// The scroll view measures its content once the rows are laid out, so it goes back to the start a frame later.
Routine ResetNextFrame(Ref<ScrollView> sv) {
  co_await NextFrame();
  if (sv) sv->ResetPosition();
}
}  // namespace

void ResetScroll(Node& inside) {
  ScrollView* sv = inside.GetComponentInParent<ScrollView>();
  if (!sv) return;
  sv->ResetPosition();
  // A panel filled before it is shown hosts the step on its screen.
  Component* host = sv->isActiveAndEnabled() ? static_cast<Component*>(sv) : inside.GetComponentInParent<BaseView>();
  if (host && host->isActiveAndEnabled()) host->StartRoutine(ResetNextFrame(Ref<ScrollView>(sv)));
}

}  // namespace CenterLists
