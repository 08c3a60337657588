#!/bin/sh
# Runs a test program as a screen reader's user meets it: on an X server of its own, in a
# D-Bus session with the accessibility bus, where Qt sends its accessibility events (the
# offscreen platform sends none). Without Xvfb, D-Bus or the bus launcher the test is skipped
# (exit 77).
set -u
launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb dbus-run-session dbus-send "$launcher"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done
if [ -z "${CUMULET_IN_SESSION:-}" ]; then
    CUMULET_IN_SESSION=1 exec dbus-run-session -- sh "$0" "$@"
fi

folder=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" 2>/dev/null &
xvfb=$!
"$launcher" >/dev/null 2>&1 &
bus=$!
stop() {
    kill "$bus" "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$folder"
}
trap stop EXIT
tries=0
until [ -s "$folder/display" ] &&
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ]; then
        echo "the X server or the accessibility bus did not start"
        exit 1
    fi
    sleep 0.1
done
DISPLAY=:$(head -n 1 "$folder/display")
export DISPLAY
"$@"
