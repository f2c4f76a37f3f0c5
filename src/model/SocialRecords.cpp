/*
 * Describes the layout of the chat, mail, notice, feedback, friend, invitation, mentor and
 * identity records, and adds them to a RecordRegistry. As each Fields method runs, the walker
 * receives keys and members one by one, in an order that belongs to the layout. Two records build
 * on another one and call its Fields: MailHistory reuses Mail, and OtherPlayerAndFriend continues
 * OtherPlayer. TalkMessage, Mail and PlayerMentorInfo also contain nested records or lists.
 * RegisterSocialRecords comes last and has an Add line for every record whose Fields is defined
 * here.
 */
#include "model/SocialRecords.h"

#include "model/ItemRecords.h"
#include "model/SuperPvpRecords.h"

void ChatInfo::Fields(FieldWalker& f) {
  f.Int64("playerId", playerId);
  f.String("name", name);
  f.Int32("vip", vip);
  f.String("content", content);
  f.Int32("chatType", chatType);
  f.Int32("type", type);
  f.Int32("headId", headId);
  f.Int64("time", time);
  // The key is a literal of its own. Renaming the member would leave it unchanged, while editing
  // the literal changes what the walker is given, so treat the two as separate decisions.
  f.Int32("inviate", inviate);
  f.String("extral", extral);
}

// The speaker's details, nested in TalkMessage. Level, VIP level, face level and sex are Byte
// fields here, while PlayerFriendInfo passes the same four keys as Int32, so the two layouts are
// not interchangeable.
void PlayerTalkInfo::Fields(FieldWalker& f) {
  f.Int64("playerId", playerId);
  f.String("name", name);
  f.Int64("accountID", accountID);
  f.Byte("level", level);
  f.Byte("vipLevel", vipLevel);
  f.Byte("faceLevel", faceLevel);
  f.Int16("headIco", headIco);
  f.Byte("sex", sex);
  f.Int32("status", status);
}

void TalkMessage::Fields(FieldWalker& f) {
  // The sender comes first and as a whole record, ahead of the message text.
  f.Record("playerTalkInfo", playerTalkInfo);
  f.String("msg", msg);
  f.String("channel", channel);
  // 32 bits here but 64 in TalkMsg, so code that moves a time between the two records must make
  // sure the value fits the narrower one.
  f.Int32("createTime", createTime);
  f.Byte("msgType", msgType);
}

// Unlike TalkMessage, this record names both sides by a 64-bit player number and has no nested
// sender.
void TalkMsg::Fields(FieldWalker& f) {
  f.Int64("id", id);
  f.Int64("sendPlayerId", sendPlayerId);
  f.Int64("receivePlayerId", receivePlayerId);
  f.String("content", content);
  f.Int32("status", status);
  f.Int64("createTime", createTime);
}

void WorldChatMessage::Fields(FieldWalker& f) {
  f.String("userName", userName);
  f.String("textMsg", textMsg);
  f.String("expand", expand);
}

void GMTalkInfo::Fields(FieldWalker& f) {
  // The player number is kept in full, but both info fields are plain strings; whatever structure
  // they have is not visible to the walker.
  f.Int64("playerId", playerId);
  f.String("type", type);
  f.String("playerInfo", playerInfo);
  f.String("GMInfo", GMInfo);
}

// No fields to visit, as with ChatPrivate and ChatShield. The empty body is still needed, because
// the class declares a Fields method of its own.
void ChatWorld::Fields(FieldWalker& f) {}

void ChatPrivate::Fields(FieldWalker& f) {}

void ChatShield::Fields(FieldWalker& f) {}

