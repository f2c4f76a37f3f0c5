/*
 * Finds the scene's camera manager on demand and lets callers switch its cameras on and off by
 * tag. The manager, the UI camera and the main camera are each searched for once and then held by
 * Ref, so a destroyed one is looked up again at the next call. The tag functions act only on
 * camerList, which is a snapshot plus registered cameras.
 */
#include "core/CameraManager.h"

#include <algorithm>

#include "engine/render/3d/Camera.h"
#include "engine/render/3d/Scene3D.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace {
Ref<CameraManager> g_cameraManager;
// Managers in existence: while there is none, no search of the scene can find one, and battle code asks every frame.
int g_managers = 0;
constexpr const char* kUiCameraName = "UICamera";
}  // namespace

CameraManager::CameraManager() { ++g_managers; }
CameraManager::~CameraManager() { --g_managers; }

CameraManager* CameraManager::Instance() {
  if (!g_cameraManager && g_managers > 0) {
    Node* node = World::Get().Find(kNodeName);
    if (!node) {
      // The second search goes through each root's subtree and stops at the first match; `node`
      // stays null when there is none.
      for (auto& root : World::Get().roots())
        if ((node = root->FindDeep(kNodeName))) break;
    }
    if (CameraManager* m = node ? node->GetComponent<CameraManager>() : nullptr) {
      g_cameraManager = Ref<CameraManager>(m);
      m->TakeCameras();
    }
  }
  return g_cameraManager ? g_cameraManager.raw() : nullptr;
}

void CameraManager::Start() {
  g_cameraManager = Ref<CameraManager>(this);
  TakeCameras();
}

// A snapshot of the cameras of active objects; later cameras are in it only when registered.
void CameraManager::TakeCameras() {
  // The list is rebuilt from nothing, so entries from an earlier snapshot or registration remain
  // only if their cameras are active now.
  camerList.clear();
  for (Camera* c : Scene3D::Get().cameras)
    if (c->nodePtr() && c->node().activeInHierarchy()) camerList.emplace_back(c);
}

Camera* CameraManager::UiCamera() {
  if (!uiCamera_) {
    Node* n = World::Get().Find(kUiCameraName);
    for (auto& root : World::Get().roots())
      if (!n) n = root->FindDeep(kUiCameraName);
    if (n) uiCamera_ = Ref<Camera>(n->GetComponent<Camera>());
  }
  return uiCamera_ ? uiCamera_.raw() : nullptr;
}
void CameraManager::SetUiCamera(Camera* c) { uiCamera_ = Ref<Camera>(c); }

Camera* CameraManager::MainCamera() {
  // Once held, the camera stays the answer even if Camera::main() changes, until it is destroyed
  // or SetMainCamera replaces it.
  if (!mainCamera_) mainCamera_ = Ref<Camera>(Camera::main());
  return mainCamera_ ? mainCamera_.raw() : nullptr;
}
void CameraManager::SetMainCamera(Camera* c) { mainCamera_ = Ref<Camera>(c); }

// Adding does not look for duplicates, but removing erases every entry of the camera.
void CameraManager::RegisterCamera(Camera* camera, bool flag) {
  CameraManager* m = Instance();
  if (!m || !camera) return;
  if (flag)
    m->camerList.emplace_back(camera);
  else
    std::erase_if(m->camerList, [&](const Ref<Camera>& c) { return c.raw() == camera; });
}

void CameraManager::CloseCamera(const std::string& tag) {
  // Cameras with other tags keep their state, unlike in the two functions below, which set every
  // listed camera.
  for (auto& c : camerList)
    if (c && c->node().tag == tag) c->SetEnabled(false);
}

void CameraManager::RetainCamera(const std::string& tag) {
  for (auto& c : camerList)
    if (c) c->SetEnabled(c->node().tag == tag);
}

void CameraManager::CloseCameraOpenOther(const std::string& tag) {
  for (auto& c : camerList)
    if (c) c->SetEnabled(c->node().tag != tag);
}
