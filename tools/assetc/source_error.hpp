// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The one error the asset compiler reports: a source that breaks a rule,
// named by file and line so the person editing it can go straight there.
#pragma once

#include <stdexcept>
#include <string>

namespace beluna::assetc {

class SourceError : public std::runtime_error {
 public:
  SourceError(const std::string& file, int line, const std::string& message)
      : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " +
                           message) {}
};

}  // namespace beluna::assetc
