/*
 * Turns a path into a node, and a tree into a list or a printed outline, keeping to what shows on
 * the screen. Two tests work together: a cheap walk from the top skips a whole subtree once a node
 * is inactive, not visible or fully transparent, and IsVisible then judges single nodes by their
 * place on the canvas. The second never prunes, since a child can show while its parent lies off
 * the screen.
 */
#include "tools/drive/Finder.h"

#include "engine/core/Strings.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Markup.h"
#include "engine/widgets/Label.h"

namespace drive {
namespace {

constexpr int kMostChildrenListed = 40;

struct PathStep {
    // A view into the caller's path, which must outlive the steps.
    std::string_view text;
    bool isLabel = false;
    std::optional<size_t> index;

    bool Matches(const Node& node) const {
        // The label's raw text is compared, tags and line breaks included, unlike in ShowsText.
        const Label* label = isLabel ? node.Get<Label>() : nullptr;
        return isLabel ? label && label->Text() == text : node.name == text;
    }
};

std::vector<PathStep> ParsePath(std::string_view path) {
    std::vector<PathStep> steps;
    while (!path.empty()) {
        PathStep& step = steps.emplace_back(PathStep{.isLabel = path.starts_with('"')});
        // A quoted step ends at its closing quote, so a label's text may hold "/" or "[", while a
        // name ends at either. For "Play"/Row the quote is found at 5, end is 6 and the text is
        // the 4 characters from 1.
        const size_t end = step.isLabel ? std::min(path.find('"', 1), path.size() - 1) + 1
                                        : std::min(path.find_first_of("/["), path.size());
        step.text = step.isLabel ? path.substr(1, end - 2) : path.substr(0, end);
        path.remove_prefix(end);
        if (path.starts_with('[')) step.index = ParseNumber<size_t>(path.substr(1, path.find(']') - 1));
        const size_t slash = path.find('/');
        path.remove_prefix(slash == path.npos ? path.size() : slash + 1);
    }
    return steps;
}

void CollectShown(const Node& node, std::vector<Node*>& nodes) {
    if (!node.ActiveSelf() || !node.visible || node.alpha <= 0) return;
    nodes.push_back(const_cast<Node*>(&node));
    for (const auto& child : node.Children()) CollectShown(*child, nodes);
}

// Needs at least one step, and never matches top itself. Without an index, a match with nothing
// fitting below it gives way to the next one.
Node* FindBelow(const Node& top, std::span<const PathStep> steps) {
    std::vector<Node*> nodes;
    for (const auto& child : top.Children()) CollectShown(*child, nodes);
    const PathStep& step = steps.front();
    const bool last = steps.size() == 1;
    size_t count = 0;
    for (Node* node : nodes) {
        // A step on the way, without an index, may itself be off the screen; the last one and
        // those that are counted must be visible.
        if (!step.Matches(*node) || ((last || step.index) && !IsVisible(*node))) continue;
        // Only matches reach the count: with [2], counts 0 and 1 are passed over and the third
        // match is taken.
        if (step.index && count++ != *step.index) continue;
        if (Node* found = last ? node : FindBelow(*node, steps.subspan(1))) return found;
    }
    return nullptr;
}

void Describe(const Node& node, int depth, std::string& out) {
    if (!node.ActiveSelf() || !node.visible || node.alpha <= 0) return;
    std::string below;
    int listed = 0;
    for (const auto& child : node.Children()) {
        const size_t before = below.size();
        if (listed < kMostChildrenListed) Describe(*child, depth + 1, below);
        // Children that wrote nothing do not use up the limit.
        if (below.size() > before && ++listed == kMostChildrenListed) below += std::string(depth + 1, ' ') + "...\n";
    }
    const Label* label = node.Get<Label>();
    const bool isDecoration = below.empty() && !label && std::isupper(static_cast<unsigned char>(node.name[0]));
    // A node that is not visible itself keeps its line when something below it is listed, so the
    // indentation still shows the way there.
    if (isDecoration || (below.empty() && !IsVisible(node))) return;

    const Rect rect = node.WorldRect();
    out += fmt::format("{}{} ({:.0f} {:.0f}, {:.0f}x{:.0f})", std::string(depth, ' '), node.name, rect.Center().x,
                       rect.Center().y, rect.Width(), rect.Height());
    if (label) out += fmt::format(" {:?}", label->Text());
    out += "\n" + below;
}

}  // namespace

bool IsVisible(const Node& node) {
    if (!node.IsShown() || node.ToWorld().Determinant() == 0) return false;
    Rect rect = node.WorldRect().Grown(0.01f);                            // a node without a size is a point
    // Both sides must exceed 1, or a point or a thin line would shrink to nothing.
    if (rect.Width() > 1 && rect.Height() > 1) rect = rect.Grown(-0.5f);  // touching an edge is not showing
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        // Below such a node the canvas does not decide.
        if (above->isSpace) return true;
        if (above->clips) rect = rect.Intersection(above->WorldRect());
    }
    return rect.Overlaps(Screen::Canvas());
}

Node* FindVisible(std::string_view path) {
    const std::vector<PathStep> steps = ParsePath(path);
    return steps.empty() ? nullptr : FindBelow(Scenes::Root(), steps);
}

std::vector<Node*> VisibleNodes(const Node& top) {
    std::vector<Node*> nodes;
    CollectShown(top, nodes);
    std::erase_if(nodes, [](const Node* node) { return !IsVisible(*node); });
    return nodes;
}

// Leading and trailing blanks go and inner runs become one space: "  Play \n now " gives "Play
// now".
std::string ShownText(const Label& label) {
    std::string shown;
    for (const char c : Markup::Parse(label.Text()).plain) {
        if (!std::isspace(static_cast<unsigned char>(c))) {
            shown += c;
        } else if (!shown.empty() && shown.back() != ' ') {
            shown += ' ';
        }
    }
    if (shown.ends_with(' ')) shown.pop_back();
    return shown;
}

bool ShowsText(const Node& top, std::string_view text) {
    return std::ranges::any_of(VisibleNodes(top), [&](const Node* node) {
        const Label* label = node->Get<Label>();
        return label && ShownText(*label) == text;
    });
}

std::string DescribeTree(const Node& top) {
    std::string out;
    Describe(top, 0, out);
    return out;
}

}  // namespace drive
