// The yarn character of a room. There is always one such object, which may hold no yarn.
#pragma once

#include "engine/animation/Rig.h"
#include "trailer/room/GridObject.h"

class TrailerYarn : public GridObject {
public:
    const YarnData* GetData() const { return applyData; }
    void ApplyData(const YarnData& data);
    void PlayEmoticon(int index);

    int ID() const override { return applyData ? applyData->id : 0; }
    Rect Bounds() const override { return node->WorldRect(); }
    void Clear() override;

private:
    void OnLoad() override { Clear(); }

    Child<Node> figure{this, "figure"};
    Ref<Rig> yarnSkeleton;
    const YarnData* applyData = nullptr;
};
