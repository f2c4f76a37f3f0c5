// The reincarnation preview: a hero's attributes now, after reincarnating at level 1 and after reincarnating at its
// present level, with the fragments it would consume. Its button wakes from role level 60, refuses while fewer than
// 150 fragments are held and otherwise asks once more; the answer changes nothing, for no request performs a
// reincarnation.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/BaseController.h"

class RoleBase;

namespace ReincarnationRules {
inline constexpr int32_t kOpenLevel = 60;
inline constexpr int32_t kNeed = 150;
inline constexpr const char* kShort = "转生道具不足！";
inline constexpr const char* kAsk = "是否转生？";
// The three previews of the reply, in order: now, after at level 1, after at the present level.
inline constexpr const char* kLists[] = {"nowArr", "firstArr", "keptArr"};
}  // namespace ReincarnationRules

class ReincarnationView;

class ReincarnationController : public EasyBaseController<ReincarnationView> {
 public:
  static constexpr const char* kPath = "RoleShow/Prefab_Reincarnation";
  ReincarnationController() : EasyBaseController("ReincarnationController", {.path = kPath}, MoudleType::window) {}
  int32_t roleId = 0;
  int32_t level = 0;
  int32_t reincarnation = 0;
};

class ReincarnationView : public EasyBaseView<ReincarnationController> {
 public:
  // The fragments the server counts for the hero; -1 until the preview arrives.
  int32_t count = -1;

  void InitView() override;
  void OnPreview(int32_t itemCount, std::vector<Ptr<RoleBase>> rows);
  void OnClickReincarnation();

 private:
  Outlet<Label> costNum{*this, "costNum"}, lbLevel{*this, "lbLevel"};
  Outlet<Button> reincarnationBtn{*this, "reincarnationBtn"}, backBtn{*this, "close"};
};
