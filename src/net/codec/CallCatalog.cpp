/*
 * Creates the shared catalog, empty, on first use.
 */
#include "net/codec/CallCatalog.h"

CallCatalog& CallCatalog::Global() {
  static CallCatalog catalog;
  return catalog;
}
