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
