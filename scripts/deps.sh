#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the game and the tests need.
# Idempotent: prints nothing when everything is present. As non-root it
# prints the one apt-get line to run and fails.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config git clang
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
  libfontconfig-dev fonts-liberation fonts-liberation2 fonts-dejavu-core
  libpugixml-dev nlohmann-json3-dev libsqlite3-dev libcairo2-dev libmp3lame-dev libpng-dev zlib1g-dev
  android-libetc1-dev
  openjdk-17-jdk-headless
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  python3 xvfb xauth xdotool
)

# With the cross builds' foreign architectures added, a library is listed
# once per architecture: only this machine's own (or an all-architecture
# package) counts.
native=$(dpkg --print-architecture)
missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Architecture} ${Status}\n' "$p" 2>/dev/null || true)
  grep -qE "^($native|all) install ok installed$" <<<"$status" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -ne 0 ]]; then
  echo "Missing packages. Run as root:" >&2
  echo "  apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq >/dev/null
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
