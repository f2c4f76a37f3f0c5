// Trust settings shared by HTTP and the WebSocket client: certificates and host names are always verified
// against the system's roots, plus one extra CA file that a setting may name (a private content host, tests).
#pragma once
#include <string>

namespace Tls {

// Empty: the system roots alone. At start it is $MB_CA_FILE, if set.
void SetExtraCaFile(std::string path);
const std::string& ExtraCaFile();

}  // namespace Tls
