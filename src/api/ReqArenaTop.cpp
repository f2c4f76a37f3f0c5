/*
 * Adds nothing to the catalog; Collect can still call Declare.
 */
#include "api/ReqArenaTop.h"

#include "api/RemoteCodec.h"

void ReqArenaTop::Declare(Declarations&) {}
