// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The program the two sources are linked into.
int main() { return 0; }
