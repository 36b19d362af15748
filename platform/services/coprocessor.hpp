// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Whether the processor has floating-point hardware.
#pragma once

namespace beluna {

bool HasCoprocessor();

}  // namespace beluna
