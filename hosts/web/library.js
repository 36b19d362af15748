// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The JavaScript side of hosts/web/page_bridge.hpp: each function hands
// its call on to the page object the page gave the program (Module.page,
// hosts/web/page/page.js), with the program's memory read in place.
mergeInto(LibraryManager.library, {
  beluna_page_started: function (seconds) {
    Module.page.started(seconds);
  },
  beluna_page_key: function (tick, name) {
    Module.page.key(tick >>> 0, UTF8ToString(name));
  },
  beluna_page_present: function (rgba, count) {
    Module.page.present(Module.HEAPU8.subarray(rgba, rgba + count * 4));
  },
  beluna_page_sound: function (samples, count, at) {
    Module.page.sound(Module.HEAP16.subarray(samples >> 1, (samples >> 1) + count), at);
  },
  beluna_page_hold: function (held) {
    Module.page.hold(held !== 0);
  },
  beluna_page_menu: function (open) {
    Module.page.menu(open !== 0);
  },
  beluna_page_setting: function (section, name, value) {
    Module.page.setting(UTF8ToString(section), UTF8ToString(name), UTF8ToString(value));
  },
  beluna_page_record: function (line) {
    Module.page.recordLine(UTF8ToString(line));
  },
  beluna_page_game_ended: function (tick) {
    Module.page.gameEnded(tick >>> 0);
  },
  beluna_page_best: function (table) {
    Module.page.best(UTF8ToString(table));
  },
  beluna_page_kept: function (name) {
    return Module.page.kept(UTF8ToString(name)) ? 1 : 0;
  },
  beluna_page_watch: function (name, game) {
    Module.page.watch(UTF8ToString(name), game);
  },
  beluna_page_shown: function () {
    return !document.hidden && document.hasFocus() ? 1 : 0;
  },
  beluna_page_wait__deps: ['$Asyncify'],
  beluna_page_wait: function (ms) {
    return Asyncify.handleSleep(function (wakeUp) {
      var timer = ms >= 0 ? setTimeout(done, ms) : null;
      var finished = false;
      function done() {
        if (finished) return;
        finished = true;
        if (timer !== null) clearTimeout(timer);
        Module.wakeWait = null;
        wakeUp();
      }
      Module.wakeWait = done;
    });
  },
  beluna_page_pad_came: function () {
    return Module.page.padCame() ? 1 : 0;
  },
  beluna_page_wake: function () {
    // From an event handler inside the program: the wait ends once it is out.
    if (Module.wakeWait) setTimeout(Module.wakeWait, 0);
  },
  beluna_page_shot: function (name, pixels, count, palette) {
    Module.page.shot(UTF8ToString(name), Module.HEAPU8.subarray(pixels, pixels + count),
                     Module.HEAPU8.subarray(palette, palette + 768));
  },
  beluna_page_ended: function (status) {
    Module.page.ended(status);
  },
});
