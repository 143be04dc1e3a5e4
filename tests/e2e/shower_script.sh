#!/usr/bin/env bash
# The real executable driven by a script: a dirty girl sent from the hub to the shower, washed with the
# washcloth, the shower head and the towel as a finger does it, paid for the wash, and home through the
# interstitial.
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
enter_hub '{"shower":"dirty","PathEye":"eye/Sad/3"}'
load_scene loadShower Shower
say <<'JSON'
{"cmd":"expect","name":"lips","sprite":"lips/Sad/1"}
{"cmd":"expect","name":"eye","sprite":"eye/Sad/3"}
{"cmd":"expect","name":"dirty","active":true}
{"cmd":"expect","name":"pic","sprite":"scene/shower/washcloth"}
{"cmd":"expect","name":"txtCoin","text":"120"}
{"cmd":"step","seconds":1}
# The washcloth rubs her in small circles until the cloud asks for the shower.
{"cmd":"pointer","action":"down","world":[1.86,0.98]}
{"cmd":"step","frames":1}
JSON
# A circle of radius 0.3 around her middle, one point a frame.
awk 'BEGIN { for (f = 0; f < 560; ++f) { a = f * 0.2;
    printf "{\"cmd\":\"pointer\",\"action\":\"move\",\"world\":[%.3f,%.3f]}\n{\"cmd\":\"step\",\"frames\":1}\n",
        0.3 * cos(a), -0.5 + 0.3 * sin(a) } }' | say
say <<'JSON'
{"cmd":"pointer","action":"up","world":[0,-0.5]}
{"cmd":"step","frames":2}
{"cmd":"expect","name":"pic","sprite":"scene/shower/head"}
{"cmd":"expect","name":"closeEye","active":true}
JSON
screenshot foam
say <<'JSON'
# The shower head held until the foam is gone.
{"cmd":"pointer","action":"down","world":[-0.023,2.75]}
{"cmd":"step","seconds":10}
{"cmd":"pointer","action":"up","world":[-0.023,2.75]}
{"cmd":"step","frames":2}
{"cmd":"expect","name":"pic","sprite":"scene/shower/towel"}
{"cmd":"expect","name":"kap0","active":true}
{"cmd":"expect","name":"kap24","active":true}
# The towel wiped over her from head to feet.
{"cmd":"pointer","action":"down","world":[1.9,-0.92]}
{"cmd":"step","frames":1}
JSON
awk 'BEGIN { row = 0; for (y = 1.0; y > -3.3; y -= 0.25) { for (i = 0; i < 13; ++i) {
    x = -0.9 + 0.15 * (row % 2 ? 12 - i : i);
    printf "{\"cmd\":\"pointer\",\"action\":\"move\",\"world\":[%.3f,%.3f]}\n{\"cmd\":\"step\",\"frames\":1}\n", x, y }
    ++row } }' | say
say <<'JSON'
{"cmd":"pointer","action":"up","world":[0,0]}
{"cmd":"step","frames":2}
{"cmd":"expect","name":"kap24","active":false}
{"cmd":"expect","name":"pic","sprite":"scene/shower/washcloth"}
{"cmd":"expect","key":"shower","value":"clear"}
{"cmd":"expect","key":"PathEye","value":"eye/Happy/3"}
{"cmd":"expect","name":"lips","sprite":"lips/Happy/1"}
# The reward: coins after 1.2 seconds, the experience a second later.
{"cmd":"step","seconds":2.5}
{"cmd":"expect","key":"Coin","value":125}
{"cmd":"expect","key":"Experience","value":3}
{"cmd":"expect","name":"txtCoin","text":"125"}
JSON
leave_through_interstitial loadMain Shower
run_script
passed
