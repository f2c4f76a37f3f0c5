// A guide table put into the configuration store, and a fresh session, for the guide's tests.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "config/ConfigHooks.h"
#include "config/DbUtil.h"
#include "config/XmlSysConfig.h"
#include "core/UserInstance.h"
#include "hall/guide/PlayerGuiderInstance.h"
#include "model/GuideRecords.h"

// Turns short literal rows into an encoded guide table, stored under the name the configuration is
// read from. The fixture empties the store and resets the cached configuration and session, so a
// table must be put in after its SetUp. Tests then reach the rows through the session or the
// chain.
struct StepRow {
  int32_t big, small, tiny;
  const char* next;
  bool key = false;
};

inline Ptr<GuiderInfo> MakeStep(const StepRow& s) {
  auto g = MakePtr<GuiderInfo>();
  g->bigid = s.big;
  g->smallid = s.small;
  g->tinyId = s.tiny;
  g->nextStep = s.next;
  g->isKey = s.key;
  g->guiderText = "第" + std::to_string(s.big) + "步";
  return g;
}

inline void PutGuide(std::initializer_list<StepRow> rows) {
  auto file = MakePtr<ConfigFile<GuiderInfo>>();
  file->version = "1";
  for (const StepRow& r : rows) file->list.push_back(MakeStep(r));
  DbUtil::xmlBytes.Set("GuiderInfo.xml", DbUtil::EncodeConfig(Ptr<ConfigFile<GuiderInfo>>(file)));
}

class GuideFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    DbUtil::ClearStore();
    XmlSysConfig::Reset();
    UserInstance::Reset();
    ConfigHooks::hasGuide = [] { return true; };
    PlayerGuiderInstance::InstallFactory();
  }
  void TearDown() override {
    ConfigHooks::hasGuide = nullptr;
    // A test's hook may capture its locals by reference, so it must not stay installed for the
    // next test.
    ConfigHooks::activities = nullptr;
    UserInstance::Reset();
  }
};
