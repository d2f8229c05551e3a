# Shared by ./play and ./check: installs what the machine lacks and builds a preset.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libavcodec-dev libavformat-dev libavutil-dev libswscale-dev libcli11-dev libpng-dev
    nlohmann-json3-dev libfreetype-dev fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev
)
check_packages=(xvfb xauth xdotool)

step() { printf '\n== %s\n' "$*" >&2; }

install_packages() {
    if ! command -v apt-get >/dev/null; then
        step "This is not Debian or Ubuntu. If the build fails, install your system's equivalents of: $*"
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    step "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure PRESET [CMAKE OPTION...]: runs when there is no build yet or there are options to set.
configure() {
    local preset=$1
    shift
    if [[ ! -f $root/build/$preset/build.ninja ]] || (($#)); then
        step "Configuring the $preset build"
        cmake -S "$root" --preset "$preset" --log-level=WARNING "$@" >&2
    fi
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    step "Building ($preset)"
    ninja -C "$root/build/$preset" -j "$(nproc)" "$@" >&2
}
