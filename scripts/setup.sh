#!/usr/bin/env bash
# Installs the Debian packages the project needs to build, test and run;
# with "packaging", also those that build and check the Debian package.
# Installs only what is missing; uses sudo when not run as root.
#
#   setup.sh [packaging]
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libsdl2-dev libpng-dev libinih-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  imagemagick netpbm
  xvfb xauth xdotool x11-utils
  appstream desktop-file-utils
  groff-base
)
case "${1:-}" in
  "") ;;
  packaging) packages+=(debhelper dpkg-dev fakeroot lintian debootstrap) ;;
  *) echo "setup: unknown set '$1' (the only one is 'packaging')" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)
else
  echo "setup: these Debian packages are missing: ${missing[*]}" >&2
  echo "setup: run this script as root, or install sudo, or install them by hand." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${run[@]}" apt-get update -qq || { echo "setup: apt-get update failed" >&2; exit 1; }
"${run[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
  { echo "setup: could not install ${missing[*]}" >&2; exit 1; }
