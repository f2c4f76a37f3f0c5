// Social records: chat lines, horn and private messages, mail, notices, support feedback, friends, invitations and
// mentors.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/PlayerRecords.h"
#include "net/codec/Complex.h"

// Forward declarations are enough here because the records below only hold Ptr handles to these
// types. Code that reads a member of an Award or a SuperPlayerInfo must also include the header
// that defines it.
class Award;
class PlayerTalkInfo;
class SuperPlayerInfo;

// The two constant families overlap: 1 is CHAT_CONTENT_TYPE_MOTION in one and CHAT_TYPE_WORLD in
// the other. A bare number therefore says nothing until you know which family it belongs to.
class ChatInfo : public Complex {
 public:
  MB_RECORD(ChatInfo)
  static constexpr int32_t CHAT_CONTENT_TYPE_CONTENT = 0;
  static constexpr int32_t CHAT_CONTENT_TYPE_MOTION = 1;
  static constexpr int32_t CHAT_TYPE_WORLD = 1;
  static constexpr int32_t CHAT_TYPE_PRIVATE = 2;
  static constexpr int32_t CHAT_TYPE_LEAGUE = 3;
  static constexpr int32_t CHAT_TYPE_LEAGUE_INVITE = 4;
  int64_t playerId = 0;
  std::string name;
  int32_t vip = 0;
  std::string content;
  // Starts at 0, which equals none of the CHAT_TYPE_ values 1 to 4, so an unset value can be told
  // from a real one.
  int32_t chatType = 0;
  int32_t type = 0;
  int32_t headId = 0;
  int64_t time = 0;
  int32_t inviate = 0;
  std::string extral;
};

// Player details that a TalkMessage points to. playerId and accountID are separate 64-bit numbers,
// so one cannot stand in for the other.
class PlayerTalkInfo : public Complex {
 public:
  MB_RECORD(PlayerTalkInfo)
  int64_t playerId = 0;
  std::string name;
  int64_t accountID = 0;
  int32_t level = 0;
  int32_t vipLevel = 0;
  int32_t faceLevel = 0;
  int32_t headIco = 0;
  int32_t sex = 0;
  int32_t status = 0;
};

class TalkMessage : public Complex {
 public:
  MB_RECORD(TalkMessage)
  static constexpr std::string_view TALK_CHANNEL_WORLD = "0";
  static constexpr int32_t MSGTYPE_LOUDSPEAKER = 1;
  Ptr<PlayerTalkInfo> playerTalkInfo;
  std::string msg;
  // Text, not a number: the world channel is the string "0" held in TALK_CHANNEL_WORLD, so compare
  // strings. "00" would not match.
  std::string channel;
  // 32 bits wide here but 64 bits in TalkMsg, so copying a time from there to here can lose the
  // high part.
  int32_t createTime = 0;
  int32_t msgType = 0;
};

class TalkMsg : public Complex {
 public:
  MB_RECORD(TalkMsg)
  static constexpr int32_t STATUS_UNREAD = 0;
  static constexpr int32_t STATUS_READ = 1;
  int64_t id = 0;
  int64_t sendPlayerId = 0;
  int64_t receivePlayerId = 0;
  std::string content;
  // The default 0 equals STATUS_UNREAD, so a new message counts as unread until it is set to
  // STATUS_READ.
  int32_t status = 0;
  int64_t createTime = 0;
};

class WorldChatMessage : public Complex {
 public:
  MB_RECORD(WorldChatMessage)
  std::string userName;
  std::string textMsg;
  std::string expand;
};

class GMTalkInfo : public Complex {
 public:
  MB_RECORD(GMTalkInfo)
  int64_t playerId = 0;
  std::string type;
  std::string playerInfo;
  std::string GMInfo;
};

// Declares no data members of its own, like ChatPrivate and ChatShield below. What sets the three
// apart is the record type that MB_RECORD is given.
class ChatWorld : public Complex {
 public:
  MB_RECORD(ChatWorld)
};

class ChatPrivate : public Complex {
 public:
  MB_RECORD(ChatPrivate)
};

class ChatShield : public Complex {
 public:
  MB_RECORD(ChatShield)
};

