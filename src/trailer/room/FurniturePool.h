// Hands out furniture objects, which are clones of an inactive one, and takes them back for the next use.
#pragma once

#include <string>

#include "foundation/ComponentPool.h"
#include "trailer/room/FurnitureObject.h"

class FurniturePool {
public:
    explicit FurniturePool(FurnitureObject* prototype = nullptr) : pool(prototype) {}

    FurnitureObject& CreateFurniture(const FurnitureData& data, const std::string& uuid);
    void Return(FurnitureObject& furniture);

private:
    ComponentPool<FurnitureObject> pool;
};
