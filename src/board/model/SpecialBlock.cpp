/*
 * Cuts the links between a block and its line and cell, sparing a line or cell that already holds
 * another block.
 */
#include "board/model/SpecialBlock.h"

#include "board/model/PixelNode.h"

void SpecialBlock::Release() {
    if (includedLine && includedLine->specialBlock1 == this) includedLine->specialBlock1 = nullptr;
    if (includedPixel && includedPixel->block == this) includedPixel->block = nullptr;
    includedLine = nullptr;
    includedPixel = nullptr;
    presence = Presence::Gone;
}
