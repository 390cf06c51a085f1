# Shared by the scripts: installs the packages of a list (scripts/packages.txt unless named) that are
# missing, configures and builds a preset, and sets up emscripten's environment for the web build.

VELMORRA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

velmorra_packages() {
    sed -e 's/#.*//' -e 's/[[:space:]]//g' "$1" | grep -v '^$'
}

# Installs whatever the package list names and the machine lacks.
velmorra_install() {
    local list="${1:-$VELMORRA_ROOT/scripts/packages.txt}"
    local missing=()
    local pkg
    if ! command -v dpkg-query >/dev/null 2>&1; then
        echo "velmorra: no apt on this system; install these libraries and tools yourself:" >&2
        velmorra_packages "$list" | sed 's/^/  /' >&2
        return 0
    fi
    for pkg in $(velmorra_packages "$list"); do
        # A tool already on the PATH counts as there, however it came: some builds of Node.js carry
        # their own npm, and Debian's npm package would conflict with them.
        if command -v "$pkg" >/dev/null 2>&1; then
            continue
        fi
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

# emscripten's JavaScript optimiser needs the parser from Debian's shared folder of node modules, where
# a node from elsewhere does not look.
velmorra_web_env() {
    local acorn
    acorn=$(dpkg -L node-acorn 2>/dev/null | grep -m 1 '/acorn/package.json$' || true)
    if [ -n "$acorn" ]; then
        export NODE_PATH="$(dirname "$(dirname "$acorn")")${NODE_PATH:+:$NODE_PATH}"
    fi
}
