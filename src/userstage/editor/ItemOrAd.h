#pragma once
// The editor's usual offer: pay with an item, or watch an ad instead.

#include "ui/SystemUI.h"

// A skipped ad calls nothing. onDeclined is for the pass button, if the offer has a text for one, and for closing it.
void OfferItemOrAd(SystemPopup::ConsumeSetting offer, Action onItem, Action onAdWatched, Action onDeclined = {});
