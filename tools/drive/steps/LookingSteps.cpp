/*
 * Waits for nodes to appear, show text or pictures, or go away, and prints the scene tree, a
 * screenshot's path and cost figures. A step reads its arguments from the script in order, and the
 * waiting ones hand Session::WaitUntil a condition that looks the node up by path again, so no
 * pointer outlives the frame in which it was found.
 */
#include <sys/resource.h>

#include "engine/graphics/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Scheduler.h"
#include "engine/widgets/Graphic.h"
#include "tools/drive/Finder.h"
#include "tools/drive/Session.h"
#include "tools/drive/Step.h"

namespace drive {
namespace {

const Step see("see", [](Session& session, Arguments& arguments) {
    const std::string path = arguments.Word();
    session.See(path);
    if (arguments.Empty()) return;
    const std::string text = arguments.Text();
    session.WaitUntil(fmt::format("{} to show \"{}\"", path, text), [&] {
        const Node* node = FindVisible(path);
        return node && ShowsText(*node, text);
    });
});

const Step gone("gone", [](Session& session, Arguments& arguments) {
    const std::string path = arguments.Word();
    session.WaitUntil(path + " to be gone", [&] { return !FindVisible(path); });
});

// A figure that a rig tints clear is there, and shows nothing.
const Step shows("shows", [](Session& session, Arguments& arguments) {
    const std::string path = arguments.Word();
    session.WaitUntil(path + " to show a picture", [&] {
        const Node* node = FindVisible(path);
        if (!node) return false;
        const std::vector<Graphic*> pictures = node->GetAllInChildren<Graphic>();
        return std::ranges::any_of(pictures, [](const Graphic* picture) {
            // One picture that passes all three tests is enough. A node with no Graphic beneath it
            // fails, since any_of is false for an empty list.
            return picture->node->IsShown() && picture->color.a > 0 && IsVisible(*picture->node);
        });
    });
});

const Step tree("tree", [](Session& session, Arguments& arguments) {
    fmt::print("{}", DescribeTree(arguments.Empty() ? Scenes::Root() : session.See(arguments.Word())));
});

const Step shot("shot", [](Session& session, Arguments& arguments) {
    fmt::print("shot: {}\n", session.Screenshot(arguments.Text()).string());
});

const Step stats("stats", [](Session& session, Arguments&) {
    // Linux gives ru_maxrss, the peak since the process began, in KiB, so 524800 prints as 512 MiB
    // with the remainder dropped.
    constexpr int kKibPerMib = 1024;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const Renderer::FrameCost cost = Renderer::Measure(Scenes::Root());
    fmt::print("{:.3f} ms a frame, {} draw calls, {} triangles, {} nodes, {} timers and routines, {} MiB at most\n",
               session.MeanFrameMs(), cost.drawCalls, cost.triangles, Node::LiveCount(), Scheduler::LiveCount(),
               usage.ru_maxrss / kKibPerMib);
});

}  // namespace
}  // namespace drive
