// The one place that lists the server interface's families for the call catalog; each family adds one line.
#include "net/codec/CallCatalog.h"

void RegisterAllCalls(CallCatalog& catalog) { (void)catalog; }
