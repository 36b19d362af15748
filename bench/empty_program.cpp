// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The floor of starting a process: a C++ program that does nothing.
int main() { return 0; }
