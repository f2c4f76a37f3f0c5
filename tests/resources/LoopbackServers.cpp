// The loopback servers of the host tests, compiled into this program too (each test folder is one program).
#include "engine/host/Loopback.cpp"  // NOLINT(bugprone-suspicious-include)
