// ReqQuest: the server calls of daily tasks and achievements, the replenishment awards and furniture-card collection
// sets (handler "QuestHandler").
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "api/AbsRequest.h"

// These records appear below only as template arguments; the source file includes the model
// headers.
class AchievementAward;
class Award;
class DailyQuestDefine;
class LastingInfo;
class Mall;
class PlayerSecondAward;
class QuestDefine;
class QuestDetail;

// Holds the descriptions of the quest calls and the methods that send them. In a pair, List<Award>
// in the Reply matches a vector of Ptr<Award> in the callback, while int32_t and strings are
// passed as plain values.
class ReqQuest : public AbsRequest {
 public:
  // The text in quotes is the name that identifies the remote function, with its capital G, unlike
  // receiveSecondAward further down. Renaming the C++ method leaves it unchanged.
  static constexpr Remote<"G:QuestHandler.GetSecondAward", Args<int32_t>, Reply<PlayerSecondAward, List<Award>>>
      kGetSecondAward{};
  static constexpr Remote<"G:QuestHandler.Test", Args<>, Reply<bool>> kTest{};
  // Has the same second part as kQueryQuest, a list of AchievementAward, but the first list holds
  // DailyQuestDefine instead of QuestDefine.
  static constexpr Remote<"G:QuestHandler.queryDailyQuest", Args<>,
                          Reply<List<DailyQuestDefine>, List<AchievementAward>>>
      kQueryDailyQuest{};
  static constexpr Remote<"G:QuestHandler.queryQuest", Args<>, Reply<List<QuestDefine>, List<AchievementAward>>>
      kQueryQuest{};
  static constexpr Remote<"G:QuestHandler.queryQuestDetail", Args<>, Reply<List<QuestDetail>>> kQueryQuestDetail{};
  static constexpr Remote<"G:QuestHandler.receiveAchievementAward", Args<int32_t>, Reply<List<Award>, int32_t>>
      kReceiveAchievementAward{};
  // Args holds one int64_t, the recordId. The version for other quests, kReceiveAllQuestAward, has
  // the same Reply but empty Args.
  static constexpr Remote<"G:QuestHandler.receiveAllDailyQuestAward", Args<int64_t>,
                          Reply<List<Award>, int32_t, List<std::string>>>
      kReceiveAllDailyQuestAward{};
  static constexpr Remote<"G:QuestHandler.receiveAllQuestAward", Args<>, Reply<List<Award>, int32_t, List<std::string>>>
      kReceiveAllQuestAward{};
  static constexpr Remote<"G:QuestHandler.receiveDailyQuestAward", Args<int32_t, int64_t>, Reply<List<Award>, int32_t>>
      kReceiveDailyQuestAward{};
  // The spelling in the string is part of the remote name, so correcting it on this side alone
  // would name a different function.
  static constexpr Remote<"G:QuestHandler.receiveEnerty", Args<>, Reply<List<Award>, int32_t>> kReceiveEnerty{};
  static constexpr Remote<"G:QuestHandler.receiveHouseItemGroupSet", Args<int32_t>, Reply<LastingInfo>>
      kReceiveHouseItemGroupSet{};
  static constexpr Remote<"G:QuestHandler.receiveQuestAward", Args<int32_t>, Reply<List<Award>, int32_t>>
      kReceiveQuestAward{};
  // Three reply parts of three different types, so a callback with its parameters in another order
  // does not match this list.
  static constexpr Remote<"G:QuestHandler.receiveSecondAward", Args<>, Reply<PlayerSecondAward, int32_t, Mall>>
      kReceiveSecondAward{};

  // The callback comes first and the request values after it, as in the other methods, while Send
  // takes the constant before both.
  void GetSecondAward(Callback<Ptr<PlayerSecondAward>, std::vector<Ptr<Award>>> callback, int32_t type);
  void Test(Callback<bool> callback);
  void QueryDailyQuest(Callback<std::vector<Ptr<DailyQuestDefine>>, std::vector<Ptr<AchievementAward>>> callback);
  void QueryQuest(Callback<std::vector<Ptr<QuestDefine>>, std::vector<Ptr<AchievementAward>>> callback);
  void QueryQuestDetail(Callback<std::vector<Ptr<QuestDetail>>> callback);
  void ReceiveAchievementAward(Callback<std::vector<Ptr<Award>>, int32_t> callback, int32_t id);
  // The award list, the integer and the strings arrive together in one callback, not as one
  // callback per task.
  void ReceiveAllDailyQuestAward(Callback<std::vector<Ptr<Award>>, int32_t, std::vector<std::string>> callback,
                                 int64_t recordId);
  void ReceiveAllQuestAward(Callback<std::vector<Ptr<Award>>, int32_t, std::vector<std::string>> callback);
  // For example, id 5 with recordId 900 is sent as 5, then 900, which follows Args<int32_t,
  // int64_t>.
  void ReceiveDailyQuestAward(Callback<std::vector<Ptr<Award>>, int32_t> callback, int32_t id, int64_t recordId);
  void ReceiveEnerty(Callback<std::vector<Ptr<Award>>, int32_t> callback);
  void ReceiveHouseItemGroupSet(Callback<Ptr<LastingInfo>> callback, int32_t id);
  void ReceiveQuestAward(Callback<std::vector<Ptr<Award>>, int32_t> callback, int32_t id);
  // Takes no request value, in contrast to GetSecondAward, which needs a type.
  void ReceiveSecondAward(Callback<Ptr<PlayerSecondAward>, int32_t, Ptr<Mall>> callback);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
