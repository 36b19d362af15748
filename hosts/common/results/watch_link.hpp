// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The link that shows a record in the page, made as scripts/web_link.mjs
// makes it: the site's address with watch=1, the record's start time (from
// its first line) and its script without its comment lines, encoded as a
// browser encodes a form; a query up to kLinkServerLimit characters, past
// that the same after a '#', which never reaches the server.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace beluna {

inline constexpr std::size_t kLinkServerLimit = 8000;
inline constexpr std::string_view kDefaultSite = "http://127.0.0.1:8080/";

std::string WatchLink(std::string_view record, std::string_view site = kDefaultSite);

}  // namespace beluna
