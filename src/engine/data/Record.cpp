/*
 * Reads and writes rectangles and colours as JSON, and counts the strict scopes that turn an
 * unknown text into an error. Each component is read by place from a list, or by key from anything
 * else, and goes through ReadInto, which passes the old value on as the fallback.
 */
#include "engine/data/Record.h"

namespace engine {
namespace {

// A count rather than a flag, so that scopes nest; each thread has its own, so a scope makes no
// other thread strict.
thread_local int strictScopes = 0;

void ReadComponent(const Json& json, std::size_t place, std::string_view key, float& value) {
    ReadInto(json.IsArray() ? json[place] : json[key], value);
}

}  // namespace

StrictNames::StrictNames() {
    ++strictScopes;
}

StrictNames::~StrictNames() {
    --strictScopes;
}

void StrictNames::RefuseIfText(const Json& unknown) {
    if (strictScopes > 0 && unknown.IsString()) {
        throw DataError("unknown value " + unknown.Dump());
    }
}

void JsonCodec<Rect>::Read(const Json& json, Rect& value) {
    ReadComponent(json, 0, "x", value.x);
    ReadComponent(json, 1, "y", value.y);
    ReadComponent(json, 2, "width", value.width);
    ReadComponent(json, 3, "height", value.height);
}

Json JsonCodec<Rect>::Write(const Rect& value) {
    return Json().Set("x", value.x).Set("y", value.y).Set("width", value.width).Set("height", value.height);
}

void JsonCodec<Color>::Read(const Json& json, Color& value) {
    if (json.IsString()) {
        const auto parsed = Color::ParseHtml(json.AsString());
        // Outside a strict scope this returns, and value_or then keeps the old colour.
        if (!parsed) StrictNames::RefuseIfText(json);
        value = parsed.value_or(value);
        return;
    }
    ReadComponent(json, 0, "r", value.r);
    ReadComponent(json, 1, "g", value.g);
    ReadComponent(json, 2, "b", value.b);
    ReadComponent(json, 3, "a", value.a);
}

Json JsonCodec<Color>::Write(const Color& value) {
    return Json().Set("r", value.r).Set("g", value.g).Set("b", value.b).Set("a", value.a);
}

}  // namespace engine
