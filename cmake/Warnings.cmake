# SPDX-License-Identifier: GPL-3.0-or-later
# The project's warnings, set per target: every target of the project links
# tpq_warnings PRIVATE; the core's libraries link tpq_core_warnings, which
# adds the checks of implicit narrowing, shadowed names and C casts that the
# core's byte and number arithmetic must pass.
add_library(tpq_warnings INTERFACE)
target_compile_options(tpq_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(TPQ_WERROR)
  target_compile_options(tpq_warnings INTERFACE -Werror)
  # Under the sanitizers' instrumentation GCC 12 warns falsely of
  # maybe-uninitialized members inside libstdc++'s std::regex: shown, not fatal.
  if(TPQ_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(tpq_warnings INTERFACE -Wno-error=maybe-uninitialized)
  endif()
endif()

# Clang's -Wconversion (clang-tidy reads these commands too) also warns of
# every signed index into a std::array; GCC's, for C++, does not.
add_library(tpq_core_warnings INTERFACE)
target_compile_options(tpq_core_warnings INTERFACE -Wshadow -Wconversion -Wno-sign-conversion
  -Wold-style-cast)
target_link_libraries(tpq_core_warnings INTERFACE tpq_warnings)

# Fails the configuration when a program or library of the project links
# neither: a new target would otherwise be built without the warnings.
# Called once at the end of the top CMakeLists.txt.
function(tpq_check_warnings)
  set(folders ${PROJECT_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY)$")
        continue()
      endif()
      get_target_property(links ${target} LINK_LIBRARIES)
      if(NOT "tpq_warnings" IN_LIST links AND NOT "tpq_core_warnings" IN_LIST links)
        message(FATAL_ERROR "${target} links neither tpq_warnings nor tpq_core_warnings "
          "(cmake/Warnings.cmake)")
      endif()
    endforeach()
  endwhile()
endfunction()
