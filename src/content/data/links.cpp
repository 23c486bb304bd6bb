/*
 * Reads the menu's outside links into one asset, which `LoadedLinks` finds again under the same
 * "Links" path.
 */
#include "content/data/links.hpp"

#include "content/data/data_file.hpp"

namespace content {
namespace {

// Looks only for the "://" after a scheme, so a bare host name is refused, with its key named.
std::string Address(JsonReader& reader, std::string_view key) {
    std::string address = reader.String(key);
    if (address.find("://") == std::string::npos) reader.Fail(key, "is not an address");
    return address;
}

}  // namespace

void LoadLinks() {
    // Added empty and then filled through the reference while the file is read.
    auto& links = Resources::Add<Links>("Links");
    ReadDataFile("links.json", [&](JsonReader& file) {
        links.storeAppId = file.String("storeAppId");
        links.addresses = {.storeClient = Address(file, "storeClient"),
                           .storeWeb = Address(file, "storeWeb"),
                           .community = Address(file, "community"),
                           .socialMedia = Address(file, "socialMedia")};
    });
}

const Links& LoadedLinks() { return Resources::Load<Links>("Links"); }

}  // namespace content
