// ReqDailyQuestion: the server calls of the daily quiz (handler "DailyQuestionHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

class AwardPack;
class DailyQuestionInfo;

// DailyQuestionInfo is the common reply: four of the six calls return one, kGetRank returns a list
// of them, and only kGetAwardConfig uses AwardPack. A change to that record therefore touches
// nearly the whole class.
class ReqDailyQuestion : public AbsRequest {
 public:
  // Only the selection is sent; neither a question id nor the question's text goes with it.
  static constexpr Remote<"G:DailyQuestionHandler.answer", Args<int32_t>, Reply<DailyQuestionInfo>> kAnswer{};
  static constexpr Remote<"G:DailyQuestionHandler.getAwardConfig", Args<>, Reply<List<AwardPack>, List<AwardPack>>>
      kGetAwardConfig{};
  static constexpr Remote<"G:DailyQuestionHandler.getMyDailyQuestionInfo", Args<>, Reply<DailyQuestionInfo>>
      kGetMyDailyQuestionInfo{};
  static constexpr Remote<"G:DailyQuestionHandler.getNextQuestion", Args<>, Reply<DailyQuestionInfo>>
      kGetNextQuestion{};
  // Reuses the quiz record for the ranking rows, so the callback gets a vector of
  // DailyQuestionInfo instead of a separate rank type.
  static constexpr Remote<"G:DailyQuestionHandler.getRank", Args<>, Reply<List<DailyQuestionInfo>>> kGetRank{};
  static constexpr Remote<"G:DailyQuestionHandler.start", Args<>, Reply<DailyQuestionInfo>> kStart{};

  void Answer(Callback<Ptr<DailyQuestionInfo>> callback, int32_t selection);
  void GetAwardConfig(Callback<std::vector<Ptr<AwardPack>>, std::vector<Ptr<AwardPack>>> callback);
  void GetMyDailyQuestionInfo(Callback<Ptr<DailyQuestionInfo>> callback);
  void GetNextQuestion(Callback<Ptr<DailyQuestionInfo>> callback);
  void GetRank(Callback<std::vector<Ptr<DailyQuestionInfo>>> callback);
  void Start(Callback<Ptr<DailyQuestionInfo>> callback);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
