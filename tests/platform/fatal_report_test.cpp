// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The fatal report text and the error message table.
#include <gtest/gtest.h>

#include "platform/services/errors.hpp"

namespace beluna {
namespace {

TEST(FatalReport, ExactTextWithModuleField) {
  EXPECT_EQ(FatalReportText({53, Module::Beluna, 0x0042, "DATA\\texts.dat"}),
            "\nFile not found in module BELUNA   at address 0001:0042\n");
  EXPECT_EQ(FatalReportText({63, Module::Gratools, 0x1A0F, ""}),
            "\nBad record number in module GRATOOLS at address 0002:1A0F\n");
}

TEST(FatalReport, MessagesOfEveryNumber) {
  const struct {
    int number;
    const char* message;
  } cases[] = {
      {5, "Illegal function call"},   {6, "Overflow"},           {52, "Bad file name or number"},
      {53, "File not found"},         {54, "Bad file mode"},     {55, "File already open"},
      {62, "Input past end of file"}, {63, "Bad record number"}, {64, "Bad file name"},
      {67, "Too many files"},         {70, "Permission denied"}, {75, "Path/File access error"},
      {76, "Path not found"},         {0, "Unprintable error"},  {7, "Unprintable error"},
      {255, "Unprintable error"},
  };
  for (const auto& c : cases) EXPECT_STREQ(ErrorMessage(c.number), c.message) << c.number;
}

TEST(FatalReport, ModuleScopeNamesTheCaller) {
  try {
    ModuleScope scope(Module::Gratools);
    Fail(ErrorCode::BadRecordNumber, 1);
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.module, Module::Gratools);
  }
  EXPECT_EQ(CurrentModule(), Module::Beluna);
}

}  // namespace
}  // namespace beluna
