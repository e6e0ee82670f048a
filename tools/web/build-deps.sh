#!/bin/sh
# The libraries the web build links, from Debian's source packages built with emscripten into
# DEPS/prefix. Fetched and built once: a library whose stamp is there is not built again.
# Usage: build-deps.sh DEPS_FOLDER [JOBS]
set -eu
DEPS=$(realpath -m "$1")
JOBS=${2:-4}
PREFIX=$DEPS/prefix
APT=$DEPS/apt
mkdir -p "$DEPS" "$PREFIX" "$APT/lists/partial" "$APT/cache/archives/partial"

# Our own list of source archives in our own folder: the machine's apt configuration stays as it is.
if [ ! -f "$APT/sources.list" ]; then
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
    >"$APT/sources.list"
fi
# A download that fails on the way is tried again (three times) before the build gives up.
aptget() {
  apt-get -o Acquire::Retries=3 -o Dir::Etc::SourceList="$APT/sources.list" -o Dir::Etc::SourceParts=/nonexistent \
    -o Dir::State::Lists="$APT/lists" -o Dir::Cache="$APT/cache" "$@"
}

# Prints the unpacked folder of Debian's source package $1 (fetched the first time).
source_of() {
  found=$(find "$DEPS" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n 1)
  if [ -z "$found" ]; then
    [ -n "$(ls -A "$APT/lists" | grep -v partial || true)" ] || aptget update >&2
    (cd "$DEPS" && aptget source --only-source "$1" >&2)
    found=$(find "$DEPS" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n 1)
  fi
  [ -n "$found" ] || { echo "web: no source for $1" >&2; exit 1; }
  echo "$found"
}

# cmake_lib NAME SOURCE_PACKAGE CMAKE_OPTIONS...
cmake_lib() {
  name=$1 pkg=$2; shift 2
  [ -f "$PREFIX/.$name.stamp" ] && return 0
  src=$(source_of "$pkg")
  echo "web: building $name from $(basename "$src")"
  rm -rf "$DEPS/build-$name"
  emcmake cmake -S "$src" -B "$DEPS/build-$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$DEPS/build-$name.log" 2>&1 || { tail -30 "$DEPS/build-$name.log"; exit 1; }
  cmake --build "$DEPS/build-$name" -j "$JOBS" >>"$DEPS/build-$name.log" 2>&1 || { tail -30 "$DEPS/build-$name.log"; exit 1; }
  cmake --install "$DEPS/build-$name" >>"$DEPS/build-$name.log" 2>&1 || { tail -30 "$DEPS/build-$name.log"; exit 1; }
  touch "$PREFIX/.$name.stamp"
}

# zlib's own configure, in a copy of its source (its cmake file wants Windows resources here).
zlib_lib() {
  [ -f "$PREFIX/.zlib.stamp" ] && return 0
  src=$(source_of zlib)
  echo "web: building zlib from $(basename "$src")"
  rm -rf "$DEPS/build-zlib" && cp -r "$src" "$DEPS/build-zlib"
  (cd "$DEPS/build-zlib" && emconfigure ./configure --static --prefix="$PREFIX" &&
     emmake make -j "$JOBS" libz.a && emmake make install) >"$DEPS/build-zlib.log" 2>&1 ||
    { tail -30 "$DEPS/build-zlib.log"; exit 1; }
  touch "$PREFIX/.zlib.stamp"
}

zlib_lib
# No threads: the page then needs no cross-origin isolation headers.
cmake_lib sdl2 libsdl2 -DSDL_THREADS=OFF -DSDL_TEST=OFF -DSDL_SHARED=OFF -DSDL_STATIC=ON
cmake_lib sdl2_image libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF \
  -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
cmake_lib sdl2_mixer libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
cmake_lib jansson jansson -DJANSSON_BUILD_DOCS=OFF -DJANSSON_EXAMPLES=OFF -DJANSSON_WITHOUT_TESTS=ON
# Their cmake files install no pkg-config file for a static build; the game's build finds
# every library through one.
for lib in SDL2_image SDL2_mixer; do
  pc=$PREFIX/lib/pkgconfig/$lib.pc
  [ -f "$pc" ] && continue
  printf '%s\n' "prefix=$PREFIX" "Name: $lib" "Description: $lib built for the web page" "Version: 2" \
    "Requires: sdl2" "Libs: -L\${prefix}/lib -l$lib" "Cflags: -I\${prefix}/include/SDL2" >"$pc"
done
echo "web: libraries in $PREFIX"
