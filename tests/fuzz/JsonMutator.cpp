// Random bytes rarely leave JSON whole, so where an input is JSON most mutations change one of its values instead.
#include <random>

#include "engine/data/Json.h"
#include "fuzz/Fuzz.h"

// libFuzzer's own mutator: it changes the bytes in place, within room, and returns their new size.
extern "C" std::size_t LLVMFuzzerMutate(char* bytes, std::size_t size, std::size_t room);

namespace fuzz {
namespace {

using engine::Json;

// "input" is the name under which the layout target offers its own document, so a layout can come
// to refer to itself. The numbers include the limits of 32-bit integers and values near the ends
// of float's range.
constexpr std::string_view ODD_VALUES = R"([null, true, "", "$a", "input", "9999-12-31 23:59:59", [], {}, [null],
    0, -1, 3, 0.001, 1e-45, 1e-30, 65536, 1e9, 1e30, 3.4e38, -3.4e38, 2147483647, -2147483648, 9223372036854775807])";

// Lists the value itself before all that it holds, so the list is never empty: {"a":[1,2]} gives
// four entries. The pointers lead into the document and may dangle once it changes, so Mutate
// makes a single change per list.
void ListValues(Json& json, std::vector<Json*>& values) {
    values.push_back(&json);
    for (std::size_t index = 0; index < json.Items().size(); ++index) ListValues(json.ItemAt(index), values);
    for (const auto& member : json.Members()) ListValues(*json.Find(member.key), values);
}

void Mutate(Json& document, std::minstd_rand& chance) {
    static const Json odd = Json::Parse(ODD_VALUES);
    const auto anyOf = [&chance](const auto& list) -> const auto& { return list[chance() % list.size()]; };
    std::vector<Json*> values;
    ListValues(document, values);
    Json& value = *anyOf(values);
    // A copy, because the donor may be the changed value itself or lie inside it.
    const Json donor = *anyOf(values);
    if (value.IsObject() && !donor.Members().empty()) {
        const auto& [key, copy] = anyOf(donor.Members());
        // A key that the object has is dropped, any other is added: {"a":1} with the donor {"b":2}
        // gains b, with {"a":5} it becomes empty.
        if (!value.Remove(key)) value.Set(key, copy);
    } else if (value.IsArray() && value.Size() > 0) {
        value.Push(anyOf(value.Items()));
    } else {
        value = chance() % 4 == 0 ? donor : anyOf(odd.Items());
    }
}

}  // namespace

// The choices made here follow from the seed. Text stays empty when the input is not tried as JSON
// or does not parse; then, or when the result exceeds room, the bytes are mutated instead.
extern "C" std::size_t LLVMFuzzerCustomMutator(char* bytes, std::size_t size, std::size_t room, unsigned seed) {
    std::minstd_rand chance(seed);
    std::string text;
    if (size > 0 && bytes[0] == '{' && chance() % 4 != 0) {
        Try([&] {
            Json document = Json::Parse({bytes, size});
            Mutate(document, chance);
            text = document.Dump();
        });
    }
    return text.empty() || text.size() > room ? LLVMFuzzerMutate(bytes, size, room) : text.copy(bytes, room);
}

}  // namespace fuzz
