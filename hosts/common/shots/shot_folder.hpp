// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The folder a headless run writes its shots in: the working directory, or
// the one --shots names. A script may come from a stranger, so a shot is
// written only below that folder, never through a symbolic link and only
// into a plain file: the name is looked up a folder at a time from the
// folder held open, each step refusing to follow a link. And it never
// replaces a file the run did not make: each shot's file is made new, and
// the run remembers which files it made, so that a name it shot before may
// be shot again; a file with a further hard link is never written.
#pragma once

#include <set>
#include <string>

#include "hosts/os/held_folder.hpp"
#include "platform/services/machine.hpp"

namespace beluna {

class ShotFolder {
 public:
  // Opens `directory` ("" for the working directory); false, with the reason
  // in `error`, when it is not a folder that can be opened.
  bool Open(const std::string& directory, std::string& error);
  // Why the shot `name` (a relative name the script reader took) cannot be
  // written here: a folder on its way is missing, is a symbolic link or is
  // not a folder, or the name is a link, something else than a plain file,
  // a file this run did not make or one with a further hard link. "" when
  // it can.
  std::string Check(const std::string& name) const;
  // Writes the screen to the shot `name` at the screen's size, into a new
  // file or one this run made; false, with the reason in `error`, when it
  // cannot (a shot half written is removed).
  bool Write(const std::string& name, const Screen& screen, std::string& error);

 private:
  // The folder that holds the last part of `name`, walked into from this
  // one, and that part; false with the reason in `problem` when there is
  // none.
  bool OpenParent(const std::string& name, HeldFolder& parent, std::string& leaf,
                  std::string& problem) const;
  // Why the file `leaf` of `folder` may not take a shot; "" when it is
  // missing or a file this run made, with one name.
  std::string UnfitShot(const HeldFolder& folder, const std::string& leaf) const;
  // Why the plain file `leaf` with `facts` may not take a shot, "" when it
  // may.
  std::string Unmade(const std::string& leaf, const FileFacts& facts) const;
  // Writes the shot `leaf` in `folder`; "" or why it failed.
  std::string WriteShot(const HeldFolder& folder, const std::string& leaf, const Screen& screen);

  HeldFolder folder_;
  std::set<FileIdentity> made_;  // the files this run's shots made
};

}  // namespace beluna
