#!/usr/bin/env bash
# The real executable driven by a script: from the hub's game menu into the ring game, a run begun,
# a shot, pause and continue, and the way back to the hub.
set -euo pipefail
exe="$1"; assets="$2"
data=$(mktemp -d); trap 'rm -rf "$data"' EXIT
script="$data/rings.txt"
cat > "$script" <<'JSON'
{"cmd":"step","frames":2}
{"cmd":"press","op":"loadGame"}
{"cmd":"step","frames":2}
{"cmd":"press","op":"closePanelStartGame"}
{"cmd":"store","set":{"PathUp":"blusa/5","PathDown":"jubka/2","PathShoes":"shoes/3"}}
{"cmd":"press","op":"openGame"}
{"cmd":"step","seconds":1}
{"cmd":"press","op":"loadRings"}
{"cmd":"step","frames":3}
{"cmd":"expect","scene":"Rings"}
{"cmd":"expect","name":"txtCount","text":"0/4"}
{"cmd":"expect","name":"beginBtn","active":true}
{"cmd":"expect","name":"up","sprite":"blusa/5"}
{"cmd":"expect","name":"shoes","sprite":"shoes/3"}
{"cmd":"press","op":"startGame"}
{"cmd":"step","seconds":1}
{"cmd":"expect","name":"panelMain","active":false}
{"cmd":"expect","name":"ball","active":true}
{"cmd":"expect","name":"strela","active":true}
{"cmd":"screenshot","file":"SHOT"}
{"cmd":"press","op":"press"}
{"cmd":"step","seconds":0.5}
{"cmd":"expect","name":"strela","active":false}
{"cmd":"step","seconds":1.5}
{"cmd":"press","op":"pause"}
{"cmd":"expect","name":"panelPause","active":true}
{"cmd":"press","op":"cont"}
{"cmd":"expect","name":"panelMain","active":false}
{"cmd":"press","op":"pause"}
{"cmd":"press","op":"exit"}
{"cmd":"step","frames":2}
{"cmd":"expect","scene":"Main"}
{"cmd":"quit"}
JSON
sed -i "s|SHOT|$data/run.png|" "$script"
"$exe" --headless --assets "$assets" --data-dir "$data" --system-language en --seed 3 --script "$script" >/dev/null
test -s "$data/run.png"
echo "1 passed, 0 failed"
