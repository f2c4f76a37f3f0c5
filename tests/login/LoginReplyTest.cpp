// The login reply: the refusal's stop rule, what a success keeps, and what it saves on the device.
#include <nlohmann/json.hpp>

#include "LoginFixture.h"

namespace {

using json = nlohmann::json;

// A complete reply that the tests copy and then change in a field or two, so that a different
// outcome comes from that change. Status and id are texts here, and an empty canLogin lets the
// account enter.
json Success() {
  return {
      {"status", "1"},
      {"id", "4242"},
      {"username", "player1"},
      {"token", "tok-4242"},
      {"canLogin", ""},
      {"accountType", "1"},
      {"configUrl", "http://h/config.zip"},
      {"configData", {{"normal", {{"url", "http://h/n"}, {"hash", "hn"}}}, {"tester", {{"url", "u"}, {"hash", "h"}}}}},
      {"oldAccount", true}};
}

AccountBaseModel Attempt() { return {"player1", "secret1", "fullLogin", "ios", ""}; }

}  // namespace

TEST_F(LoginTest, ASuccessKeepsTheAccountAndSavesIt) {
  EXPECT_EQ(LoginHelper::HandleLoginReply(Success().dump(), Attempt()), LoginHelper::Outcome::HandedOver);
  EXPECT_EQ(LoginHelper::accountId, 4242);
  EXPECT_EQ(LoginHelper::token, "tok-4242");
  EXPECT_TRUE(LoginHelper::CanLogin());
  // Comes from oldAccount in the reply; without that field the flag is cleared.
  EXPECT_TRUE(Global::canIgnoreGuideAccount);
  // The "normal" entry is read, not "tester", whose hash is "h".
  EXPECT_EQ(LoginHelper::serverConfigData.normal.hash, "hn");
  EXPECT_EQ(Global::xmlFile, "http://h/config.zip");
  // The id is saved as text in the first slot, where a later start can find it.
  EXPECT_EQ(Settings::GetString(AccountModel::SlotKey(0), ""), "4242");
  EXPECT_EQ(AccountBaseModel::load().name, "player1");
}

TEST_F(LoginTest, IdAndStatusMayComeAsNumbers) {
  // JSON numbers in place of texts must lead to the same result as the unchanged reply.
  json r = Success();
  r["status"] = 1;
  r["id"] = 4242;
  EXPECT_EQ(LoginHelper::HandleLoginReply(r.dump(), Attempt()), LoginHelper::Outcome::HandedOver);
  EXPECT_EQ(LoginHelper::accountId, 4242);
}

// A refusal hands over for 405 to 407, never for 404, and for any other code when no login notice comes with it;
// one that stops, or that has nothing to hand over, keeps the earlier account untouched.
TEST_F(LoginTest, ARefusalsStopRule) {
  // Gives the refusals below an earlier account that they could damage.
  LoginHelper::HandleLoginReply(Success().dump(), Attempt());
  struct Case {
    int code;
    bool withNotice, withConfig;
    LoginHelper::Outcome outcome;
  };
  // 404 is refused even without a notice, while 407 hands over in spite of one. 414 turns on the
  // notice alone: refused with it, handed over without. 403 without a notice would hand over too,
  // but is refused when configData is missing.
  const Case cases[] = {
      {403, true, true, LoginHelper::Outcome::Refused},     {404, false, true, LoginHelper::Outcome::Refused},
      {414, true, true, LoginHelper::Outcome::Refused},     {403, false, false, LoginHelper::Outcome::Refused},
      {405, false, true, LoginHelper::Outcome::HandedOver}, {407, true, true, LoginHelper::Outcome::HandedOver},
      {414, false, true, LoginHelper::Outcome::HandedOver}, {403, false, true, LoginHelper::Outcome::HandedOver},
  };
  for (const Case& c : cases) {
    // Put back on each turn, since a row that hands over leaves "tok-refused" behind and would
    // spoil the check of the next refusal.
    LoginHelper::token = "tok-4242";
    json r = Success();
    r["status"] = "0";
    r["errorInfo"] = std::to_string(c.code);
    r["token"] = "tok-refused";
    if (c.withNotice) r["loginNotice"] = {{"body", "维护"}};
    if (!c.withConfig) r.erase("configData");
    EXPECT_EQ(LoginHelper::HandleLoginReply(r.dump(), Attempt()), c.outcome) << c.code;
    EXPECT_EQ(LoginHelper::token, c.outcome == LoginHelper::Outcome::Refused ? "tok-4242" : "tok-refused") << c.code;
  }
}

