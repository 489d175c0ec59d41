/*
 * Takes described structs to JSON text and back, and checks how the reader treats values of the
 * wrong kind. Item derives from Named, so one record covers base fields, a renamed key, enums,
 * optionals, pointers and maps, while Doubled has hooks that run before writing and after reading.
 * An odd value inside sound JSON is tolerated, but damaged text must raise a DataError that names
 * its source.
 */
#include "engine/data/Record.h"

#include <gtest/gtest.h>

#include <map>

namespace engine {
namespace {

enum class Access { Free = 0, Diamonds = 5 };
BOOST_DESCRIBE_ENUM(Access, Free, Diamonds)

struct Named {
    static constexpr JsonKey JSON_KEYS[] = {{"name", "имя"}};
    std::string name = "Mia";
};
BOOST_DESCRIBE_STRUCT(Named, (), (name))

struct Item : Named {
    int price = 50;
    float scale = 0.1F;
    Access access = Access::Free;
    std::vector<bool> flags;
    std::optional<Vec2> offset;
    Color tint;
    std::shared_ptr<Item> next;
    std::map<std::string, int> counts;
};
BOOST_DESCRIBE_STRUCT(Item, (Named), (price, scale, access, flags, offset, tint, next, counts))

class Doubled {
public:
    int value = 0;
    // Only stored is described, so value travels through it: 4 is written as 8, and a stored 10 is
    // read back as 5.
    void OnBeforeSerialize() { stored = value * 2; }
    void OnAfterDeserialize() { value = stored / 2; }

private:
    int stored = 0;
    BOOST_DESCRIBE_CLASS(Doubled, (), (), (), (stored))
};

TEST(Record, WritesBaseFieldsFirstAndReadsThemBack) {
    Item item;
    item.access = Access::Diamonds;
    item.flags = {true, false};
    item.offset = Vec2{1.5F, 100000};
    item.counts["a\"b"] = 2;
    const std::string text = ToJson(item);
    EXPECT_EQ(text, R"({"имя":"Mia","price":50,"scale":0.1,"access":5,"flags":[true,false],)"
                    R"("offset":{"x":1.5,"y":100000.0},"tint":{"r":1.0,"g":1.0,"b":1.0,"a":1.0},)"
                    R"("next":null,"counts":{"a\"b":2}})");
    EXPECT_EQ(ToJson(FromJson<Item>(ToJson(item, Json::Style::Pretty))), text);
}

TEST(Record, ReadsShortForms) {
    // Each digit of the short colour is doubled, so F008 becomes FF000088.
    const auto item = FromJson<Item>(R"({"access":"Diamonds","offset":[3,4],"tint":"#F008","next":{"price":7}})");
    EXPECT_EQ(item.access, Access::Diamonds);
    EXPECT_EQ(item.offset, Vec2(3, 4));
    EXPECT_EQ(item.tint.ToHexRgba(), "FF000088");
    EXPECT_EQ(item.next->price, 7);
}

TEST(Record, ToleratesOddValues) {
    // What cannot be read as a number leaves the default 50, 2.9 is cut to 2, and numbers out of
    // range stop at the nearest limit of int.
    const std::pair<std::string, int> cases[] = {
        {"null", 50},    {"[1]", 50}, {R"("many")", 50},     {R"("nan")", 50},
        {R"("12")", 12}, {"2.9", 2},  {"-1e300", INT32_MIN}, {"18446744073709551615", INT32_MAX},
    };
    for (const auto& [price, expected] : cases) {
        EXPECT_EQ(FromJson<Item>(R"({"unknown":1,"price":)" + price + "}").price, expected) << price;
    }
    EXPECT_TRUE(std::isfinite(FromJson<Item>(R"({"scale":1e300})").scale));
}

TEST(Record, RunsHooksOfNestedRecords) {
    std::vector<Doubled> list(1);
    list[0].value = 4;
    EXPECT_EQ(ToJson(list), R"([{"stored":8}])");
    EXPECT_EQ(FromJson<std::vector<Doubled>>(R"([{"stored":10}])")[0].value, 5);
}

TEST(Record, NamesTheSourceOfDamagedText) {
    // "[]" is valid JSON but no record, and the 100000 brackets would exhaust the stack of a
    // parser that recursed without a limit.
    for (const std::string& text :
         std::vector<std::string>{"", "[]", R"({"price":)", "{} x", std::string(100000, '[')}) {
        try {
            FromJson<Item>(text, "save.json");
            ADD_FAILURE() << text;
        } catch (const DataError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("save.json: ")) << error.what();
        }
    }
}

TEST(Json, AlwaysWritesTextThatParses) {
    // JSON can write neither NaN nor infinity, so numbers must stand in for them.
    const Json odd = Json().Push("bad \xFF byte\n").Push(NAN).Push(-INFINITY);
    const Json back = Json::Parse(odd.Dump());
    EXPECT_EQ(back[0].AsString(), "bad \uFFFD byte\n");
    EXPECT_EQ(back[1].AsDouble(1), 0);
    EXPECT_LT(back[2].AsDouble(), -1e300);
}

}  // namespace
}  // namespace engine
