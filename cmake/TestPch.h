// The test programs' precompiled header: the standard library's and GoogleTest, outside code only.
#pragma once
#include "StdPch.h"

#include <gtest/gtest.h>
