# Shared set-up for scripts/run and scripts/test: installs the Debian packages the project
# needs (only those missing) and configures and builds one build tree.
# Sourced, not run.

QUENDRAL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

QUENDRAL_PACKAGES=(
    cmake ninja-build g++ clang libclang-rt-14-dev clang-format pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libicu-dev
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev libfontconfig-dev
    fonts-wqy-microhei xvfb xauth poppler-utils
    dpkg-dev desktop-file-utils appstream libxml2-utils shared-mime-info
)

# Another apt (the system's daily update, another build) may hold the package locks: apt-get
# waits for them up to this many seconds rather than fail at once.
QUENDRAL_APT_LOCK_WAIT=600

# apt-get update with the same wait. DPkg::Lock::Timeout covers dpkg's locks only, not the
# package lists' own lock, which an update elsewhere holds: while that lock is what fails it,
# it is tried again, within the same time.
quendral_apt_update() {
    local waited=0 output
    until output="$(LC_ALL=C apt-get -o DPkg::Lock::Timeout="$QUENDRAL_APT_LOCK_WAIT" \
        update -q 2>&1)"; do
        if ! grep -q 'Could not get lock' <<<"$output" || ((waited >= QUENDRAL_APT_LOCK_WAIT)); then
            printf '%s\n' "$output" >&2
            return 1
        fi
        if ((waited == 0)); then echo "Waiting for another apt to release the package lists"; fi
        sleep 5
        waited=$((waited + 5))
    done
    printf '%s\n' "$output"
}

quendral_install_packages() {
    local missing=()
    local package
    for package in "${QUENDRAL_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    if ((${#missing[@]})); then
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        quendral_apt_update
        apt-get -o DPkg::Lock::Timeout="$QUENDRAL_APT_LOCK_WAIT" install -y -q \
            --no-install-recommends "${missing[@]}"
    fi
}

# quendral_build DIR [cmake options...]: configure (once) and build DIR.
quendral_build() {
    local dir="$1"
    shift
    cmake -S "$QUENDRAL_ROOT" -B "$QUENDRAL_ROOT/$dir" -G Ninja "$@"
    cmake --build "$QUENDRAL_ROOT/$dir" -j "$(nproc)"
}
