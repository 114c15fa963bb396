/*
 * Shows the scenery child of the selected world and hides the others, passing over children the
 * art lacks.
 */
#include "lobby/map/ChapterArt.h"

#include "state/UserInfo.h"

REGISTER_COMPONENT(ChapterArt);

void ChapterArt::ShowSelectedWorld() {
    const World world = UserInfo::SelectedWorld();
    if (speed) speed->SetActive(world == World::Speed);
    if (item) item->SetActive(world == World::Item);
    if (line) line->SetActive(world == World::Line);
}
