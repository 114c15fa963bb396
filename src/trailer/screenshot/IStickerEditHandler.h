// Something of the trailers' scene that the sticker editor can hit: a sticker, or one of the buttons around it.
#pragma once

class Node;

class IStickerEditHandler {
public:
    enum class EditType { EXPAND, MOVE, DELETE, FLIP, APPLY, NONE };

    // Sorting orders count from this one of the scene's, which lies above the room and its effects.
    static constexpr int kLayer = 2'000'000;

    virtual int Priority() const = 0;  // the highest wins among several hits
    virtual EditType GetEditType() const = 0;
    virtual int GetSortingOrder() const = 0;
    virtual Node* GetTransform() const = 0;

protected:
    ~IStickerEditHandler() = default;
};
