/*
 * Fills one asset for each row of characters.json and hands the characters out by name or as a
 * list, all under the "Characters/" path.
 */
#include "content/data/characters.hpp"

#include "content/data/data_file.hpp"
#include "game/player/characters.hpp"

namespace content {
namespace {

// Each character is a class of its own, so a new row in the file also needs a branch here. Any
// other name throws.
CharacterType& AddCharacter(const std::string& name) {
    const std::string path = "Characters/" + name;
    if (name == "Vessamine") return Resources::Add<Vessamine>(path);
    if (name == "Orion") return Resources::Add<Orion>(path);
    if (name == "Phoenix") return Resources::Add<Phoenix>(path);
    throw std::invalid_argument("no character is called " + name);
}

void ReadCharacter(JsonReader& row) {
    // The lookup already registers the asset, and the lines below fill it in place through the
    // reference.
    CharacterType& character = row.Lookup("name", AddCharacter);
    character.characterName = character.name;
    character.subtitle = row.String("subtitle");
    character.description = row.String("description");
    character.sprite = row.Lookup("sprite", Sprites::Get);
    character.color = row.HexColor("color");
}

}  // namespace

void LoadCharacters() {
    ReadDataFile("characters.json", [](JsonReader& file) { file.Each("characters", ReadCharacter); });
}

CharacterType& CharacterNamed(const std::string& name) { return Resources::Load<CharacterType>("Characters/" + name); }

std::vector<CharacterType*> AllCharacters() { return Resources::LoadAll<CharacterType>("Characters"); }

}  // namespace content
