// Trust settings shared by HTTP and the WebSocket client: certificates and host names are always verified
// against the system's roots, plus one extra CA file that a setting may name (a private content host, tests).
#pragma once
#include <string>

namespace Tls {

void SetExtraCaFile(std::string path);  // empty: the system roots alone
const std::string& ExtraCaFile();

}  // namespace Tls
