// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The controls for thumbs, shown on a device whose primary pointer is
// coarse, or else at the first touch: a direction pad (the cursor keys), the
// lane keys 1 2 3, fireball (Space), OK (Enter), back (Esc) and pause (F10).
// A press types its key into the program as a key press does, so it enters
// the game as the next tick begins. Every finger is followed on its own, so
// that walking and throwing go together, and a finger sliding over the pad
// types each direction it comes to. A click that no press of the page's
// began (a screen reader's double tap, switch access) types the control's
// key too; the click after a press types nothing more. A touch on the
// picture is Space, the key the game waits for where any key goes on.
const kDeadZone = 0.12;  // of the pad's width, around its centre
const kPressesKept = 10;  // presses whose click may still come

export class TouchControls {
  // `panes`: the elements holding the controls (buttons with data-key, the
  // pad #dpad with one for each direction); `typeKey(name)` types a key of
  // a replay script's name.
  constructor(panes, dpad, canvas, typeKey) {
    this.panes = panes;
    this.dpad = dpad;
    this.typeKey = typeKey;
    this.fingers = new Map();  // pointer id -> the control it holds down, or null
    this.pressed = new Set();  // the pointers whose press typed, until their click
    for (const pane of panes) {
      pane.addEventListener('pointerdown', (event) => this.down(event));
      pane.addEventListener('click', (event) => this.click(event));
      pane.addEventListener('pointermove', (event) => this.move(event));
      for (const end of ['pointerup', 'pointercancel', 'lostpointercapture']) {
        pane.addEventListener(end, (event) => this.up(event));
      }
    }
    canvas.addEventListener('pointerdown', (event) => {
      if (event.pointerType === 'mouse') return;
      event.preventDefault();
      typeKey('space');
    });
    if (matchMedia('(pointer: coarse)').matches) this.show();
    window.addEventListener('pointerdown', (event) => {
      if (event.pointerType === 'touch') this.show();
    }, true);
  }

  show() {
    if (document.body.classList.contains('touch')) return;
    document.body.classList.add('touch');
    for (const pane of this.panes) pane.hidden = false;
  }

  down(event) {
    const onPad = this.dpad.contains(event.target);
    const control = onPad ? this.direction(event) : event.target.closest('[data-key]');
    if (!onPad && !control) return;
    event.preventDefault();  // no focus, no mouse events after it
    event.target.setPointerCapture(event.pointerId);
    this.fingers.set(event.pointerId, null);
    this.pressed.add(event.pointerId);
    // A finger that slid off its control leaves no click; some are kept.
    if (this.pressed.size > kPressesKept) this.pressed.delete(this.pressed.values().next().value);
    this.hold(event.pointerId, control);
  }

  // A click is a pointer's, by its id, or else (-1, or a browser whose
  // clicks name no pointer) no press began it when it counts no clicks.
  click(event) {
    const id = event.pointerId ?? (event.detail > 0 ? this.pressed.values().next().value : -1);
    if (this.pressed.delete(id)) return;
    const control = event.target.closest('[data-key]');
    if (control) this.typeKey(control.dataset.key);
  }

  move(event) {
    if (!this.fingers.has(event.pointerId) || !this.dpad.contains(event.target)) return;
    const control = this.direction(event);
    if (control) this.hold(event.pointerId, control);
  }

  up(event) {
    if (!this.fingers.has(event.pointerId)) return;
    this.hold(event.pointerId, null);
    this.fingers.delete(event.pointerId);
  }

  // Finger `id` now holds `control` down (null: none); a newly held control
  // types its key.
  hold(id, control) {
    const held = this.fingers.get(id);
    if (held === control) return;
    if (held) held.classList.remove('down');
    this.fingers.set(id, control);
    if (control) {
      control.classList.add('down');
      this.typeKey(control.dataset.key);
    }
  }

  // The pad's direction under a point, by the larger of its offsets from
  // the pad's centre; null near the centre.
  direction(event) {
    const box = this.dpad.getBoundingClientRect();
    const dx = event.clientX - (box.left + box.width / 2);
    const dy = event.clientY - (box.top + box.height / 2);
    if (Math.hypot(dx, dy) < box.width * kDeadZone) return null;
    const name = Math.abs(dx) > Math.abs(dy) ? (dx < 0 ? 'left' : 'right') : (dy < 0 ? 'up' : 'down');
    return this.dpad.querySelector(`[data-key="${name}"]`);
  }
}
