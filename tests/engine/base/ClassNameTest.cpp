/*
 * Checks the name ClassName gives a type: the dynamic class behind a base reference, with outer
 * namespaces dropped but those inside template arguments kept.
 */
#include "engine/base/ClassName.h"

#include <gtest/gtest.h>

namespace shop::detail {
struct Basket {};
}  // namespace shop::detail

template <class T>
struct Box {};

namespace {
struct BaseController {
  // A virtual member makes the type polymorphic, without which typeid on a base reference names
  // the base.
  virtual ~BaseController() = default;
};
struct RoleShowController : BaseController {};
struct Local {};
}  // namespace

TEST(ClassNameTest, NamesTheDynamicClassWithoutItsNamespaces) {
  RoleShowController c;
  const BaseController& base = c;
  EXPECT_EQ(ClassName(base), "RoleShowController");
  EXPECT_EQ(ClassName(typeid(shop::detail::Basket)), "Basket");
  EXPECT_EQ(ClassName(typeid(Local)), "Local");
  EXPECT_EQ(ClassName(typeid(Box<shop::detail::Basket>)), "Box<shop::detail::Basket>");
  EXPECT_EQ(ClassName(typeid(int)), "int");
}
