// The host tests' loopback servers, compiled into this program too (each test folder is one program).
#include "engine/host/Loopback.cpp"  // NOLINT(bugprone-suspicious-include)
