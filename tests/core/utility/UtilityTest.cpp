/*
 * Exercises small helpers one by one: weighted draws, dictionaries stored as JSON, an object pool,
 * a singleton, and the wording and range of times. The tests share no state of their own, but the
 * pool and the singleton create nodes in the test scene, so destroying nodes and resetting the
 * scene are part of what is checked.
 */
#include "core/utility/AbstactObjectPool.h"
#include "core/utility/AbstractMonoSingleton.h"
#include "core/utility/Initializable.h"
#include "core/utility/SerializableDictionary.h"
#include "core/utility/SerializableInterface.h"
#include "core/utility/Time.h"
#include "core/utility/WeightedRandomList.h"
#include "engine/data/Record.h"
#include "support/Present.h"
#include "support/SceneTest.h"

namespace core {
namespace {

using UtilityTest = SceneTest;

// Weight() is where the random list gets the chance of each element.
struct Lot {
    char name;
    double weight;

    double Weight() const { return weight; }
};

std::string Names(const std::vector<Lot>& lots) {
    std::string names;
    for (const Lot& lot : lots) {
        names += lot.name;
    }
    return names;
}

BOOST_DEFINE_ENUM_CLASS(Fruit, Apple, Pear)

class Pooled final : public Initializable {};
ENGINE_COMPONENT(Pooled);

class Lonely final : public AbstractMonoSingleton<Lonely> {};

TEST_F(UtilityTest, DrawsFollowTheWeights) {
    // A fixed seed makes the draws the same in each run, so the tolerances below cannot fail by
    // chance now and then.
    engine::Random::Seed(1);
    const WeightedRandomList<Lot> lots{{'a', 3}, {'n', 0}, {'b', 1}};
    int heavyPicks = 0;
    int heavyFirst = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        heavyPicks += Present(lots.GetRandom(), "A lot").name == 'a' ? 1 : 0;
        const std::string order = Names(lots.GetShuffledList());
        // A lot of weight 0 is not dropped from a shuffled list but comes last.
        ASSERT_THAT(order, testing::AnyOf("abn", "ban"));
        heavyFirst += order == "abn" ? 1 : 0;
    }
    // Weights of 3 and 1 give 2000 * 3 / 4 = 1500. The standard deviation is about 19, so 80
    // leaves roughly four of them.
    EXPECT_NEAR(heavyPicks, 1500, 80);
    EXPECT_NEAR(heavyFirst, 1500, 80);
    // The filter applies before the weights, and a lone candidate is drawn even at weight 0. When
    // nothing matches, the result is empty.
    EXPECT_EQ(Present(lots.GetRandom([](const Lot& lot) { return lot.weight == 0; }), "A lot").name, 'n');
    EXPECT_FALSE(lots.GetRandom([](const Lot& lot) { return lot.weight > 5; }));
}

// The second b is dropped, so its value 3 does not replace 1, and b stays ahead of a because keys
// are not sorted.
TEST_F(UtilityTest, AStoredDictionaryKeepsItsOrderAndTheFirstOfEqualKeys) {
    const auto stock = engine::FromJson<SerializableDictionary<std::string, int>>(
        R"({"pairs":[{"Key":"b","Value":1},{"Key":"a","Value":2},{"Key":"b","Value":3}]})");
    EXPECT_EQ(engine::ToJson(stock), R"({"pairs":[{"Key":"b","Value":1},{"Key":"a","Value":2}]})");
}

TEST_F(UtilityTest, EnumKeysAreStoredByNameAndReadInAnyCase) {
    using Basket = SerializableEnumDictionary<Fruit, int>;
    // PEAR finds Pear, and "0" is taken as the number of the first enumerator, Apple. The missing
    // value becomes 0, and writing uses the names.
    EXPECT_EQ(engine::ToJson(engine::FromJson<Basket>(R"({"pairs":[{"Key":"PEAR","Value":1},{"Key":"0"}]})")),
              R"({"pairs":[{"Key":"Pear","Value":1},{"Key":"Apple","Value":0}]})");
    EXPECT_THROW(engine::FromJson<Basket>(R"({"pairs":[{"Key":"Plum"}]})"), std::out_of_range);
    // The keys are equal once case is ignored. Unlike the dictionary with text keys above, this
    // one refuses a repeated key.
    EXPECT_THROW(engine::FromJson<Basket>(R"({"pairs":[{"Key":"Pear"},{"Key":"pear"}]})"), std::out_of_range);
}

TEST_F(UtilityTest, APoolHandsOutWhatWasHiddenBeforeMakingMore) {
    AbstactObjectPool<Pooled> pool(engine::Template::FromJson(engine::Json::Parse(R"({"Pooled": {}})")));
    const auto first = pool.SetFromPool({}, {});
    // The first object is still active, so the pool has to make another.
    EXPECT_NE(pool.SetFromPool({}, {}), first);
    first->SetActive(false);
    EXPECT_EQ(pool.GetObject(), first);
    EXPECT_EQ(SerializableInterface<Initializable>(&first->GetNode()).GetInstance().Get(), first.Get());
    // Emptying the pool destroys the nodes of both objects, the one in use included.
    pool.Empty();
    EXPECT_EQ(engine::Scene::NodeCount(), 0);
}

// After its node is destroyed, Instance gives nothing and does not quietly make a new one.
// Resetting the scene stands for the next run and allows it again.
TEST_F(UtilityTest, ADestroyedSingletonStaysGoneUntilTheNextRun) {
    EXPECT_EQ(Lonely::Instance()->Name(), "Lonely");
    Lonely::Instance()->GetNode().Destroy();
    EXPECT_FALSE(Lonely::Instance());
    engine::Scene::Reset();
    EXPECT_TRUE(Lonely::Instance());
}

TEST_F(UtilityTest, DurationsRoundUpAndUnixTimesStayInRange) {
    // 0.2 hours becomes 1 and 23.5 becomes 24. 25 hours are just over a day and become 2 days,
    // while an exact 0 is not raised.
    for (const auto& [hours, text] : {std::pair{0.0, "0 hour"}, {0.2, "1 hour"}, {23.5, "24 hours"}, {25, "2 days"}}) {
        EXPECT_EQ(Time::TimeSpanToString(engine::TimeSpan::FromHours(hours)), text);
    }
    // 86,400,000 milliseconds are exactly one day after the start of 1970.
    EXPECT_EQ(Time::ParseUnixTimeMillis(86'400'000), engine::DateTime(1970, 1, 2));
    EXPECT_THROW(Time::ParseUnixTimeMillis(1e18), std::out_of_range);
}

}  // namespace
}  // namespace core
