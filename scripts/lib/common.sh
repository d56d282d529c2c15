# Shared by the scripts, which then run in the project's root.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

linux_packages=(g++ cmake ninja-build libcurl4-openssl-dev picojson-dev libboost-dev libgtest-dev
    libgmock-dev)

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# Installs those of the Debian packages that are missing.
install_packages() {
    local package missing=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq -y --no-install-recommends "${missing[@]}" >/dev/null
}

# Runs a command, and shows its output only if it fails.
quietly() {
    local output
    output=$("$@" 2>&1) || {
        echo "$output" >&2
        fail "failed: $*"
    }
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    quietly cmake --preset "$preset"
    cmake --build --preset "$preset" --target "${@:-all}"
}
