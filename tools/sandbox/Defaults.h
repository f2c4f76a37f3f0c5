// Where the stand-in servers find their files when the command line names none: the content build of the
// preset the program was built in (build/<preset>/content/ServerData) and the shared words in tools/sandbox.
#pragma once
#include <string>

namespace SandboxDefaults {
std::string ContentFolder();
std::string KeysFile();
}  // namespace SandboxDefaults
