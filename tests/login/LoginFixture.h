// The login tests' fixture: a settings store and the protected store in a folder of their own, a fresh world
// without a UI manager (so dialogs and screens are quiet), and the account state of a fresh process.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/Global.h"
#include "engine/base/Fault.h"
#include "engine/host/Paths.h"
#include "engine/host/Secrets.h"
#include "engine/host/Settings.h"
#include "engine/scene/World.h"
#include "login/AccountModel.h"
#include "login/LoginHelper.h"
#include "ui/UIManager.h"

class LoginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Faults::Reset();
    UIManager::ResetAll();
    char pattern[] = "/tmp/mb-login-XXXXXX";
    folder = mkdtemp(pattern);
    Paths::SetDataFolder(folder);
    Settings::Reload();
    Secrets::Reload();
    LoginHelper::ResetAll();
    AccountModel::model() = nullptr;
    AccountManager::instance().isLogout = false;
    Global::hasGuide = true;
    Global::canIgnoreGuideAccount = false;
  }
  void TearDown() override {
    LoginHelper::ResetAll();
    UIManager::ResetAll();
    World::Reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  // The settings file as it lies in the data folder.
  std::string SettingsFileText() {
    EXPECT_TRUE(Settings::Save());
    std::ifstream in(Settings::FilePath());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::string folder;
};
