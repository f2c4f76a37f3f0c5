// GraphicAdapterControl: thins out a scene object by the quality level when it is created: at the low level the
// objects of both lists are hidden and the listed animators stopped; at the middle level the middle list is
// hidden. Nothing comes back on later, so a new level reaches the object when it is created again.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"

class Animator;

class GraphicAdapterControl : public TemplateComponent {
 public:
  std::vector<Ref<Node>> hideInSettingLow;
  std::vector<Ref<Node>> hideInSettingMiddle;
  std::vector<Ref<Animator>> hideAnimInSettingLow;
  std::vector<Ref<Animator>> hideAnimInSettingMiddle;
  // Whether the middle animator list was given (the middle level hides its objects only then).
  bool hasMiddleAnimators = false;

  // Names of descendants, blank-separated: hide-low, hide-middle, anim-low, anim-middle.
  void ReadAttributes(const Attributes& attrs) override;

 protected:
  void Awake() override;

 private:
  std::vector<std::string> names_[4];
};
