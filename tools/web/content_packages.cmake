# Packs the content folder for the page in two parts: CONTENT (a native build's content folder), OUT (the
# page's folder), PACKAGER (Emscripten's file_packager.py), PYTHON.
#   start.data + start.js: what the start page needs, loaded before the game starts: its pictures (as
#     the raster index names them for the first scene), the fonts, the music it plays, the settings file.
#   rest.data + rest.json: everything else, which the page downloads while the start page shows.
# The raster cache stays out: it would take the download past 8 MB, and the browser rasterises as it draws.
set(start_sounds music)

file(STRINGS ${CONTENT}/Cache/index.txt index)
set(start config.json)
foreach(line IN LISTS index)
  if(line MATCHES "^StartScene ([^ ]+) ")
    foreach(ext svg png)
      if(EXISTS ${CONTENT}/Resources/${CMAKE_MATCH_1}.${ext})
        list(APPEND start Resources/${CMAKE_MATCH_1}.${ext})
      endif()
    endforeach()
  endif()
endforeach()
if(NOT start MATCHES "Resources/")
  message(FATAL_ERROR "${CONTENT}/Cache/index.txt names no picture of the start page")
endif()
file(GLOB fonts RELATIVE ${CONTENT} ${CONTENT}/fonts/*)
list(APPEND start ${fonts})
foreach(sound IN LISTS start_sounds)
  file(GLOB found RELATIVE ${CONTENT} ${CONTENT}/sounds/${sound}.*)
  if(NOT found)
    message(FATAL_ERROR "the start page's sound ${sound} is not in ${CONTENT}/sounds")
  endif()
  list(APPEND start ${found})
endforeach()
list(REMOVE_DUPLICATES start)

file(GLOB_RECURSE all RELATIVE ${CONTENT} ${CONTENT}/*)
list(FILTER all EXCLUDE REGEX "^Cache/")
set(rest ${all})
list(REMOVE_ITEM rest ${start})

function(pack name files)
  set(args)
  foreach(f IN LISTS files)
    list(APPEND args "${CONTENT}/${f}@/assets/${f}")
  endforeach()
  execute_process(COMMAND ${PYTHON} ${PACKAGER} ${OUT}/${name}.data --preload ${args} ${ARGN}
                  RESULT_VARIABLE failed ERROR_VARIABLE said)
  if(failed)
    message(FATAL_ERROR "packing ${name}.data failed: ${said}")
  endif()
endfunction()

file(MAKE_DIRECTORY ${OUT}/CMakeFiles/content-packages)
pack(start "${start}" --js-output=${OUT}/start.js --no-node)
# The rest's own index; the page's loader reads it, not the packager's loader.
pack(rest "${rest}" --js-output=${OUT}/CMakeFiles/content-packages/rest.js --separate-metadata)
file(RENAME ${OUT}/CMakeFiles/content-packages/rest.js.metadata ${OUT}/rest.json)
list(LENGTH start start_count)
list(LENGTH rest rest_count)
message(STATUS "start package: ${start_count} files, the rest: ${rest_count}")
