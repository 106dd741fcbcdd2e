#!/usr/bin/env bash
# Builds the C libraries the web build links (SDL2, SDL2_image, SDL2_mixer, SDL2_ttf, FreeType,
# libpng, zlib, OpenSSL's libcrypto) with emscripten, from Debian's own source packages
# (apt-get source), into a cache folder outside the clone: emscripten's ports would download
# their sources while building, which this machine cannot do. Each library carries only what
# the game uses: PNG pictures, WAV and raw sounds, TrueType text, SHA-1, AES and Base64.
#
# The folder is named after the emscripten version, the source versions and this script, so a
# later build reuses it and a changed one gets a folder of its own. Prints the folder (its
# include/ and lib/) on the last line of standard output.
#
#   scripts/web/build-libs.sh            the folder, built first when missing
#   scripts/web/build-libs.sh --key      only the folder's name, building nothing
#   HEXAFLIP_WEB_CACHE=DIR ...           another cache root (default
#                                        ${XDG_CACHE_HOME:-$HOME/.cache}/hexaflip-web)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# Debian's emscripten runs its JavaScript passes on Debian's node modules, whichever node is
# first on PATH.
export NODE_PATH=/usr/share/nodejs

packages=(libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype libpng1.6 zlib openssl)
jobs=$(nproc)
if [ "$jobs" -gt 8 ]; then
  jobs=8
fi

if ! command -v emcc >/dev/null; then
  echo "build-libs: emcc is missing; run ./scripts/setup.sh first" >&2
  exit 1
fi

# The newest version of each source package apt knows, as apt-get source would fetch it.
source_version() {
  apt-cache showsrc --only-source "$1" 2>/dev/null | awk '/^Version:/ { print $2 }' |
    sort -V | tail -n 1
}

describe() {
  emcc --version | sed -n 1p
  for package in "${packages[@]}"; do
    local version
    version=$(source_version "$package")
    if [ -z "$version" ]; then
      echo "build-libs: apt knows no source package '$package'; run ./scripts/setup.sh" \
        "(it adds the deb-src entry)" >&2
      exit 1
    fi
    echo "$package $version"
  done
  cat "$0" "$here/ftmodule.h"
}

description=$(describe)
key=$(echo "$description" | sha256sum | cut -c1-16)
if [ "${1:-}" = "--key" ]; then
  echo "$key"
  exit 0
fi
cache_root=${HEXAFLIP_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/hexaflip-web}
prefix=$cache_root/$key
mkdir -p "$cache_root"

