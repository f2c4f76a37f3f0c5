// A gesture hint that plays again and again: its child (whose tweens show the gesture) is switched off and on every
// 4 s, which starts its animation afresh, for as long as the hint's own object is shown.
//
//   <frame name="moveHint"><component type="RePlayAnimation" child="anim"/><sprite name="anim" .../></frame>
#pragma once
#include <string>

#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"

class RePlayAnimation : public TemplateComponent {
 public:
  static constexpr float kReplaySeconds = 4, kTailSeconds = 1;
  Ref<Node> child;

  // Shows the child and starts the replay loop.
  void Play();
  void ReadAttributes(const Attributes& attrs) override { childName_ = attrs.Get("child"); }

 protected:
  void Awake() override;

 private:
  Routine Replay();
  std::string childName_;
};
