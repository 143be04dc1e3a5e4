#!/usr/bin/env bash
# The real executable driven by a script: from the hub's game menu into the perfume game, a run begun
# after its 3-2-1, the press that drops the wanted ingredient (the zone lights up for it at this seed's
# frame), pause and continue, and the way back to the hub.
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
enter_hub '{"PathUp":"blusa/5","PathDown":"jubka/2","PathShoes":"shoes/3"}'
open_game loadDuhi Duhi
say <<'JSON'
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
JSON
screenshot run
say <<'JSON'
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
JSON
leave_game exit Duhi
run_script
passed
