# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# Writes the site's service worker SITE/sw.js from TEMPLATE: the list of
# every other file of the site with its SHA-256, and the name of its cache,
# made from that list, so that each build's content has a cache of its own.
# SITE holds the site alone.
#
#   cmake -DSITE=DIR -DTEMPLATE=sw.js.in -P site_worker.cmake
file(GLOB names LIST_DIRECTORIES false RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM names sw.js)
list(SORT names)
set(BELUNA_FILES "")
set(contents "")
foreach(name IN LISTS names)
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND BELUNA_FILES "\n  ['${name}', '${hash}'],")
  string(APPEND contents "${name} ${hash}\n")
endforeach()
string(SHA256 build "${contents}")
string(SUBSTRING ${build} 0 16 build)
set(BELUNA_CACHE "beluna-${build}")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
