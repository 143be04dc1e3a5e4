#!/usr/bin/env bash
# The real executable driven by a script: from the hub's game menu into the pairs game in a swimsuit,
# a run begun, a miss that turns back and a pair that leaves the board, pause and continue, and the way
# back to the hub. The deal follows the seed: cards 3 and 4 match, 0 and 1 do not.
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
enter_hub '{"PathDown":"kupa/2","PathShoes":"shoes/3"}'
open_game loadPara Para
say <<'JSON'
{"cmd":"expect","name":"down","sprite":"kupa/2"}
{"cmd":"expect","name":"countStepTxt","text":"Moves:\n0"}
{"cmd":"expect","name":"txtTimeGame","text":"02:00"}
{"cmd":"expect","name":"wordRecordTxt","text":"Best: –"}
{"cmd":"expect","key":"ParaRecord","value":2147483647}
{"cmd":"step","seconds":1}
{"cmd":"press","op":"StartGame"}
{"cmd":"step","frames":2}
{"cmd":"expect","name":"panelMain","active":false}
{"cmd":"expect","name":"redCard0","active":true}
{"cmd":"press","op":"pressRed:0"}
{"cmd":"press","op":"pressRed:1"}
{"cmd":"expect","name":"imageShell1","active":true}
{"cmd":"expect","name":"countStepTxt","text":"Moves:\n2"}
{"cmd":"step","seconds":0.6}
{"cmd":"expect","name":"redCard0","active":true}
{"cmd":"expect","name":"imageShell0","active":false}
{"cmd":"press","op":"pressRed:3"}
{"cmd":"press","op":"pressRed:4"}
JSON
screenshot run
say <<'JSON'
{"cmd":"step","seconds":0.6}
{"cmd":"expect","name":"redCard3","active":false}
{"cmd":"expect","name":"redCard4","active":false}
{"cmd":"expect","name":"countStepTxt","text":"Moves:\n4"}
{"cmd":"expect","name":"txtTimeGame","text":"01:59"}
{"cmd":"press","op":"pause"}
{"cmd":"expect","name":"panelPause","active":true}
{"cmd":"expect","name":"txtInfoPause","text":"Moves: 4\nTime: 01:59"}
{"cmd":"step","seconds":3}
{"cmd":"find","name":"txtTimeGame"}
{"cmd":"press","op":"cont"}
{"cmd":"expect","name":"panelMain","active":false}
{"cmd":"step","seconds":1}
{"cmd":"expect","name":"txtTimeGame","text":"01:58"}
JSON
leave_game exitHome Para
run_script
passed