class Mail : public Complex {
 public:
  MB_RECORD(Mail)
  static constexpr int32_t TYPE_SYS = 0;
  static constexpr int32_t TYPE_PVP_A = 10;
  static constexpr int32_t TYPE_PVP_D = 20;
  static constexpr int32_t TYPE_REQUEST_PAY = 30;
  static constexpr int32_t TYPE_REQUEST_PAY_REFUSE = 40;
  static constexpr int32_t TYPE_REQUEST_PAY_APPROVE = 50;
  static constexpr int32_t TYPE_PVP_MATCH = 60;
  static constexpr int32_t TYPE_INVITE_JOIN_LEAGUE = 70;
  static constexpr int32_t TYPE_RUI_YA = 80;
  // Awards as records, next to the text form in awards. They are plain separate members, so
  // changing one leaves the other as it was.
  std::vector<Ptr<Award>> awardlist;
  int64_t id = 0;
  std::string title;
  std::string content;
  std::string awards;
  // The default 0 is also TYPE_SYS, so a mail whose type was never set looks the same as a system
  // mail. The other types step by ten, from 10 to 80.
  int32_t mailType = 0;
  // Kept apart from isReceive, so a mail can have one flag set and the other still 0.
  int32_t isRead = 0;
  int32_t isReceive = 0;
  int64_t sendTime = 0;
  std::string senderName;
  std::string extraInfo;
};

// Inherits the data and the TYPE_ constants of Mail and adds no member. A Fields override hides
// the base one, so inherited members are walked only where the override calls Mail::Fields, the
// pattern PlayerFriendHelper uses on its own base.
class MailHistory : public Mail {
 public:
  MB_RECORD(MailHistory)
};

class Messages : public Complex {
 public:
  MB_RECORD(Messages)
  int64_t id = 0;
  std::string title;
  std::string content;
};

class Notice : public Complex {
 public:
  MB_RECORD(Notice)
  static constexpr int32_t XTYPE_IMMEDIATELY = 1;
  static constexpr int32_t XTYPE_LOGIN = 2;
  static constexpr int32_t XTYPE_UPDATE = 3;
  static constexpr int32_t XTYPE_OPEN_SERVER = 4;
  static constexpr int32_t XTYPE_UNION_SERVER = 5;
  static constexpr int32_t XTYPE_PROTOCOL_SERVER = 6;
  static constexpr int32_t PRIORITY_GM = 10;
  static constexpr std::string_view WORLD_CHAT = "worldChat";
  int32_t noticeId = 0;
  std::string title;
  std::string body;
  int64_t startTime = 0;
  int64_t endTime = 0;
  int32_t priority = 0;
  std::string serverId;
  std::string channelId;
  int32_t delaySecond = 0;
  // Starts at 0, outside the XTYPE_ values 1 to 6, so a notice with no kind set matches none of
  // them.
  int32_t xtype = 0;
};

// Close to PlayerFeedback but not interchangeable with it: playerID is a 64-bit number here and a
// string there, so moving data between the two needs a conversion. This one also has
// publishChannel and type, and lacks the id.
class PlayerFeedbackInfo : public Complex {
 public:
  MB_RECORD(PlayerFeedbackInfo)
  std::string serverID;
  int64_t playerID = 0;
  std::string title;
  std::string info;
  std::string reply;
  int32_t status = 0;
  int64_t createTime = 0;
  int64_t replyTime = 0;
  std::string name;
  std::string publishChannel;
  std::string type;
};

class PlayerFeedback : public Complex {
 public:
  MB_RECORD(PlayerFeedback)
  int64_t id = 0;
  std::string serverID;
  std::string playerID;
  std::string title;
  std::string info;
  std::string reply;
  int32_t status = 0;
  int64_t createTime = 0;
  int64_t replyTime = 0;
  std::string name;
};

class Notify : public Complex {
 public:
  MB_RECORD(Notify)
};

// id is 32 bits and playerId is 64 bits. A player id stored in id would be cut once it passes
// 2147483647.
class PlayerFriendInfo : public Complex {
 public:
  MB_RECORD(PlayerFriendInfo)
  int32_t id = 0;
  // Starts at 0, while the STATE_ values in PlayerFriendConst run from 40 to 44, so a new record
  // is in none of those states.
  int32_t state = 0;
  int32_t receiveState = 0;
  int32_t giveState = 0;
  int64_t playerId = 0;
  std::string name;
  int32_t sex = 0;
  int32_t level = 0;
  int32_t vipLevel = 0;
  int32_t faceTotal = 0;
  int32_t faceLevel = 0;
  int32_t head = 0;
  int32_t sosStatus = 0;
  int32_t inviteStatus = 0;
};

