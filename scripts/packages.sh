# Shared by the scripts: need PACKAGE... installs whichever of them are missing, as root or by
# sudo. Without either it names them and fails. Elsewhere than on Debian it names them all and
# fails, unless VEXMOOR_HAVE_PACKAGES=1 says that the system has its own for them.

need() {
    [ "${VEXMOOR_HAVE_PACKAGES:-}" = 1 ] && return 0
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian. Install what your system has for these Debian packages, and run" \
            "this again with VEXMOOR_HAVE_PACKAGES=1: $*" >&2
        return 1
    fi
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local elevate=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Missing packages: ${missing[*]}. Installing them needs root or sudo." >&2
            return 1
        fi
        elevate=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    "${elevate[@]}" apt-get update -qq
    "${elevate[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What it takes to build and play.
game_packages=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libgles-dev libopenal-dev libvorbis-dev libpng-dev
    nlohmann-json3-dev libinih-dev libssl-dev
    libgl1 libegl1 libgl1-mesa-dri
)
