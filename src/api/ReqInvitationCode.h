// ReqInvitationCode: the server calls of account invitations and the mentor activity: invitation info and awards,
// binding to a teacher, contact texts, graduation awards and the teacher rank (handler "PlayerInviteHandler").
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "api/AbsRequest.h"

// Forward declarations are enough because the records appear here only as template arguments of
// Reply and Callback. Code that looks inside a delivered record has to include the model header
// that defines it.
class Award;
class AwardPack;
class PlayerInvitation;
class PlayerInviteInfo;
class PlayerMentorInfo;
class SuperPlayerInfo;

// Each remote function is a pair: a Remote constant, whose type carries the remote name, argument
// types and reply types, and a method that takes the callback first and then the arguments in Args
// order. The reply types map one by one to the callback parameters: List<AwardPack> becomes
// std::vector<Ptr<AwardPack>>, a single record becomes a Ptr, and plain values such as bool or
// std::string stay as they are. Changing one half of a pair means changing the other.
class ReqInvitationCode : public AbsRequest {
 public:
  static constexpr Remote<"G:PlayerInviteHandler.queryAccountInvitationInfo", Args<>,
                          Reply<List<int32_t>, List<PlayerInvitation>, List<AwardPack>>>
      kQueryAccountInvitationInfo{};
  // Replies with a string, while kBind further down replies with a bool, so the two bindings need
  // different result handling.
  static constexpr Remote<"G:PlayerInviteHandler.BindTeacher", Args<std::string, std::string>, Reply<std::string>>
      kBindTeacher{};
  static constexpr Remote<"G:PlayerInviteHandler.GetContactContent", Args<>, Reply<std::string>> kGetContactContent{};
  static constexpr Remote<"G:PlayerInviteHandler.GetFinishGraduationAwards", Args<int32_t>, Reply<List<Award>>>
      kGetFinishGraduationAwards{};
  static constexpr Remote<"G:PlayerInviteHandler.GetTeacherContactContent", Args<>, Reply<std::string>>
      kGetTeacherContactContent{};
  // Takes no argument and lists AwardPack records. kGetFinishGraduationAwards takes a level and
  // replies with plain Award records, so the two results are not interchangeable.
  static constexpr Remote<"G:PlayerInviteHandler.QueryFinishGraduationAwards", Args<>, Reply<List<AwardPack>>>
      kQueryFinishGraduationAwards{};
  static constexpr Remote<"G:PlayerInviteHandler.QueryMentorInfo", Args<>, Reply<List<AwardPack>, PlayerMentorInfo>>
      kQueryMentorInfo{};
  static constexpr Remote<"G:PlayerInviteHandler.QueryTeacherRank", Args<>, Reply<List<SuperPlayerInfo>>>
      kQueryTeacherRank{};
  static constexpr Remote<"G:PlayerInviteHandler.ReceiveStudentFinishAwards", Args<int32_t>, Reply<List<Award>>>
      kReceiveStudentFinishAwards{};
  static constexpr Remote<"G:PlayerInviteHandler.SetContactContent", Args<std::string>, Reply<bool>>
      kSetContactContent{};
  static constexpr Remote<"G:PlayerInviteHandler.bind", Args<std::string>, Reply<bool>> kBind{};
  static constexpr Remote<"G:PlayerInviteHandler.getAwardList", Args<>, Reply<List<AwardPack>>> kGetAwardList{};
  // Has the same Args and Reply as kGetInviteCode. Only the remote name tells them apart, so the
  // types would not reveal a mix-up.
  static constexpr Remote<"G:PlayerInviteHandler.getBind", Args<>, Reply<PlayerInviteInfo>> kGetBind{};
  static constexpr Remote<"G:PlayerInviteHandler.getInviteCode", Args<>, Reply<PlayerInviteInfo>> kGetInviteCode{};
  static constexpr Remote<"G:PlayerInviteHandler.getInvitedFriend", Args<>, Reply<List<PlayerInviteInfo>>>
      kGetInvitedFriend{};
  static constexpr Remote<"G:PlayerInviteHandler.getRankList", Args<int32_t>, Reply<List<PlayerInviteInfo>>>
      kGetRankList{};
  // The awards come first and the int32_t list second. kQueryAccountInvitationInfo puts its
  // int32_t list first, so a handler written for one does not fit the other.
  static constexpr Remote<"G:PlayerInviteHandler.receiveAccountInviteAward", Args<int32_t, int32_t>,
                          Reply<List<Award>, List<int32_t>>>
      kReceiveAccountInviteAward{};
  static constexpr Remote<"G:PlayerInviteHandler.receiveAward", Args<int32_t>, Reply<List<Award>>> kReceiveAward{};

  void QueryAccountInvitationInfo(
      Callback<std::vector<int32_t>, std::vector<Ptr<PlayerInvitation>>, std::vector<Ptr<AwardPack>>> callback);
  // Both arguments are strings, so swapping deviceId and inviteCode still compiles. Bind takes the
  // invite code alone.
  void BindTeacher(Callback<std::string> callback, const std::string& deviceId, const std::string& inviteCode);
  void GetContactContent(Callback<std::string> callback);
  void GetFinishGraduationAwards(Callback<std::vector<Ptr<Award>>> callback, int32_t level);
  void GetTeacherContactContent(Callback<std::string> callback);
  void QueryFinishGraduationAwards(Callback<std::vector<Ptr<AwardPack>>> callback);
  void QueryMentorInfo(Callback<std::vector<Ptr<AwardPack>>, Ptr<PlayerMentorInfo>> callback);
  void QueryTeacherRank(Callback<std::vector<Ptr<SuperPlayerInfo>>> callback);
  void ReceiveStudentFinishAwards(Callback<std::vector<Ptr<Award>>> callback, int32_t type);
  void SetContactContent(Callback<bool> callback, const std::string& msg);
  void Bind(Callback<bool> callback, const std::string& inviteCode);
  void GetAwardList(Callback<std::vector<Ptr<AwardPack>>> callback);
  void GetBind(Callback<Ptr<PlayerInviteInfo>> callback);
  void GetInviteCode(Callback<Ptr<PlayerInviteInfo>> callback);
  void GetInvitedFriend(Callback<std::vector<Ptr<PlayerInviteInfo>>> callback);
  void GetRankList(Callback<std::vector<Ptr<PlayerInviteInfo>>> callback, int32_t top);
  // Two int32_t values in a fixed order: days 7 with playerCount 3 is passed as (7, 3), and (3, 7)
  // would compile just as well.
  void ReceiveAccountInviteAward(Callback<std::vector<Ptr<Award>>, std::vector<int32_t>> callback, int32_t days,
                                 int32_t playerCount);
  void ReceiveAward(Callback<std::vector<Ptr<Award>>> callback, int32_t type);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
