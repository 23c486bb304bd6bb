/// A JSON value. Objects keep their keys in order.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    /// null
    Json() = default;
    Json(bool flag) : value(flag) {}
    Json(int number) : value(std::int64_t{number}) {}
    Json(std::int64_t number) : value(number) {}
    /// Written with the digits the float was meant to have: 0.2, not 0.20000000298.
    Json(float number);
    Json(double number) : value(number) {}
    Json(const char* text) : value(std::string(text)) {}
    Json(std::string text) : value(std::move(text)) {}
    Json(Array elements) : value(std::move(elements)) {}
    Json(Members members) : value(std::move(members)) {}

    /// Throws `JsonError` for anything but one valid value, nested at most 64 deep.
    static Json Parse(std::string_view text);
    std::string Dump() const;
    /// One key per line, indented.
    std::string Pretty() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Members>(value); }

    // Each throws `JsonError` for a value of another kind.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Members& AsObject() const;

    /// The member of that name; none when it is missing or this is no object.
    const Json* Find(std::string_view key) const;
    /// Throws `JsonError` where `Find` gives none.
    const Json& At(std::string_view key) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> value;
};

}  // namespace engine
