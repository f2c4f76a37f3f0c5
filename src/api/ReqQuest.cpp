/*
 * Sends the calls that list daily tasks and achievements and collect their awards. The query
 * methods bring definitions or details, and the receive methods then name what to collect by id,
 * by recordId, by both or by nothing. No result is stored here: a caller that shows a task list
 * has to update it from the callback.
 */
#include "api/ReqQuest.h"

#include "api/RemoteCodec.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"
#include "model/QuestRecords.h"
#include "model/ShopRecords.h"

// The updated PlayerSecondAward comes first and the list of awards second. ReceiveSecondAward also
// starts with a PlayerSecondAward but goes on with an integer and a Mall, so the two callbacks are
// not interchangeable.
void ReqQuest::GetSecondAward(Callback<Ptr<PlayerSecondAward>, std::vector<Ptr<Award>>> callback, int32_t type) {
  Send(kGetSecondAward, std::move(callback), type);
}
void ReqQuest::Test(Callback<bool> callback) { Send(kTest, std::move(callback)); }
void ReqQuest::QueryDailyQuest(
    Callback<std::vector<Ptr<DailyQuestDefine>>, std::vector<Ptr<AchievementAward>>> callback) {
  Send(kQueryDailyQuest, std::move(callback));
}
void ReqQuest::QueryQuest(Callback<std::vector<Ptr<QuestDefine>>, std::vector<Ptr<AchievementAward>>> callback) {
  Send(kQueryQuest, std::move(callback));
}
void ReqQuest::QueryQuestDetail(Callback<std::vector<Ptr<QuestDetail>>> callback) {
  Send(kQueryQuestDetail, std::move(callback));
}
void ReqQuest::ReceiveAchievementAward(Callback<std::vector<Ptr<Award>>, int32_t> callback, int32_t id) {
  Send(kReceiveAchievementAward, std::move(callback), id);
}
// Takes the recordId but no task id, since it covers more than one task; the single form,
// ReceiveDailyQuestAward, needs both. The list of strings is a third reply part that the single
// form lacks.
void ReqQuest::ReceiveAllDailyQuestAward(Callback<std::vector<Ptr<Award>>, int32_t, std::vector<std::string>> callback,
                                         int64_t recordId) {
  Send(kReceiveAllDailyQuestAward, std::move(callback), recordId);
}
void ReqQuest::ReceiveAllQuestAward(Callback<std::vector<Ptr<Award>>, int32_t, std::vector<std::string>> callback) {
  Send(kReceiveAllQuestAward, std::move(callback));
}
// The 32-bit id goes before the 64-bit recordId. Both are integers that convert into each other,
// so swapped arguments could compile and cut off a large recordId.
void ReqQuest::ReceiveDailyQuestAward(Callback<std::vector<Ptr<Award>>, int32_t> callback, int32_t id,
                                      int64_t recordId) {
  Send(kReceiveDailyQuestAward, std::move(callback), id, recordId);
}
void ReqQuest::ReceiveEnerty(Callback<std::vector<Ptr<Award>>, int32_t> callback) {
  Send(kReceiveEnerty, std::move(callback));
}
// Answers with a LastingInfo instead of the award list and integer that most receive methods
// deliver.
void ReqQuest::ReceiveHouseItemGroupSet(Callback<Ptr<LastingInfo>> callback, int32_t id) {
  Send(kReceiveHouseItemGroupSet, std::move(callback), id);
}
void ReqQuest::ReceiveQuestAward(Callback<std::vector<Ptr<Award>>, int32_t> callback, int32_t id) {
  Send(kReceiveQuestAward, std::move(callback), id);
}
void ReqQuest::ReceiveSecondAward(Callback<Ptr<PlayerSecondAward>, int32_t, Ptr<Mall>> callback) {
  Send(kReceiveSecondAward, std::move(callback));
}

// Lists all 13 constants of the class by hand. A new constant has to be added here too: its method
// would compile without it, but out would not learn of the call.
void ReqQuest::Declare(Declarations& out) {
  out.Add(kGetSecondAward, kTest, kQueryDailyQuest, kQueryQuest, kQueryQuestDetail, kReceiveAchievementAward,
          kReceiveAllDailyQuestAward, kReceiveAllQuestAward, kReceiveDailyQuestAward, kReceiveEnerty,
          kReceiveHouseItemGroupSet, kReceiveQuestAward, kReceiveSecondAward);
}
