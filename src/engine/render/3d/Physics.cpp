/*
 * Answers ray queries against registered colliders by carrying the world ray into each collider's
 * local space, testing the shape there and carrying the hit back out. RaycastAll filters, tests
 * and sorts, and Raycast takes the front of its result. The box and triangle routines take the
 * ray's direction at whatever length it has, which is what keeps local and world distances equal.
 * The world holds bare pointers it doesn't own, so a collider must be removed before it is
 * destroyed.
 */
#include "engine/render/3d/Physics.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kEpsilon = 1e-7f;

// Narrows the ray's parameter range axis by axis to the part inside the box. With z from -1 to 1
// and a ray from z = -5 along +z, the range is 4 to 6. tNear is negative when the ray starts
// inside.
bool IntersectBounds(const Ray& r, const Bounds& b, float& tNear) {
  float t0 = -1e30f, t1 = 1e30f;
  const float* o = &r.origin.x;
  const float* d = &r.direction.x;
  const float* lo = &b.min.x;
  const float* hi = &b.max.x;
  for (int a = 0; a < 3; ++a) {
    // Dividing by a near-zero component would give infinities or NaN; such a ray stays within this
    // pair of planes or never enters it.
    if (std::fabs(d[a]) < kEpsilon) {
      if (o[a] < lo[a] || o[a] > hi[a]) return false;
      continue;
    }
    float inv = 1.f / d[a];
    float ta = (lo[a] - o[a]) * inv, tb = (hi[a] - o[a]) * inv;
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 > t1) return false;
  }
  if (t1 < 0) return false;
  tNear = t0;
  return true;
}

}  // namespace

bool IntersectBox(const Ray& ray, Vec3 center, Vec3 size, float& t, Vec3& normal) {
  Vec3 h = size * 0.5f;
  Vec3 lo = center - h, hi = center + h;
  float tNear = -1e30f, tFar = 1e30f;
  int axisNear = -1;
  float signNear = 0;
  const float* o = &ray.origin.x;
  const float* d = &ray.direction.x;
  const float* l = &lo.x;
  const float* u = &hi.x;
  for (int a = 0; a < 3; ++a) {
    if (std::fabs(d[a]) < kEpsilon) {
      if (o[a] < l[a] || o[a] > u[a]) return false;
      continue;
    }
    float ta = (l[a] - o[a]) / d[a], tb = (u[a] - o[a]) / d[a];
    // The ray enters by the low face, whose outward normal is negative, unless the swap shows it
    // travels downwards. From x = 5 along -x to a box ending at 1, the near t is 4 and the sign
    // +1.
    float s = -1;
    if (ta > tb) std::swap(ta, tb), s = 1;
    if (ta > tNear) tNear = ta, axisNear = a, signNear = s;
    tFar = std::min(tFar, tb);
    if (tNear > tFar) return false;
  }
  if (tFar < 0) return false;
  // A ray that starts inside hits the face it leaves by, as seen from inside.
  t = tNear >= 0 ? tNear : 0;
  normal = {};
  // From inside, t is 0 and the normal stays zero.
  if (axisNear >= 0 && tNear >= 0) (&normal.x)[axisNear] = signNear;
  return true;
}

Ptr<TriangleMesh> TriangleMesh::FromMesh(const MeshData& mesh) {
  auto m = MakePtr<TriangleMesh>();
  for (const auto& p : mesh.primitives) {
    // Taken before the insert: after a first primitive of 4 positions, the second's index 0
    // becomes 4.
    auto base = static_cast<uint32_t>(m->positions.size());
    m->positions.insert(m->positions.end(), p.positions.begin(), p.positions.end());
    for (uint32_t i : p.indices) m->indices.push_back(base + i);
    m->bounds.Add(p.bounds);
  }
  return m;
}