// Holds constants only. The EGS_ values (0 to 2), ERS_ values (10, 11) and STATE_ values (40 to
// 44) do not overlap, so a value from the wrong family fails to match instead of passing for
// another state. Keep new values distinct for the same reason.
class PlayerFriendConst : public Complex {
 public:
  MB_RECORD(PlayerFriendConst)
  static constexpr int32_t EGS_NOT = 0;
  static constexpr int32_t EGS_UNCLAIMED = 1;
  static constexpr int32_t EGS_RECEIVE = 2;
  static constexpr int32_t ERS_CAN = 10;
  static constexpr int32_t ERS_ALREADY = 11;
  static constexpr int32_t ENERGE_SEND_FRIEND_COUNT = 5;
  static constexpr int32_t STATE_FRIEND = 40;
  static constexpr int32_t STATE_PENDING = 41;
  static constexpr int32_t STATE_REJECT = 42;
  static constexpr int32_t STATE_STRANGER = 43;
  static constexpr int32_t STATE_APPLY = 44;
  static constexpr int32_t FRIEND_COUNT_MAX = 50;
  static constexpr int32_t CAN_BUY_FRIEND_COUNT = 50;
  static constexpr int32_t BUY_COST_INCREMENT = 10;
  static constexpr int32_t ENERY_GET_COUNT_MAX = 20;
  static constexpr int32_t ENERY_GIVE_VAL = 5;
};

// A base class must be a complete type, so OtherPlayer has to come from an include and cannot be
// forward declared as Award is.
class OtherPlayerAndFriend : public OtherPlayer {
 public:
  MB_RECORD(OtherPlayerAndFriend)
  int32_t state = 0;
};

class PlayerInvitation : public Complex {
 public:
  MB_RECORD(PlayerInvitation)
  int64_t id = 0;
  int32_t loginDays = 0;
};

// Holds two pairs of id and code: playerId with inviteCode, and invitePlayerId with
// invitePlayerCode. Keep each code with its own id when filling the record.
class PlayerInviteInfo : public Complex {
 public:
  MB_RECORD(PlayerInviteInfo)
  int64_t playerId = 0;
  std::string inviteCode;
  int64_t invitePlayerId = 0;
  std::string invitePlayerCode;
  std::string name;
  int32_t level = 0;
  std::string progress;
  int32_t inviteSum = 0;
};

class DailyInviteInfo : public Complex {
 public:
  MB_RECORD(DailyInviteInfo)
  std::string contractInfo;
  std::string arenaInfo;
  // The one numeric member here. The other four are strings, whose layout this class does not
  // define.
  int32_t spiritPetShareCount = 0;
  std::string currencyShareInfo;
  std::string eliteDungeonInfo;
  std::string ordinaryDungeonInfo;
};

class PlayerMentorInfo : public Complex {
 public:
  MB_RECORD(PlayerMentorInfo)
  std::string teacherName;
  bool isLeaveSchool = false;
  std::string code;
  // SuperPlayerInfo is only forward declared in this header. Its Fields method, in
  // SuperPvpRecords.cpp, walks a name, a level and an extra string.
  std::vector<Ptr<SuperPlayerInfo>> superPlayerInfos;
  int32_t bindLevel = 0;
  int32_t finishLevel = 0;
  int32_t conditonLevel = 0;
};

class PlayerMentor : public Complex {
 public:
  MB_RECORD(PlayerMentor)
};

class PlayerMentorContact : public Complex {
 public:
  MB_RECORD(PlayerMentorContact)
};

class StudentCount : public Complex {
 public:
  MB_RECORD(StudentCount)
};

class IdentifyConf : public Complex {
 public:
  MB_RECORD(IdentifyConf)
  std::string channelName;
  int32_t display = 0;
  std::string content;
};

// Has the same members as IdentifyInfoParkou except for the key, which is accountId here and id
// there. Neither class derives from the other, so a member added to one does not appear in the
// other.
class IdentifyInfo : public Complex {
 public:
  MB_RECORD(IdentifyInfo)
  int64_t accountId = 0;
  std::string idetifyId;
  std::string name;
  int32_t birthday = 0;
  int32_t sex = 0;
};

class IdentifyInfoParkou : public Complex {
 public:
  MB_RECORD(IdentifyInfoParkou)
  int64_t id = 0;
  std::string idetifyId;
  std::string name;
  int32_t birthday = 0;
  int32_t sex = 0;
};

// Adds every record of this family to the registry under its name.
void RegisterSocialRecords(RecordRegistry& registry);
