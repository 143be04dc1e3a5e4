#!/usr/bin/env bash
# The real executable driven by a script: from the hub's game menu into the perfume game, a run begun
# after its 3-2-1, the press that drops the wanted ingredient (the zone lights up for it at this seed's
# frame), pause and continue, and the way back to the hub.
set -euo pipefail
exe="$1"; assets="$2"
data=$(mktemp -d); trap 'rm -rf "$data"' EXIT
script="$data/duhi.txt"
cat > "$script" <<'JSON'
{"cmd":"step","frames":2}
{"cmd":"press","op":"loadGame"}
{"cmd":"step","frames":2}
{"cmd":"press","op":"closePanelStartGame"}
{"cmd":"store","set":{"PathUp":"blusa/5","PathDown":"jubka/2","PathShoes":"shoes/3"}}
{"cmd":"press","op":"openGame"}
{"cmd":"step","seconds":1}
{"cmd":"press","op":"loadDuhi"}
{"cmd":"step","frames":3}
{"cmd":"expect","scene":"Duhi"}
{"cmd":"expect","name":"countFruitTxt","text":"0/4"}
{"cmd":"expect","name":"countDuhiTxt","text":"0/3"}
{"cmd":"expect","name":"beginBtn","active":true}
{"cmd":"expect","name":"cloud","active":false}
{"cmd":"expect","name":"heart2","active":true}
{"cmd":"step","seconds":1}
{"cmd":"press","op":"starts"}
{"cmd":"step","frames":333}
{"cmd":"expect","name":"cloud","active":true}
{"cmd":"expect","name":"whiteRama","active":true}
{"cmd":"screenshot","file":"SHOT"}
{"cmd":"press","op":"pressDown"}
{"cmd":"step","seconds":1.5}
{"cmd":"expect","name":"countFruitTxt","text":"1/4"}
{"cmd":"expect","name":"heart2","active":true}
{"cmd":"press","op":"pause"}
{"cmd":"expect","name":"panelPause","active":true}
{"cmd":"expect","name":"countDuhiPauseTxt","text":"0/3"}
{"cmd":"step","seconds":2}
{"cmd":"press","op":"cont"}
{"cmd":"expect","name":"panelMain","active":false}
{"cmd":"step","seconds":1}
{"cmd":"press","op":"pause"}
{"cmd":"press","op":"exit"}
{"cmd":"step","frames":2}
{"cmd":"expect","scene":"Main"}
{"cmd":"expect","key":"Duhi","value":"open"}
{"cmd":"quit"}
JSON
sed -i "s|SHOT|$data/run.png|" "$script"
"$exe" --headless --assets "$assets" --data-dir "$data" --system-language en --seed 3 --script "$script" >/dev/null
test -s "$data/run.png"
echo "1 passed, 0 failed"
