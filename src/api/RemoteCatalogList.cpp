#include "api/RemoteCatalog.h"

const Declarations& RemoteCatalog::All() {
  static const Declarations all;
  return all;
}
