/*
 * Sends the quiz calls and hands the replies to the caller's callback; no question or score is
 * kept here, so the caller works from the latest DailyQuestionInfo it received.
 */
#include "api/ReqDailyQuestion.h"

#include "api/RemoteCodec.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"

void ReqDailyQuestion::Answer(Callback<Ptr<DailyQuestionInfo>> callback, int32_t selection) {
  Send(kAnswer, std::move(callback), selection);
}
// The two reply lists have the same type, so the callback can tell them apart only by position.
void ReqDailyQuestion::GetAwardConfig(Callback<std::vector<Ptr<AwardPack>>, std::vector<Ptr<AwardPack>>> callback) {
  Send(kGetAwardConfig, std::move(callback));
}
void ReqDailyQuestion::GetMyDailyQuestionInfo(Callback<Ptr<DailyQuestionInfo>> callback) {
  Send(kGetMyDailyQuestionInfo, std::move(callback));
}
void ReqDailyQuestion::GetNextQuestion(Callback<Ptr<DailyQuestionInfo>> callback) {
  Send(kGetNextQuestion, std::move(callback));
}
void ReqDailyQuestion::GetRank(Callback<std::vector<Ptr<DailyQuestionInfo>>> callback) {
  Send(kGetRank, std::move(callback));
}
// Gets the same record type as Answer and GetNextQuestion, so one handler can serve all three.
void ReqDailyQuestion::Start(Callback<Ptr<DailyQuestionInfo>> callback) { Send(kStart, std::move(callback)); }

void ReqDailyQuestion::Declare(Declarations& out) {
  out.Add(kAnswer, kGetAwardConfig, kGetMyDailyQuestionInfo, kGetNextQuestion, kGetRank, kStart);
}
