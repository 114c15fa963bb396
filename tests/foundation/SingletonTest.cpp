/*
 * Checks that a second singleton of a type gives way to the first, and that the lasting kind
 * survives the clearing of its scene while the local kind does not.
 */
#include "foundation/DontDestroySingleton.h"
#include "foundation/Singleton.h"
#include "tests/support/EngineTest.h"

namespace {

using SingletonTest = EngineTest;

struct Lasting : DontDestroySingleton<Lasting> {
    void Init() override { ++inits; }
    int inits = 0;
};

struct Local : Singleton<Local> {};

template <class T>
Ref<Node> Place() {
    // The Ref becomes empty when its node is destroyed, so callers see from the result whether the
    // new singleton was kept.
    const Ref node = Scenes::Active().AddChild("singleton");
    node->Add<T>();
    return node;
}

TEST_F(SingletonTest, TheFirstStaysAndOnlyTheLastingOneOutlivesItsScene) {
    const Ref<Node> lasting = Place<Lasting>();
    const Ref<Node> local = Place<Local>();
    EXPECT_FALSE(Place<Lasting>());
    EXPECT_FALSE(Place<Local>());
    EXPECT_EQ(Local::Instance()->node, local);

    Scenes::Active().DestroyChildren();
    EXPECT_FALSE(Local::IsExists());
    EXPECT_TRUE(Place<Local>());
    ASSERT_TRUE(Lasting::IsExists());
    EXPECT_EQ(Lasting::Instance()->node, lasting);
    // The rejected duplicate must not have run Init on the survivor again.
    EXPECT_EQ(Lasting::Instance()->inits, 1);

    lasting->Destroy();
    EXPECT_FALSE(Lasting::IsExists());
}

}  // namespace
