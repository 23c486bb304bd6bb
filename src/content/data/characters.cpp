#include "content/data/characters.hpp"

#include "content/data/data_file.hpp"

namespace content {
namespace {

struct PlainCharacter : CharacterType {};

CharacterType& AddCharacter(const std::string& name) { return Resources::Add<PlainCharacter>("Characters/" + name); }

void ReadCharacter(JsonReader& row) {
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
