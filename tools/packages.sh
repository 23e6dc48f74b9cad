# The Debian 12 packages that the project needs, and how to get them. Sourced by play, check and .ci/run.

game_packages=(
  g++ cmake ninja-build ccache mold pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libgl1 libegl1 libgl1-mesa-dri
  libbox2d-dev libsqlite3-dev libcurl4-openssl-dev libssl-dev ca-certificates tzdata
  nlohmann-json3-dev libfmt-dev libspdlog-dev libcli11-dev libutf8proc-dev
  fonts-league-spartan fonts-droid-fallback iso-flags-png-320x240
)
check_packages=(
  libgtest-dev libgmock-dev libcpp-httplib-dev libbenchmark-dev clang-format-16 openssl xvfb xauth xdotool python3
  sqlite3 desktop-file-utils appstream
)

install_missing() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system; the build needs the equivalents of: $*" >&2
    return
  fi
  local package missing=() as_root=()
  for package; do
    [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing the missing packages: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
