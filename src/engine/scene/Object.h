// Object: the base of nodes and components. It gives each a non-zero instance id and a life that weak handles
// (Ref) and callbacks test. Storage is shared, so code may destroy its own object and run on until it returns.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

class Object;

// The life block that weak handles share: `object` is cleared when the object dies or is freed.
struct ObjectLife {
  Object* object;
};

class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object();
  Object(const Object& other);  // a copy gets a new id and is alive
  Object& operator=(const Object&) = delete;

  int GetInstanceID() const { return id_; }
  // False once destroyed: at once for immediate destruction, at the end of the frame otherwise.
  bool IsAlive() const { return alive_; }
  // True between Destroy() and the end of the frame.
  bool IsDestroying() const { return destroying_; }
  const std::shared_ptr<ObjectLife>& Life() const { return life_; }

 protected:
  Object();

 private:
  friend class Node;
  friend class Component;
  friend class World;
  friend class SceneAccess;
  friend void Destroy(Object* object, float delay);
  void MarkDead();
  int id_;
  std::shared_ptr<ObjectLife> life_;
  bool alive_ = true;
  bool destroying_ = false;
};

// Strong storage of any object, for completions that must run after their owner's removal.
using ObjectStorage = std::shared_ptr<Object>;
