// ReqMail: the server calls of mail: the list with robbery records, reading, attachments, deleting, and receiving or
// deleting all (handler "MailHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

class Award;
class Mail;
class Player;
class PvpRecord;

class ReqMail : public AbsRequest {
 public:
  static constexpr Remote<"G:MailHandler.OneKeyDeleteAllEmail", Args<>, Reply<List<Mail>>> kOneKeyDeleteAllEmail{};
  static constexpr Remote<"G:MailHandler.OneKeyReceiveAllAward", Args<>, Reply<List<Award>>> kOneKeyReceiveAllAward{};
  static constexpr Remote<"G:MailHandler.delete", Args<int64_t>, Reply<bool>> kDelete{};
  static constexpr Remote<"G:MailHandler.insert", Args<Mail>, Reply<bool>> kInsert{};
  static constexpr Remote<"G:MailHandler.queryList", Args<>, Reply<List<Mail>, List<PvpRecord>>> kQueryList{};
  static constexpr Remote<"G:MailHandler.read", Args<int64_t>, Reply<Mail>> kRead{};
  static constexpr Remote<"G:MailHandler.readPvpRecord", Args<int32_t>, Reply<PvpRecord>> kReadPvpRecord{};
  static constexpr Remote<"G:MailHandler.receive", Args<int64_t>, Reply<bool>> kReceive{};
  static constexpr Remote<"G:MailHandler.test", Args<>, Reply<int32_t, List<Player>>> kTest{};
  static constexpr Remote<"G:MailHandler.test2", Args<>, Reply<int32_t, List<Mail>>> kTest2{};

  void OneKeyDeleteAllEmail(Callback<std::vector<Ptr<Mail>>> callback);
  void OneKeyReceiveAllAward(Callback<std::vector<Ptr<Award>>> callback);
  void Delete(Callback<bool> callback, int64_t id);
  void Insert(Callback<bool> callback, const Ptr<Mail>& mail);
  void QueryList(Callback<std::vector<Ptr<Mail>>, std::vector<Ptr<PvpRecord>>> callback);
  void Read(Callback<Ptr<Mail>> callback, int64_t id);
  void ReadPvpRecord(Callback<Ptr<PvpRecord>> callback, int32_t id);
  void Receive(Callback<bool> callback, int64_t id);
  void Test(Callback<int32_t, std::vector<Ptr<Player>>> callback);
  void Test2(Callback<int32_t, std::vector<Ptr<Mail>>> callback);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
