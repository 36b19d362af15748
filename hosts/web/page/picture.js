// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The picture: the program's frames of RGBA bytes on the canvas, as large
// as the frame around it allows at the pixels' shape. The screen is drawn
// with nearest pixels at the whole multiple at or above the size it shows
// at, then scaled down smoothly by the browser, so that pixels stay sharp
// and even at any size. `times` holds when the first frame showed and the
// last one was put on the canvas (milliseconds since the page began to
// load) and what presenting costs.
// The game's screen, and its height at 4:3 in units of its columns.
export const kWidth = 320;
export const kHeight = 200;
const kFourThreeHeight = kHeight * 6 / 5;

export class Picture {
  constructor(canvas, frame) {
    this.canvas = canvas;
    this.frame = frame;
    this.shapeHeight = kFourThreeHeight;
    this.context = canvas.getContext('2d', { alpha: false });
    this.source = document.createElement('canvas');
    this.source.width = kWidth;
    this.source.height = kHeight;
    this.sourceContext = this.source.getContext('2d', { alpha: false });
    this.image = this.sourceContext.createImageData(kWidth, kHeight);
    this.times = { firstFrame: null, lastFrame: null, presents: 0, presentMs: 0 };
    new ResizeObserver(() => this.layout()).observe(frame);
  }

  // '4:3' (pixels 1.2 times as tall as wide) or 'square'.
  setAspect(aspect) {
    this.shapeHeight = aspect === '4:3' ? kFourThreeHeight : kHeight;
    this.frame.dataset.aspect = aspect;
    this.layout();
  }

  layout() {
    const scale = Math.min(this.frame.clientWidth / kWidth, this.frame.clientHeight / this.shapeHeight);
    const cssWidth = Math.max(1, Math.floor(kWidth * scale));
    const cssHeight = Math.max(1, Math.floor(this.shapeHeight * scale));
    this.canvas.style.width = cssWidth + 'px';
    this.canvas.style.height = cssHeight + 'px';
    const ratio = window.devicePixelRatio || 1;
    this.canvas.width = kWidth * Math.max(1, Math.ceil((cssWidth * ratio) / kWidth));
    this.canvas.height = kHeight * Math.max(1, Math.ceil((cssHeight * ratio) / kHeight));
    this.draw();
  }

  draw() {
    this.context.imageSmoothingEnabled = false;
    this.context.drawImage(this.source, 0, 0, this.canvas.width, this.canvas.height);
  }

  present(rgba) {
    const start = performance.now();
    this.image.data.set(rgba);
    this.sourceContext.putImageData(this.image, 0, 0);
    this.draw();
    const end = performance.now();
    this.times.presents += 1;
    this.times.presentMs += end - start;
    this.times.lastFrame = end;
    if (this.times.firstFrame === null) this.times.firstFrame = end;
  }
}
