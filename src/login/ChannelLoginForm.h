// The account form of a channel-SDK login: the channel's login record, then the account fields, without a
// signature (the record's token vouches for the player). Building it makes the channel user name the device id
// and the channel type the publish channel for the rest of the run.
#pragma once
#include "engine/host/Http.h"
#include "login/AccountModel.h"
#include "login/ZqSDKController.h"

namespace RegisterManger {
HttpFields GetZqWWWFormData(const KessaSdkEvent::ChannelRecord& jsonData, AccountBaseModel& model);
}