// On a miss t and normal keep their old values. Indices are not checked against the positions.
bool TriangleMesh::Intersect(const Ray& ray, float& t, Vec3& normal) const {
  float tb;
  if (!IntersectBounds(ray, bounds, tb)) return false;
  bool found = false;
  float best = 1e30f;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vec3 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
    Vec3 e1 = b - a, e2 = c - a;
    Vec3 p = Cross(ray.direction, e2);
    float det = Dot(e1, p);
    if (std::fabs(det) < kEpsilon) continue;  // parallel; both faces count
    float inv = 1.f / det;
    Vec3 s = ray.origin - a;
    float u = Dot(s, p) * inv;
    // u and v are the hit's weights along the two edges; outside the triangle one is negative or
    // their sum passes 1.
    if (u < 0 || u > 1) continue;
    Vec3 q = Cross(s, e1);
    float v = Dot(ray.direction, q) * inv;
    if (v < 0 || u + v > 1) continue;
    float d = Dot(e2, q) * inv;
    if (d >= 0 && d < best) {
      best = d;
      normal = Cross(e1, e2).Normalized();
      // Either side can be hit, so the normal is turned towards the ray's origin.
      if (Dot(normal, ray.direction) > 0) normal = -normal;
      found = true;
    }
  }
  if (found) t = best;
  return found;
}

PhysicsWorld& PhysicsWorld::Main() {
  static PhysicsWorld world;
  return world;
}

void PhysicsWorld::Add(Collider* c) {
  // A collider entered twice would be reported twice by one cast.
  if (c && std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
}

void PhysicsWorld::Remove(Collider* c) {
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
}

bool PhysicsWorld::Test(Collider& c, const Ray& unit, float maxDistance, RaycastHit& hit) const {
  Mat4 world = c.WorldMatrix();
  Mat4 inv = world.Inverse();
  // The local direction keeps the world length, so the local t is the world distance.
  Ray local{inv.MultiplyPoint(unit.origin), inv.MultiplyVector(unit.direction)};
  float t;
  Vec3 n;
  if (!c.IntersectLocal(local, t, n) || t > maxDistance) return false;
  hit.collider = &c;
  hit.distance = t;
  hit.point = unit.At(t);
  // Normals go to world space through the inverse transpose.
  Vec3 wn{inv.m[0] * n.x + inv.m[1] * n.y + inv.m[2] * n.z, inv.m[4] * n.x + inv.m[5] * n.y + inv.m[6] * n.z,
          inv.m[8] * n.x + inv.m[9] * n.y + inv.m[10] * n.z};
  hit.normal = wn.Normalized();
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                                 std::string_view tag) const {
  std::vector<RaycastHit> hits;
  Vec3 dir = ray.direction.Normalized();
  // Written as a negation so that a NaN distance is refused too.
  if (dir == Vec3{} || !(maxDistance >= 0)) return hits;
  Ray unit{ray.origin, dir};
  // Copied: a collider may leave the world while a caller walks the hits.
  auto colliders = colliders_;
  for (Collider* c : colliders) {
    // A layer outside 0..31 has no bit, so even kAllLayers passes it over.
    if (!c->Enabled() || !(mask & LayerBit(c->Layer()))) continue;
    if (!tag.empty() && c->Tag() != tag) continue;
    RaycastHit h;
    if (Test(*c, unit, maxDistance, h)) hits.push_back(h);
  }
  // Insertion keeps equal distances in the order the colliders entered the world.
  for (size_t i = 1; i < hits.size(); ++i)
    for (size_t j = i; j > 0 && hits[j].distance < hits[j - 1].distance; --j) std::swap(hits[j], hits[j - 1]);
  return hits;
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask,
                           std::string_view tag) const {
  auto hits = RaycastAll(ray, maxDistance, mask, tag);
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

int Layers::NameToLayer(std::string_view name) {
  if (name == "Default") return kDefault;
  if (name == "UI") return kUi;
  if (name == "dollHouse") return kDollHouse;
  return -1;
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) {
  LayerMask m = 0;
  // "Default" and "UI" give 1 | 32 = 33; an unknown name's -1 becomes 0.
  for (std::string_view n : names) m |= LayerBit(NameToLayer(n));
  return m;
}
