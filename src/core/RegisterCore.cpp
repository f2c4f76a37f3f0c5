/*
 * Binds the names used in templates to the component classes of this layer. RegisterCore makes one
 * call per class, and the template argument picks the class to create for the string. The calls do
 * not depend on one another, so a new component needs just its include and one more line.
 */
#include "core/RegisterCore.h"

#include "core/AudioPlay.h"
#include "core/CameraManager.h"
#include "core/DelayComponents.h"
#include "core/FrameRateReadout.h"
#include "core/GameInstance.h"
#include "core/GraphicAdapterControl.h"
#include "core/ModelShow.h"
#include "core/RuntimeCombine.h"
#include "core/SceneBehaviours.h"
#include "core/SystemConfig.h"
#include "engine/scene/Template.h"

void RegisterCore() {
  // The string is what a template writes as a component's type, as in type="TDShow". Renaming a
  // class must leave its string alone, or existing templates stop finding it.
  Templates::RegisterComponent<SystemConfig>("SystemConfig");
  Templates::RegisterComponent<AudioPlay>("AudioPlay");
  Templates::RegisterComponent<Singleton>("Singleton");
  Templates::RegisterComponent<GameInstance>("GameInstance");
  Templates::RegisterComponent<CameraManager>("CameraManager");
  Templates::RegisterComponent<GraphicAdapterControl>("GraphicAdapterControl");
  Templates::RegisterComponent<Delay>("Delay");
  Templates::RegisterComponent<DelayedDestroyController>("DelayedDestroyController");
  Templates::RegisterComponent<DestroyObject>("DestroyObject");
  // The one entry whose string differs from its class name: templates say Destroy, without the
  // underscore. A global function named Destroy exists as well.
  Templates::RegisterComponent<Destroy_>("Destroy");
  Templates::RegisterComponent<RotationController>("RotationController");
  Templates::RegisterComponent<RotateSelf>("RotateSelf");
  Templates::RegisterComponent<AutoDumpingRotate>("AutoDumpingRotate");
  Templates::RegisterComponent<RandomPosition>("RandomPosition");
  Templates::RegisterComponent<ChangeGO>("ChangeGO");
  Templates::RegisterComponent<ParticleAutoDestruction>("ParticleAutoDestruction");
  Templates::RegisterComponent<ResetLayersTools>("ResetLayersTools");
  Templates::RegisterComponent<LeaveParent>("LeaveParent");
  Templates::RegisterComponent<UVscroll>("UVscroll");
  Templates::RegisterComponent<UVAnimation>("UVAnimation");
  Templates::RegisterComponent<MouseFollowRotation>("MouseFollowRotation");
  Templates::RegisterComponent<TDShow>("TDShow");
  Templates::RegisterComponent<RuntimeCombine>("RuntimeCombine");
  Templates::RegisterComponent<FPS>("FPS");
  Templates::RegisterComponent<ShowFPS>("ShowFPS");
}
