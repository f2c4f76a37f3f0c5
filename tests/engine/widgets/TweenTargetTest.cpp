// Widgets and panels as the targets of alpha and colour tweens, as screens use them.
#include "UiFixture.h"
#include "engine/scene/Tween.h"
#include "engine/scene/TweenComponent.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"

namespace {

TEST_F(UiTest, LabelsAndPanelsFadeAndTintThroughTweens) {
  TweenComponents::Register();
  Ref<Node> n = Build(R"(<panel name="tip" alpha="0.1">
      <label name="total" text="1000">
        <component type="TweenAlpha" from="0" to="1" duration="0.3"/>
      </label>
    </panel>)");
  auto* label = n->Find("total")->GetComponent<Label>();
  auto* panel = n->GetComponent<Panel>();
  Frame();  // made between frames, it takes its first step in this one
  EXPECT_NEAR(label->alpha(), (1.0 / 60) / 0.3, 1e-4);
  Tween fade = Tweens::Fade(*panel, 1, 0.3f);
  Tween tint = Tweens::ColorTo(*label, Color::Rgb(0x956A44, 0.5f), 0.6f);
  for (int i = 0; i < 40; ++i) Frame(0.02);
  EXPECT_EQ(panel->alpha(), 1.f);
  EXPECT_EQ(label->color(), Color::Rgb(0x956A44, 0.5f));
  EXPECT_FALSE(label->node().GetComponent<TweenAlpha>()->enabled());

  Tween again = Tweens::Fade(*label, 0, 1);
  Frame(0.1);
  EXPECT_EQ(Tweens::Kill(*label), 1);  // by the widget itself, though the tween holds it as a Fadable
  Destroy(n);
  Frame();
  EXPECT_FALSE(again.IsActive());
}

}  // namespace
