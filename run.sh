#!/usr/bin/env bash
# Builds Cumulet (Release) into build/ and starts it through its launcher, as the
# applications menu does: on the journal in ${XDG_DATA_HOME:-~/.local/share}/cumulet,
# created empty on the first run.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
cumulet_install_missing

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCUMULET_TESTS=OFF -DCUMULET_BENCH=OFF >/dev/null
cmake --build build --parallel "$(nproc)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found: start Cumulet on a desktop, or try: xvfb-run ./run.sh"
    exit 1
fi
exec build/bin/cumulet-launcher "$@"
