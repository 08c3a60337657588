#!/usr/bin/env bash
# Builds Cumulet (Release) into build/, sets up the data folder with an empty
# journal on the first run, and starts Cumulet with that folder as its working
# folder.
set -euo pipefail
cd "$(dirname "$0")"
root="$PWD"
source scripts/deps.sh
cumulet_install_missing

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCUMULET_TESTS=OFF -DCUMULET_BENCH=OFF >/dev/null
cmake --build build --parallel "$(nproc)"

data="${XDG_DATA_HOME:-$HOME/.local/share}/cumulet"
if [ ! -e "$data/cu.mdb" ] && [ ! -e "$data/setup.mdb" ]; then
    mkdir -p "$data"
    chmod 700 "$data"
    (cd "$data" && "$root/build/bin/cumulet-tool" init)
    echo "Created an empty journal in $data"
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found: start Cumulet on a desktop, or try: xvfb-run ./run.sh"
    exit 1
fi
cd "$data"
exec "$root/build/bin/cumulet" "$@"
