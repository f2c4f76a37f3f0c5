// The chapter's star-box panel: the three boxes of a mode with their thresholds, the player's stars against each,
// their rewards and which are already received. The gate screen shows it when the next box is not due yet.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Template.h"

class Award;
class GateStarAward;
class Node;

class ChapterBoxView : public TemplateComponent {
 public:
  static constexpr int32_t STAR_1 = 9, STAR_2 = 21, STAR_3 = 30;
  static constexpr int kMostAwards = 7;

  // The boxes of a chapter already received in one mode (0 to 3).
  static int32_t FindReceiveStatus(int32_t seassonID, int32_t chapterId, bool elite);
  static Ptr<GateStarAward> FindGateStarAward(int32_t sectionId);

  void DoShow(int32_t seasonId, int32_t star, int32_t sectionId, bool elite);
  void UpdateButtonState();
  void ShowAward(const std::vector<Ptr<Award>>& list1, const std::vector<Ptr<Award>>& list2,
                 const std::vector<Ptr<Award>>& list3);
  void InitItemData(const Award& award, Node& grid);
  void OnClickCloseButton();
  void OnClickUnGetButton();
  void DoHide() {}
  void Awake() override;

 private:
  Node* Box(int k) const;
  Node* Grid(int k) const;
};
