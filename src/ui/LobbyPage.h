// The pages of the lobby, from left to right.
#pragma once

struct LobbyPage {
    enum : int { Shop, PhotoFrame, WorldMap, Versus, AddContent, Count };
};
