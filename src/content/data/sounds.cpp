/*
 * Resolves each row of sounds.json to a clip and a sound and keeps the rows in one table.
 */
#include "content/data/sounds.hpp"

#include "content/data/data_file.hpp"

namespace content {
namespace {

// Wraps the rows in an asset, so that `Resources` can own them.
struct EffectTable : Asset {
    std::vector<SoundEffect> rows;
};

// The clips must already be known under "Audio/Effects/".
const AudioClip& ClipNamed(const std::string& name) { return Resources::Load<AudioClip>("Audio/Effects/" + name); }

}  // namespace

void LoadSounds() {
    auto& table = Resources::Add<EffectTable>("Audio/Table");
    ReadDataFile("sounds.json", [&](JsonReader& file) {
        file.Each("effects", [&](JsonReader& row) {
            table.rows.push_back(
                {row.Lookup("clip", ClipNamed), row.Lookup("sound", SoundNamed), row.Float("volume", 0.f, 1.f, 1.f)});
        });
    });
}

const std::vector<SoundEffect>& SoundTable() { return Resources::Load<EffectTable>("Audio/Table").rows; }

}  // namespace content