void Mail::Fields(FieldWalker& f) {
  // The list of awards opens the record, ahead of the mail's id. It is separate from the awards
  // string further down, and this method does not keep the two in agreement.
  f.List("awardlist", awardlist);
  f.Int64("id", id);
  f.String("title", title);
  f.String("content", content);
  f.String("awards", awards);
  f.Int32("mailType", mailType);
  // An Int32 and not a Bool, as is isReceive; switching either call to Bool would change the
  // layout.
  f.Int32("isRead", isRead);
  f.Int32("isReceive", isReceive);
  f.Int64("sendTime", sendTime);
  f.String("senderName", senderName);
  f.String("extraInfo", extraInfo);
}

// Has exactly the layout of Mail. A field added to Mail::Fields appears here too; a field meant
// only for history belongs after this call.
void MailHistory::Fields(FieldWalker& f) { Mail::Fields(f); }

void Messages::Fields(FieldWalker& f) {
  f.Int64("id", id);
  f.String("title", title);
  f.String("content", content);
}

void Notice::Fields(FieldWalker& f) {
  f.Int32("noticeId", noticeId);
  f.String("title", title);
  f.String("body", body);
  f.Int64("startTime", startTime);
  f.Int64("endTime", endTime);
  f.Int32("priority", priority);
  // Passed as text and spelled with a small d, whereas the feedback records use the key serverID.
  // A lookup by key that respects case treats them as different fields.
  f.String("serverId", serverId);
  f.String("channelId", channelId);
  f.Int32("delaySecond", delaySecond);
  f.Int32("xtype", xtype);
}

void PlayerFeedbackInfo::Fields(FieldWalker& f) {
  f.String("serverID", serverID);
  // A 64-bit number here and a string in PlayerFeedback, under the same key. Moving feedback from
  // one record to the other needs a conversion, and text that is not a number needs handling.
  f.Int64("playerID", playerID);
  f.String("title", title);
  f.String("info", info);
  f.String("reply", reply);
  f.Int32("status", status);
  f.Int64("createTime", createTime);
  f.Int64("replyTime", replyTime);
  f.String("name", name);
  f.String("publishChannel", publishChannel);
  f.String("type", type);
}

// Close to PlayerFeedbackInfo but not the same: it starts with an id, has the player as text and
// ends at name, without publishChannel and type.
void PlayerFeedback::Fields(FieldWalker& f) {
  f.Int64("id", id);
  f.String("serverID", serverID);
  f.String("playerID", playerID);
  f.String("title", title);
  f.String("info", info);
  f.String("reply", reply);
  f.Int32("status", status);
  f.Int64("createTime", createTime);
  f.Int64("replyTime", replyTime);
  f.String("name", name);
}

void Notify::Fields(FieldWalker& f) {}

// Uses Int32 for the states, levels and sex, and Int64 only for playerId. The four state fields
// are independent, and none is derived from another here.
void PlayerFriendInfo::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.Int32("state", state);
  f.Int32("receiveState", receiveState);
  f.Int32("giveState", giveState);
  f.Int64("playerId", playerId);
  f.String("name", name);
  f.Int32("sex", sex);
  f.Int32("level", level);
  f.Int32("vipLevel", vipLevel);
  f.Int32("faceTotal", faceTotal);
  f.Int32("faceLevel", faceLevel);
  f.Int32("head", head);
  f.Int32("sosStatus", sosStatus);
  f.Int32("inviteStatus", inviteStatus);
}

void PlayerFriendConst::Fields(FieldWalker& f) {}

void OtherPlayerAndFriend::Fields(FieldWalker& f) {
  // The other player's fields are walked first, then the friendship state is added at the end, so
  // the start of the record matches a plain OtherPlayer.
  OtherPlayer::Fields(f);
  f.Int32("state", state);
}

void PlayerInvitation::Fields(FieldWalker& f) {
  f.Int64("id", id);
  f.Int32("loginDays", loginDays);
}

