# Sourced by the *_script.sh tests (not itself one): a temporary data folder, a driver script written
# piece by piece, the common ways in and out of a scene, and the run of the real executable on it.
set -euo pipefail
exe="$1"; assets="$2"
data=$(mktemp -d); trap 'rm -rf "$data"' EXIT
script="$data/script.txt"
shots=()

# Driver lines from standard input, appended to the script.
say() { cat >> "$script"; }

# A screenshot that must exist after the run.
screenshot() {
    shots+=("$data/$1.png")
    printf '{"cmd":"screenshot","file":"%s"}\n' "$data/$1.png" >> "$script"
}

# From the start page into the hub, the start panel closed and KEYS (a JSON object) stored.
enter_hub() {
    say <<JSON
{"cmd":"step","frames":2}
{"cmd":"press","op":"loadGame"}
{"cmd":"step","frames":2}
{"cmd":"press","op":"closePanelStartGame"}
{"cmd":"store","set":$1}
JSON
}

# In the hub: buys garment NUM of TYPE in the wardrobe and puts it on.
buy_and_wear() {
    say <<JSON
{"cmd":"press","op":"ChooseTypeCloth:$1"}
{"cmd":"step","frames":2}
{"cmd":"press","op":"pressCloth:$2"}
{"cmd":"step","seconds":1}
{"cmd":"press","op":"pressBuy"}
{"cmd":"step","seconds":3}
{"cmd":"press","op":"pressCloth:$2"}
{"cmd":"step","seconds":1}
JSON
}

# A hub press OP that opens SCENE.
load_scene() {
    say <<JSON
{"cmd":"press","op":"$1"}
{"cmd":"step","frames":3}
{"cmd":"expect","scene":"$2"}
JSON
}

# Through the hub's game menu: its load operation OP opens SCENE.
open_game() {
    say <<'JSON'
{"cmd":"press","op":"openGame"}
{"cmd":"step","seconds":1}
JSON
    load_scene "$1" "$2"
}

# Paused and left with EXIT_OP for the hub; with KEY, the game stays open there.
leave_game() {
    say <<JSON
{"cmd":"press","op":"pause"}
{"cmd":"press","op":"$1"}
{"cmd":"step","frames":2}
{"cmd":"expect","scene":"Main"}
JSON
    if [ $# -gt 1 ]; then printf '{"cmd":"expect","key":"%s","value":"open"}\n' "$2" >> "$script"; fi
}

# Home with OP from SCENE: the loaded interstitial shows first, and its close lets the hub come.
leave_through_interstitial() {
    say <<JSON
{"cmd":"press","op":"$1"}
{"cmd":"step","frames":2}
{"cmd":"expect","scene":"$2"}
{"cmd":"ads","close":true}
{"cmd":"step","frames":2}
{"cmd":"expect","scene":"Main"}
JSON
}

# Runs the script to its end with the device LANGUAGE and SEED; every screenshot asked for was saved.
run_script() {
    echo '{"cmd":"quit"}' >> "$script"
    "$exe" --headless --assets "$assets" --data-dir "$data" --system-language "${1:-en}" --seed "${2:-3}" \
        --script "$script" >/dev/null
    local shot
    for shot in "${shots[@]}"; do test -s "$shot"; done
}

passed() { echo "1 passed, 0 failed"; }
