# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
#
# How the layers are built.
#
# beluna_number_library(NAME SOURCES...) makes the library NAME for beluna and,
# in a native build, NAME_emu for beluna-emu: the same sources with the
# game's numbers computed with integers only (BELUNA_SOFT_FLOAT), compiled so
# that the compiler proves no floating-point instruction is used.
# beluna_number_link(NAME DEPENDENCY) links NAME to DEPENDENCY and NAME_emu to
# DEPENDENCY_emu.
#
# beluna_neutral_library(NAME [INTEGER_ONLY] SOURCES...) makes a library
# compiled once for both programs. Its code never holds or computes with the
# game's numbers (BELUNA_NUMBER_NEUTRAL leaves them incomplete types, so a
# use fails to compile); it calls the services of whichever number build the
# program links. INTEGER_ONLY compiles it as beluna-emu's layers are, for
# code that beluna-emu runs headless.

# The headers of every layer, by their paths from the top of the tree.
add_library(beluna_headers INTERFACE)
target_include_directories(beluna_headers INTERFACE ${CMAKE_SOURCE_DIR})

# -mgeneral-regs-only: GCC on x86-64 only (Clang rejects the long double
# declarations of the standard headers under it even when nothing uses them).
set(BELUNA_INTEGER_ONLY_FLAGS "")
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(BELUNA_INTEGER_ONLY_FLAGS -mgeneral-regs-only)
endif()

set(BELUNA_NUMBER_BUILDS "")
if(NOT EMSCRIPTEN)
  set(BELUNA_NUMBER_BUILDS _emu)
endif()

function(beluna_number_library name)
  foreach(build "" ${BELUNA_NUMBER_BUILDS})
    add_library(${name}${build} STATIC ${ARGN})
    target_link_libraries(${name}${build} PUBLIC beluna_headers)
    # A fused multiply-add would round once where the integer build rounds twice.
    target_compile_options(${name}${build} PRIVATE -ffp-contract=off)
    if(build STREQUAL "_emu")
      target_compile_definitions(${name}${build} PUBLIC BELUNA_SOFT_FLOAT=1)
      target_compile_options(${name}${build} PRIVATE ${BELUNA_INTEGER_ONLY_FLAGS})
    endif()
  endforeach()
endfunction()

function(beluna_number_link name dependency)
  foreach(build "" ${BELUNA_NUMBER_BUILDS})
    target_link_libraries(${name}${build} PUBLIC ${dependency}${build})
  endforeach()
endfunction()

function(beluna_neutral_library name)
  set(sources ${ARGN})
  set(integer_only FALSE)
  if(sources)
    list(GET sources 0 first)
    if(first STREQUAL "INTEGER_ONLY")
      set(integer_only TRUE)
      list(REMOVE_AT sources 0)
    endif()
  endif()
  add_library(${name} STATIC ${sources})
  beluna_neutral(${name})
  if(integer_only)
    target_compile_options(${name} PRIVATE ${BELUNA_INTEGER_ONLY_FLAGS})
  endif()
endfunction()

# Compiles the sources of TARGET as code that serves both number builds.
function(beluna_neutral target)
  target_link_libraries(${target} PUBLIC beluna_headers)
  target_compile_definitions(${target} PRIVATE BELUNA_NUMBER_NEUTRAL=1)
endfunction()
