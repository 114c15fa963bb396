// What the bronze, silver, gold and special boxes hold.
#pragma once

#include <map>

#include "local_servers/realm/Realm.h"

namespace servers {

/// Adds the contents of one box to counts by item id. The boxes from 40011 on hold twice as much as their likes.
void DrawRewardBox(Realm& realm, int boxId, std::map<int, int>& contents);

/// The id of an experience potion, most often a small one.
int DrawPotion(Realm& realm);

}  // namespace servers
