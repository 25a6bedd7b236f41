#!/usr/bin/env bash
# The nine programs in real windows, on an X server of their own.
# shellcheck source=tests/shell_checks.sh
source "$(dirname "$0")/shell_checks.sh"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export ASAN_OPTIONS=detect_leaks=0  # the desktop libraries under SDL keep memory until the exit

# await WHAT COMMAND... tries the command until it succeeds.
await() {
    local deadline=$((SECONDS + 90))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "waited in vain for $1"
        sleep 0.05
    done
}

shows_picture() {
    (($(xwdtopnm Xvfb_screen0 2>/dev/null | ppmhist -noheader | wc -l) > 8))
}

screen_is_empty() {
    ! shows_picture
}

has_window() {
    window=$(xdotool search --onlyvisible --name '^Dulm$')
}

has_ended() {
    ! kill -0 "$pid" 2>/dev/null
}

press_or_end() {
    xdotool key "$1"
    has_ended
}

# start COMMAND... returns when the program shows a picture.
start() {
    await "an empty screen" screen_is_empty
    "$@" >out 2>err &
    pid=$!
    await "the window of $*" has_window
    xdotool windowfocus --sync "$window"
    await "a picture from $*" shows_picture
}

# ends_with WHAT EXIT-CODE [CONSOLE]
ends_with() {
    local status=0
    await "the end of $1" has_ended
    wait "$pid" || status=$?
    cat err >&2
    expect "$1" "$status $(cat out)" "$2 ${3-}"
}

# A machine with a graphics card of its own has a display even without X.
if [[ ! -e /dev/dri ]]; then
    expect "no display" "$(status_of "$build/bin/morph") $(cat out err)" \
        "1 There is no display to open a window on."
fi

Xvfb -screen 0 1024x768x24 -fbdir . -ac -noreset -nolisten tcp -displayfd 3 3>display 2>xvfb.log &
await "the X server" test -s display
DISPLAY=:$(cat display)
export DISPLAY

for program in credits cavern porthole morph waves glint landscape flight demo; do
    start "$build/bin/$program"
    await "$program to end on Esc" press_or_end Escape
    ends_with "$program ends on Esc" 0
done

for signal in INT TERM; do
    start "$build/bin/cavern"
    kill -s "$signal" "$pid"
    ends_with "SIG$signal" 255
done

start "$build/bin/flight" a
xdotool key ctrl+Pause
ends_with "Ctrl+Break" 255 "^C"

start "$build/bin/porthole"
expect "the first size" "$(xdotool getwindowgeometry "$window" | grep -o '[0-9]*x[0-9]*')" 960x720
xdotool windowsize --sync "$window" 500 700 key 1
ends_with "resized, and closed by a character key" 0

mkdir copy
cp "$build/bin/morph" copy/
expect "a missing archive" "$(status_of copy/morph) $(cat out)" \
    "1 zORVA loader: file dulm2.dta not found (Have you renamed it???2"

# Root could write to it all the same.
install -m 444 "$build/bin/dulm2.dta" copy/
as_user=()
((EUID != 0)) || as_user=(setpriv --reuid 65534 --regid 65534 --clear-groups)
start "${as_user[@]}" copy/morph
xdotool key Escape
ends_with "a read-only archive" 0
