/*
 * Throws EmptyAccess with the type's name exactly as type_info gives it.
 */
#include "engine/base/Ptr.h"

#include <string>

void ThrowEmptyPtr(const std::type_info& type) {
  throw EmptyAccess(std::string("empty Ptr<") + type.name() + "> dereferenced");
}
