#!/usr/bin/env bash
# Installs every Debian package the project needs. Safe to run again: only missing
# packages are installed.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config clang-format
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libssl-dev openssl nlohmann-json3-dev libcli11-dev fonts-dejavu-core libpng-dev
  libfontconfig-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth x11-utils xfonts-base
  appstream desktop-file-utils lintian help2man
  # The catalogues of the player's texts: xgettext, msgmerge and msgfmt.
  gettext
  clang libclang-rt-dev
  # The web build: the compiler, the tools to fetch and unpack Debian's source packages of the
  # libraries it compiles for the browser, and a headless browser for its test.
  emscripten node-acorn dpkg-dev xz-utils
  chromium chromium-driver python3-selenium
)

# The web build compiles its libraries from Debian's source packages (apt-get source), which
# needs a deb-src entry for the suites the machine already uses: one is added beside them when
# missing, mirroring each Debian deb entry with the same address, suites, components and key.
add_deb_src_entry() {
  local entry=/etc/apt/sources.list.d/hexaflip-deb-src.sources
  if [ -e "$entry" ] || grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list \
    /etc/apt/sources.list.d/; then
    return 1
  fi
  local stanzas
  stanzas=$(./scripts/web/deb-src-entry.py /etc/apt/sources.list /etc/apt/sources.list.d/*)
  if [ -z "$stanzas" ]; then
    echo "setup: no Debian deb entry found to mirror as deb-src; the web build cannot fetch" \
      "its library sources" >&2
    return 1
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "setup: the web build needs a deb-src entry; as root, write to $entry:" >&2
    echo "$stanzas" >&2
    return 1
  fi
  echo "setup: adding $entry (source packages of the suites already in use, for the web build):"
  echo "$stanzas" | sed 's/^/  /'
  echo "$stanzas" >"$entry"
  return 0
}
deb_src_added=false
if add_deb_src_entry; then
  deb_src_added=true
elif [ "$(id -u)" -eq 0 ] && ! apt-cache showsrc --only-source libsdl2 2>/dev/null | grep -q .; then
  deb_src_added=true  # an entry without its package lists yet: read them
fi

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  if $deb_src_added; then
    apt-get update -qq
  fi
  echo "setup: all packages present"
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "setup: missing packages: ${missing[*]}" >&2
  echo "run: sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
echo "setup: installed ${missing[*]}"
