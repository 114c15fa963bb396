/*
 * Checks three kinds of pool for what they hand out again, in which order, and when they make
 * something new. Objects are taken, given back and taken again, and identity or a recorded history
 * shows which one came.
 */
#include "engine/widgets/Image.h"
#include "foundation/ComponentPool.h"
#include "foundation/Factory.h"
#include "foundation/SimpleObjPool.h"
#include "tests/support/EngineTest.h"

namespace {

using PoolsTest = EngineTest;

TEST_F(PoolsTest, AComponentPoolClonesOnlyWhenAllAreInUse) {
    ComponentPool<Image> pool(Templates::FromText(R"(<Image name="cell" color="#ffffff"/>)")->Get<Image>());
    Node* board = Scenes::Active().AddChild("board");
    const Ref first = pool.GetObject(board, true);
    const Ref second = pool.GetObject(board, true);
    ASSERT_NE(first, second);

    second->SetScale(2);
    pool.RestoreComponent(second);
    EXPECT_FALSE(second->ActiveSelf());
    // The first is still in use, so the restored one comes back, active and with its scale reset
    // from 2 to 1.
    EXPECT_EQ(pool.GetObject(board, true), second);
    EXPECT_TRUE(second->ActiveSelf());
    EXPECT_EQ(second->node->Scale(), Vec2(1));

    // With true the objects are freed for reuse but kept; with false, below, they leave the board.
    pool.SetDestroyAll(true);
    first->node->Destroy();
    int setUps = 0;
    const auto setUp = [&](Image&) { ++setUps; };
    // The destroyed first is passed over. The next call finds nothing free and has to clone, and
    // setUp runs once over both calls.
    EXPECT_EQ(pool.GetObject(board, setUp), second);
    EXPECT_NE(pool.GetObject(board, setUp), second);
    EXPECT_EQ(setUps, 1);

    pool.SetDestroyAll(false);
    EXPECT_EQ(board->ChildCount(), 0);
}

TEST_F(PoolsTest, ASimplePoolKeepsNoMoreThanItsSize) {
    SimpleObjPool<int> pool(2, [](int& item) { item = -item; }, [] { return 100; });
    for (const int item : {1, 2, 3}) pool.Recycle(item);
    // The third item exceeds the size of 2 and is dropped. The other two return newest first and
    // negated, then the maker supplies 100. Braces guarantee that the Get calls run from left to
    // right.
    EXPECT_EQ((std::array{pool.Get(), pool.Get(), pool.Get()}), (std::array{-2, -1, 100}));
}

TEST_F(PoolsTest, AFactoryReusesTheOldestItemAndRunsItsHooks) {
    struct Path : FactoryItem {
        void OnEnable() override { history += "+"; }
        void OnDisable() override { history += "-"; }
        std::string history;
    };
    Factory<Path> factory;
    const auto older = factory.GetItem();
    const auto newer = factory.GetItem();
    factory.ReturnItem(older);
    factory.ReturnItem(newer);

    EXPECT_EQ(factory.GetItem(), older);
    EXPECT_EQ(older->history, "+-+");
    factory.Clear();
    EXPECT_NE(factory.GetItem(), newer);
}

}  // namespace
