/*
 * Sends the campaign progress calls and lets the callback receive the typed reply.
 */
#include "api/ReqCareer.h"

#include "api/RemoteCodec.h"
#include "model/ItemRecords.h"
#include "model/StageRecords.h"

void ReqCareer::FindChapterCareer(Callback<Ptr<PlayerCareer>, std::vector<Ptr<GateTry>>> callback) {
  Send(kFindChapterCareer, std::move(callback));
}
void ReqCareer::QueryGateLoot(Callback<std::vector<Ptr<GateSimple>>> callback, int32_t goodsId) {
  Send(kQueryGateLoot, std::move(callback), goodsId);
}
// The three numbers are all int32_t, so only their order tells chapter, section and mode apart.
// The callback gets the list of boxes first and the awards second.
void ReqCareer::ReceiveSectionBox(Callback<std::vector<Ptr<SectionBoxInfo>>, std::vector<Ptr<Award>>> callback,
                                  int32_t chapterId, int32_t sectionId, int32_t mode) {
  Send(kReceiveSectionBox, std::move(callback), chapterId, sectionId, mode);
}
void ReqCareer::ResetGate(Callback<std::vector<Ptr<GateTry>>> callback, int32_t gateId) {
  Send(kResetGate, std::move(callback), gateId);
}
// Here mode leads, ahead of gateId, whereas ReceiveSectionBox puts it last; a mix-up would still
// compile.
void ReqCareer::TranscriptAdAward(Callback<std::vector<Ptr<Award>>> callback, int32_t mode, int32_t gateId,
                                  int32_t recordId) {
  Send(kTranscriptAdAward, std::move(callback), mode, gateId, recordId);
}

void ReqCareer::Declare(Declarations& out) {
  out.Add(kFindChapterCareer, kQueryGateLoot, kReceiveSectionBox, kResetGate, kTranscriptAdAward);
}
