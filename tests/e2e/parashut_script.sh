#!/usr/bin/env bash
# The real executable driven by a script: from the hub's game menu into the parachute descent, a run
# begun after its 3-2-1, the first bar of this seed's course meeting her where she hangs (a heart lost),
# a drag sideways, pause and continue, and the way back to the hub.
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
enter_hub '{"PathUp":"blusa/5","PathDown":"jubka/2","PathShoes":"shoes/3"}'
open_game loadParashut Parashut
say <<'JSON'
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
JSON
screenshot run
say <<'JSON'
{"cmd":"pointer","action":"down","world":[0,-3.5]}
{"cmd":"step","frames":1}
JSON
awk 'BEGIN { for (i = 0; i < 30; ++i)
    printf "{\"cmd\":\"pointer\",\"action\":\"move\",\"world\":[%.2f,-3.5]}\n{\"cmd\":\"step\",\"frames\":1}\n", i * 0.04 }' | say
say <<'JSON'
{"cmd":"pointer","action":"up","world":[1.16,-3.5]}
{"cmd":"step","frames":2}
{"cmd":"press","op":"pause"}
{"cmd":"expect","name":"panelPause","active":true}
{"cmd":"step","seconds":2}
{"cmd":"expect","name":"heart1","active":true}
{"cmd":"press","op":"cont"}
{"cmd":"expect","name":"panelPause","active":false}
{"cmd":"step","seconds":1}
JSON
leave_game exit Parashut
run_script
passed
