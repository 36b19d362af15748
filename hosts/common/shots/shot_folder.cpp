// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A shot's name walked a folder at a time from the held folder, checked at
// each step, and the shot written into a plain file at its end: a new one,
// or one the run made before.
#include "hosts/common/shots/shot_folder.hpp"

#include <cerrno>
#include <cstring>

#include "hosts/common/messages/printable.hpp"
#include "hosts/common/replay/shot_name.hpp"
#include "hosts/common/shots/png_shot.hpp"
#include "hosts/os/descriptors.hpp"

namespace beluna {
namespace {

// Why `found` at `name` will not do where `wanted` (Folder or PlainFile) is
// needed; "" when it will. `reason` is the system's, for Unknown.
std::string Unfit(const std::string& name, Entry found, Entry wanted, const std::string& reason) {
  switch (found) {
    case Entry::Missing: return wanted == Entry::PlainFile ? "" : Quoted(name) + " is missing";
    case Entry::Link: return Quoted(name) + " is a symbolic link";
    case Entry::Unknown: return Quoted(name) + ": " + reason;
    default: break;
  }
  if (found == wanted) return {};
  return Quoted(name) + (wanted == Entry::Folder ? " is not a folder" : " is not a plain file");
}

}  // namespace

bool ShotFolder::Open(const std::string& directory, std::string& error) {
  const std::string path = directory.empty() ? "." : directory;
  std::string reason = UnwritableName(path);
  if (reason.empty() && folder_.Open(path, reason)) return true;
  error = "cannot write shots in " + Printable(path) + ": " + reason;
  return false;
}

bool ShotFolder::OpenParent(const std::string& name, HeldFolder& parent, std::string& leaf,
                            std::string& problem) const {
  if (!folder_.HoldSame(parent, problem)) return false;
  const NameRules rules = SystemNameRules();
  std::size_t begin = 0;
  for (std::size_t end; (end = name.find_first_of(rules.separators, begin)) != std::string::npos;
       begin = end + 1) {
    const std::string part = name.substr(begin, end - begin);
    if (part.empty() || part == ".") continue;
    std::string reason;
    problem = ShotPartProblem(part, rules);
    if (problem.empty()) problem = Unfit(part, parent.Look(part, reason), Entry::Folder, reason);
    if (problem.empty()) problem = Unfit(part, parent.Enter(part, reason), Entry::Folder, reason);
    if (!problem.empty()) return false;
  }
  leaf = name.substr(begin);
  return true;
}

std::string ShotFolder::Unmade(const std::string& leaf, const FileFacts& facts) const {
  if (facts.links > 1) return Quoted(leaf) + " has more than one hard link";
  if (made_.count(facts.identity) == 0) return Quoted(leaf) + " is a file this run did not make";
  return {};
}

std::string ShotFolder::UnfitShot(const HeldFolder& folder, const std::string& leaf) const {
  std::string problem = ShotPartProblem(leaf, SystemNameRules()), reason;
  if (!problem.empty()) return problem;
  const Entry found = folder.Look(leaf, reason);
  if (found != Entry::PlainFile) return Unfit(leaf, found, Entry::PlainFile, reason);
  FileFacts facts;
  if (!folder.Facts(leaf, facts, reason)) return Quoted(leaf) + ": " + reason;
  return Unmade(leaf, facts);
}

std::string ShotFolder::WriteShot(const HeldFolder& folder, const std::string& leaf,
                                  const Screen& screen) {
  FileFacts facts;
  Entry found = Entry::Unknown;
  std::string problem;
  int fd = folder.CreatePlainFile(leaf, facts, found, problem);
  if (fd >= 0) {
    made_.insert(facts.identity);
  } else if (found == Entry::PlainFile) {
    // A file there is written again only once it is known to be one this
    // run made, by what was opened.
    fd = folder.OpenPlainFile(leaf, facts, found, problem);
    if (fd >= 0) {
      problem = Unmade(leaf, facts);
      if (problem.empty() && !CutFile(fd, 0)) problem = Quoted(leaf) + ": " + std::strerror(errno);
      if (!problem.empty()) {
        CloseDescriptor(fd);
        return problem;
      }
    } else if (found == Entry::Missing) {
      return Quoted(leaf) + " went away as the shot was written";
    }
  }
  if (fd < 0) {
    return found == Entry::Unknown ? Quoted(leaf) + ": " + problem
                                   : Unfit(leaf, found, Entry::PlainFile, "");
  }
  if (WritePngFile(fd, screen, ShotScale{}, kShotDeflateLevel, problem)) return {};
  // A shot half written is no shot: removed while its name still names it.
  FileFacts now;
  std::string reason;
  if (folder.Facts(leaf, now, reason) && now.identity == facts.identity) folder.Remove(leaf);
  return problem;
}

std::string ShotFolder::Check(const std::string& name) const {
  HeldFolder parent;
  std::string leaf, problem;
  if (!OpenParent(name, parent, leaf, problem)) return problem;
  return UnfitShot(parent, leaf);
}

bool ShotFolder::Write(const std::string& name, const Screen& screen, std::string& error) {
  HeldFolder parent;
  std::string leaf, problem;
  if (OpenParent(name, parent, leaf, problem)) {
    problem = UnfitShot(parent, leaf);
    if (problem.empty()) problem = WriteShot(parent, leaf, screen);
  }
  if (problem.empty()) return true;
  error = "cannot write the shot " + Printable(name) + ": " + problem;
  return false;
}

}  // namespace beluna
