#!/usr/bin/env bash
# The album in the photo scene as a player uses it: three photos taken, a damaged file beside them, the
# grid of thumbnails, one photo full screen, a delete declined and one confirmed.
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
album="$data/Gallery/Pirouelle "
mkdir -p "$album"
printf 'not a picture' > "$album/Broken.png"
touch -d '2020-01-01' "$album/Broken.png"
enter_hub '{"PathEye":"eye/Sad/3"}'
load_scene loadScreenshot Screenshot
say <<'JSON'
{"cmd":"step","seconds":1}
{"cmd":"press","op":"CaptScreen"}
{"cmd":"step","seconds":1}
{"cmd":"press","op":"CaptScreen"}
{"cmd":"step","seconds":1}
{"cmd":"press","op":"CaptScreen"}
{"cmd":"step","seconds":1}
{"cmd":"tap","name":"albumBtn"}
{"cmd":"step","seconds":1}
{"cmd":"expect","name":"panelAlbum","active":true}
{"cmd":"expect","name":"albumStatus","text":"Photos: 4\nFiles that cannot be shown: 1"}
{"cmd":"expect","path":"AlbumCanvas/panelAlbum/albumWindow/albumScroll/albumGrid/albumPhoto0/thumb","sprite":"pixels:270x480"}
{"cmd":"expect","path":"AlbumCanvas/panelAlbum/albumWindow/albumScroll/albumGrid/albumPhoto3/unreadable","active":true}
JSON
screenshot grid
say <<'JSON'
{"cmd":"tap","name":"albumPhoto1"}
{"cmd":"step","seconds":1}
{"cmd":"expect","name":"panelPhoto","active":true}
{"cmd":"expect","name":"photoShown","sprite":"pixels:1080x1920"}
{"cmd":"tap","name":"photoDelete"}
{"cmd":"step","frames":2}
{"cmd":"tap","name":"btnNoDelete"}
{"cmd":"step","frames":2}
{"cmd":"expect","name":"panelDelete","active":false}
{"cmd":"tap","name":"photoBack"}
{"cmd":"step","seconds":1}
{"cmd":"expect","name":"panelPhoto","active":false}
{"cmd":"tap","name":"albumPhoto0"}
{"cmd":"step","seconds":1}
{"cmd":"tap","name":"photoDelete"}
{"cmd":"step","frames":2}
{"cmd":"tap","name":"btnYesDelete"}
{"cmd":"step","seconds":1}
{"cmd":"expect","name":"panelPhoto","active":false}
{"cmd":"expect","name":"albumStatus","text":"Photos: 3\nFiles that cannot be shown: 1"}
{"cmd":"tap","name":"albumClose"}
{"cmd":"step","seconds":1}
{"cmd":"expect","name":"panelAlbum","active":false}
JSON
run_script
# Three photos were taken and the newest deleted; the damaged file is left as it was.
test "$(ls "$album"/Screenshot*.png | wc -l)" -eq 2
test -s "$album/Broken.png"
test "$(ls "$album/.thumbs" | wc -l)" -eq 2
passed
