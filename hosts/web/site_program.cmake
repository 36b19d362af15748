# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# Makes the program's loader SITE/beluna.js the same for every build of the
# same sources: Emscripten's file packager writes into it the data
# package's path on the build machine and an id drawn at random. The
# package's own name and an id made from its content take their places.
#
#   cmake -DSITE=DIR -P site_program.cmake
file(READ ${SITE}/beluna.js loader)
string(REPLACE "${SITE}/beluna.data" "beluna.data" loader "${loader}")
file(SHA256 ${SITE}/beluna.data hash)
string(REGEX REPLACE "^(........)(....)(....)(....)(............).*" "\\1-\\2-\\3-\\4-\\5" id ${hash})
string(REGEX REPLACE "\"package_uuid\":\"[0-9a-f-]+\"" "\"package_uuid\":\"${id}\"" loader "${loader}")
file(WRITE ${SITE}/beluna.js "${loader}")
