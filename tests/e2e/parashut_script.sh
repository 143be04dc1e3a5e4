#!/usr/bin/env bash
# The real executable driven by a script: from the hub's game menu into the parachute descent, a run
# begun after its 3-2-1, the first bar of this seed's course meeting her where she hangs (a heart lost),
# a drag sideways, pause and continue, and the way back to the hub.
set -euo pipefail
exe="$1"; assets="$2"
data=$(mktemp -d); trap 'rm -rf "$data"' EXIT
script="$data/parashut.txt"
cat > "$script" <<'JSON'
{"cmd":"step","frames":2}
{"cmd":"press","op":"loadGame"}
{"cmd":"step","frames":2}
{"cmd":"press","op":"closePanelStartGame"}
{"cmd":"store","set":{"PathUp":"blusa/5","PathDown":"jubka/2","PathShoes":"shoes/3"}}
{"cmd":"press","op":"openGame"}
{"cmd":"step","seconds":1}
{"cmd":"press","op":"loadParashut"}
{"cmd":"step","frames":3}
{"cmd":"expect","scene":"Parashut"}
{"cmd":"expect","name":"coinTxtGame","text":"0"}
{"cmd":"expect","name":"crystallTxtGame","text":"0"}
{"cmd":"expect","name":"beginBtn","active":true}
{"cmd":"expect","name":"heart2","active":true}
{"cmd":"expect","name":"up","sprite":"blusa/5"}
{"cmd":"expect","name":"shoes","sprite":"shoes/3"}
{"cmd":"step","seconds":1}
{"cmd":"press","op":"startGame"}
{"cmd":"step","seconds":3.5}
{"cmd":"expect","name":"panelStart","active":false}
{"cmd":"expect","name":"heart2","active":false}
{"cmd":"expect","name":"heart1","active":true}
{"cmd":"screenshot","file":"SHOT"}
{"cmd":"pointer","action":"down","world":[0,-3.5]}
{"cmd":"step","frames":1}
JSON
awk 'BEGIN { for (i = 0; i < 30; ++i)
    printf "{\"cmd\":\"pointer\",\"action\":\"move\",\"world\":[%.2f,-3.5]}\n{\"cmd\":\"step\",\"frames\":1}\n", i * 0.04 }' >> "$script"
cat >> "$script" <<'JSON'
{"cmd":"pointer","action":"up","world":[1.16,-3.5]}
{"cmd":"step","frames":2}
{"cmd":"press","op":"pause"}
{"cmd":"expect","name":"panelPause","active":true}
{"cmd":"step","seconds":2}
{"cmd":"expect","name":"heart1","active":true}
{"cmd":"press","op":"cont"}
{"cmd":"expect","name":"panelPause","active":false}
{"cmd":"step","seconds":1}
{"cmd":"press","op":"pause"}
{"cmd":"press","op":"exit"}
{"cmd":"step","frames":2}
{"cmd":"expect","scene":"Main"}
{"cmd":"expect","key":"Parashut","value":"open"}
{"cmd":"quit"}
JSON
sed -i "s|SHOT|$data/run.png|" "$script"
"$exe" --headless --assets "$assets" --data-dir "$data" --system-language en --seed 3 --script "$script" >/dev/null
test -s "$data/run.png"
echo "1 passed, 0 failed"
