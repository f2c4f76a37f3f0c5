/*
 * Copies the channel's login record into form fields, then appends the account fields, which are
 * read back from the model and the globals that the same function has just set, so those
 * assignments must stay ahead of the list.
 */
#include "login/ChannelLoginForm.h"

#include "core/Global.h"
#include "login/AccountLoginType.h"

namespace RegisterManger {

namespace {
// Returns the first match; a key the record lacks gives an empty string, so the form still carries
// that field, only empty.
std::string ValueOf(const KessaSdkEvent::ChannelRecord& record, const char* key) {
  for (const auto& [k, v] : record)
    if (k == key) return v;
  return {};
}
}  // namespace

HttpFields GetZqWWWFormData(const KessaSdkEvent::ChannelRecord& jsonData, AccountBaseModel& model) {
  HttpFields form;
  for (const char* key :
       {"userName", "uid", "channelCode", "productCode", "token", "channelUid", "customParams", "channelLabel"})
    form.emplace_back(key, ValueOf(jsonData, key));
  Global::DeviceId = ValueOf(jsonData, "userName");
  Global::publishChannel = ValueOf(jsonData, "channelCode");
  model.method = MethodName(AccountLoginType::zqLogin);
  model.name = ValueOf(jsonData, "uid");
  model.password = "unused";
  model.imei = Global::DeviceId;
  // `username` here is the record's uid, while the `userName` copied above is the channel's user
  // name: two fields that differ only in case.
  const HttpFields account = {{"method", model.method},           {"username", model.name},
                              {"password", model.password},       {"publishChannel", Global::publishChannel},
                              {"imei", Global::DeviceId},         {"terminal", Global::terminal},
                              {"bigVersion", Global::bigVersion}, {"terminalVersion", Global::Version()},
                              {"resVersion", Global::resVersion}, {"terminalDetail", "terminalDetail"}};
  form.insert(form.end(), account.begin(), account.end());
  return form;
}

}  // namespace RegisterManger
