# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# Installs the DLLs that the Windows programs need, and theirs in turn,
# found in the folders given; a DLL found in none of them is Windows' own.
# Names are compared in any letter case, as Windows compares them (CMake
# looks for the lower-case name, which a Linux file system does not find
# for SDL2.dll). Run by the install rules with:
#   BELUNA_PROGRAMS     the programs' files
#   BELUNA_DLL_FOLDERS  where the DLLs are: the libraries' and the MinGW-w64 runtime's
#   BELUNA_OBJDUMP      the MinGW-w64 objdump, which reads their imports
cmake_policy(VERSION 3.25)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${BELUNA_OBJDUMP})

# Every DLL of the folders, by its name in lower case.
foreach(folder ${BELUNA_DLL_FOLDERS})
  file(GLOB dlls ${folder}/*.dll)
  foreach(dll ${dlls})
    get_filename_component(name ${dll} NAME)
    string(TOLOWER ${name} name)
    if(NOT DEFINED path_of_${name})
      set(path_of_${name} ${dll})
    endif()
  endforeach()
endforeach()

set(installed "")
set(look_at EXECUTABLES ${BELUNA_PROGRAMS})
while(look_at)
  file(GET_RUNTIME_DEPENDENCIES ${look_at}
    RESOLVED_DEPENDENCIES_VAR resolved UNRESOLVED_DEPENDENCIES_VAR names)
  set(look_at "")
  foreach(name ${names})
    string(TOLOWER ${name} name)
    if(DEFINED path_of_${name} AND NOT path_of_${name} IN_LIST installed)
      list(APPEND installed ${path_of_${name}})
      list(APPEND look_at LIBRARIES ${path_of_${name}})
    endif()
  endforeach()
endwhile()
list(SORT installed)
file(INSTALL ${installed} DESTINATION ${CMAKE_INSTALL_PREFIX})
