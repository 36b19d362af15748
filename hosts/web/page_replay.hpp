// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A replay in the page (index.html?script=TEXT&start=HH:MM:SS): the headless
// machine itself, its virtual clock advancing one tick at every idle and the
// script's keys entering at their ticks, with its shots kept in the page's
// memory (page_shots.hpp). Now and then it lets the browser run, and shows
// the screen as it stands then, so that the page stays alive and a person
// can watch.
#pragma once

#include "hosts/headless/headless_machine.hpp"
#include "hosts/web/presenter.hpp"

namespace beluna {

class PageReplayMachine final : public HeadlessMachine {
 public:
  explicit PageReplayMachine(HeadlessOptions options);
  void Idle() override;

 private:
  Presenter presenter_;
  double lastYield_ = 0;
};

}  // namespace beluna
