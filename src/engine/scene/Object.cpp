/*
 * Hands out instance ids from one plain counter and ties each object to a fresh life block, whose
 * pointer is cleared on death or destruction.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Ref.h"

namespace {
int g_nextId = 1;
int NextId() {
  int id = g_nextId++;
  if (g_nextId <= 0) g_nextId = 1;  // ids stay non-zero even after wrapping
  return id;
}
}  // namespace

Object::Object() : id_(NextId()), life_(std::make_shared<ObjectLife>(ObjectLife{this})) {}
Object::Object(const Object&)
    : enable_shared_from_this(), id_(NextId()), life_(std::make_shared<ObjectLife>(ObjectLife{this})) {}
Object::~Object() { life_->object = nullptr; }

// Clears the shared pointer before storage is freed, so Refs turn false at once.
void Object::MarkDead() {
  alive_ = false;
  destroying_ = false;
  life_->object = nullptr;
}

void ThrowEmptyRef(const std::type_info& type) {
  throw EmptyAccess(std::string("absent Ref<") + type.name() + "> dereferenced");
}
