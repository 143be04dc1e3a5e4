#!/usr/bin/env bash
# Screenshots of every scene and the hub's panels, seeded, for comparing two builds picture by picture:
#   tools/scenetour/tour.sh build/pirouelle build/assets OUT [LANGUAGE]
# then `cmp`/`compare` OUT folders of the two builds. Same seed and steps give the same pictures.
# TOUR_WINDOW=540x960 takes them in a window of that size (on $DISPLAY) instead of headless.
set -euo pipefail
exe="$1"; assets="$2"; out="$3"; lang="${4:-en}"
mkdir -p "$out"
data=$(mktemp -d); trap 'rm -rf "$data"' EXIT
script="$data/script.txt"
shot() { printf '{"cmd":"screenshot","file":"%s/%s.png"}\n' "$out" "$1" >> "$script"; }
say() { cat >> "$script"; }
step() { printf '{"cmd":"step","%s":%s}\n' "$1" "$2" >> "$script"; }

step frames 2; shot StartScene
say <<'JSON'
{"cmd":"press","op":"loadGame"}
{"cmd":"step","frames":2}
JSON
shot Main-start-panel
say <<'JSON'
{"cmd":"press","op":"closePanelStartGame"}
{"cmd":"store","set":{"PathUp":"blusa/5","PathDown":"jubka/2","PathShoes":"shoes/3","Money":5000,"Crystal":50}}
{"cmd":"load","scene":"Main"}
{"cmd":"step","seconds":1}
JSON
shot Main
for panel in "ChooseTypeCloth:blusa" openShop openSetting openGame openLooks openPresent; do
    printf '{"cmd":"press","op":"%s"}\n' "$panel" >> "$script"; step seconds 1
    shot "Main-${panel//:/-}"
    printf '{"cmd":"load","scene":"Main"}\n' >> "$script"; step seconds 1
done
# Windows over a panel: a garment's product window, the reset question, a game the girl is not ready for.
for steps in "ChooseTypeCloth:blusa pressCloth:0" "openSetting pressSbros" "openGame loadPara"; do
    for op in $steps; do printf '{"cmd":"press","op":"%s"}\n' "$op" >> "$script"; step seconds 1; done
    name="${steps// /-}"; shot "Main-${name//:/-}"
    printf '{"cmd":"load","scene":"Main"}\n' >> "$script"; step seconds 1
done
printf '{"cmd":"press","op":"loadScreenshot"}\n' >> "$script"; step seconds 1; shot Screenshot
# Each game with the operation of its start button.
for game in Rings:startGame Fotoset:begin Para:StartGame Lift:startGame Duhi:starts Parashut:startGame Shower:; do
    scene="${game%%:*}"; start="${game#*:}"
    printf '{"cmd":"load","scene":"%s"}\n' "$scene" >> "$script"
    step frames 3; shot "$scene-first"
    step seconds 1; shot "$scene"
    if [ -n "$start" ]; then
        printf '{"cmd":"press","op":"%s"}\n' "$start" >> "$script"; step seconds 2; shot "$scene-run"
    fi
done
# The girl mid-blink at her first blink in each scene that blinks her, then dirty in the hub and the shower.
# On the photo set she stands behind the start panel until the run begins.
for blink in Main:3.25: Shower:3.05: Fotoset:2.8:begin; do
    scene="${blink%%:*}"; rest="${blink#*:}"; start="${rest#*:}"
    printf '{"cmd":"load","scene":"%s"}\n' "$scene" >> "$script"
    [ -n "$start" ] && { step frames 3; printf '{"cmd":"press","op":"%s"}\n' "$start" >> "$script"; }
    step seconds "${rest%%:*}"; shot "$scene-blink"
done
say <<'JSON'
{"cmd":"store","set":{"shower":"dirty","DataShower":"2001-01-01 00:00:00","PathEye":"eye/Sad/2"}}
{"cmd":"load","scene":"Main"}
{"cmd":"step","seconds":2}
JSON
shot Main-dirty
printf '{"cmd":"load","scene":"Shower"}\n' >> "$script"; step seconds 2; shot Shower-dirty
echo '{"cmd":"quit"}' >> "$script"
screen=(--headless)
[ -n "${TOUR_WINDOW:-}" ] && screen=(--window "$TOUR_WINDOW")
"$exe" "${screen[@]}" --assets "$assets" --data-dir "$data" --system-language "$lang" --seed 7 --script "$script" \
    --ads none >/dev/null
ls "$out" | wc -l
