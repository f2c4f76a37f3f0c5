/*
 * Answers the web forms a game client sends about accounts: login, registration, binding, identity
 * checks, server lists and notices. Decode turns a form body into fields, and Answer picks the
 * handler by path and by the "method" field, after checking the signature on the four account
 * forms. Handlers work on the shared Accounts store and return the reply body as text, mostly
 * JSON, with refusals as a status of "0" and a code. Successful logins of every kind end in
 * LoginReply, which issues the token.
 */
#include "sandbox/AccountForms.h"

#include <openssl/rand.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "engine/host/Crypto.h"
#include "model/PlayerRecords.h"
#include "sandbox/Sandbox.h"
#include "sandbox/handlers/ShopPools.h"

namespace AccountForms {

namespace {

using json = nlohmann::json;

// Refusal sends these as text, not as numbers: kBadPassword goes out as "errorInfo":"403".
constexpr int kBadPassword = 403;
constexpr int kBadSign = 404;
constexpr int kBadFormat = 410;
constexpr int kTaken = 411;
constexpr int kGuestsOnly = 413;
constexpr int kNoAccount = 414;
constexpr int kVerifyFailed = 409;
// ValidName allows ASCII letters, digits and underscores only, so no player can register a name
// with this prefix. Bind relies on that to tell guests from full accounts.
constexpr const char* kGuestPrefix = "游客";
constexpr const char* kRealNameText = "根据国家规定，游戏用户需要进行实名认证，未成年人的游戏时长和充值受到限制。";

std::string Refusal(int code) { return json{{"status", "0"}, {"errorInfo", std::to_string(code)}}.dump(); }

// The content host's two bases: bundles ("url") and catalogs ("hash"); both are the served content folder.
json ConfigData(const Site& site) {
  json address = {{"url", site.contentUrl}, {"hash", site.contentUrl}};
  return {{"normal", address}, {"tester", address}};
}

// The notice board's other tabs: what changed, the newest server and the merges.
constexpr const char* kUpdateNotice = "本次更新：第一季的十个章节全部开放，背包里可以合成道具了。";
constexpr const char* kOpenServerNotice = "新服「晨铃1服」已开启，快来和小伙伴们一起冒险吧！";
constexpr const char* kUnionServerNotice = "近期没有合服安排，有消息会第一时间在这里通知大家。";

std::string LoginReply(Accounts& accounts, SandboxAccount& a, const Site& site) {
  // Most numbers and flags go out as strings, while oldAccount is a real boolean. The content
  // field has two uses: the update text when there is an update address, otherwise the real-name
  // notice. contentUrl and archive are joined with nothing between them, so the slash has to come
  // from one of them.
  json reply = {{"status", "1"},
                {"id", std::to_string(a.id)},
                {"username", a.username},
                {"token", accounts.NewToken(a)},
                {"url", site.updateUrl},
                {"content", site.updateUrl.empty() ? std::string(kRealNameText) : site.updateText},
                {"canLogin", ""},
                {"accountType", "1"},
                {"configUrl", site.contentUrl + site.archive},
                {"configData", ConfigData(site)},
                {"oldAccount", a.HasRole() && !a.beginner},
                {"loginNotice", {{"body", a.HasRole() && !a.beginner ? "欢迎回到晨铃物语" : "欢迎来到晨铃物语"}}},
                {"updateNotice", {{"body", kUpdateNotice}}},
                {"openServerNotice", {{"body", kOpenServerNotice}}},
                {"unionServerNotice", {{"body", kUnionServerNotice}}},
                {"age", std::to_string(a.age)},
                {"bind", a.bind ? "1" : "0"},
                {"openVerity", a.openVerity ? "1" : "0"},
                {"birthday", std::to_string(a.birthday)}};
  // Saved after the reply is built, because building it asks accounts for a new token.
  accounts.Save();
  return reply.dump();
}

// Used for passwords as well as names: "abcde" is too short and "abcdefghijk" too long.
bool ValidName(const std::string& s) {
  static const std::regex name("^[0-9a-zA-Z_]{6,10}$");
  return std::regex_match(s, name);
}

std::string RandomWord(size_t n) {
  static const char* alphabet = "abcdefghijkmnpqrstuvwxyz23456789";
  std::vector<unsigned char> b(n);
  RAND_bytes(b.data(), static_cast<int>(n));
  std::string s;
  // The alphabet has exactly 32 characters and a byte has 256 values, a multiple of 32, so the
  // remainder favours no character. A byte of 200 gives 200 % 32 = 8, the letter i.
  for (unsigned char c : b) s += alphabet[c % 32];
  return s;
}

// Recomputes the signature from the form's own fields. A missing field counts as empty text on
// both sides of the comparison.
bool SignedBy(const SandboxKeys& keys, const Fields& f) {
  return Field(f, "clientSign") == FormSign(keys, Field(f, "username"), Field(f, "password"), Field(f, "imei"),
                                            Field(f, "terminal"), Field(f, "publishChannel"));
}

std::string Login(Accounts& accounts, const Site& site, const Fields& f) {
  SandboxAccount* a = accounts.Find(Field(f, "username"));
  if (!a) return Refusal(kNoAccount);
  if (!accounts.CheckPassword(*a, Field(f, "password"))) return Refusal(kBadPassword);
  return LoginReply(accounts, *a, site);
}

// A guest gets a generated name and password, which skip ValidName because the prefix would fail
// it. The password is returned to guests alone, since they have no other way to learn it. The
// reply carries no token; that takes a login.
std::string Register(Accounts& accounts, const Site& site, const Fields& f, bool guest) {
  std::string name = guest ? kGuestPrefix + RandomWord(10) : Field(f, "username");
  std::string password = guest ? RandomWord(8) : Field(f, "password");
  if (!guest && (!ValidName(name) || !ValidName(password))) return Refusal(kBadFormat);
  SandboxAccount* a = accounts.Register(name, password);
  if (!a) return Refusal(kTaken);
  accounts.Save();
  json reply = {
      {"status", "1"}, {"errorInfo", ""}, {"username", name}, {"configData", ConfigData(site)}, {"oldAccount", false}};
  if (guest) reply["password"] = password;
  return reply.dump();
}

std::string Bind(Accounts& accounts, const Site& site, const Fields& f) {
  SandboxAccount* guest = accounts.Find(Field(f, "username"));
  if (!guest) return Refusal(kNoAccount);
  if (!accounts.CheckPassword(*guest, Field(f, "password"))) return Refusal(kBadPassword);
  if (!guest->username.starts_with(kGuestPrefix)) return Refusal(kGuestsOnly);
  std::string name = Field(f, "bindUsername"), password = Field(f, "bindPassword");
  if (!ValidName(name) || !ValidName(password)) return Refusal(kBadFormat);
  if (accounts.Find(name)) return Refusal(kTaken);
  // The bound account keeps the guest's id and role under the new name and password.
  SandboxAccount* fresh = accounts.Register(name, password);
  std::swap(fresh->salt, guest->salt);
  std::swap(fresh->passwordHash, guest->passwordHash);
  guest->username = name;
  fresh->username = kGuestPrefix + RandomWord(12);  // retired, unreachable
  accounts.Save();
  // oldAccount means any role here, whereas LoginReply also requires that the account is no longer
  // a beginner.
  return json{{"status", "1"},
              {"errorInfo", ""},
              {"username", name},
              {"configData", ConfigData(site)},
              {"oldAccount", guest->HasRole()}}
      .dump();
}

// The account a platform vouched for, made on its first login.
std::string LoginAs(Accounts& accounts, const Site& site, const std::string& name) {
  SandboxAccount* a = accounts.Find(name);
  // The random password is not sent to anyone, so the player keeps coming in through the platform.
  // The name skips ValidName, and the callers' prefixes "ch_" and "wx_" keep equal ids from two
  // platforms apart.
  if (!a) a = accounts.Register(name, RandomWord(16));
  if (!a) return Refusal(kTaken);
  return LoginReply(accounts, *a, site);
}

// A channel login: the channel SDK vouches for its user id with a token over the id and the channel type.
std::string ChannelLogin(Accounts& accounts, const SandboxKeys& keys, const Site& site, const Fields& f) {
  const std::string uid = Field(f, "uid"), channel = Field(f, "channelCode");
  // For uid "42" and channel "7" the hashed text is "42:7:" followed by the shared word. An empty
  // uid is refused whatever the token.
  if (uid.empty() || Field(f, "token") != Crypto::Md5Hex(uid + ":" + channel + ":" + keys.channelWord))
    return Refusal(kVerifyFailed);
  return LoginAs(accounts, site, "ch_" + uid);
}

// A mini-game host login: a one-time code "openid.word.signature" that the host signs.
std::string HostLogin(Accounts& accounts, const SandboxKeys& keys, const Site& site, const Fields& f,
                      std::set<std::string>& used) {
  const std::string code = Field(f, "code");
  // Finds the first two dots; with no first dot, b is npos as well and one test covers both cases.
  // In "u1.k9.SIG" a is 2 and b is 5, which gives openId "u1", word "k9" and everything after b as
  // the signature.
  const size_t a = code.find('.'), b = a == std::string::npos ? a : code.find('.', a + 1);
  if (b == std::string::npos || used.count(code)) return Refusal(kVerifyFailed);
  const std::string openId = code.substr(0, a), word = code.substr(a + 1, b - a - 1);
  if (openId.empty() || code.substr(b + 1) != Crypto::Md5Hex(openId + "." + word + "." + keys.miniGameWord))
    return Refusal(kVerifyFailed);
  // A code is remembered only once its signature has matched, so refused codes do not fill the
  // set.
  used.insert(code);
  return LoginAs(accounts, site, "wx_" + openId);
}

// Any name with a number of 15 or 18 characters is accepted and bound to the account.
std::string VerifyIdentity(Accounts& accounts, const Fields& f) {
  const std::string number = Field(f, "identify");
  if (Field(f, "name").empty() || (number.size() != 15 && number.size() != 18))
    return json{{"code", "1"}, {"desc", "身份信息有误，请核对后再试"}}.dump();
  // stoll throws when accountId is empty, not a number or out of range, and the catch turns that
  // into the reply for a missing account. In these replies code "0" means success, unlike the
  // status "0" of Refusal.
  try {
    if (SandboxAccount* a = accounts.ById(std::stoll(Field(f, "accountId")))) a->bind = true;
  } catch (const std::exception&) {
    return json{{"code", "1"}, {"desc", "账号不存在"}}.dump();
  }
  return json{{"code", "0"}, {"desc", "认证成功"}}.dump();
}

std::string Partitions(const Site& site) {
  // One server, whose id 1 must match the serverId in OwnRoles. Prefix, index and suffix spell
  // 晨铃1服, the name used in kOpenServerNotice.
  json p = {{"id", 1},
            {"status", 1},
            {"loginServerId", 1},
            {"serverGroup", "s1"},
            {"address", site.gameAddress},
            {"namePrefix", "晨铃"},
            {"nameSuffix", "服"},
            {"startIndex", 1},
            {"endIndex", 1}};
  return json::array({p}).dump();
}

std::string OwnRoles(Accounts& accounts, const Fields& f) {
  json roles = json::array();
  try {
    SandboxAccount* a = accounts.ById(std::stoll(Field(f, "accountId")));
    if (a && a->HasRole()) roles.push_back({{"name", a->player->name}, {"level", a->player->level}, {"serverId", 1}});
  } catch (const std::exception&) {
  }
  // The list sits inside another array, so an account without a role, or an unreadable id, gives
  // [[]].
  return json::array({roles}).dump();
}

}  // namespace

// Keeps the pairs in the order sent, duplicates included: "a=1&b=x+y" gives a = "1" and b = "x y".
// Empty pairs, as in "a=1&&b=2", are skipped.
Fields Decode(std::string_view body) {
  Fields out;
  auto unescape = [](std::string_view s) {
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
      if (s[i] == '+') {
        r += ' ';
      } else if (s[i] == '%' && i + 2 < s.size()) {
        // Two hex digits become one byte, so "%41" gives A. A cut-off "%4" at the end stays as it
        // is, while "%zz" makes stoi throw and the caller drops that pair alone.
        r += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
        i += 2;
      } else {
        r += s[i];
      }
    }
    return r;
  };
  size_t start = 0;
  while (start <= body.size()) {
    size_t end = body.find('&', start);
    if (end == std::string_view::npos) end = body.size();
    std::string_view pair = body.substr(start, end - start);
    if (!pair.empty()) {
      // Splits at the first '=' only, so "a=b=c" gives the value "b=c"; a pair without '=' becomes
      // a name with an empty value.
      size_t eq = pair.find('=');
      try {
        out.emplace_back(unescape(pair.substr(0, eq)),
                         eq == std::string_view::npos ? "" : unescape(pair.substr(eq + 1)));
      } catch (const std::exception&) {
      }
    }
    start = end + 1;
  }
  return out;
}

