// A freely drawn path of the line world.
#pragma once

#include "board/model/LineNode.h"
#include "engine/core/Subscription.h"
#include "foundation/Factory.h"

struct DrawInfo : FactoryItem {
    void OnEnable() override { isConnected = false; }
    void OnDisable() override {
        draws.clear();
        isConnected = false;
    }

    int id = 0;  // from 1 upward
    Cells draws;
    Color color;
    bool isConnected = false;  // it joins two ends of its length and colour
    Subscription knitting;
};
