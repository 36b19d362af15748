// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Error messages, module scopes and the fatal report text.
#include "platform/services/errors.hpp"

#include <cstdio>
#include <utility>

namespace beluna {
namespace {

Module g_module = Module::Beluna;

struct MessageEntry {
  int number;
  const char* text;
};

constexpr MessageEntry kMessages[] = {
    {5, "Illegal function call"},   {6, "Overflow"},           {52, "Bad file name or number"},
    {53, "File not found"},         {54, "Bad file mode"},     {55, "File already open"},
    {62, "Input past end of file"}, {63, "Bad record number"}, {64, "Bad file name"},
    {67, "Too many files"},         {70, "Permission denied"}, {75, "Path/File access error"},
    {76, "Path not found"},
};

}  // namespace

const char* ErrorMessage(int number) {
  for (const auto& entry : kMessages) {
    if (entry.number == number) return entry.text;
  }
  return "Unprintable error";
}

ModuleScope::ModuleScope(Module module) : previous_(g_module) { g_module = module; }
ModuleScope::~ModuleScope() { g_module = previous_; }

Module CurrentModule() { return g_module; }

void Fail(ErrorCode code, std::uint16_t site, std::string cause) {
  Fail(static_cast<int>(code), site, std::move(cause));
}

void Fail(int number, std::uint16_t site, std::string cause) {
  throw RuntimeError{number, g_module, site, std::move(cause)};
}

std::string FatalReportText(const RuntimeError& error) {
  const char* module = error.module == Module::Gratools ? "GRATOOLS" : "BELUNA  ";
  char address[16];
  std::snprintf(address, sizeof address, "%04X:%04X", static_cast<unsigned>(error.module),
                static_cast<unsigned>(error.site));
  std::string text = "\n";
  text += ErrorMessage(error.number);
  text += " in module ";
  text += module;
  text += " at address ";
  text += address;
  text += "\n";
  return text;
}

}  // namespace beluna
