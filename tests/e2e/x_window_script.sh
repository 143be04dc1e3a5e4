# The game in a real X window, played with a real mouse and keyboard (xdotool) at two window sizes:
# the play button where it is drawn, into the hub, a top bought and put on, and the stored outfit read
# from settings.db. The points come from the game itself: a headless run reports where each press lands.
# PIROUELLE_TEST_DISPLAY=N runs the X server on display :N; by default it takes a free one.
set -euo pipefail
exe="$1"; assets="$2"
work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
skip() { echo "SKIPPED: $*"; exit 77; }

for tool in Xvfb xdotool sqlite3; do
    command -v "$tool" > /dev/null || skip "$tool is not installed (make deps installs it)"
done

# An X server of our own.
if [ -n "${PIROUELLE_TEST_DISPLAY:-}" ]; then
    Xvfb ":$PIROUELLE_TEST_DISPLAY" -screen 0 1920x1080x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
    pids+=($!)
    display=":$PIROUELLE_TEST_DISPLAY"
else
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3> "$work/display" > "$work/xvfb.log" 2>&1 &
    pids+=($!)
    display=""
fi
for _ in $(seq 100); do
    [ -z "$display" ] && [ -s "$work/display" ] && display=":$(head -n1 "$work/display")"
    [ -n "$display" ] && DISPLAY=$display xdotool getmouselocation > /dev/null 2>&1 && break
    sleep 0.1
done
# Our own server, not one that already held the display.
if ! kill -0 "${pids[0]}" 2> /dev/null || ! DISPLAY=${display:-:none} xdotool getmouselocation > /dev/null 2>&1; then
    skip "no X server could be started: $(grep -v '^$' "$work/xvfb.log" | tail -n 2 | tr '\n' ' ')"
fi
export DISPLAY=$display SDL_AUDIODRIVER=dummy

# The path, as operations; a headless run reports the design point each press lands on, and the
# height of the logical picture (the design screen and the banner strip, when there is one).
ops=(loadGame closePanelStartGame ChooseTypeCloth:blusa pressCloth:0 pressBuy pressCloth:0)
design_points() {  # ADS: prints "x y" per operation, then the picture's height
    local script="$work/headless.txt" data="$work/headless-data"
    mkdir -p "$data"
    : > "$script"
    for op in "${ops[@]}"; do
        printf '{"cmd":"step","seconds":3}\n{"cmd":"press","op":"%s"}\n' "$op" >> "$script"
    done
    printf '{"cmd":"step","seconds":1}\n{"cmd":"expect","key":"PathUp","value":"blusa/1"}\n' >> "$script"
    printf '{"cmd":"screenshot","file":"%s/frame.png"}\n' "$work" >> "$script"
    "$exe" --headless --assets "$assets" --data-dir "$data" --ads "$1" --script "$script" 2> /dev/null |
        grep -o '"screen":\[[^]]*\]' | tr -d '"screen:[]' | tr ',' ' '
    rm -rf "$data"
    # The PNG's height: bytes 20..23, big-endian.
    od -An -tu1 -j20 -N4 "$work/frame.png" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }'
}

stored() { sqlite3 "$1/settings.db" "select coalesce(sval, ival) from settings where key = '$2'" 2> /dev/null || true; }

# Plays the path in a WxH window with the given advert fill; the tutorial closes with Escape when asked.
play_in_window() {
    local size="$1" ads="$2" close_with_escape="$3"
    local data="$work/data-$size"
    mkdir -p "$data"
    mapfile -t lines < <(design_points "$ads")
    local logical_h="${lines[-1]}"
    [ "${#lines[@]}" -eq $((${#ops[@]} + 1)) ] || { echo "the headless run did not report every press: ${lines[*]}"; exit 1; }

    "$exe" --assets "$assets" --data-dir "$data" --ads "$ads" --window "$size" > "$work/game-$size.log" 2>&1 &
    local game=$!
    pids+=($game)
    # SDL makes the window again when it gives it an OpenGL context, so the first one found may be gone:
    # the window is the one still there once the start page shows.
    local win="" geometry=""
    for _ in $(seq 200); do
        win=$(xdotool search --pid "$game" --name '^Pirouelle$' 2> /dev/null | tail -n1 || true)
        [ -n "$win" ] && break
        sleep 0.1
    done
    [ -n "$win" ] || { echo "no game window at $size"; cat "$work/game-$size.log"; exit 1; }
    sleep 2  # the start page shows and the banner loads
    for _ in $(seq 50); do
        win=$(xdotool search --pid "$game" --name '^Pirouelle$' 2> /dev/null | tail -n1 || true)
        [ -n "$win" ] && geometry=$(xdotool getwindowgeometry --shell "$win" 2> /dev/null) && break
        sleep 0.1
    done
    [ -n "$geometry" ] || { echo "the game window at $size went away"; cat "$work/game-$size.log"; exit 1; }
    eval "$geometry"  # WIDTH, HEIGHT
    echo "window $size: ${WIDTH}x${HEIGHT}, logical picture 1080x$logical_h"

    for i in "${!ops[@]}"; do
        read -r x y <<< "${lines[$i]}"
        if [ "${ops[$i]}" = closePanelStartGame ] && [ "$close_with_escape" = yes ]; then
            xdotool key --window "$win" Escape
        else
            # The letterbox: the logical picture scaled to fit the window and centred.
            read -r wx wy <<< "$(awk -v W="$WIDTH" -v H="$HEIGHT" -v L="$logical_h" -v x="$x" -v y="$y" 'BEGIN {
                s = W / 1080; if (H / L < s) s = H / L
                printf "%d %d\n", (W - 1080 * s) / 2 + x * s, (H - L * s) / 2 + y * s }')"
            xdotool mousemove --window "$win" "$wx" "$wy" click 1
        fi
        sleep 3  # as long as the headless run waited
    done
    local up=""
    for _ in $(seq 100); do
        up=$(stored "$data" PathUp)
        [ "$up" = blusa/1 ] && break
        sleep 0.2
    done
    kill "$game"
    wait "$game" 2> /dev/null || true
    [ "$up" = blusa/1 ] || { echo "at $size the stored top is \"$up\", expected blusa/1"; cat "$work/game-$size.log"; exit 1; }
    [ "$(stored "$data" Coin)" = 110 ] || { echo "at $size the top was not paid for: Coin $(stored "$data" Coin)"; exit 1; }
    echo "window $size: the top is bought and worn"
}

play_in_window 540x960 none no
play_in_window 1000x800 fill yes
echo "played in a real window at two sizes"
