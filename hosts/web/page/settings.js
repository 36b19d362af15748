// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The page's settings, kept in the browser's local storage: the sound's
// mute and volume (per cent), the pixels' shape, the game speed (per cent
// of the game's own pace) and whether the player's sessions are kept. `fresh` says that none were kept yet: the
// page's first start.
const kSettingsKey = 'beluna.settings';
export const kGameSpeeds = [100, 90, 80, 70, 60, 50];

export function loadSettings() {
  const settings = { mute: false, volume: 100, aspect: '4:3', speed: 100, keep: true };
  let fresh = true;
  try {
    const kept = localStorage.getItem(kSettingsKey);
    fresh = kept === null;
    const saved = JSON.parse(kept || '{}');
    if (typeof saved.mute === 'boolean') settings.mute = saved.mute;
    if (Number.isInteger(saved.volume) && saved.volume >= 0 && saved.volume <= 100) {
      settings.volume = saved.volume;
    }
    if (saved.aspect === '4:3' || saved.aspect === 'square') settings.aspect = saved.aspect;
    if (kGameSpeeds.includes(saved.speed)) settings.speed = saved.speed;
    if (typeof saved.keep === 'boolean') settings.keep = saved.keep;
  } catch (e) {
    // Damaged or unreadable settings keep their defaults.
  }
  return { settings, fresh };
}

export function saveSettings(settings) {
  try {
    localStorage.setItem(kSettingsKey, JSON.stringify(settings));
  } catch (e) {
    // Storage refused (private mode): the settings hold for this visit.
  }
}
