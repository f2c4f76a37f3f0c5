// The readable name of a C++ class, without namespaces: screens are found by their controller's class name, and
// faults name the component whose step failed.
#pragma once
#include <string>
#include <typeinfo>

// "RoleShowController" for a RoleShowController (the dynamic type when given an object of a polymorphic class).
std::string ClassName(const std::type_info& type);
template <class T>
std::string ClassName(const T& object) {
  return ClassName(typeid(object));
}
