# Shared by scripts/play and scripts/test: installs the packages of
# scripts/packages.txt that are missing, then configures and builds a preset.

VELMORRA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

velmorra_packages() {
    sed -e 's/#.*//' -e 's/[[:space:]]//g' "$VELMORRA_ROOT/scripts/packages.txt" | grep -v '^$'
}

# Installs whatever the package list names and the machine lacks.
velmorra_install() {
    local missing=()
    local pkg
    if ! command -v dpkg-query >/dev/null 2>&1; then
        echo "velmorra: no apt on this system; install these libraries and tools yourself:" >&2
        velmorra_packages | sed 's/^/  /' >&2
        return 0
    fi
    for pkg in $(velmorra_packages); do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "velmorra: installing ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures and builds one CMake preset.
velmorra_build() {
    local preset="$1"
    shift
    (cd "$VELMORRA_ROOT" && cmake --preset "$preset" "$@" >/dev/null && cmake --build --preset "$preset")
}
