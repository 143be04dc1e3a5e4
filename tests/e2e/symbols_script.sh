#!/usr/bin/env bash
# The real executable driven by a script: the settings panel's Symbols switch turned on, kept when the
# game is started again, and the ring game played with a shape on its segments and its ball.
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
enter_hub '{"PathUp":"blusa/5","PathDown":"jubka/2","PathShoes":"shoes/3"}'
say <<'JSON'
{"cmd":"press","op":"openSetting"}
{"cmd":"step","seconds":1}
{"cmd":"expect","name":"krestikSymbols","active":true}
{"cmd":"expect","name":"wordSymbols","text":"Symbols"}
{"cmd":"tap","name":"btnSymbols"}
{"cmd":"expect","key":"Symbols","value":"on"}
{"cmd":"expect","name":"krestikSymbols","active":false}
JSON
screenshot settings
say <<'JSON'
{"cmd":"press","op":"closeSetting"}
{"cmd":"step","seconds":1}
JSON
run_script

# Started again on the same data: the switch is still on, and the ring game shows the shapes.
: > "$script"
say <<'JSON'
{"cmd":"step","frames":2}
{"cmd":"press","op":"loadGame"}
{"cmd":"step","frames":2}
{"cmd":"expect","scene":"Main"}
{"cmd":"press","op":"openSetting"}
{"cmd":"step","seconds":1}
{"cmd":"expect","name":"krestikSymbols","active":false}
{"cmd":"press","op":"closeSetting"}
{"cmd":"step","seconds":1}
JSON
open_game loadRings Rings
say <<'JSON'
{"cmd":"press","op":"startGame"}
{"cmd":"step","seconds":1}
{"cmd":"expect","path":"ball/symbol","active":true}
{"cmd":"expect","path":"ring/segment0/symbol","active":true}
{"cmd":"expect","path":"ring/segment2/symbol","active":true}
JSON
screenshot rings
say <<'JSON'
{"cmd":"press","op":"press"}
{"cmd":"step","seconds":1.5}
JSON
leave_game exit
say <<'JSON'
{"cmd":"press","op":"openSetting"}
{"cmd":"step","seconds":1}
{"cmd":"press","op":"offSymbols"}
{"cmd":"expect","key":"Symbols","value":"off"}
{"cmd":"expect","name":"krestikSymbols","active":true}
JSON
run_script
passed