TEST_F(LoginTest, AReplyWithoutAnIdCannotEnter) {
  // Leaves 4242 as the account id, so the 0 below shows that a reply without an id clears it
  // instead of keeping the old one.
  LoginHelper::HandleLoginReply(Success().dump(), Attempt());
  json r = Success();
  r.erase("id");
  EXPECT_EQ(LoginHelper::HandleLoginReply(r.dump(), Attempt()), LoginHelper::Outcome::HandedOver);
  EXPECT_EQ(LoginHelper::accountId, 0);
  EXPECT_FALSE(LoginHelper::CanLogin());
  // The id is back, so it is the text in canLogin alone that bars the way.
  r = Success();
  r["canLogin"] = "请更新";
  LoginHelper::HandleLoginReply(r.dump(), Attempt());
  EXPECT_FALSE(LoginHelper::CanLogin());
}

TEST_F(LoginTest, BrokenRepliesEndTheAttempt) {
  // Each body breaks one thing: no JSON, an array instead of an object, no status, a success
  // without configData, a refusal without a code, and an id with a letter after its digits.
  json noConfig = Success();
  noConfig.erase("configData");
  json noCode = {{"status", "0"}};
  json badId = Success();
  badId["id"] = "12x";
  for (const std::string& body : {std::string("not json"), std::string("[1]"), json{{"id", "1"}}.dump(),
                                  noConfig.dump(), noCode.dump(), badId.dump()})
    EXPECT_EQ(LoginHelper::HandleLoginReply(body, Attempt()) == LoginHelper::Outcome::HandedOver, false) << body;
  // None of the broken replies may leave an account in the first slot.
  EXPECT_EQ(Settings::GetString(AccountModel::SlotKey(0), ""), "");
}

TEST_F(LoginTest, NoticesKeepTheirOrderAndAnOldLoginNoticeStays) {
  json r = Success();
  r["updateNotice"] = {{"body", "更新内容"}};
  r["loginNotice"] = {{"body", "欢迎"}};
  LoginHelper::HandleLoginReply(r.dump(), Attempt());
  // The login notice stands first under the title 公告 and the update notice follows as 更新.
  ASSERT_EQ(LoginHelper::noticeInfos.size(), 2u);
  EXPECT_EQ(LoginHelper::noticeInfos[0].title, "公告");
  EXPECT_EQ(LoginHelper::noticeInfos[1].title, "更新");
  EXPECT_EQ(LoginHelper::noticeInfos[1].content, "更新内容");
  // A reply without notices empties the list, but the text of the last login notice stays.
  LoginHelper::HandleLoginReply(Success().dump(), Attempt());
  EXPECT_EQ(LoginHelper::notice, "欢迎");
  EXPECT_TRUE(LoginHelper::noticeInfos.empty());
}

// What the guide question answered belongs to the account that answered it.
TEST_F(LoginTest, TheGuideAnswerDoesNotOutliveTheAccount) {
  // Both flags start opposite to what is expected, so the checks fail if the reply leaves either
  // one alone.
  Global::hasGuide = false;
  json r = Success();
  r.erase("oldAccount");
  Global::canIgnoreGuideAccount = true;
  LoginHelper::HandleLoginReply(r.dump(), Attempt());
  EXPECT_TRUE(Global::hasGuide);
  EXPECT_FALSE(Global::canIgnoreGuideAccount);
}

TEST_F(LoginTest, GetJsonGivesTextsOfAnyValue) {
  // A number comes back as its digits and an object as some non-empty text. A null and a missing
  // name both give an empty text, so a caller cannot tell them apart.
  const std::string body = R"({"a":"x","n":12,"o":{"k":1},"z":null})";
  EXPECT_EQ(LoginHelper::GetJson(body, "a"), "x");
  EXPECT_EQ(LoginHelper::GetJson(body, "n"), "12");
  EXPECT_FALSE(LoginHelper::GetJson(body, "o").empty());
  EXPECT_EQ(LoginHelper::GetJson(body, "z"), "");
  EXPECT_EQ(LoginHelper::GetJson(body, "missing"), "");
}
