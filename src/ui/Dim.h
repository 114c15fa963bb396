// What a popup asks of the dim layer as it opens.
#pragma once

enum class Dim {
    Normal,
    Clear,         // it lies beneath the popup and blocks the pointer, but cannot be seen
    None,          // it stays where and as it is
    ClearBeneath,  // it stays beneath a lower popup, and cannot be seen
};
