/// A name that compares like an integer. Making one costs a hash look-up, so hot paths keep theirs in a constant.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Symbol {
public:
    /// The empty name.
    constexpr Symbol() = default;
    Symbol(std::string_view text);
    Symbol(const char* text) : Symbol(std::string_view(text)) {}
    Symbol(const std::string& text) : Symbol(std::string_view(text)) {}

    bool operator==(const Symbol&) const = default;
    const std::string& Text() const;

    /// Small and dense, for use as an index. Not stable between runs.
    std::uint32_t Id() const { return id; }

private:
    std::uint32_t id = 0;
};

}  // namespace engine
