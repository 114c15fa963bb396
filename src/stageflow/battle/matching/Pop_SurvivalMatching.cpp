#include "ui/PopupBase.h"

// A waiting list by names, which has no behaviour of its own. Every battle now waits in Pop_MatchingWaite instead.
class Pop_SurvivalMatching : public PopupBase {};

REGISTER_COMPONENT(Pop_SurvivalMatching);
