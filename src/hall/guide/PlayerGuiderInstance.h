// The newbie guide's progress for one session and the lookups on its configured step chain. Screens, the battle and
// the hall ask it whether scripted behaviour applies (IsStep, IsBigStep, IsNotInGuide...) and move it on (Init, Next,
// ForceNext). The server keeps the progress as a PlayerGuide record; the step runner saves it.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "core/UserInstance.h"
#include "engine/base/Ptr.h"

class GuiderInfo;
class PlayerGuide;
struct GuiderInfoLinked;

// A step position: big, small and tiny step.
class PlayerGuiderInfo {
 public:
  int32_t currentBig = -1;
  int32_t currentSmall = -1;
  int32_t tiny = 0;

  int32_t bigStep() const { return currentBig; }
  int32_t smallStep() const { return currentSmall; }
  int32_t tinyStep() const { return tiny; }

  static PlayerGuiderInfo From(const GuiderInfo& gi);
  static PlayerGuiderInfo From(const PlayerGuide& pg);
  static PlayerGuiderInfo From(int32_t bigStep, int32_t smallStep);
  void SetStep(int32_t bigStep, int32_t smallStep);
  void SetStep(int32_t bigStep, int32_t smallStep, int32_t tinyStep);
  void ResetStep();
  void ResetSmallStep() { currentSmall = 0; }
};

// Lookups by step on the chain, in table order; the first match wins.
namespace GuiderLinks {
// The first link of (big, small), whatever its tiny step.
Ptr<GuiderInfoLinked> GetCurrGuiderInfo(int32_t currBigStep, int32_t smallStep);
// The first link of a big step.
Ptr<GuiderInfoLinked> GetCurrGuiderInfo(int32_t currBigStep);
// The first link of (big, small) and, unless tiny is 0, of that tiny step.
Ptr<GuiderInfoLinked> NextSmall(int32_t bigStep, int32_t smallStep, int32_t tiny);
// The first key row of a big step.
Ptr<GuiderInfoLinked> FirstKeyOf(int32_t bigStep);
}  // namespace GuiderLinks

class PlayerGuiderInstance : public GuideRunner {
 public:
  static constexpr int32_t MAX_BIG_STEP = 40;
  static constexpr int32_t NO_GUIDE_VIEW_BIG_STEP = -1;

  // The session's guide, created on first use and dropped with the session.
  static PlayerGuiderInstance& Session();
  // Installs the session's factory; the hall does so at start, and Session() does it when nobody has.
  static void InstallFactory();

  // The overlay's current row, kept in the session data.
  static Ptr<GuiderInfoLinked> Current();
  static void SetCurrent(Ptr<GuiderInfoLinked> link);

  int32_t startBig = 0;
  int32_t startSmall = 0;
  std::function<void(int32_t)> AfterNext;

  void Init(const Ptr<PlayerGuide>& pg) override;
  void Init(int32_t bigStep, int32_t smallStep);
  void Reset();
  void Next(int32_t bigStep, int32_t smallStep) override;
  void SetAfterNext(std::function<void(int32_t)> afterNext) override { AfterNext = std::move(afterNext); }

  int32_t BigStep();
  int32_t SmallStep();
  int32_t TinyStep();
  int32_t StartBig() const { return startBig; }
  int32_t StartSmall() const { return startSmall; }
  bool IsBigStep(int32_t bigStep);
  bool IsStep(int32_t bigStep, int32_t smallStep);
  bool IsNotInGuide();
  // Asks the session's guide, not the receiver: from big step 10 on (but for (20, 2)) the hall leaves the
  // overlay to the feature screens.
  bool IsNewFunctionAppend();
  bool IsNewGuideHelpBattle();
  // Big steps 0 to 9: the story and first battle, the draws, the line-up, gates 1 to 3 and the newbie tasks.
  bool TeachingFirstPhase() override;

  void ForceNext(int32_t big, int32_t small, int32_t tiny);
  // Advances to a row; true when a pending ForceNext was applied instead (the step and the overlay's current row
  // already moved).
  bool Next(const GuiderInfo& gi);
  Ptr<GuiderInfoLinked> NextSmall(int32_t bigStep, int32_t smallStep, int32_t tiny) const;
  void ResetSmallStep();

 private:
  PlayerGuiderInfo& Step();

  std::optional<PlayerGuiderInfo> current;
  std::optional<PlayerGuiderInfo> forceNext;
};
