// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The version the programs and the page tell: the project's (0.1.0) for a
// release or a build from a source archive, with the commit for any other
// (0.1.0~dev+g1a2b3c4). Its definition is written at each build
// (cmake/version.cmake), so that a new commit shows in it.
#pragma once

namespace beluna {

const char* Version();

}  // namespace beluna
