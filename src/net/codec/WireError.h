// WireError: the one error of the codec. A packet or record that cannot be read or written throws it; the
// network layer turns it into a local failure (code 100) or a log line, and the tools into exit status 1.
#pragma once
#include <stdexcept>

class WireError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
