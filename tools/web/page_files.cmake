# Writes the page beside the compiled game: SRC (tools/web), OUT (the build folder).
foreach(f index.html manifest.webmanifest icon.svg)
  configure_file(${SRC}/${f} ${OUT}/${f} COPYONLY)
endforeach()
# The service worker's version follows the files it keeps.
set(sum "")
foreach(f index.html pirouelle.js pirouelle.wasm start.js start.data rest.json rest.data)
  file(SHA256 ${OUT}/${f} h)
  string(APPEND sum ${h})
endforeach()
string(SHA256 VERSION "${sum}")
string(SUBSTRING ${VERSION} 0 16 VERSION)
configure_file(${SRC}/sw.js.in ${OUT}/sw.js @ONLY)
