#include "api/ReqLeaguePlayer.h"

#include "api/RemoteCodec.h"

void ReqLeaguePlayer::Declare(Declarations&) {}
