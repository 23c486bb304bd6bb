/*
 * Converts between text and the engine's `Json` by way of the library's ordered document, which
 * keeps members in the order they were written. `Parse` builds that document first and then copies
 * it level by level; `Dump` and `Pretty` take the opposite path. The typed getters go through
 * `Expect`, so a wrong kind is reported as a `JsonError`, just like text that does not parse.
 */
#include "engine/core/json.hpp"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/format.hpp"

namespace engine {
namespace {

using Document = nlohmann::ordered_json;

// `FromDocument` calls itself once per level, so this also bounds the stack it needs.
constexpr int maxDepth = 64;

Json FromDocument(const Document& document) {
    if (document.is_boolean()) return document.get<bool>();
    // Must come before the integer case, which also accepts unsigned numbers: 18446744073709551615
    // does not fit a signed 64-bit integer and becomes a double of about 1.8e19.
    if (document.is_number_unsigned() && document.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) {
        return document.get<double>();
    }
    if (document.is_number_integer()) return document.get<std::int64_t>();
    if (document.is_number()) return document.get<double>();
    if (document.is_string()) return document.get<std::string>();
    if (document.is_array()) {
        Json::Array elements;
        for (const Document& element : document) elements.push_back(FromDocument(element));
        return elements;
    }
    if (document.is_object()) {
        Json::Members members;
        for (const auto& [key, member] : document.items()) members.emplace_back(key, FromDocument(member));
        return members;
    }
    return {};
}

Document ToDocument(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    // Whole numbers go first to stay whole; as a double, 5 would be written as 5.0.
    if (json.IsInteger()) return json.AsInteger();
    if (json.IsNumber()) return json.AsNumber();
    if (json.IsString()) return json.AsString();
    // Starts as null, and stays so for a value of none of these kinds.
    Document document;
    if (json.IsArray()) {
        // Set explicitly, or an empty list would be written as null.
        document = Document::array();
        for (const Json& element : json.AsArray()) document.push_back(ToDocument(element));
    } else if (json.IsObject()) {
        document = Document::object();
        // A repeated key keeps its first place but takes the last value.
        for (const auto& [key, member] : json.AsObject()) document[key] = ToDocument(member);
    }
    return document;
}

std::string Write(const Json& json, int indent) {
    // An indent of -1 puts everything on one line. Invalid UTF-8 is written as the replacement
    // character instead of throwing, and other non-ASCII text is not escaped.
    return ToDocument(json).dump(indent, ' ', false, Document::error_handler_t::replace);
}

template <class Kind, class Variant>
const Kind& Expect(const Variant& value, const char* kind) {
    if (const Kind* held = std::get_if<Kind>(&value)) return *held;
    throw JsonError(Format("expected {}", kind));
}

}  // namespace

Json::Json(float number) {
    const std::string shortest = Format("{}", number);
    // Goes through the shortest text that identifies the float: 0.1f widened directly is
    // 0.10000000149, but "0.1" read as a double is written as 0.1 again. The direct value remains
    // if the text cannot be read.
    double widened = number;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), widened);
    value = widened;
}

Json Json::Parse(std::string_view text) {
    const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
        if (depth > maxDepth) throw JsonError("nested too deeply");
        return true;
    };
    try {
        return FromDocument(Document::parse(text, limitDepth));
    } catch (const Document::exception& error) {
        throw JsonError(error.what());
    }
}

std::string Json::Dump() const { return Write(*this, -1); }
std::string Json::Pretty() const { return Write(*this, 4); }

bool Json::AsBool() const { return Expect<bool>(value, "true or false"); }
// Strict about the kind: a parsed 5.0 is a double and is refused.
std::int64_t Json::AsInteger() const { return Expect<std::int64_t>(value, "a whole number"); }
const std::string& Json::AsString() const { return Expect<std::string>(value, "a text"); }
const Json::Array& Json::AsArray() const { return Expect<Array>(value, "a list"); }
const Json::Members& Json::AsObject() const { return Expect<Members>(value, "an object"); }

double Json::AsNumber() const {
    // Whole numbers are accepted too, though beyond 2^53 a double may not hold them exactly.
    return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>(value, "a number");
}

// Searches in order and returns the first match. The pointer leads into this value, so it must not
// outlive it.
const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    for (const auto& [name, member] : AsObject()) {
        if (name == key) return &member;
    }
    return nullptr;
}

// Anything but an object also ends in the missing-key error, since `Find` returns null for it.
const Json& Json::At(std::string_view key) const {
    if (const Json* member = Find(key)) return *member;
    throw JsonError(Format("missing key \"{}\"", key));
}

}  // namespace engine
