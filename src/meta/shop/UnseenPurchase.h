// A purchase whose reply the player never saw, because the game ended between the request and the reply. The
// servers book a purchase whole or not at all; the next lobby shows a booked one as the reward that it was, and
// forgets one that was not booked, which cost nothing.
#pragma once

#include "data/tables/ShopTables.h"
#include "engine/core/Event.h"

class UnseenPurchase {
public:
    // Before the request goes out.
    static void Note(const ShopData& entry);
    // The reply has come, whatever it said.
    static void Seen();
    // Shows a purchase that was booked unseen, and runs `then` once it is closed; at once when there is none.
    static void ShowIfBooked(Action then);
};
