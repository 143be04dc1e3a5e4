#!/usr/bin/env bash
# Builds the C libraries the browser build links, as static wasm archives, from Debian's source
# packages. Runs once: the result is kept in a cache folder keyed by this script's contents.
# Usage: build-libs.sh PREFIX   (PREFIX/lib, PREFIX/include, PREFIX/.done when complete)
set -euo pipefail
prefix=${1:?usage: build-libs.sh PREFIX}
here=$(cd "$(dirname "$0")" && pwd)
[ -f "$prefix/.done" ] && exit 0

# Upstream versions the game is built against. The mirror's index can list revisions its pool does
# not hold, so each revision is tried, newest first, until one downloads.
SOURCES="libsdl2=2.26.5 libsdl2-image=2.6.3 libsdl2-ttf=2.20.1 freetype=2.12.1 harfbuzz=6.0.0
  libpng1.6=1.6.39 zlib=1:1.2.13 box2d=2.4.1 sqlite3=3.40.1"

"$here/install-toolchain.sh"
export EM_CACHE=${EM_CACHE:-$(dirname "$prefix")/em-cache}
mkdir -p "$EM_CACHE"
# Debian's emscripten ships a frozen cache; a writable copy lets it build its system libraries.
if [ ! -f "$EM_CACHE/.seeded" ]; then
  cp -a /usr/share/emscripten/cache/. "$EM_CACHE/" 2>/dev/null || true
  touch "$EM_CACHE/.seeded"
fi

work=$prefix.work
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix/lib" "$prefix/include"
cd "$work"
for s in $SOURCES; do
  name=${s%%=*} upstream=${s#*=}
  got=
  for version in $(apt-cache showsrc "$name" | sed -n 's/^Version: //p' | grep -F "$upstream" | sort -rV); do
    case $version in "$upstream"[!0-9]*) ;; *) continue ;; esac
    if apt-get source --download-only -qq "$name=$version" >/dev/null 2>&1; then got=$version; break; fi
  done
  [ -n "$got" ] || { echo "the mirror serves no $name $upstream source" >&2; exit 1; }
  echo "source $name $got"
done
for dsc in *.dsc; do dpkg-source --no-check -x "$dsc" >/dev/null; done

jobs=${JOBS:-4}
cflags="-O2"
srcdir() { ls -d "$work"/$1-[0-9]* | head -1; }

