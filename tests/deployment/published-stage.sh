#!/usr/bin/env bash
# Two players, each a client process of its own, on one run of tasselkin-servers: one draws and publishes a stage, the
# other finds it in the showroom, plays it and likes it, and its author then sees the like and deletes the stage.
# Usage: published-stage.sh TASSELKIN-SERVERS TASSELKIN-DRIVE
set -euo pipefail
servers=$1
drive=$2
source "$(dirname "$0")/servers.sh"
start_servers "$servers" --offer-skip

play() {
    local name=$1 seed=$2
    "$drive" --deployment "$deployment" --home "$work/$name" --seed "$seed" -
}
# A newcomer skips the tutorials; the lobby's notices then wait for the next start, which closes them.
skipTutorials="lobby as-is
see SystemUI Would you like to play the tutorial?
tap SystemUI/btnCancel
tap SystemUI/btnOk
run 2"
visit="lobby as-is
dismiss
tap tabAdd"
play author 2 <<<"$skipTutorials"
play visitor 3 <<<"$skipTutorials"

play author 2 <<SCRIPT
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

play visitor 3 <<SCRIPT
$visit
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
tap Pop_UserStageReady/btnClose
see imgPlayCheck
SCRIPT

play author 2 <<SCRIPT
$visit
tap btnGallery
see stage/txtLikeCount 1
tap "Twin Fields"
tap btnDelete
tap btnOk
see txtAllCount 0/120
gone "Twin Fields"
SCRIPT
echo "a published stage was found, played, liked and deleted"
