/*
 * Forwards the invitation and mentor calls to Send: codes and binding, contact texts, ranks and
 * awards. Award queries deliver AwardPack records, while the calls that collect awards deliver
 * Award records, so the two kinds need different callbacks. Texts, levels, types and counts are
 * passed on unchecked, and no reply is kept here.
 */
#include "api/ReqInvitationCode.h"

#include "api/RemoteCodec.h"
#include "model/ItemRecords.h"
#include "model/SocialRecords.h"
#include "model/SuperPvpRecords.h"

// Three lists arrive in a fixed order: plain int32_t values, PlayerInvitation records and
// AwardPack records.
void ReqInvitationCode::QueryAccountInvitationInfo(
    Callback<std::vector<int32_t>, std::vector<Ptr<PlayerInvitation>>, std::vector<Ptr<AwardPack>>> callback) {
  Send(kQueryAccountInvitationInfo, std::move(callback));
}
void ReqInvitationCode::BindTeacher(Callback<std::string> callback, const std::string& deviceId,
                                    const std::string& inviteCode) {
  // Both arguments are strings, so the order matters and the compiler cannot check it: the device
  // id first, the invite code second.
  Send(kBindTeacher, std::move(callback), deviceId, inviteCode);
}
void ReqInvitationCode::GetContactContent(Callback<std::string> callback) {
  Send(kGetContactContent, std::move(callback));
}
void ReqInvitationCode::GetFinishGraduationAwards(Callback<std::vector<Ptr<Award>>> callback, int32_t level) {
  // Collects awards for one level, while QueryFinishGraduationAwards takes no level and delivers
  // the packs.
  Send(kGetFinishGraduationAwards, std::move(callback), level);
}
void ReqInvitationCode::GetTeacherContactContent(Callback<std::string> callback) {
  Send(kGetTeacherContactContent, std::move(callback));
}
void ReqInvitationCode::QueryFinishGraduationAwards(Callback<std::vector<Ptr<AwardPack>>> callback) {
  Send(kQueryFinishGraduationAwards, std::move(callback));
}
void ReqInvitationCode::QueryMentorInfo(Callback<std::vector<Ptr<AwardPack>>, Ptr<PlayerMentorInfo>> callback) {
  // The list of packs comes before the single PlayerMentorInfo, so the callback must take them in
  // that order.
  Send(kQueryMentorInfo, std::move(callback));
}
void ReqInvitationCode::QueryTeacherRank(Callback<std::vector<Ptr<SuperPlayerInfo>>> callback) {
  Send(kQueryTeacherRank, std::move(callback));
}
void ReqInvitationCode::ReceiveStudentFinishAwards(Callback<std::vector<Ptr<Award>>> callback, int32_t type) {
  Send(kReceiveStudentFinishAwards, std::move(callback), type);
}
void ReqInvitationCode::SetContactContent(Callback<bool> callback, const std::string& msg) {
  // The text is passed on as it is, even when empty, and the reply is a bool that does not repeat
  // it.
  Send(kSetContactContent, std::move(callback), msg);
}
void ReqInvitationCode::Bind(Callback<bool> callback, const std::string& inviteCode) {
  // Sends the invite code alone and gets a bool, whereas BindTeacher also sends a device id and
  // gets a string.
  Send(kBind, std::move(callback), inviteCode);
}
void ReqInvitationCode::GetAwardList(Callback<std::vector<Ptr<AwardPack>>> callback) {
  Send(kGetAwardList, std::move(callback));
}
void ReqInvitationCode::GetBind(Callback<Ptr<PlayerInviteInfo>> callback) { Send(kGetBind, std::move(callback)); }
void ReqInvitationCode::GetInviteCode(Callback<Ptr<PlayerInviteInfo>> callback) {
  // GetBind and this call both deliver one PlayerInviteInfo, so a wrong constant here would still
  // fit the callback.
  Send(kGetInviteCode, std::move(callback));
}
void ReqInvitationCode::GetInvitedFriend(Callback<std::vector<Ptr<PlayerInviteInfo>>> callback) {
  Send(kGetInvitedFriend, std::move(callback));
}
void ReqInvitationCode::GetRankList(Callback<std::vector<Ptr<PlayerInviteInfo>>> callback, int32_t top) {
  // The top value is not limited here; zero or a negative number is sent too.
  Send(kGetRankList, std::move(callback), top);
}
void ReqInvitationCode::ReceiveAccountInviteAward(Callback<std::vector<Ptr<Award>>, std::vector<int32_t>> callback,
                                                  int32_t days, int32_t playerCount) {
  // Both numbers are int32_t: 7 days with 3 players has to go out as 7, 3. Besides the awards, the
  // reply carries an int32_t list.
  Send(kReceiveAccountInviteAward, std::move(callback), days, playerCount);
}
void ReqInvitationCode::ReceiveAward(Callback<std::vector<Ptr<Award>>> callback, int32_t type) {
  Send(kReceiveAward, std::move(callback), type);
}

void ReqInvitationCode::Declare(Declarations& out) {
  // All 18 calls that have a method above are listed, in the order of those methods; a new call
  // needs its constant added here as well.
  out.Add(kQueryAccountInvitationInfo, kBindTeacher, kGetContactContent, kGetFinishGraduationAwards,
          kGetTeacherContactContent, kQueryFinishGraduationAwards, kQueryMentorInfo, kQueryTeacherRank,
          kReceiveStudentFinishAwards, kSetContactContent, kBind, kGetAwardList, kGetBind, kGetInviteCode,
          kGetInvitedFriend, kGetRankList, kReceiveAccountInviteAward, kReceiveAward);
}
