/*
 * Keeps the range of groups that the view touches, from beginIndex up to but without endIndex.
 * Scrolling and height changes both end in SearchViewContents, which calls the subclass only when
 * needed.
 */
#include "yarn/skilltree/QFScroll.h"

#include <algorithm>

void QFScroll::OnStart() {
    scrollRect = node->GetInParents<ScrollView>();
    scrollRect->onValueChanged.Add(this, [this](Vec2) { SearchViewContents(false); });
    node->SetHeight(static_cast<float>(Init()));
    SearchViewContents(true);
}

void QFScroll::SearchViewContents(bool reset) {
    // A binary search, so `groups` must stay ordered from top to bottom.
    const auto leading = [this](auto isAbove) {
        return static_cast<int>(std::ranges::partition_point(groups, isAbove) - groups.begin());
    };
    const float viewBottom = Offset() + node->Parent()->Size().y;
    // With bottoms at 107 and 214 and an offset of 110, the first group is passed and begin is 1.
    const int begin = leading([&](const Span& group) { return static_cast<float>(group.Bottom()) < Offset(); });
    const int end = leading([&](const Span& group) { return static_cast<float>(group.top) < viewBottom; });
    const bool scrollChange = begin != beginIndex || end != endIndex;
    beginIndex = begin;
    endIndex = end;
    if (scrollChange || reset) SettingContents();
}

void QFScroll::ChangeContentHeight(int index, int newHeight, bool reset) {
    // Growing from 85 to 200 moves every later group down by 115.
    const int growth = newHeight - std::exchange(groups.at(index).height, newHeight);
    for (size_t later = index + 1; later < groups.size(); ++later) groups[later].top += growth;
    node->SetHeight(node->Size().y + static_cast<float>(growth));
    SearchViewContents(reset);
}

void QFScroll::SetScrollPos(int index) {
    node->SetY(static_cast<float>(groups.at(index).top));
    SearchViewContents(false);
}
