// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A record's watch link, as the page's own tool (scripts/web_link.mjs)
// makes it: each expected link below is that tool's for the same record.
#include "hosts/common/results/watch_link.hpp"

#include <gtest/gtest.h>

#include <string>

namespace beluna {
namespace {

TEST(WatchLink, IsTheLinkThePagesToolMakes) {
  const struct {
    const char* what;
    std::string record;
    std::string site;
    std::string link;
  } cases[] = {
      {"comments dropped, a CRLF kept, bytes encoded as a form",
       "# replay: beluna --headless --start 09:05:07 --script '/tmp/a b.txt' --max-ticks 99   \n"
       "# speed 70% from tick 0\n3 key space\r\n  # indented comment\n\n7 key char:9\n"
       "8 shot \"my shot.png\"\n9 key ~\n10 key \xC3\xA9\n12 quit\n",
       std::string(kDefaultSite),
       "http://127.0.0.1:8080/?watch=1&start=09%3A05%3A07&script=3+key+space%0D%0A7+key+char%3A9%"
       "0A8+shot+%22my+shot.png%22%0A9+key+%7E%0A10+key+%C3%A9%0A12+quit%0A"},
      {"a site's own query and fragment dropped, no start time", "1 key a\n",
       "https://x.example/beluna/index.html?old=1#frag",
       "https://x.example/beluna/index.html?watch=1&script=1+key+a%0A"},
      {"an empty record", "", std::string(kDefaultSite),
       "http://127.0.0.1:8080/?watch=1&script=%0A"},
  };
  for (const auto& c : cases) EXPECT_EQ(WatchLink(c.record, c.site), c.link) << c.what;
}

// Past the request line a server is asked to take, the same after a '#'.
TEST(WatchLink, ALongRecordGoesAfterAHash) {
  std::string record = "# replay: beluna --headless --start=10:00:00 --script x\n";
  for (int i = 0; i < 1000; ++i) record += std::to_string(i) + " key left\n";
  const std::string link = WatchLink(record);
  EXPECT_EQ(link.size(), 14947u);
  EXPECT_TRUE(link.starts_with(
      "http://127.0.0.1:8080/#watch=1&start=10%3A00%3A00&script=0+key+left%0A1+key+left"))
      << link.substr(0, 100);
  EXPECT_LE(WatchLink("1 key a\n").size(), kLinkServerLimit);
}

}  // namespace
}  // namespace beluna
