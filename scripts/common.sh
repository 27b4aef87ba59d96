# Shared by the scripts: where the checkout is, installing what is missing, and progress lines.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"

step() { printf '\033[1m== %s\033[0m\n' "$*" >&2; }

# Installs the Debian packages of the named lists (scripts/packages by default) that are not there yet.
install_packages() {
    local missing=() list
    for list in "${@:-packages}"; do
        while read -r package; do
            [ -n "$package" ] || continue
            dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
        done <"$top/scripts/$list"
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    step "installing ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# How many compilers and tests run at once: all cores, unless VAZEROZ_JOBS says fewer.
job_count() { echo "${VAZEROZ_JOBS:-$(nproc)}"; }

# Configures and builds one preset, in parallel.
build_preset() {
    local preset=$1
    shift
    step "building $preset"
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" "$@"
    cmake --build --preset "$preset" -j "$(job_count)"
}
