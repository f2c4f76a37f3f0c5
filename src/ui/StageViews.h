// A screen's own 3D stage: a template of lit objects kept outside the widget tree, which a camera of the stage draws
// into one of the screen's scene views.
#pragma once
#include <string_view>

#include "engine/scene/Ref.h"

class Camera;
class Node;
class SceneView;

namespace StageViews {

// The camera called `camera` in `stage` (none when the stage has no such camera), which from now on draws into
// `view` when there is one.
Ref<Camera> DrawInto(SceneView* view, Node* stage, std::string_view camera);

}  // namespace StageViews
