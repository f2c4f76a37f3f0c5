// GameInstance: the scene object that survives scene loads and hosts routines that must outlive a screen (the
// landing step loads the scene "Main" on it).
#pragma once
#include "engine/scene/Template.h"

class GameInstance : public TemplateComponent {
 public:
  static constexpr const char* kTemplate = "GamePrefab/GameInstance";
  static GameInstance* instance();
  // Makes the object when none exists, and the never-destroyed helper with it.
  static GameInstance& EnsureCreated();
  static constexpr const char* kReturnText = "这里是android 凋用的";
  // A control of the template may call it: the shared dialog with the host's return notice.
  void OnClickReturn();

 protected:
  void Start() override;
  void OnDestroy() override;
};
