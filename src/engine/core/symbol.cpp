/*
 * Gives each distinct text one index into a shared table, so equal names get equal ids.
 */
#include "engine/core/symbol.hpp"

#include <deque>
#include <unordered_map>

namespace engine {
namespace {

struct SymbolTable {
    // A deque, because the keys of `ids` are views into these strings and appending must not move
    // them.
    std::deque<std::string> texts{""};
    std::unordered_map<std::string_view, std::uint32_t> ids{{"", 0}};
};

SymbolTable& Table() {
    static SymbolTable table;
    return table;
}

}  // namespace

Symbol::Symbol(std::string_view text) {
    SymbolTable& table = Table();
    if (const auto known = table.ids.find(text); known != table.ids.end()) {
        id = known->second;
        return;
    }
    id = static_cast<std::uint32_t>(table.texts.size());
    table.ids.emplace(table.texts.emplace_back(text), id);
}

const std::string& Symbol::Text() const { return Table().texts[id]; }

}  // namespace engine
