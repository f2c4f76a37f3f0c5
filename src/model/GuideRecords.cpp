/*
 * Describes the guide records to a FieldWalker and adds their types to a RecordRegistry. Each
 * Fields method hands the walker a name and a member for every stored field, and the walker method
 * chosen (Int32, Byte, Bool, String) sets the kind of value used for it. The class constants are
 * not walked, so they never form part of a record's data. The names, kinds and order of the calls
 * make up the record's layout, and both sides of any exchange must agree on them.
 */
#include "model/GuideRecords.h"

void GuiderInfo::Fields(FieldWalker& f) {
  f.Int32("bigid", bigid);
  f.Int32("smallid", smallid);
  f.Int32("tinyId", tinyId);
  f.Int32("clickX", clickX);
  f.Int32("clickY", clickY);
  // The rotation is walked as a string although the click coordinates around it are integers,
  // matching the std::string member.
  f.String("clickRotation", clickRotation);
  f.Int32("guiderX", guiderX);
  f.Int32("guiderY", guiderY);
  f.String("guiderText", guiderText);
  f.Bool("arbitrary", arbitrary);
  f.Bool("isKey", isKey);
  f.Bool("isInversion", isInversion);
  f.Int32("gravity", gravity);
  f.String("nextStep", nextStep);
  f.Int32("waitTime", waitTime);
  // The member is an int32_t but is walked as a byte, so values must stay within byte range.
  f.Byte("decorate", decorate);
}

void PlayerGuide::Fields(FieldWalker& f) {
  f.Int32("bigStep", bigStep);
  f.Int32("smallStep", smallStep);
  f.Int32("radar", radar);
  f.Int32("combine", combine);
  f.Int32("arena", arena);
  f.Int32("dollhouse", dollhouse);
  f.Int32("houseItem", houseItem);
  f.Int32("expFb", expFb);
  f.Int32("goldFb", goldFb);
  f.Int32("starFb", starFb);
  f.Int32("relation", relation);
}

void RedPointInfo::Fields(FieldWalker& f) {
  f.Byte("hasNewFriendAccost", hasNewFriendAccost);
  f.Byte("hasFriendEnergy", hasFriendEnergy);
  f.Byte("hasNewArenaRecord", hasNewArenaRecord);
  f.Byte("hasNewRobRecord", hasNewRobRecord);
  f.Byte("hasNewMail", hasNewMail);
  f.Byte("hasQuestDailyAward", hasQuestDailyAward);
  f.Byte("hasQuestAward", hasQuestAward);
  f.Byte("hasSevenDaysAward", hasSevenDaysAward);
  f.Byte("hasSignIn", hasSignIn);
  f.Byte("hasLevelAward", hasLevelAward);
  f.Byte("hasFestivalAward", hasFestivalAward);
  f.Byte("hasFirstChargeAward", hasFirstChargeAward);
  f.Byte("hasFeedbackNormal", hasFeedbackNormal);
  f.Byte("hasFeedbackBug", hasFeedbackBug);
  f.Byte("hasChargeFeedback", hasChargeFeedback);
  f.Byte("hasChargeLogin", hasChargeLogin);
  f.Byte("hasSOSFriend", hasSOSFriend);
  // From here on the flags are walked as Int32, while those above use Byte. The members are all
  // int32_t, so the declarations do not show the difference; a new flag must use the width its
  // counterpart expects.
  f.Int32("hasLeagueTask", hasLeagueTask);
  f.Int32("hasLeagueMemberCheck", hasLeagueMemberCheck);
  f.Int32("hasTeacherRedPoint", hasTeacherRedPoint);
  f.Int32("hasSecondAwardRedPoint", hasSecondAwardRedPoint);
  // The spelling "hase" is part of the field name given to the walker, so correcting it here alone
  // would change the record's layout.
  f.Int32("haseReturnBackRedPoint", haseReturnBackRedPoint);
  f.Int32("haseGraduationRedPoint", haseGraduationRedPoint);
  f.Int32("hasOnLine", hasOnLine);
  f.Int32("hasAdLottery", hasAdLottery);
  f.Int32("hasAdSign", hasAdSign);
  f.Int32("hasDailyGift", hasDailyGift);
}

// RedPointConst holds only constants, so there is nothing to walk.
void RedPointConst::Fields(FieldWalker& f) {}

void MoudleSwitch::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.Int32("type", type);
  f.String("name", name);
  f.String("url", url);
  f.String("content", content);
  f.String("extral", extral);
  f.Int32("display", display);
}

void OpenLevelDefine::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.String("name", name);
  f.String("ico", ico);
  f.Int32("level", level);
  f.String("description", description);
}

void WantStrong::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.Int32("xtype", xtype);
  f.String("name", name);
  f.String("description", description);
  f.String("module", module);
  f.String("icon", icon);
}

// A record class added to the header also needs an Add line here, or the registry will not learn
// of it from this family. RedPointConst is added as well, although it has no fields.
void RegisterGuideRecords(RecordRegistry& registry) {
  registry.Add<GuiderInfo>();
  registry.Add<PlayerGuide>();
  registry.Add<RedPointInfo>();
  registry.Add<RedPointConst>();
  registry.Add<MoudleSwitch>();
  registry.Add<OpenLevelDefine>();
  registry.Add<WantStrong>();
}
