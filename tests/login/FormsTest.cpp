// The account forms and the name and password rules that run before anything is sent.
#include <nlohmann/json.hpp>

#include "LoginFixture.h"
#include "engine/host/Crypto.h"
#include "login/RegisterManger.h"

namespace {

std::string FieldOf(const HttpFields& f, const std::string& name) {
  for (const auto& [k, v] : f)
    if (k == name) return v;
  return "<none>";
}

// Keeps the form's order, so a comparison catches a moved field as well as a missing one.
std::vector<std::string> NamesOf(const HttpFields& f) {
  std::vector<std::string> names;
  for (const auto& [k, v] : f) names.push_back(k);
  return names;
}

}  // namespace

TEST_F(LoginTest, TheRulesRefuseWithTheFirstFailingTest) {
  // An empty expected text means that the rule accepts the input.
  struct Case {
    const char* name;
    const char* password;
    const char* confirm;
    const char* login;      // the account rule
    const char* guest;      // the guest rule
    const char* register_;  // the register screen's rule
  };
  const char* kName = "用户名必须由6-10个英文字母或数字组成";
  const char* kPw = "密码必须由6-10个英文字母或数字组成";
  // The name is tested before the password, so the last row gets the name's text from the account
  // rule though "pw" is too short as well. "sec_ret" has a valid length and passes the account
  // rule, but the register rule refuses its underscore. The guest rule wants 游客 and ten more
  // characters: nine are refused.
  const Case cases[] = {
      {"abcdef", "secret1", "secret1", "", "用户名格式不对", ""},
      {"abcde", "secret1", "secret1", kName, "用户名格式不对", kName},
      {"abcdef", "secret12345", "secret12345", kPw, "用户名格式不对", kPw},
      {"abcdef", "sec_ret", "sec_ret", "", "用户名格式不对", "请输入 6-10 位字母或数字作为密码"},
      {" abcdef ", "secret1", "secret1", "", "用户名格式不对", ""},
      {"abcdef", "secret1", "secret2", "", "用户名格式不对", "两次输入密码不一致"},
      {"游客", "secret1", "", kName, "用户名格式不对", kName},
      {"游客abcdefghij", "secret1", "", kName, "", kName},
      {"游客abcdefghi", "secret1", "", kName, "用户名格式不对", kName},
      {"游客abcdefghij", "pw", "", kName, "密码格式不对", kName},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RegisterManger::LoginConditionRefusal(c.name, c.password), c.login) << c.name << "/" << c.password;
    EXPECT_EQ(RegisterManger::TryPerRefusal(c.name, c.password), c.guest) << c.name << "/" << c.password;
    // A row with an empty confirmation is not put to the register rule.
    if (*c.confirm)
      EXPECT_EQ(RegisterManger::RegisterFormRefusal(c.name, c.password, c.confirm), c.register_) << c.name;
  }
}

TEST_F(LoginTest, TheLoginFormIsSignedWithTheSettingsWords) {
  // Each signed part has a different value, so leaving one out or swapping two changes the hash.
  // The parts are joined without separators, and the name goes in with its spaces, just as it is
  // sent.
  Global::accountSignWord1 = "q";
  Global::accountSignWord2 = "word22";
  Global::DeviceId = "DEV";
  Global::terminal = "TERM";
  Global::publishChannel = "8888";
  HttpFields f = RegisterManger::CreateLoginOrRegisterForm("fullLogin", " player1 ", "secret1");
  EXPECT_EQ(NamesOf(f), (std::vector<std::string>{"method", "username", "password", "publishChannel", "imei",
                                                  "terminal", "terminalVersion", "bigVersion", "resVersion",
                                                  "terminalDetail", "loginType", "clientSign"}));
  EXPECT_EQ(FieldOf(f, "username"), " player1 ");  // checked trimmed, sent as typed
  EXPECT_EQ(FieldOf(f, "loginType"), "fullLogin");
  EXPECT_EQ(FieldOf(f, "clientSign"), Crypto::Md5Hex(" player1 qsecret1word22DEVTERM8888"));
  // The login type belongs to the login form alone; a plain registration carries no bindUsername
  // either.
  HttpFields r = RegisterManger::CreateLoginOrRegisterForm("register", "player1", "secret1");
  EXPECT_EQ(FieldOf(r, "loginType"), "<none>");
  EXPECT_EQ(FieldOf(r, "bindUsername"), "<none>");
}

TEST_F(LoginTest, APasswordShowsOneStarPerCharacter) {
  EXPECT_EQ(RegisterManger::MaskedPassword("abcdefgh"), "********");
  // Four characters but eight bytes in UTF-8, so a count of bytes would show eight stars.
  EXPECT_EQ(RegisterManger::MaskedPassword("密码12"), "****");
  EXPECT_EQ(RegisterManger::MaskedPassword(""), "");
}

TEST_F(LoginTest, TransportErrorsAreToldInTheFormOfEachRoad) {
  // The two roads word some failures differently, so their texts are checked apart. Both give the
  // short text for "Failed to connect to" whatever host follows.
  EXPECT_EQ(LoginHelper::LoginErrorText("Network is unreachable"),
            "网络异常，无法连接服务器。请确认Wifi 或 数据信号已经打开");
  EXPECT_EQ(LoginHelper::LoginErrorText("Failed to connect to host"), "无法连接服务器");
  EXPECT_EQ(LoginHelper::LoginErrorText("Couldn't Connect"), "无法连接服务器，请检测防火墙、网络连接或系统权限设置");
  EXPECT_EQ(LoginHelper::LoginErrorText("timed out"), "无法连接服务器，请检测网络连接、防火墙或系统权限设置");
  EXPECT_EQ(RegisterManger::RegisterErrorText("Failed to connect to 127.0.0.1"), "无法连接服务器");
  EXPECT_EQ(RegisterManger::RegisterErrorText("Connection refused"), "无法连接服务器，请检测网络及防火墙设置");
  // The register road hands a text it does not recognise back unchanged.
  EXPECT_EQ(RegisterManger::RegisterErrorText("odd"), "odd");
}
