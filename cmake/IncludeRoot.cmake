# SPDX-License-Identifier: GPL-3.0-or-later
# A layer's include root: a folder in the build tree that holds links to the
# layer's own source folders and nothing else. A library puts only its own
# root and the roots of the layers it links on its include path, so an
# include of a higher layer ("app/FormView.h" in editors/) is not found
# and fails to build. The source tree itself is on no library's path.
#   tpq_include_root(TARGET FOLDER...)   FOLDERs relative to src/
# A FOLDER inside another ("print/qt") is linked under a folder of the root
# of the same name. A FOLDER that holds another library's folder (print/
# holds print/qt/ of tpqprintqt) is linked header by header, the headers
# TARGET lists, so that the other library's headers are not reached through it.
function(tpq_include_root target)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root})
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(folder IN LISTS ARGN)
    set(source_folder ${PROJECT_SOURCE_DIR}/src/${folder})
    set(link ${root}/${folder})
    file(GLOB entries LIST_DIRECTORIES true ${source_folder}/*)
    set(subfolders "")
    foreach(entry IN LISTS entries)
      if(IS_DIRECTORY ${entry})
        list(APPEND subfolders ${entry})
      endif()
    endforeach()
    file(REMOVE_RECURSE ${link})
    cmake_path(GET link PARENT_PATH parent)
    file(MAKE_DIRECTORY ${parent})
    if(NOT subfolders)
      file(CREATE_LINK ${source_folder} ${link} SYMBOLIC)
      continue()
    endif()
    file(MAKE_DIRECTORY ${link})
    foreach(source IN LISTS sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE)
      cmake_path(GET source PARENT_PATH source_parent)
      if(source MATCHES "\\.h$" AND source_parent STREQUAL source_folder)
        cmake_path(GET source FILENAME name)
        file(CREATE_LINK ${source} ${link}/${name} SYMBOLIC)
      endif()
    endforeach()
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
