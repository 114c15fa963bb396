/*
 * Readies a pooled object before handing it out, and clears its links, picture and data before the
 * pool takes it back for reuse.
 */
#include "trailer/room/FurniturePool.h"

FurnitureObject& FurniturePool::CreateFurniture(const FurnitureData& data, const std::string& uuid) {
    FurnitureObject& furniture = *pool.GetObject();
    furniture.node->name = fmt::format("{}/{}", data.id, uuid);
    furniture.Init();
    furniture.ApplyData(data, uuid);
    furniture.SetActive(true);
    return furniture;
}

void FurniturePool::Return(FurnitureObject& furniture) {
    furniture.Clear();
    pool.RestoreComponent(&furniture);
}
