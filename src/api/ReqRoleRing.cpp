/*
 * Sends the ring requests of a hero and passes their replies to callbacks. No ring state is kept
 * here: a refresh, a selection and a confirmation are separate requests, and the caller decides
 * when to send each.
 */
#include "api/ReqRoleRing.h"

#include "api/RemoteCodec.h"
#include "model/SkillRecords.h"

void ReqRoleRing::Confirm(Callback<std::vector<Ptr<RingPassiveSkill>>> callback, int32_t roleId) {
  Send(kConfirm, std::move(callback), roleId);
}
void ReqRoleRing::RandomFresh(Callback<std::vector<Ptr<RingPassiveSkill>>> callback, int32_t roleId) {
  Send(kRandomFresh, std::move(callback), roleId);
}
// The reply holds a number, then one skill, then a list of skills, and the callback must keep that
// order.
void ReqRoleRing::RandomSelect(Callback<int32_t, Ptr<RingPassiveSkill>, std::vector<Ptr<RingPassiveSkill>>> callback,
                               int32_t roleId, int32_t index) {
  Send(kRandomSelect, std::move(callback), roleId, index);
}
void ReqRoleRing::Unlock(Callback<bool> callback, int32_t roleId, int32_t index) {
  Send(kUnlock, std::move(callback), roleId, index);
}
void ReqRoleRing::View(Callback<std::vector<Ptr<RingPassiveSkill>>, std::vector<Ptr<RingPassiveSkill>>> callback,
                       int32_t roleId) {
  Send(kView, std::move(callback), roleId);
}
// Replies in the same shape as View, but also needs the player id, which goes before the hero id.
void ReqRoleRing::ViewOneRole(Callback<std::vector<Ptr<RingPassiveSkill>>, std::vector<Ptr<RingPassiveSkill>>> callback,
                              int64_t playerId, int32_t roleId) {
  Send(kViewOneRole, std::move(callback), playerId, roleId);
}

void ReqRoleRing::Declare(Declarations& out) {
  out.Add(kConfirm, kRandomFresh, kRandomSelect, kUnlock, kView, kViewOneRole);
}
