// GameTool's screen helpers: the graphics level and frame-rate target, the screen's shape class, camera viewports
// fitted to the 960 x 540 design, the main hall's background scale, tall-screen nudges and child removal.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Math.h"

class Camera;
class CameraInfo;
class Node;

namespace GameTool {

// The engine's quality level (0 low, 1 middle, 2 high) and frame-rate target (-1 leaves it to the platform).
int QualityLevel();
int TargetFrameRate();
// The window applies the frame-rate target; the program installs it.
inline std::function<void(int)> applyFrameRate;

void LoadGraphicSetting(int level);
void SetTargetFrame(int level);

enum class DeviceModel { Default = 0, IphoneX = 1, Phone2160 = 2, Phone2244 = 3 };
DeviceModel getDeviceModel();
bool isIphoneX();
float zoomRate();
Vec2 ScreenSize();

CameraInfo CreateCameraInfo(float w, float h);
void ResetNormalCamera(float w, float h);
Vec3 ResetCameraSnapClient(float w, float h);
CameraInfo* NormalCamera();
CameraInfo* SpecailCamera();
void SetCarmera(Camera* camera, float coefficient, float w, float h);
void SetCarmeraX(Camera* camera, bool withField, float baseField);
void SetCarmeraRelative(Camera* camera, float coefficient, float w, float h);

inline Vec3 MainBgScale{0, 0, 0};
void SetMainBgScaleConfig(int index);
void SetMainBgScaleData(float x, float y);
Vec3 ShowMainBgScale();
// Forgets the background scale read from the store (a restart).
void ForgetMainBgScale();

// The UI position over a 3D point, and back; positions through an effects camera at a depth; a screen point in
// the local space of a UI camera.
Vec3 WorldTransScreen(Vec3 vWorld, const Camera& cam3d, const Camera& cam2d);
Vec3 ScreenTransWorld(Vec3 vScreen, const Camera& cam3d, const Camera& cam2d);
Vec3 FxWorldPos(Vec3 pos, const Camera& cam3d, const Camera& camfx, int z);
Vec3 ClickPos2UIPos(Vec3 screen, const Camera& uiCamera);

void GravityTop(Node* go, float rate);
void GravityBottom(Node* go, float rate);
void DeletChild(Node* t);
void DeleteChildFromParent(Node* parent);
// Destroys a grid's children and lays the grid out again, also when it had none.
void DeleteGridChild(Node* grid);
void ReplaceGameObject(Node* oldGo, Node* newGo);
// Gives the button at `index` the selected look and every other one the plain look.
void ChangeButtonSelectState(const std::vector<Node*>& buttonList, int index);

// Switches off (on) the game behaviours, the template components, of every scene object with the tag.
void DisableMonoScriptByTag(const std::string& tagName);
void EnableMonoScriptByTag(const std::string& tagName);
// Quits the application when Escape (the back key) went down in this frame.
void TestQuit();

void TransformLU2C(float& pX, float& pY, float pWidth, float pHeight);
void TransformLB2C(float& pX, float& pY, float pWidth, float pHeight);
void TransformC2LU(float& pX, float& pY, float pWidth, float pHeight);

}  // namespace GameTool
