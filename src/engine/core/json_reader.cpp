/*
 * Walks a parsed document object by object, handing a visitor a reader for each one and rejecting
 * leftover keys once the visitor returns. The getters go through `Take`, which checks presence and
 * kind and records the key in `taken`; `Visit` then compares the object's keys with that record.
 * `Nested` and `Each` come back to `Visit` with a longer `place`, so a message carries the whole
 * path, such as "a.json: list[2].size: missing". Readers refer to the document on the stack of
 * `Read`, so none may be kept after its visitor returns.
 */
#include "engine/core/json_reader.hpp"

#include <algorithm>
#include <charconv>

#include "engine/core/format.hpp"

namespace engine {

void JsonReader::Read(const std::string& fileName, std::string_view text, const Visitor& visit) {
    Json document;
    try {
        document = Json::Parse(text);
        // Called only for its exception: a top value that is no object fails here, where the file
        // name is still added.
        document.AsObject();
    } catch (const JsonError& error) {
        throw JsonError(Format("{}: {}", fileName, error.what()));
    }
    // Stays outside the `try`, because messages from `Fail` already begin with the file name and
    // would get it twice.
    Visit(document, fileName + ": ", visit);
}

void JsonReader::Visit(const Json& object, std::string place, const Visitor& visit) {
    JsonReader reader(object, std::move(place));
    visit(reader);
    for (const auto& [key, member] : object.AsObject()) {
        // Only `Take` marks a key. A visitor that merely tests it with `Has` or lists it with
        // `Keys` still ends up here.
        if (std::ranges::find(reader.taken, key) == reader.taken.end()) reader.Fail(key, "unknown key");
    }
}

const Json& JsonReader::Take(std::string_view key, bool (Json::*isKind)() const, std::string_view kind) {
    const Json* member = json.Find(key);
    if (!member) Fail(key, "missing");
    if (!(member->*isKind)()) Fail(key, Format("expected {}", kind));
    taken.emplace_back(key);
    return *member;
}

void JsonReader::Fail(std::string_view key, std::string_view problem) const {
    throw JsonError(Format("{}{}: {}", place, key, problem));
}

std::vector<std::string> JsonReader::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, member] : json.AsObject()) keys.push_back(key);
    return keys;
}

bool JsonReader::Bool(std::string_view key, std::optional<bool> fallback) {
    // The fallback covers an absent key only; a key that holds null goes on to `Take` and fails as
    // the wrong kind.
    if (fallback && !Has(key)) return *fallback;
    return Take(key, &Json::IsBool, "true or false").AsBool();
}

int JsonReader::Int(std::string_view key, int low, int high, std::optional<int> fallback) {
    if (fallback && !Has(key)) return *fallback;
    const std::int64_t number = Take(key, &Json::IsInteger, "a whole number").AsInteger();
    // Compared in 64 bits before narrowing, or 4294967297 would turn into 1 and pass.
    if (number < low || number > high) Fail(key, Format("{} is not between {} and {}", number, low, high));
    return static_cast<int>(number);
}

float JsonReader::Float(std::string_view key, float low, float high, std::optional<float> fallback) {
    if (fallback && !Has(key)) return *fallback;
    // Narrowed before the check, since 0.1 as a double lies just below 0.1f and would miss a lower
    // limit of 0.1f.
    const auto number = static_cast<float>(Take(key, &Json::IsNumber, "a number").AsNumber());
    if (number < low || number > high) Fail(key, Format("{} is not between {} and {}", number, low, high));
    return number;
}

std::string JsonReader::String(std::string_view key, std::optional<std::string> fallback) {
    if (fallback && !Has(key)) return *fallback;
    return Take(key, &Json::IsString, "a text").AsString();
}

std::vector<std::string> JsonReader::Strings(std::string_view key) {
    std::vector<std::string> texts;
    for (const Json& element : Take(key, &Json::IsArray, "a list").AsArray()) {
        if (!element.IsString()) Fail(key, "expected a list of texts");
        texts.push_back(element.AsString());
    }
    return texts;
}

Color JsonReader::HexColor(std::string_view key, std::optional<Color> fallback) {
    if (fallback && !Has(key)) return *fallback;
    std::string text = String(key);
    if (text.size() == 7) text += "ff";

    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // The length is tested first, so `text[0]` exists. `from_chars` stops at the first character
    // that is no hex digit, so falling short of `end` means a bad one.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
        Fail(key, "expected a colour like \"#acd9e0\"");
    }
    // "#acd9e0" has become acd9e0ff: the shift leaves acd9e0, and the low byte gives an alpha of
    // 255 / 255 = 1.
    return Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xff) / 255.f);
}

void JsonReader::Nested(std::string_view key, const Visitor& visit) {
    Visit(Take(key, &Json::IsObject, "an object"), Format("{}{}.", place, key), visit);
}

void JsonReader::Each(std::string_view key, const Visitor& visit) {
    int index = 0;
    for (const Json& element : Take(key, &Json::IsArray, "a list").AsArray()) {
        if (!element.IsObject()) Fail(key, "expected a list of objects");
        Visit(element, Format("{}{}[{}].", place, key, index++), visit);
    }
}

}  // namespace engine
