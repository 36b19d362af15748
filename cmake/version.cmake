# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
#
# The version of the tree at SOURCE, as the programs, the page and the
# release's files name it: the project's version (CMakeLists.txt) when HEAD
# is its tag (v0.1.0) or when SOURCE is no git checkout of its own (an
# unpacked source archive); otherwise the project's version and the commit,
# 0.1.0~dev+g1a2b3c4, which Debian sorts before 0.1.0. VERSION, when given,
# is taken instead (the Debian package gives its changelog's): the project's
# version, or that followed by ~ or +.
#
#   cmake -DSOURCE=DIR [-DVERSION=V] -P version.cmake                  prints it
#   cmake -DSOURCE=DIR [-DVERSION=V] -DTEMPLATE=IN -DOUT=FILE -P version.cmake
#
# The second form writes FILE from IN with @BELUNA_VERSION@ replaced, and
# leaves FILE as it is when it already holds that, so that only a new
# version rebuilds what depends on it.
file(STRINGS ${SOURCE}/CMakeLists.txt project_line REGEX "^project\\(beluna VERSION ")
string(REGEX REPLACE "^project\\(beluna VERSION ([^ )]+).*" "\\1" project_version "${project_line}")
if(NOT project_version MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
  message(FATAL_ERROR "version: no project(beluna VERSION X.Y.Z) in ${SOURCE}/CMakeLists.txt")
endif()

function(git_output result)
  execute_process(COMMAND git -C ${SOURCE} ${ARGN} OUTPUT_VARIABLE output RESULT_VARIABLE status
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT status EQUAL 0)
    set(output "")
  endif()
  set(${result} "${output}" PARENT_SCOPE)
endfunction()

if(VERSION)
  string(LENGTH "${project_version}" length)
  string(SUBSTRING "${VERSION}" 0 ${length} head)
  string(SUBSTRING "${VERSION}" ${length} -1 rest)
  if(NOT head STREQUAL project_version OR NOT rest MATCHES "^([~+].*)?$")
    message(FATAL_ERROR "version: ${VERSION} is not a version of the project's ${project_version}")
  endif()
  set(BELUNA_VERSION ${VERSION})
else()
  set(BELUNA_VERSION ${project_version})
  git_output(top rev-parse --show-toplevel)
  file(REAL_PATH ${SOURCE} source_path)
  if(top)
    file(REAL_PATH ${top} top)
  endif()
  if(top STREQUAL source_path)
    git_output(head rev-parse HEAD)
    git_output(tagged rev-parse -q --verify refs/tags/v${project_version}^{commit})
    if(head AND NOT head STREQUAL tagged)
      git_output(short rev-parse --short=7 HEAD)
      set(BELUNA_VERSION "${project_version}~dev+g${short}")
    endif()
  endif()
endif()

if(DEFINED TEMPLATE)
  configure_file(${TEMPLATE} ${OUT} @ONLY)
else()
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${BELUNA_VERSION}")
endif()
