/*
 * Play and Replay call each other in turn, one new routine a round, until the child is gone.
 */
#include "dollhouse/widgets/RePlayAnimation.h"

void RePlayAnimation::Awake() {
  if (!child && !childName_.empty()) child = Ref<Node>(node().FindDeep(childName_));
}

void RePlayAnimation::Play() {
  if (!child) return;
  child->SetActive(true);
  StartRoutine(Replay());
}

Routine RePlayAnimation::Replay() {
  co_await Seconds(kReplaySeconds);
  if (child) child->SetActive(false);
  Play();
  co_await Seconds(kTailSeconds);
}
