# The browser build: libraries from tools/web/build-libs.sh, content from a native build's folder.
set(PIROUELLE_WEB_LIBS "" CACHE PATH "prefix that tools/web/build-libs.sh filled")
set(PIROUELLE_WEB_CONTENT "" CACHE PATH "content folder of a native build (build/assets)")
if(NOT EXISTS ${PIROUELLE_WEB_LIBS}/.done)
  message(FATAL_ERROR "PIROUELLE_WEB_LIBS (${PIROUELLE_WEB_LIBS}) holds no finished library build")
endif()
if(NOT IS_DIRECTORY ${PIROUELLE_WEB_CONTENT}/Resources)
  message(FATAL_ERROR "PIROUELLE_WEB_CONTENT (${PIROUELLE_WEB_CONTENT}) is not a content folder")
endif()

# A routine's error must reach its handler rather than abort the page.
add_compile_options(-fexceptions)
# The experimental header is the only one this compiler's library has; its notice is no news.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
target_include_directories(pirouelle_deps SYSTEM INTERFACE ${PIROUELLE_WEB_LIBS}/include/SDL2
  ${PIROUELLE_WEB_LIBS}/include)
foreach(lib SDL2_ttf SDL2_image SDL2 harfbuzz freetype png z box2d sqlite3)
  target_link_libraries(pirouelle_deps INTERFACE ${PIROUELLE_WEB_LIBS}/lib/lib${lib}.a)
endforeach()
target_link_libraries(pirouelle_deps INTERFACE openal idbfs.js)
# Header-only QOI from Debian's libqoi-dev, on its own so nothing else of the host's /usr/include is seen.
file(COPY /usr/include/qoi.h DESTINATION ${CMAKE_BINARY_DIR}/host-headers)
target_include_directories(pirouelle_deps SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/host-headers)

# The page: the shell, the packed content, the manifest, the service worker and the icon beside it.
function(pirouelle_web_page target)
  set(web ${CMAKE_SOURCE_DIR}/tools/web)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sMINIFY_HTML=0 -sFORCE_FILESYSTEM=1
    -sEXPORTED_RUNTIME_METHODS=ccall,FS -sEXPORTED_FUNCTIONS=_main,_pirouelle_driver)
  # The content in two packages (tools/web/content_packages.cmake); run on every build, as the content
  # folder changes without the game being linked again.
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_custom_target(${target}_content ALL
    COMMAND ${CMAKE_COMMAND} -DCONTENT=${PIROUELLE_WEB_CONTENT} -DOUT=$<TARGET_FILE_DIR:${target}>
      -DPACKAGER=${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py -DPYTHON=${Python3_EXECUTABLE}
      -P ${web}/content_packages.cmake
    COMMENT "Packing the content: the start page's part and the rest")
  add_custom_target(${target}_page ALL
    COMMAND ${CMAKE_COMMAND} -DSRC=${web} -DOUT=$<TARGET_FILE_DIR:${target}> -P ${web}/page_files.cmake
    COMMENT "Writing the page, its manifest and its service worker")
  add_dependencies(${target}_page ${target} ${target}_content)
endfunction()
