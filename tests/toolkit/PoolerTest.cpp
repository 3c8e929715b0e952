/*
 * Tests which components a pool keeps, which it destroys and which calls it refuses. SparkPooler
 * counts each setup, so a reused Spark shows a higher count than a new one.
 */
#include "support/EngineTest.h"
#include "toolkit/PoolerBase.h"

namespace gw
{
namespace
{
struct Spark : Component
{
    int uses = 0;
};

struct SparkPooler : PoolerBase<Spark>
{
    void GetSetup(Spark &spark) override
    {
        PoolerBase::GetSetup(spark);
        ++spark.uses;
    }
};

class PoolerTest : public EngineTest
{
protected:
    Template prefab{"Spark", [](Node &root) { root.Add<Spark>(); }};
    SparkPooler &pooler = Node::Create("pooler").Add<SparkPooler>();
};

TEST_F(PoolerTest, ReusesWhatItHasRoomForAndDestroysTheRest)
{
    // There is room for one idle item: the first release fills it, and the second item is
    // destroyed, which shows once a frame has run.
    pooler.InitPool(prefab, 10, 1);
    const Ref<Spark> first = pooler.Get(), second = pooler.Get();
    pooler.Release(*first);
    pooler.Release(*second);
    Step();
    EXPECT_FALSE(first->GetNode().IsActive());
    EXPECT_FALSE(second);

    EXPECT_EQ(&pooler.Get(), first.Get());
    EXPECT_TRUE(first->GetNode().IsActive());
    EXPECT_EQ(first->uses, 2);
}

TEST_F(PoolerTest, AnIdleItemThatWasDestroyedIsReplaced)
{
    pooler.InitPool(prefab);
    Spark &spark = pooler.Get();
    pooler.Release(spark);
    spark.GetNode().Destroy();
    Step();
    // A count of 1 proves a new item, since the old one would come back with 2.
    EXPECT_EQ(pooler.Get().uses, 1);
}

TEST_F(PoolerTest, RefusesMisuse)
{
    EXPECT_THROW(pooler.InitPool(prefab, 10, 0), std::invalid_argument);
    EXPECT_THAT([this] { pooler.Get(); },
                testing::ThrowsMessage<std::logic_error>("You need to call InitPool before using it."));

    // With true as the last argument, releasing the same item twice throws.
    pooler.InitPool(prefab, 10, 10, true);
    Spark &spark = pooler.Get();
    pooler.Release(spark);
    EXPECT_THROW(pooler.Release(spark), std::logic_error);
}
} // namespace
} // namespace gw
