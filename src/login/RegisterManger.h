// The account server's forms and the checks before them: the signed form of every login with a name and password
// and of every registration, the host-platform and channel forms, the name and password rules with their toasts,
// and the registration road (register, guest, bind) with the login that follows a successful one.
#pragma once
#include <string>
#include <string_view>

#include "engine/host/Http.h"
#include "engine/scene/Routine.h"
#include "login/AccountLoginType.h"
#include "login/AccountModel.h"

class Label;

namespace RegisterManger {

inline constexpr const char* kGuestName = "游客";

// True while a register screen in binding mode is open.
bool IsBinder();
AccountBaseModel InitModeData(const std::string& method, const std::string& name, const std::string& pwd);
// The MD5 signature of an account form over the attempt's name and password and this device's fields.
std::string FormSign(const std::string& name, const std::string& password);
HttpFields CreateLoginOrRegisterForm(const std::string& method, const std::string& name, const std::string& pwd);
HttpFields GetWWWFormData(const AccountBaseModel& model, const std::string& query = {});

// The rules; a refusal shows its toast and answers false.
bool JudegLoginCondition(const std::string& name, const std::string& password);
bool JudgeIsTryPer(const std::string& name, const std::string& password);
bool CheckRegisterForm(const std::string& name, const std::string& password, const std::string& confirmPwd);
// The same rules without a toast: the refusal's text, or empty when the input passes.
std::string LoginConditionRefusal(const std::string& name, const std::string& password);
std::string TryPerRefusal(const std::string& name, const std::string& password);
std::string RegisterFormRefusal(const std::string& name, const std::string& password, const std::string& confirmPwd);

// One "*" per character.
std::string MaskedPassword(std::string_view password);
void SetPassword(Label& label, std::string_view str);
// Keeps the three version texts under "BigVesion", "SmallVesion" and "TokenVersion".
void SetVersionData(const std::string& bigVersion, const std::string& smallVersion, const std::string& token);

// The dialog text of a registration's transport error.
std::string RegisterErrorText(const std::string& error);

// Starts a registration on the screen stack's host; false (and nothing sent) while another attempt is in flight.
bool DoRegister(const std::string& method, const std::string& password, const std::string& name);
Routine DoRegRequest(std::string method, std::string password, std::string name);
Routine RegisterSuccess(std::string name, std::string password);

// Opens the server list as a window over the login screens.
void GoToSelectServerView();

}  // namespace RegisterManger
