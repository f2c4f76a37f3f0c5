// BaseModel: the bag of named values that travels with a screen (flags, numbers, fractions, texts and objects in
// separate name spaces). Boolable: a shared yes/no with an optional test before and action after a confirmation.
#pragma once
#include <any>
#include <functional>
#include <string>

#include "engine/base/OrderedMap.h"

class BaseModel {
 public:
  void SetBool(const std::string& name, bool value) { boolDic[name] = value; }
  void SetInt(const std::string& name, int value) { intDic[name] = value; }
  void SetFloat(const std::string& name, float value) { floatDic[name] = value; }
  void SetString(const std::string& name, std::string value) { stringDic[name] = std::move(value); }
  void SetObject(const std::string& name, std::any value) { objectDic[name] = std::move(value); }

  bool GetBool(const std::string& name) const { return Get(boolDic, name, false); }
  int GetInt(const std::string& name) const { return Get(intDic, name, 0); }
  float GetFloat(const std::string& name) const { return Get(floatDic, name, 0.f); }
  std::string GetString(const std::string& name) const { return Get(stringDic, name, std::string()); }
  std::any GetObject(const std::string& name) const { return Get(objectDic, name, std::any()); }

  OrderedMap<std::string, bool> boolDic;
  OrderedMap<std::string, int> intDic;
  OrderedMap<std::string, float> floatDic;
  OrderedMap<std::string, std::string> stringDic;
  OrderedMap<std::string, std::any> objectDic;

 private:
  template <class M, class V>
  static V Get(const M& map, const std::string& name, V fallback) {
    const auto* v = map.Find(name);
    return v ? *v : fallback;
  }
};

class Boolable {
 public:
  Boolable() = default;
  explicit Boolable(bool b) : retry(b) {}
  bool Value() const { return retry; }

  bool retry = false;
  std::function<bool()> BeforeOnOkAction;
  std::function<void()> OnOkAction;
};
