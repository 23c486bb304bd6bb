/// The playable characters of characters.json.
#pragma once

#include "content/prelude.hpp"
#include "game/run/character_type.hpp"

namespace content {

void LoadCharacters();
/// By the asset's name. Throws for an unknown one.
CharacterType& CharacterNamed(const std::string& name);
/// In the order of the file.
std::vector<CharacterType*> AllCharacters();

}  // namespace content
