# SPDX-License-Identifier: GPL-3.0-or-later
# A layer's include root: a folder in the build tree that holds links to the
# layer's own source folders and nothing else. A library puts only its own
# root and the roots of the layers it links on its include path, so an
# include of a higher layer ("app/CWQ500View.h" in editors/) is not found
# and fails to build. The source tree itself is on no library's path.
#   tpq_include_root(TARGET FOLDER...)   FOLDERs relative to src/
function(tpq_include_root target)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root})
  foreach(folder IN LISTS ARGN)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
