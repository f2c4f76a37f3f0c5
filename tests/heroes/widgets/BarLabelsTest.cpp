// A figure laid over a progress bar ("312/522" on a hero's experience) reads over the bar's fill: on the real
// templates, with the bar full, every label beside a bar and over its middle draws after the fill.
#include <gtest/gtest.h>

#include "IconFixture.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"

namespace {

class BarLabels : public IconTest {};

void Show(Node& n, const Node& top) {
  for (Node* a = &n; a; a = a->parent()) {
    a->SetActive(true);
    if (a == &top) break;
  }
}

TEST_F(BarLabels, AFigureOverABarDrawsOverItsFill) {
  const char* templates[] = {"UIPrefab/RoleShow/Prefab_RoleShow", "UIPrefab/Heroes/SingleInfo",
                             "UIPrefab/ArmyInformation/Prefab_ArmyInformation"};
  for (const char* path : templates) {
    SCOPED_TRACE(path);
    Node& top = Make(path);
    int pairs = 0;
    std::vector<std::pair<Node*, Node*>> found;  // label, fill
    top.Walk([&](Node& n) {
      auto* bar = n.GetComponent<ProgressBar>();
      if (!bar || !bar->foreground() || !n.parent()) return;
      for (auto& sib : n.parent()->children()) {
        auto* label = sib->GetComponent<Label>();
        Widget* bw = n.GetComponent<Widget>();
        if (!label || !bw) continue;
        const Vec3 c = sib->localPosition(), b = n.localPosition();
        const Rect r = bw->LocalRect();
        if (std::fabs(c.x - b.x) > r.w / 2 || std::fabs(c.y - b.y) > r.h / 2) continue;
        Show(n, top), Show(*sib, top);
        bar->SetValue(1);
        label->SetText("312/522");
        found.push_back({sib.get(), &bar->foreground()->node()});
      }
    });
    Frames(2);
    for (auto [label, fill] : found) {
      ++pairs;
      const int l = root->DrawOrder(*label->GetComponent<Widget>()), f = root->DrawOrder(*fill->GetComponent<Widget>());
      EXPECT_GE(f, 0) << fill->name;
      EXPECT_GT(l, f) << label->name << " under " << fill->name;
    }
    EXPECT_GT(pairs, 0);
    top.SetActive(false);
  }
}

}  // namespace
