// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Run-time errors and program ends.
//
// The game has no error handler: every run-time error ends the program with
// the fatal error report. Errors and ExitProgram unwind to main as
// exceptions, so a whole run can also take place inside a test.
#pragma once

#include <cstdint>
#include <string>

namespace beluna {

// Run-time error numbers the game can raise, with the classic messages.
enum class ErrorCode : std::uint16_t {
  IllegalFunctionCall = 5,
  Overflow = 6,
  BadFileNameOrNumber = 52,
  FileNotFound = 53,
  BadFileMode = 54,
  FileAlreadyOpen = 55,
  InputPastEndOfFile = 62,
  BadRecordNumber = 63,
  BadFileName = 64,
  TooManyFiles = 67,
  PermissionDenied = 70,
  PathFileAccessError = 75,
  PathNotFound = 76,
};

// The message of an error number; "Unprintable error" for numbers without one.
const char* ErrorMessage(int number);

// The module that holds the failing statement, named in the report.
enum class Module : std::uint8_t { Beluna = 1, Gratools = 2 };

// Marks the code that runs while it lives as belonging to a module, so that
// errors raised by platform services are reported against their caller.
class ModuleScope {
 public:
  explicit ModuleScope(Module module);
  ~ModuleScope();
  ModuleScope(const ModuleScope&) = delete;
  ModuleScope& operator=(const ModuleScope&) = delete;

 private:
  Module previous_;
};

Module CurrentModule();

// A fatal run-time error. `site` is a stable number of the failing operation,
// printed as the "address"; `cause` is an optional detail (usually a file
// name) printed on standard error beside the report.
struct RuntimeError {
  int number;
  Module module;
  std::uint16_t site;
  std::string cause;
};

// Raises a fatal run-time error in the current module.
[[noreturn]] void Fail(ErrorCode code, std::uint16_t site, std::string cause = {});
[[noreturn]] void Fail(int number, std::uint16_t site, std::string cause = {});

// The end of the program with an exit status (ExitProgram, window closed,
// replay ended).
struct ProgramExit {
  int status;
};

// The report text, lines separated by "\n": an empty line, then
// "<message> in module <8-char module> at address SSSS:OOOO".
std::string FatalReportText(const RuntimeError& error);

}  // namespace beluna
