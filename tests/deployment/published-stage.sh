#!/usr/bin/env bash
# Two players, each a client process of its own, on one run of tasselkin-servers: one draws and publishes a stage, the
# other finds it in the showroom, plays it and likes it, and its author then sees the like and deletes the stage. The
# author reads Traditional Chinese and the visitor Vietnamese, and the back arrows of the showroom and of the gallery
# lead each back to the studio after the shop, the other's stage or vote, and the author's gallery.
# Usage: published-stage.sh TASSELKIN-SERVERS TASSELKIN-DRIVE
set -euo pipefail
servers=$1
drive=$2
source "$(dirname "$0")/servers.sh"
start_servers "$servers" --offer-skip

play() {
    local name=$1 seed=$2 language=$3
    "$drive" --deployment "$deployment" --home "$work/$name" --seed "$seed" --language "$language" -
}
# A newcomer skips the tutorials, asked in its language; the lobby's notices then wait for the next start, which closes
# them.
skipTutorials() { # QUESTION
    printf 'lobby as-is\nsee SystemUI %s\ntap SystemUI/btnCancel\ntap SystemUI/btnOk\nrun 2\n' "$1"
}
visit="lobby as-is
dismiss
tap tabAdd"
skipTutorials 要進行新手教學嗎？ | play author 2 zh
skipTutorials "Bạn có muốn xem hướng dẫn không?" | play visitor 3 vi

play author 2 zh <<SCRIPT
$visit
tap Tab_Add/btnMyStage
tap selectDrawingBtn
tap selectedBtn
swipe -245 16 490 0
tap selectedColor
tap paletteColor[10]
tap toolToggle[2]
tap-at 16 -100
tap saveAndMakeBtn
tap completeBtn
tap stageTitleField
type Twin Fields
tap makeBtn
tap btnItem1
tap btnPass
tap btnCancel
see AC_Gallery/txtAllCount 1/120
SCRIPT

play visitor 3 vi <<SCRIPT
lobby as-is
dismiss
see worldName Thế giới Đường len
tap tabShop
run 1
tap tabAdd
tap btnShowRoom
see "Twin Fields"
run 5
tap "Twin Fields"
tap Pop_UserStageReady/btnStart
solve
tap Pop_PhotoInfo/closeBtn
tap Pop_CustomResult/btnOk
tap btnGood
tap btnOk
gone rootVote
tap Pop_UserStageReady/btnMakerGallery
see Pop_Gallery "Twin Fields"
tap Pop_Gallery/btnClose
gone Pop_Gallery
see imgPlayCheck
tap AC_ShowRoom/btnBack
run 1
see Tab_Add/btnShowRoom
gone AC_ShowRoom
gone Tab_Shop
SCRIPT

play author 2 zh <<SCRIPT
lobby as-is
dismiss
see worldName 線條世界
tap tabAdd
tap btnGallery
see stage/txtLikeCount 1
tap AC_Gallery/btnBack
run 1
see Tab_Add/btnGallery
gone Tab_Shop
tap btnGallery
tap "Twin Fields"
tap btnDelete
tap btnOk
see txtAllCount 0/120
gone "Twin Fields"
SCRIPT
echo "a published stage was found, played, liked and deleted"