// The first match wins when a name is repeated. A missing field and an empty one look the same to
// callers.
std::string Field(const Fields& fields, std::string_view name) {
  for (const auto& [k, v] : fields)
    if (k == name) return v;
  return {};
}

std::string FormSign(const SandboxKeys& keys, std::string_view name, std::string_view password, std::string_view imei,
                     std::string_view terminal, std::string_view channel) {
  // The parts are joined without separators, so their order and the places of the two words must
  // match the client's exactly or no signed form is accepted.
  std::string text = std::string(name) + keys.formWord1 + std::string(password) + keys.formWord2 + std::string(imei) +
                     std::string(terminal) + std::string(channel);
  return Crypto::Md5Hex(text);
}

std::string SocketSign(const SandboxKeys& keys, std::string_view accountId, std::string_view serverId,
                       std::string_view time) {
  return Crypto::Md5Hex(std::string(accountId) + keys.socketWord1 + std::string(serverId) + keys.socketWord2 +
                        std::string(time));
}

std::string Answer(Accounts& accounts, const SandboxKeys& keys, const Site& site, std::string_view path,
                   const Fields& f, std::set<std::string>& spentCodes) {
  std::string method = Field(f, "method");
  // This path is the only one looked at; all other requests are told apart by method alone.
  if (path == "myOwnServer.do") return method == "findServerNotify" ? OwnRoles(accounts, f) : Refusal(408);
  if (method == "fullLogin" || method == "register" || method == "guestRegister" || method == "bindAccount") {
    // Checked before any account is looked up, so a badly signed login gets 404 even if its
    // password is wrong too.
    if (!SignedBy(keys, f)) return Refusal(kBadSign);
    if (method == "fullLogin") return Login(accounts, site, f);
    if (method == "bindAccount") return Bind(accounts, site, f);
    return Register(accounts, site, f, method == "guestRegister");
  }
  if (method == "queryPartitionList") return Partitions(site);
  if (method == "queryContractLotteryProbability")
    return json{{"ordinaryInfo", ShopPools::OddsText(ShopPools::kOrdinary)},
                {"seniorInfo", ShopPools::OddsText(ShopPools::kSenior)}}
        .dump();
  if (method == "queryProtocols")
    return json{{"userProtocol", {{"title", "用户协议"}, {"body", "这是晨铃物语的用户协议。"}}},
                {"privateProtocol", {{"title", "隐私政策"}, {"body", "这是晨铃物语的隐私政策。"}}}}
        .dump();
  if (method == "vertifyIdentify") return VerifyIdentity(accounts, f);
  // The share texts: title, picture address and the picture's registered id.
  if (method == "showShareInfo")
    return "晨铃物语：和我一起开启公主与王子的冒险吧\t" + site.baseUrl + "share/invite.png\tmbShare01";
  // Channel and mini-game host logins count only with the platform's signature.
  if (method == "zqLogin") return ChannelLogin(accounts, keys, site, f);
  // spentCodes belongs to the caller and must live on between calls, or a code could be used
  // twice.
  if (method == "wxLogin") return HostLogin(accounts, keys, site, f, spentCodes);
  // An unknown or missing method ends here with 409.
  return Refusal(kVerifyFailed);
}

}  // namespace AccountForms