// Contains two players: playerId with its inviteCode, and invitePlayerId with its
// invitePlayerCode. The names are similar, so take care not to swap the pairs.
void PlayerInviteInfo::Fields(FieldWalker& f) {
  f.Int64("playerId", playerId);
  f.String("inviteCode", inviteCode);
  f.Int64("invitePlayerId", invitePlayerId);
  f.String("invitePlayerCode", invitePlayerCode);
  f.String("name", name);
  f.Int32("level", level);
  f.String("progress", progress);
  f.Int32("inviteSum", inviteSum);
}

void DailyInviteInfo::Fields(FieldWalker& f) {
  // Five of the six fields here are strings; only spiritPetShareCount is a number that can be used
  // without parsing.
  f.String("contractInfo", contractInfo);
  f.String("arenaInfo", arenaInfo);
  f.Int32("spiritPetShareCount", spiritPetShareCount);
  f.String("currencyShareInfo", currencyShareInfo);
  f.String("eliteDungeonInfo", eliteDungeonInfo);
  f.String("ordinaryDungeonInfo", ordinaryDungeonInfo);
}

void PlayerMentorInfo::Fields(FieldWalker& f) {
  f.String("teacherName", teacherName);
  f.Bool("isLeaveSchool", isLeaveSchool);
  f.String("code", code);
  // A list in the middle of the record. Its length varies, so for a walker that works by position
  // the three levels after it have no fixed offset.
  f.List("superPlayerInfos", superPlayerInfos);
  f.Int32("bindLevel", bindLevel);
  f.Int32("finishLevel", finishLevel);
  f.Int32("conditonLevel", conditonLevel);
}

// This and the next two records have no fields to hand over, and they are registered all the same.
void PlayerMentor::Fields(FieldWalker& f) {}

void PlayerMentorContact::Fields(FieldWalker& f) {}

void StudentCount::Fields(FieldWalker& f) {}

void IdentifyConf::Fields(FieldWalker& f) {
  f.String("channelName", channelName);
  f.Int32("display", display);
  f.String("content", content);
}

// Differs from IdentifyInfoParkou only in the first key, accountId against id; the four keys after
// it agree in name, call and order. A change to those belongs in both methods.
void IdentifyInfo::Fields(FieldWalker& f) {
  f.Int64("accountId", accountId);
  f.String("idetifyId", idetifyId);
  f.String("name", name);
  f.Int32("birthday", birthday);
  f.Int32("sex", sex);
}

void IdentifyInfoParkou::Fields(FieldWalker& f) {
  f.Int64("id", id);
  f.String("idetifyId", idetifyId);
  f.String("name", name);
  f.Int32("birthday", birthday);
  f.Int32("sex", sex);
}

// Entries follow the order of the definitions above, which makes a forgotten record easy to spot.
// OtherPlayer is a base used here but has no Add line in this function.
void RegisterSocialRecords(RecordRegistry& registry) {
  registry.Add<ChatInfo>();
  registry.Add<PlayerTalkInfo>();
  registry.Add<TalkMessage>();
  registry.Add<TalkMsg>();
  registry.Add<WorldChatMessage>();
  registry.Add<GMTalkInfo>();
  registry.Add<ChatWorld>();
  registry.Add<ChatPrivate>();
  registry.Add<ChatShield>();
  registry.Add<Mail>();
  registry.Add<MailHistory>();
  registry.Add<Messages>();
  registry.Add<Notice>();
  registry.Add<PlayerFeedbackInfo>();
  registry.Add<PlayerFeedback>();
  registry.Add<Notify>();
  registry.Add<PlayerFriendInfo>();
  registry.Add<PlayerFriendConst>();
  registry.Add<OtherPlayerAndFriend>();
  registry.Add<PlayerInvitation>();
  registry.Add<PlayerInviteInfo>();
  registry.Add<DailyInviteInfo>();
  registry.Add<PlayerMentorInfo>();
  registry.Add<PlayerMentor>();
  registry.Add<PlayerMentorContact>();
  registry.Add<StudentCount>();
  registry.Add<IdentifyConf>();
  registry.Add<IdentifyInfo>();
  registry.Add<IdentifyInfoParkou>();
}
