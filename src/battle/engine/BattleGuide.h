// BattleGuide: what the battle asks of the newbie guide (its progress, moving it on, opening its overlay). The
// guide installs the slots when it starts; with none installed the battle behaves as for a player who finished it.
#pragma once
#include <cstdint>
#include <functional>

namespace BattleGuide {

struct Slots {
  std::function<bool(int32_t bigStep)> isBigStep;
  std::function<bool(int32_t bigStep, int32_t smallStep)> isStep;
  // Moves the guide to (bigStep, smallStep) with no follow-up of the feature guides.
  std::function<void(int32_t bigStep, int32_t smallStep)> moveTo;
  // Opens the overlay at the current step; false when it did not open.
  std::function<bool()> open;
  // The player's guide is done: saved as finished, or ended by the skip panel.
  std::function<bool()> finished;
};

inline Slots slots;

inline bool IsBigStep(int32_t bigStep) { return slots.isBigStep && slots.isBigStep(bigStep); }
inline bool IsStep(int32_t bigStep, int32_t smallStep) { return slots.isStep && slots.isStep(bigStep, smallStep); }
inline void MoveTo(int32_t bigStep, int32_t smallStep) {
  if (slots.moveTo) slots.moveTo(bigStep, smallStep);
}
inline bool Open() { return slots.open && slots.open(); }
inline bool Finished() { return slots.finished && slots.finished(); }

}  // namespace BattleGuide

// The player's stars on a gate (normal mode unless `elite`); the stage campaigns install it, else none are held.
namespace BattleStars {
inline std::function<int32_t(int32_t gateId, bool elite)> findGateStar;
inline int32_t FindGateStar(int32_t gateId, bool elite = false) {
  return findGateStar ? findGateStar(gateId, elite) : 0;
}
}  // namespace BattleStars
