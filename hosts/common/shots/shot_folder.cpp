// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A shot checked and written by the system's steps (hosts/os/posix or
// windows shot_folder.cpp).
#include "hosts/common/shots/shot_folder.hpp"

#include "hosts/common/messages/printable.hpp"

namespace beluna {

std::string ShotFolder::Check(const std::string& name) const {
  std::string leaf, problem;
  const int folder = OpenParent(name, leaf, problem);
  if (folder < 0) return problem;
  problem = UnfitShot(folder, leaf);
  CloseFolder(folder);
  return problem;
}

bool ShotFolder::Write(const std::string& name, const Screen& screen, std::string& error) const {
  std::string leaf, problem;
  const int folder = OpenParent(name, leaf, problem);
  if (folder >= 0) {
    problem = UnfitShot(folder, leaf);
    if (problem.empty()) problem = WriteShot(folder, leaf, screen);
    CloseFolder(folder);
  }
  if (problem.empty()) return true;
  error = "cannot write the shot " + Printable(name) + ": " + problem;
  return false;
}

}  // namespace beluna
