/*
 * Finds a camera by node name inside a stage and sets its render pass on a scene view.
 */
#include "ui/StageViews.h"

#include "engine/render/3d/Camera.h"
#include "engine/render/3d/Renderer3D.h"
#include "engine/scene/Node.h"
#include "engine/widgets/SceneView.h"

namespace StageViews {

Ref<Camera> DrawInto(SceneView* view, Node* stage, std::string_view camera) {
  Node* holder = stage ? stage->FindDeep(camera) : nullptr;
  Ref<Camera> found(holder ? holder->GetComponent<Camera>() : nullptr);
  // Without a camera the view keeps its former pass.
  if (view && found) view->pass = Renderer3D::PassFor(found);
  return found;
}

}  // namespace StageViews
