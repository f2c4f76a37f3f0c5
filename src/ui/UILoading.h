// The switch mask: one full-screen overlay with a spinner that blocks touches while a request or a screen switch
// is in flight. Several parties raise and close it; a close from below the highest level raised since the last
// close is ignored, so a request's reply never lifts the mask of a screen that is still building.
#pragma once
#include "engine/scene/Node.h"

namespace UILoading {

inline constexpr int REQUESTING = 0;    // a server request that waits longer than its delay
inline constexpr int LOADINGRES = 1;    // a screen switch
inline constexpr int IMPORTANTREQ = 2;  // a close at this level always hides the mask

// The mask's node under the UI manager, made from "UIPrefab/Common/Mask" on first need; empty without a manager.
Ref<Node> go();
void Show(int level);
inline void Mask(int level) { Show(level); }
// Shows the mask without touching the level.
void MaskBoxllider();
void Close(int level);
// Hides the mask without touching the level.
void Begin();
int maxLevel();
// Whether the mask is up now (for tests and the scripted player).
bool IsShown();
// Forgets the level (a fresh process; tests).
void Reset();

}  // namespace UILoading