# Compiles C sources into one archive: archive name, then source files, after -- the extra flags.
archive() {
  local name=$1; shift
  local files=() flags=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do files+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  flags=("$@")
  local objs=() f
  mkdir -p "$work/obj/$name"
  for f in "${files[@]}"; do objs+=("$work/obj/$name/$(basename "${f%.*}").o"); done
  # Quoted commands, one a line, compiled in parallel; any failure stops the build.
  for f in "${files[@]}"; do
    printf 'emcc %s %s -c %q -o %q\n' "$cflags" "${flags[*]}" "$f" "$work/obj/$name/$(basename "${f%.*}").o"
  done | xargs -P "$jobs" -d '\n' -I{} sh -c '{}'
  [ ${#objs[@]} -gt 0 ] || { echo "no sources for $name" >&2; exit 1; }
  emar rcs "$prefix/lib/lib$name.a" "${objs[@]}"
}

# zlib
z=$(srcdir zlib)
archive z $(ls "$z"/*.c | grep -v -e gzlib -e gzread -e gzwrite -e gzclose) "$z"/gzlib.c "$z"/gzread.c \
  "$z"/gzwrite.c "$z"/gzclose.c -- -DHAVE_UNISTD_H
cp "$z"/zlib.h "$z"/zconf.h "$prefix/include/"

# libpng
p=$(srcdir libpng1.6)
cp "$p"/scripts/pnglibconf.h.prebuilt "$p"/pnglibconf.h
archive png "$p"/png.c "$p"/pngerror.c "$p"/pngget.c "$p"/pngmem.c "$p"/pngpread.c "$p"/pngread.c \
  "$p"/pngrio.c "$p"/pngrtran.c "$p"/pngrutil.c "$p"/pngset.c "$p"/pngtrans.c "$p"/pngwio.c \
  "$p"/pngwrite.c "$p"/pngwtran.c "$p"/pngwutil.c -- -I"$prefix/include" -DPNG_ARM_NEON_OPT=0
cp "$p"/png.h "$p"/pngconf.h "$p"/pnglibconf.h "$prefix/include/"

# FreeType, on the zlib above (its own copy would clash with it at link time)
ft=$(srcdir freetype)
emcmake cmake -S "$ft" -B "$work/build-freetype" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" \
  -DZLIB_INCLUDE_DIR="$prefix/include" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON >/dev/null
cmake --build "$work/build-freetype" -j "$jobs" >/dev/null
cmake --install "$work/build-freetype" >/dev/null

# HarfBuzz, from its single-file unity source
hb=$(srcdir harfbuzz)
mkdir -p "$work/obj/harfbuzz"
em++ -O2 -std=c++11 -fno-exceptions -fno-rtti -DHAVE_FREETYPE=1 -I"$prefix/include/freetype2" \
  -c "$hb"/src/harfbuzz.cc -o "$work/obj/harfbuzz/harfbuzz.o"
emar rcs "$prefix/lib/libharfbuzz.a" "$work/obj/harfbuzz/harfbuzz.o"
mkdir -p "$prefix/include/harfbuzz"
cp "$hb"/src/hb*.h "$prefix/include/harfbuzz/"

# SDL2
sdl=$(srcdir libsdl2)
emcmake cmake -S "$sdl" -B "$work/build-sdl" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF >/dev/null
cmake --build "$work/build-sdl" -j "$jobs" >/dev/null
cmake --install "$work/build-sdl" >/dev/null
sdlinc="-I$prefix/include/SDL2 -I$prefix/include"

# SDL2_image: PNG through libpng, SVG through its own rasteriser.
img=$(srcdir libsdl2-image)
archive SDL2_image $(ls "$img"/IMG*.c | grep -v -e IMG_WIC -e IMG_stb) -- $sdlinc -DLOAD_PNG -DLOAD_SVG -DLOAD_BMP
cp "$img"/SDL_image.h "$prefix/include/SDL2/"

# SDL2_ttf, shaping through HarfBuzz
ttf=$(srcdir libsdl2-ttf)
archive SDL2_ttf "$ttf"/SDL_ttf.c -- $sdlinc -I"$prefix/include/freetype2" -I"$prefix/include/harfbuzz" \
  -DTTF_USE_HARFBUZZ=1
cp "$ttf"/SDL_ttf.h "$prefix/include/SDL2/"

# Box2D
b2=$(srcdir box2d)
emcmake cmake -S "$b2" -B "$work/build-box2d" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF -DBUILD_SHARED_LIBS=OFF >/dev/null
cmake --build "$work/build-box2d" -j "$jobs" >/dev/null
cmake --install "$work/build-box2d" >/dev/null

# SQLite: the amalgamation is generated natively, then compiled for the browser without threads.
sq=$(srcdir sqlite3)
mkdir -p "$work/build-sqlite"
(cd "$work/build-sqlite" && "$sq"/configure --disable-tcl >/dev/null && make sqlite3.c >/dev/null)
archive sqlite3 "$work/build-sqlite/sqlite3.c" -- -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION
cp "$work/build-sqlite/sqlite3.h" "$prefix/include/"

# nlohmann/json is header-only: copied so the browser build never reads the host's /usr/include.
cp -r /usr/include/nlohmann "$prefix/include/"
# stb_vorbis decodes the music; its implementation is compiled by the game from this header.
mkdir -p "$prefix/include/stb"
cp /usr/include/stb/stb_vorbis.h "$prefix/include/stb/"

rm -rf "$work"
touch "$prefix/.done"
echo "web libraries ready in $prefix"
