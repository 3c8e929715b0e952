# shellcheck shell=bash
# The Debian 12 packages that Gunwale needs, and how to get those that are missing. For the other scripts to source.

# shellcheck disable=SC2034
readonly game_packages=(
    g++ cmake ninja-build ccache pkg-config
    libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri libopenal-dev
    libbullet-dev libsqlite3-dev libglm-dev nlohmann-json3-dev libfmt-dev libfreetype-dev libstb-dev uuid-dev
    libdeflate-dev
    libgtest-dev libgmock-dev
    fonts-league-spartan librsvg2-bin sox
)
# shellcheck disable=SC2034
# The message box that a player who starts the game from the desktop sees draws with X's own fonts.
readonly test_packages=(clang-format shellcheck xvfb xfonts-base xdotool x11-utils sqlite3 jq time)

install_missing()
{
    if ! command -v dpkg-query >/dev/null; then
        echo "warning: this is not Debian; going on in the hope that these are installed: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "error: packages are missing; run this as root: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
