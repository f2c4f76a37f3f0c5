// Share claims: a reward that the player earns by sharing the game to the host platform's chat. The share itself
// belongs to the social features, which fill `doShare` and `shareDone`; until they do, no share can start and the
// share button only says so. A share that counts sends its claim as soon as the game session is live: at once
// when the connection stayed up, after the session has logged in again when it dropped meanwhile. The claim then
// frees the share for a new one.
//
//   ShareClaims::Start(*this, "发放回归奖励", "发放奖励", [this] { GetRebackAward(getType); });
#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace ShareClaims {

// Starts one share to the host platform's chat and runs `counted` when the share counts; ignored while another
// share is running. Unset: the build has no share road.
inline std::function<void(std::function<void()> counted)> doShare;
// Frees the running share, so that a new one may start.
inline std::function<void()> shareDone;

// Logged in, with the game connection open.
bool SessionLive();
// Shares; when the share counts, logs `countedLine` and starts on `host` the wait for a live session, which logs
// `claimLine`, runs `claim` and frees the share. The wait ends with `host`, without a claim. Without a share road
// it toasts "敬请期待".
void Start(Component& host, std::string countedLine, std::string claimLine, std::function<void()> claim);
// The wait itself: checks at once and then once a frame.
Routine ClaimWhenLive(std::string claimLine, std::function<void()> claim, std::function<bool()> live);

}  // namespace ShareClaims
