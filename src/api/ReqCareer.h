// ReqCareer: the server calls of campaign progress: chapter progress, where an item drops, section star boxes,
// resetting a gate's tries and the campaign advert reward (handler "CareerHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

class Award;
class GateSimple;
class GateTry;
class PlayerCareer;
class SectionBoxInfo;

class ReqCareer : public AbsRequest {
 public:
  static constexpr Remote<"G:CareerHandler.findChapterCareer", Args<>, Reply<PlayerCareer, List<GateTry>>>
      kFindChapterCareer{};
  static constexpr Remote<"G:CareerHandler.queryGateLoot", Args<int32_t>, Reply<List<GateSimple>>> kQueryGateLoot{};
  static constexpr Remote<"G:CareerHandler.receiveSectionBox", Args<int32_t, int32_t, int32_t>,
                          Reply<List<SectionBoxInfo>, List<Award>>>
      kReceiveSectionBox{};
  static constexpr Remote<"G:CareerHandler.resetGate", Args<int32_t>, Reply<List<GateTry>>> kResetGate{};
  static constexpr Remote<"G:CareerHandler.transcriptAdAward", Args<int32_t, int32_t, int32_t>, Reply<List<Award>>>
      kTranscriptAdAward{};

  void FindChapterCareer(Callback<Ptr<PlayerCareer>, std::vector<Ptr<GateTry>>> callback);
  void QueryGateLoot(Callback<std::vector<Ptr<GateSimple>>> callback, int32_t goodsId);
  void ReceiveSectionBox(Callback<std::vector<Ptr<SectionBoxInfo>>, std::vector<Ptr<Award>>> callback,
                         int32_t chapterId, int32_t sectionId, int32_t mode);
  void ResetGate(Callback<std::vector<Ptr<GateTry>>> callback, int32_t gateId);
  void TranscriptAdAward(Callback<std::vector<Ptr<Award>>> callback, int32_t mode, int32_t gateId, int32_t recordId);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
