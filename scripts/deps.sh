#!/usr/bin/env bash
# Installs the Debian packages that Cumulet needs and that are missing.
# Sourced by run.sh and test.sh; as root it installs, otherwise it prints the
# one command to run and fails.
cumulet_packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-charts-dev qt6-svg-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n locales
    libqt6sql6-sqlite libsqlite3-dev libzstd-dev zlib1g-dev libqt6svg6 libqt6opengl6-dev libgl-dev
    libbenchmark-dev clang-format
    fonts-dejavu-core fonts-dejavu-extra poppler-utils sqlite3
    dpkg-dev file desktop-file-utils appstream
    # Debian's checks of the package the tests build: lintian, hardening-check (devscripts,
    # without its recommends a few Perl modules) and mandoc for the man pages.
    lintian devscripts mandoc
    # The focus events a screen reader is sent: an X server, D-Bus and the accessibility bus.
    xvfb dbus-daemon dbus-bin at-spi2-core
)

cumulet_install_missing() {
    local missing=()
    local pkg
    for pkg in "${cumulet_packages[@]}" "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    if [ "$(id -u)" -ne 0 ]; then
        echo "Cumulet needs these packages. Install them with:"
        echo "sudo apt-get install ${missing[*]}"
        return 1
    fi
    echo "Installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
