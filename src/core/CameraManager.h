// CameraManager: the component of a 3D scene's "CameraManager" object that knows its cameras: the UI camera, the
// main camera, a second scene camera and a full-screen mask. Battle code places, turns and masks the view
// through it; the instance belongs to the scene and is gone with it.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"

class Camera;

class CameraManager : public TemplateComponent {
 public:
  static constexpr const char* kNodeName = "CameraManager";
  // The current scene's manager, found by its object's name; null in a scene without one.
  static CameraManager* Instance();

  CameraManager();
  ~CameraManager() override;

  std::vector<Ref<Camera>> camerList;
  Ref<Camera> closeupCamera;
  Ref<Camera> sceneCamera;
  Ref<Node> sceneMask;

  Camera* UiCamera();
  void SetUiCamera(Camera* c);
  Camera* MainCamera();
  void SetMainCamera(Camera* c);

  void RegisterCamera(Camera* camera, bool flag);
  void CloseCamera(const std::string& tag);
  void RetainCamera(const std::string& tag);
  void CloseCameraOpenOther(const std::string& tag);

 protected:
  void Start() override;

 private:
  void TakeCameras();
  Ref<Camera> uiCamera_, mainCamera_;
};
