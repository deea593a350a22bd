# Shared by ./play and ./run-tests: install the missing Debian packages, then configure and build.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"

missing_packages() {
  local pkg
  grep -v '^\s*#' "$ROOT/deps.txt" | grep -v '^\s*$' | while read -r pkg; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      echo "$pkg"
    fi
  done
}

install_dependencies() {
  local missing
  missing="$(missing_packages | tr '\n' ' ')"
  [ -z "${missing// /}" ] && return 0
  echo "Installing missing packages: $missing"
  local run=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      run=(sudo)
    else
      echo "These Debian packages are missing and this user cannot install them." >&2
      echo "Run as root: apt-get update && apt-get install -y $missing" >&2
      exit 1
    fi
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${run[@]}" apt-get update -q
  # shellcheck disable=SC2086
  "${run[@]}" apt-get install -y -q $missing
}

build_project() {
  if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  cmake --build "$BUILD_DIR" -- -j"$(nproc)"
}
