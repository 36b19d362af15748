// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The page's settings, kept in the browser's local storage: the sound's
// mute and volume (per cent) and the pixels' shape.
const kSettingsKey = 'beluna.settings';

export function loadSettings() {
  const settings = { mute: false, volume: 100, aspect: '4:3' };
  try {
    const saved = JSON.parse(localStorage.getItem(kSettingsKey) || '{}');
    if (typeof saved.mute === 'boolean') settings.mute = saved.mute;
    if (Number.isInteger(saved.volume) && saved.volume >= 0 && saved.volume <= 100) {
      settings.volume = saved.volume;
    }
    if (saved.aspect === '4:3' || saved.aspect === 'square') settings.aspect = saved.aspect;
  } catch (e) {
    // Damaged or unreadable settings keep their defaults.
  }
  return settings;
}

export function saveSettings(settings) {
  try {
    localStorage.setItem(kSettingsKey, JSON.stringify(settings));
  } catch (e) {
    // Storage refused (private mode): the settings hold for this visit.
  }
}
