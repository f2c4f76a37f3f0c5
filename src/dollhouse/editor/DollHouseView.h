// The decorating editor's controller and the part of its view that the house reaches without the editor open: the
// doll poses that a tap on a doll cycles through. The editor's screen itself builds on these.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "ui/BaseController.h"

class DollHouseInfo;
class DollHouseView;

class DollHouseController : public EasyBaseController<DollHouseView> {
 public:
  DollHouseController()
      : EasyBaseController("DollHouseController", {.path = "DollHouse/Prefab_DollHouse", .noStaticTop = true},
                           MoudleType::module) {}
  Ref<DollHouseInfo> dollHouseInfo;
  Ref<DollHouseView> dlv;
  // Shown again after a screen opened over it closed.
  bool isBack = false;

  void OnShow() override {}
  void DoShow(BaseController* subMoudle, const std::any& obj) override;
};

class DollHouseView : public EasyBaseView<DollHouseController> {
 public:
  // The poses of a doll by index: standing 0 to 2, sitting 3 to 7, lying 8 to 10.
  static constexpr std::array<std::string_view, 11> kPoses = {"standPose1", "standPose2", "standPose3", "sitPose1",
                                                              "sitPose2",   "sitPose3",   "sitPose4",   "sitPose5",
                                                              "liePose1",   "liePose2",   "liePose3"};
  static constexpr int kFirstSit = 3, kFirstLie = 8;
  static constexpr float kPoseFade = 0.2f;
  // The index of the pose last chosen or named.
  static inline int randomId = 0;

  static DollHouseView* Instance();
  // A random standing (indexes 0 to 2) or sitting (3 to 7) pose other than `randomId`.
  static std::string GetPevraRandPose(bool standing);
  // A random lying pose other than `name`.
  static std::string GetPevraRandLiePos(std::string_view name);
  // Sets `randomId` to the pose's index (unchanged for a name that is no pose).
  static void GetIndex(std::string_view name);
  // The pose a tap on a doll turns it to, from the clip it shows now.
  static std::string NextPoseAfter(std::string_view clip);

  // The catalogue reopens on its category after a screen over the editor closed.
  virtual void BackFromSubModlue() {}

 protected:
  void Awake() override;
  void OnDestroy() override;
};
