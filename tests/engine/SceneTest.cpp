/*
 * Checks the scene tree: component hooks, templates, destruction, routines, events, layout and
 * pointer input. Small components registered at the top, and callbacks in the tests, write into
 * one shared list, which is compared after Step has moved the frames on. The fixture empties the
 * list before each of its tests; a test empties it again to leave out its own preparations.
 * Destruction has two stages that the tests tell apart: the closing hooks run within Destroy,
 * while the nodes are freed in later frames, as Node::LiveCount shows.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/scene/Child.h"
#include "engine/scene/TemplateBuilder.h"
#include "engine/scene/TemplateParser.h"
#include "engine/time/Timers.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PointerArea.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ProcessMemory.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::vector<std::string> calls;

// Writes down its hooks, and runs a test's action in the one that the test names.
class Probe : public Component {
public:
    // Empty by default, which matches no hook, so the action then does not run.
    std::string actIn;
    Action action;

    Routine Tick() {
        while (true) {
            // Waits before the first entry, so that starting the routine writes nothing by itself.
            co_await NextFrame();
            Note("routine");
        }
    }

private:
    void Note(const std::string& hook) {
        // The entry is written before the action runs, because the action may destroy the node
        // whose name is read here.
        calls.push_back(node->name + " " + hook);
        if (hook == actIn) Call(action);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
REGISTER_COMPONENT(Probe);

class Form : public Component {
public:
    // Bound by name when the template is built; a template without such a child fails, as the
    // faulty ones below show.
    Child<Button> btnOk{this, "btnOk"};
    Children<Node> rows{this, "row"};
};
REGISTER_COMPONENT(Form);

// Counts how often a node of it is built.
class Counted : public Component {
public:
    static inline int built = 0;

private:
    // Runs when a node is built, not when a node built ahead is put to use, which is how the tests
    // tell the two apart.
    void Configure(Attributes&) override { ++built; }
};
REGISTER_COMPONENT(Counted);

// Says, as it is freed, whether its node's first child is still there.
class Leaning : public Component {
public:
    // A component may still use its node's children in its destructor, so it has to be freed
    // before them: "kept" is the right answer.
    ~Leaning() override { calls.push_back(node->Children().front() ? "kept" : "lost"); }
};
REGISTER_COMPONENT(Leaning);

// A list far longer than a frame's end frees at once, each row with a component that leans on the row's child.
constexpr int kRows = 400;
// The list itself and three nodes a row, which are the row, the probe's node and the yarn: 1 + 3 *
// 400 = 1201. The form and its button are not counted, as they stay when the list goes.
constexpr size_t kListNodes = 1 + 3 * kRows;
Node* AddLongList() {
    return Templates::FromText(fmt::format(R"(<Form><Node name="list"><Repeat count="{}">
          <Leaning name="row"><Probe/><Node name="yarn"/></Leaning></Repeat></Node><Button name="btnOk"/></Form>)",
                                           kRows));
}

class SceneTest : public EngineTest {
    void SetUp() override { calls.clear(); }
};

TEST_F(SceneTest, HooksRunInOrderWithChildrenFirst) {
    Node* outer = Templates::FromText(R"(<Probe name="a"><Probe name="b"/><Probe name="off" active="false"/></Probe>)");
    Step();
    outer->Destroy();
    // OnDestroy alone runs from the parent down. The inactive probe leaves no entry at all, not
    // even for its creation.
    EXPECT_THAT(calls, ElementsAre("b create", "a create", "b enable", "a enable", "b start", "a start", "b update",
                                   "a update", "b disable", "a disable", "a destroy", "b destroy"));
}

TEST_F(SceneTest, NodesBuiltAheadRunNoHookUntilTheNextInstanceTakesThem) {
    const std::string xml = R"(<Probe name="a" with="Counted"><Probe name="b"/></Probe>)";
    Counted::built = 0;
    TemplateBuilder::Prebuild(TemplateParser::FromText(xml));
    Step();
    EXPECT_EQ(Counted::built, 1);
    EXPECT_THAT(calls, ElementsAre());

    // Takes the nodes built ahead: the count stays at 1, and the create and enable hooks run at
    // once, without a step. The next instance finds nothing ready and is built anew.
    const Node* taken = Templates::FromText(xml);
    EXPECT_EQ(Counted::built, 1);
    EXPECT_THAT(calls, ElementsAre("b create", "a create", "b enable", "a enable"));
    EXPECT_EQ(taken->Parent(), &Scenes::Active());
    Templates::FromText(xml);
    EXPECT_EQ(Counted::built, 2);

    TemplateBuilder::Prebuild(TemplateParser::FromText(xml));
    Templates::ForgetPrebuilt();
    Templates::FromText(xml);
    // Two more than before: one built ahead and then forgotten, one built for the instance.
    EXPECT_EQ(Counted::built, 4);
}

TEST_F(SceneTest, ANodeMayDestroyItselfItsParentOrItsSceneFromAnyHook) {
    const size_t nodesBefore = Node::LiveCount();
    for (const std::string hook : {"create", "enable", "start", "update", "routine", "disable", "destroy"}) {
        for (const int levelsUp : {0, 1, 2, 3}) {  // the probe's node, its parent, the template's root, the scene
            SCOPED_TRACE(hook + " " + std::to_string(levelsUp));
            // Inactive at first, so that no hook runs before the probe has been told where to act.
            // The victim is looked up now too, since its parents may be gone later.
            const Ref top =
                Templates::FromText(R"(<Node active="false"><Node><Probe name="p"/><Probe/></Node></Node>)");
            const Ref probe = top->Find("p")->Get<Probe>();
            Node* victim = probe->node;
            for (int i = 0; i < levelsUp; ++i) victim = victim->Parent();
            probe->actIn = hook;
            probe->action = [victim] { victim->Destroy(); };

            top->SetActive(true);
            // The create or enable hook may already have destroyed the probe; the reference then
            // tests as false.
            if (probe) probe->Start(probe->Tick());
            Step(2);
            // Nothing else sets off these two hooks. With no levels up, the action destroys the
            // node again in the middle of its own destruction, which has to do no harm.
            if (probe && (hook == "disable" || hook == "destroy")) probe->node->Destroy();

            EXPECT_FALSE(probe);
            // A reference to something destroyed throws when it is used, instead of reaching into
            // freed memory.
            EXPECT_THROW(probe->SetActive(true), std::logic_error);
            calls.clear();
            Step();
            EXPECT_THAT(calls, testing::Not(testing::Contains(testing::StartsWith("p "))));
            // Where only a lower node was destroyed, the rest is cleared away here, so that the
            // next case starts with an empty scene.
            if (top) top->Destroy();
        }
    }
    Step();
    EXPECT_EQ(Scenes::Active().ChildCount(), 0);
    EXPECT_EQ(Node::LiveCount(), nodesBefore);
}

TEST_F(SceneTest, ALargeDestroyedTreeIsFreedOverFramesAndNothingOfItRunsMeanwhile) {
    const Form* form = AddLongList()->Get<Form>();
    const size_t nodesBefore = Node::LiveCount();
    Step();
    calls.clear();

    form->node->Find("list")->Destroy();
    EXPECT_EQ(form->rows[0]->name, "row");  // for the rest of the frame
    EXPECT_EQ(calls.size(), 2 * kRows);     // each probe's OnDisable and OnDestroy
    calls.clear();
    Step();
    EXPECT_THROW(form->rows[kRows - 1]->name.size(), std::logic_error);  // though it waits to be freed
    // After one frame a part of the list is freed, but not all of it.
    EXPECT_GT(Node::LiveCount(), nodesBefore - kListNodes);
    EXPECT_LT(Node::LiveCount(), nodesBefore);

    // Starts at one for the step already taken. The bound of 60 keeps the loop from running on if
    // the freeing stalls.
    int frames = 1;
    for (; Node::LiveCount() > nodesBefore - kListNodes && frames < 60; ++frames) Step();
    EXPECT_EQ(Node::LiveCount(), nodesBefore - kListNodes);
    EXPECT_GT(frames, 2);
    // Only the destructors have written since the list was emptied: no hook or update ran on the
    // nodes that waited, and each row was freed before its child.
    EXPECT_EQ(calls, std::vector<std::string>(kRows, "kept"));
    EXPECT_EQ(form->btnOk->node->name, "btnOk");

    // A list destroyed in every frame is freed as quickly as it comes, a little behind.
    for (int frame = 0; frame < 30; ++frame) {
        AddLongList()->Destroy();
        Step();
    }
    // Thirty lists were made and fewer than ten may be left, so the freeing has to speed up with
    // the amount that waits.
    EXPECT_LT(Node::LiveCount(), nodesBefore + 10 * kListNodes);
}

// What a closed screen held lies among what the rest still holds, held here by what was made between its parts: of
// the same size as theirs, so that the allocator takes both from the same room, one after the other.
TEST_F(SceneTest, TheHeapThatAClosedScreenHeldGoesBackOnceItIsFreed) {
#ifdef HEAP_IS_SANITIZED
    GTEST_SKIP() << "a sanitizer's allocator and shadow memory take their own share of what is resident";
#endif
    constexpr int kParts = 500;
    constexpr int kNodesAPart = 4;
    constexpr size_t kNameBytes = 16 << 10;
    // 500 parts of 4 names of 16 KiB each make 31.25 MiB.
    constexpr double kHeldMib = static_cast<double>(kParts * kNodesAPart * kNameBytes) / (1 << 20);
    std::vector<std::string> keptBetween;
    // Reserved beforehand, so that the growing vector does not put blocks of its own between the
    // names.
    keptBetween.reserve(kParts);
    Node* screen = Scenes::Active().AddChild("screen");
    for (int part = 0; part < kParts; ++part) {
        // Every four names of the screen are followed by one that is kept. Freed room thus lies
        // between blocks in use, and the heap cannot shrink merely from its end.
        for (int node = 0; node < kNodesAPart; ++node) screen->AddChild(std::string(kNameBytes, 'n'));
        keptBetween.emplace_back(kNameBytes, 'k');
    }
    const size_t nodesBefore = Node::LiveCount();
    Step();
    const double held = ProcessMib("VmRSS:");
    screen->Destroy();
    // Goes on until more than 2000 nodes are gone, which takes in the screen's own node besides
    // the 2000 below it.
    for (int frame = 0; frame < 60 && Node::LiveCount() + kParts * kNodesAPart >= nodesBefore; ++frame) Step();
    EXPECT_LT(Node::LiveCount(), nodesBefore - kParts * kNodesAPart);
    // Half of what was held is enough, which leaves room for whatever else changes in the
    // process's memory.
    EXPECT_LT(ProcessMib("VmRSS:"), held - kHeldMib / 2) << "of " << kHeldMib << " MiB freed, at " << held;
}

// Not a test of the fixture, because the engine has to end inside the test for its last freeing to
// be seen.
TEST(SceneEndTest, TheEngineFreesAtItsEndWhatWaitsToBeFreed) {
    const size_t nodesBefore = Node::LiveCount();
    {
        Engine engine;
        AddLongList()->Destroy();
        engine.Step(0);
        EXPECT_GT(Node::LiveCount(), nodesBefore);
    }
    EXPECT_EQ(Node::LiveCount(), nodesBefore);
}

TEST_F(SceneTest, RoutinesStopFromInsideAndOnDeactivation) {
    auto* probe = Scenes::Active().AddChild("p")->Add<Probe>();
    probe->actIn = "routine";
    // Stops the very routine that is running. It writes its entry first, so three steps leave
    // exactly one.
    probe->action = [&] { probe->StopAllRoutines(); };
    probe->Start(probe->Tick());
    Step(3);
    EXPECT_EQ(std::ranges::count(calls, "p routine"), 1);

    const Subscription routine = probe->Start(probe->Tick());
    probe->SetActive(false);
    probe->SetActive(true);
    // Switching the component off ends the routine for good; switching it on again does not resume
    // it.
    EXPECT_FALSE(routine.Active());
}

Routine FailAfter(float seconds) {
    co_await Seconds(seconds);
    throw std::runtime_error("dropped a stitch");
}

Routine AwaitFailure() {
    // The exception passes through this await, so the line below it is not reached.
    co_await FailAfter(0.5f);
    calls.push_back("went on");
}

TEST_F(SceneTest, AnExceptionEndsTheRoutinesThatAwaitItAndIsLogged) {
    const Subscription routine = Routine::Run(nullptr, AwaitFailure());
    // The half second is up at the thirtieth step: after 29 the routine still waits, and the next
    // one ends it.
    Step(29);
    EXPECT_TRUE(routine.Active());
    Step();
    EXPECT_FALSE(routine.Active());
    EXPECT_THAT(calls, testing::IsEmpty());
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre("dropped a stitch"));
}

TEST_F(SceneTest, AnEventMayChangeWhileRaisedAndCallbacksEndWithTheirOwner) {
    // Held by pointer, so that a callback can free the event while it is being raised.
    auto event = std::make_unique<Event<int>>();
    Node* owner = Scenes::Active().AddChild("owner");
    Subscription second;
    // The first callback upsets all that follows: it cancels the second, destroys the third's
    // owner, adds another and frees the event. Raise still has to reach the last one that was
    // there from the start, and must not call the one just added.
    event->Add(nullptr, [&] {
        second.Cancel();
        owner->Destroy();
        event->Add(nullptr, [] { calls.push_back("added"); });
        event.reset();
    });
    second = event->Add(nullptr, [] { calls.push_back("cancelled"); });
    event->Add(owner, [] { calls.push_back("owned"); });
    event->Add(nullptr, [](int value) { calls.push_back(std::to_string(value)); });
    Timers::After(owner, 0.1, [] { calls.push_back("timer"); });
    // Called after its owner is gone, this does nothing; the timer is silenced in the same way,
    // though the second that passes is well beyond its 0.1.
    const Action reply = WhileAlive(owner, [] { calls.push_back("reply"); });

    event->Raise(7);
    RunFor(1);
    reply();
    EXPECT_THAT(calls, ElementsAre("7"));
}

TEST_F(SceneTest, StretchedNodesFollowTheirParentAndReparentingCanKeepThePlace) {
    Node* top = Templates::FromText(R"(
        <Node size="200 100">
          <Node name="bar" anchor="fill-top" size="0 20" inset="10 0 30 0" pos="0 -5"/>
          <Node name="other" pos="40 40" scale="2" rotation="90"/>
        </Node>)");
    Node* bar = top->Find("bar");
    top->SetSize({400, 100});
    // The parent now spans -200 to 200 across and -50 to 50 upwards. The insets of 10 and 30 leave
    // -190 to 170; the bar's 20 below the top edge are 30 to 50, and the offset of -5 makes them
    // 25 to 45.
    EXPECT_EQ(bar->WorldRect(), (Rect{{-190, 25}, {170, 45}}));

    // The new parent is turned and doubled in size, so keeping the place means undoing both.
    // Rounding is why the corners are compared with a tolerance.
    bar->SetParent(top->Find("other"), true);
    EXPECT_LT(glm::distance(bar->WorldRect().min, Vec2(-190, 25)), 0.01f);
    EXPECT_LT(glm::distance(bar->WorldRect().max, Vec2(170, 45)), 0.01f);
}

TEST_F(SceneTest, PartsExpandAndClonesBindTheirOwnChildren) {
    Node* top = Templates::FromText(R"(
        <Style name="wide" size="300 40"/>
        <Style name="on_3" pos="5 0"/>
        <Part name="Box" rows="1" ok="">
          <Form style="on_{rows}? on_none?"><Repeat count="{rows}"><Node name="row" pos="0 {i}0"/></Repeat><Node name="body"><Slot/></Node></Form>
        </Part>
        <Box rows="3" style="wide"><Button name="btnOk"/></Box>)");
    // With three rows the style name becomes "on_3", which gives the position. The question mark
    // lets "on_none" be absent. The index counts from zero and is put in as text, so the third
    // row's "{i}0" reads 20. The button goes into the slot, and the copy's form has to point to
    // the copied one.
    const Form* copy = Clone(top->Get<Form>());
    EXPECT_EQ(copy->node->Size(), Vec2(300, 40));
    EXPECT_EQ(copy->node->Position(), Vec2(5, 0));
    ASSERT_EQ(copy->rows.size(), 3);
    EXPECT_EQ(copy->rows[2]->Position(), Vec2(0, 20));
    EXPECT_EQ(copy->btnOk->node->Parent(), copy->node->Find("body"));
}

TEST_F(SceneTest, AFaultyTemplateFailsWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Node>\n<Nothing/></Node>", "text:2: unknown element <Nothing>"},
        {"<Node>\n\n<Node colour='red'/></Node>", "text:3: unknown attribute \"colour\""},
        {"<Node>\n<clip/></Node>", "text:2: unknown element <clip>"},
        {"<Node>\n<Node size='big'/></Node>", "text:2: size=\"big\""},
        {"<Node>\n<Form><Node name='btnOk'/></Form></Node>", "text:2: Form has no child \"btnOk\""},
        {"<Node>\n<Node style='none'/></Node>", "text:2: unknown style"},
        {"<Node>\n<Node></Form>", "text:2:"},
    };
    for (const auto& [xml, problem] : cases) {
        EXPECT_THAT([xml] { Templates::FromText(xml); }, testing::ThrowsMessage<TemplateError>(HasSubstr(problem)));
    }
    // A template that fails halfway leaves nothing in the scene, not even the elements before the
    // fault.
    EXPECT_EQ(Scenes::Active().ChildCount(), 0);
}

TEST_F(SceneTest, ThePointerGoesToTheTopmostTakerAndADragCancelsTheClick) {
    // The last node lies over the middle and takes the pointer from "covered"; "raised" is above
    // it through its order. "clipped" begins at a height of 250, while the area ends at 200.
    Node* list = Templates::FromText(R"(
        <PointerArea size="400" clips="true">
          <Button name="raised" size="100" pos="-100 0" order="1"/>
          <Button name="covered" size="100" pos="100 0"/>
          <Button name="clipped" size="100" pos="0 300"/>
          <Node size="400 100" blocks="true"/>
        </PointerArea>)");
    for (Button* button : list->GetAllInChildren<Button>()) {
        button->onClick.Add(button, [button] { calls.push_back(button->node->name); });
        Tap(button->node);
    }
    list->Get<PointerArea>()->onEndDrag.Add(list, [] { calls.push_back("dragged"); });
    // Begins and ends on "raised", whose half height is 50. Without the drag this would count as a
    // second click on it.
    Drag({-100, 0}, {-100, 30});
    EXPECT_THAT(calls, ElementsAre("raised", "dragged"));
}

}  // namespace
