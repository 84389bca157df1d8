# SPDX-License-Identifier: GPL-3.0-or-later
# Hardening of every program, the packaged release build included: position
# independent executables, read-only relocations bound at start (full RELRO),
# a stack protector, and glibc's checked string and memory functions
# (_FORTIFY_SOURCE=2). The checked functions need an optimised build and stay
# out of sanitizer and fuzzing builds, whose own checks replace them.
option(TPQ_HARDEN "Build hardened programs (PIE, full RELRO, stack protector, _FORTIFY_SOURCE=2)" ON)
if(TPQ_HARDEN)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported()
  add_compile_options(-fstack-protector-strong)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
  if(NOT TPQ_SANITIZE AND NOT TPQ_FUZZ)
    add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
  endif()
endif()