if [ -e "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi
# One build at a time per folder; a second caller waits and then reuses it.
exec 9>"$prefix.lock"
flock 9
if [ -e "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work=$prefix.work
rm -rf "$work" "$prefix"
mkdir -p "$work/src" "$work/prefix/include" "$work/prefix/lib"
out=$work/prefix
log=$work/log
mkdir -p "$log"
echo "build-libs: building the web libraries into $prefix (once; logs in $log)" >&2
started=$SECONDS

cd "$work/src"
apt-get source -qq "${packages[@]}" >"$log/apt-get-source.log" 2>&1 ||
  { cat "$log/apt-get-source.log" >&2; exit 1; }
srcdir() {
  find "$work/src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -n 1
}

# Compiles C sources in parallel into one static library: compile LIB FLAGS... -- SOURCES...
compile() {
  local lib=$1
  shift
  local flags=()
  while [ "$1" != "--" ]; do
    flags+=("$1")
    shift
  done
  shift
  local objects=$work/obj/$lib
  mkdir -p "$objects"
  printf '%s\n' "$@" | xargs -P "$jobs" -I{} sh -c \
    'emcc -c -O2 "$@" "{}" -o "'"$objects"'/$(echo "{}" | tr / _).o"' sh "${flags[@]}"
  emar rcs "$out/lib/$lib.a" "$objects"/*.o
}

build_zlib() {
  local s
  s=$(srcdir zlib)
  compile libz -DHAVE_UNISTD_H -- "$s"/{adler32,crc32,deflate,infback,inffast,inflate,inftrees,trees,zutil,compress,uncompr,gzclose,gzlib,gzread,gzwrite}.c
  cp "$s/zlib.h" "$s/zconf.h" "$out/include/"
}

build_libpng() {
  local s
  s=$(srcdir libpng1.6)
  cp "$s/scripts/pnglibconf.h.prebuilt" "$s/pnglibconf.h"
  compile libpng16 -I"$out/include" -DPNG_ARM_NEON_OPT=0 -- "$s"/{png,pngerror,pngget,pngmem,pngpread,pngread,pngrio,pngrtran,pngrutil,pngset,pngtrans,pngwio,pngwrite,pngwtran,pngwutil}.c
  cp "$s/png.h" "$s/pngconf.h" "$s/pnglibconf.h" "$out/include/"
  ln -sf libpng16.a "$out/lib/libpng.a"
}

# TrueType outlines, smoothly rasterised and auto-hinted: what SDL2_ttf needs for DejaVu Sans
# (the gzip module, on our zlib, for the compressed tables of web fonts that the TrueType code
# refers to).
build_freetype() {
  local s
  s=$(srcdir freetype)
  mkdir -p "$out/include/hexaflip"
  cp "$here/ftmodule.h" "$out/include/hexaflip/ftmodule.h"
  compile libfreetype -DFT2_BUILD_LIBRARY -DFT_CONFIG_OPTION_SYSTEM_ZLIB -I"$s/include" \
    -I"$out/include" '-DFT_CONFIG_MODULES_H=<hexaflip/ftmodule.h>' -- \
    "$s"/src/base/{ftsystem,ftinit,ftdebug,ftbase,ftbbox,ftglyph,ftbitmap,ftstroke,ftsynth,ftmm}.c \
    "$s"/src/{truetype/truetype,sfnt/sfnt,smooth/smooth,autofit/autofit,psnames/psnames}.c \
    "$s"/src/gzip/ftgzip.c
  cp -r "$s/include/freetype" "$s/include/ft2build.h" "$out/include/"
}

# Only libcrypto, and in it only the digests and ciphers the game's cipher and a few internals
# use; no threads, sockets, engines or loadable modules in a browser.
build_openssl() {
  local s
  s=$(srcdir openssl)
  (
    cd "$s"
    CC=emcc AR=emar RANLIB=emranlib ./Configure linux-generic32 no-asm no-shared no-threads \
      no-dso no-engine no-async no-sock no-afalgeng no-ui-console no-tests no-secure-memory \
      no-legacy no-module no-autoload-config no-deprecated no-ssl no-tls no-dtls no-srtp no-ct \
      no-ocsp no-cms no-ts no-cmp no-comp no-srp no-psk no-idea no-mdc2 no-rc2 no-rc4 no-rc5 \
      no-md4 no-whirlpool no-seed no-sm2 no-sm3 no-sm4 no-camellia no-aria no-bf no-cast \
      no-gost no-rmd160 no-scrypt no-siphash no-blake2 no-des no-dsa no-dh no-ec no-ocb \
      no-chacha no-poly1305 no-siv --with-rand-seed=getrandom -O2
    make -j "$jobs" build_generated
    make -j "$jobs" libcrypto.a
  ) >"$log/openssl.log" 2>&1 || { tail -n 30 "$log/openssl.log" >&2; return 1; }
  cp "$s/libcrypto.a" "$out/lib/"
  cp -r "$s/include/openssl" "$out/include/"
}

# SDL2 itself: its own CMake build, which knows the browser's video, audio and event code.
build_sdl2() {
  local s
  s=$(srcdir libsdl2)
  (
    emcmake cmake -S "$s" -B "$work/sdl2-build" -DCMAKE_BUILD_TYPE=Release -DSDL_SHARED=OFF \
      -DSDL_STATIC=ON -DSDL_TEST=OFF -DCMAKE_INSTALL_PREFIX="$work/sdl2-install"
    cmake --build "$work/sdl2-build" -j "$jobs"
    cmake --install "$work/sdl2-build"
  ) >"$log/sdl2.log" 2>&1 || { tail -n 30 "$log/sdl2.log" >&2; return 1; }
  cp -r "$work/sdl2-install/include/SDL2" "$out/include/"
  cp "$work/sdl2-install/lib/libSDL2.a" "$out/lib/"
}

# The three SDL companions, compiled straight from their sources with only the formats used.
build_sdl2_companions() {
  local image mixer ttf
  image=$(srcdir libsdl2-image)
  mixer=$(srcdir libsdl2-mixer)
  ttf=$(srcdir libsdl2-ttf)
  local sdl=-I$out/include/SDL2
  compile libSDL2_image "$sdl" -I"$out/include" -DLOAD_PNG -DLOAD_BMP -- \
    "$image"/IMG.c "$image"/IMG_{bmp,png}.c "$image"/IMG_{avif,gif,jpg,jxl,lbm,pcx,pnm,qoi,svg,tga,tif,webp,xcf,xpm,xv,xxx}.c
  compile libSDL2_mixer "$sdl" -I"$mixer/include" -I"$mixer/src" -I"$mixer/src/codecs" \
    -DMUSIC_WAV -- "$mixer"/src/{mixer,music,effect_position,effect_stereoreverse,effects_internal,utils}.c \
    "$mixer"/src/codecs/{load_aiff,load_voc,music_wav,mp3utils}.c
  compile libSDL2_ttf "$sdl" -I"$out/include" -DTTF_USE_HARFBUZZ=0 -- "$ttf/SDL_ttf.c"
  cp "$image/SDL_image.h" "$mixer/include/SDL_mixer.h" "$ttf/SDL_ttf.h" "$out/include/SDL2/"
}

# SDL2's configuration checks run one compiler at a time, so the other libraries build beside
# them.
build_sdl2 &
sdl2_job=$!
build_zlib
build_libpng
build_freetype
build_openssl
wait "$sdl2_job"
build_sdl2_companions

echo "$description" >"$out/versions.txt"
mv "$out" "$prefix"
touch "$prefix/.complete"
rm -rf "$work"
echo "build-libs: done in $((SECONDS - started)) s" >&2
echo "$prefix"
