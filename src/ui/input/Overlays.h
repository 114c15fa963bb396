// What lies open over a screen without being a popup: a menu that folds out, a list that unrolls, a picker, a side
// list. The back key closes the one opened last on the front screen before it goes on to the screen itself.
#pragma once

#include "engine/core/Event.h"

class Component;
class Node;

namespace Overlays {

// Opening one that is open already moves it to the top; `close` must end in `Closed` unless the owner refuses.
void Opened(const Component& owner, Action close);
void Closed(const Component& owner);

// Closes the last opened one that lies within the screen and is on view: true when there was one, also when its owner
// kept it open (a menu that a lesson holds), so that the key does nothing more.
bool CloseLastWithin(const Node& screen);

}  // namespace Overlays
