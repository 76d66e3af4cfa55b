/*
 * Turns config text into catalogue entries by running a ConfigParser with a callback that handles
 * each command. A reader keeps its current item in the parser's state: a command such as "mat" or
 * "mdl"'s "cat" sets it, and the commands after it fill that item in. Commands a reader does not
 * know are skipped without an error, while an unknown sound name, a duplicate material or sound,
 * or a command that lacks its current item throws.
 */
#include "world/pack/PackConfigs.h"

#include <array>

#include "world/pack/ConfigParser.h"

namespace zx::pack {

// Indexed by the enum's value, so the order must match MaterialSound: "ROCK" at index 2 is
// MaterialSound(2).
static constexpr std::array<std::string_view, kMaterialSoundCount> kSoundNames = {
    "GENERIC", "CONCRETE", "ROCK", "PLASTER", "FABRIC",      "DIRT",  "GRASS", "GRAVEL",     "SAND", "METAL",
    "TILE",    "SNOW",     "ICE",  "WOOD",    "METAL_GRATE", "GLASS", "WATER", "CHAIN_LINK", "SWIM",
};

// Matches the whole name, case included; an unknown or empty name gives nullopt.
std::optional<MaterialSound> MaterialSoundFromName(std::string_view name) {
    for (size_t i = 0; i < kSoundNames.size(); i++)
        if (kSoundNames[i] == name) return MaterialSound(i);
    return std::nullopt;
}

std::string_view MaterialSoundName(MaterialSound sound) {
    // `at` throws std::out_of_range for a value outside the enum, such as MaterialSound(19).
    return kSoundNames.at(size_t(sound));
}

namespace {

// What later lines inherit: `category` and `sound` are copied into each new material, so a "sound"
// line affects the materials after it, not the current one.
struct MaterialConfigState {
    std::string category;
    MaterialSound sound = MaterialSound::GENERIC;
    std::shared_ptr<MaterialInfo> material;
};

template <class P>
P& Require(const std::shared_ptr<P>& p, const char* what) {
    if (!p) throw std::logic_error(std::string("No current ") + what);
    return *p;
}

MaterialSound SoundOrFail(const std::string& name, int line) {
    auto s = MaterialSoundFromName(name);
    if (!s) throw ConfigException("Unrecognized sound", line);
    return *s;
}

void ReadMaterialConfig(std::string_view text, MaterialType type, MaterialCatalog& catalog) {
    auto& categories = catalog.materialCategories[type];
    // The lookup above has made the entry, so a type whose config is empty still gets an empty
    // list.
    categories.clear();
    ConfigParser<MaterialConfigState> parser;
    parser.Parse(text, [&](auto& p, const std::string& command, const std::string& args, int line) {
        auto& state = p.state;
        if (command == "cat") {
            state.category = args;
            // An empty "cat" ends the category without listing a nameless one.
            if (!args.empty()) categories.push_back(args);
        } else if (command == "sound") {
            state.sound = SoundOrFail(args, line);
        } else if (command == "mat") {
            auto info = std::make_shared<MaterialInfo>();
            info->name = args;
            info->type = type;
            info->category = state.category;
            info->sound = state.sound;
            // The catalogue is shared by the four configs, so a name must be unique across them
            // all.
            if (!catalog.namedMaterials.emplace(args, info).second)
                throw std::invalid_argument("Duplicate material name \"" + args + "\"");
            // Both containers share one object with the state, so the commands that follow change
            // what they all hold.
            catalog.materials.push_back(info);
            state.material = info;
        } else if (command == "nopaint") {
            Require(state.material, "material").supportsColorStyles = false;
        } else if (command == "white") {
            MaterialInfo& m = Require(state.material, "material");
            std::vector<float> numbers;
            for (const std::string& w : SplitWords(args)) numbers.push_back(ParseFloat(w));
            // Numbers past the third are parsed but not used; the fourth component stays 1.
            if (numbers.size() < 3) throw std::invalid_argument("A white point takes three numbers");
            m.whitePoint = {numbers[0], numbers[1], numbers[2], 1};
        } else if (command == "preview") {
            Require(state.material, "material").previewMat = args;
        } else if (command == "ingame") {
            Require(state.material, "material").gameMat = args;
        }
    });
}

}  // namespace

MaterialCatalog ReadMaterialConfigs(const std::function<std::string(std::string_view)>& loadConfig) {
    static constexpr std::pair<std::string_view, MaterialType> kConfigs[] = {
        {"hiddenmat", MaterialType::None},
        {"materials", MaterialType::Material},
        {"overlays", MaterialType::Overlay},
        {"skies", MaterialType::Sky},
    };
    MaterialCatalog catalog;
    // This order is also that of `materials`, and decides in which config a duplicate is reported.
    for (auto [name, type] : kConfigs) ReadMaterialConfig(loadConfig(name), type, catalog);
    return catalog;
}

std::vector<ModelCategoryEntry> ReadModelConfig(std::string_view text) {
    std::vector<ModelCategoryEntry> categories;
    // The state is the index of the current category, so that it survives the list growing.
    ConfigParser<std::optional<size_t>> parser;
    parser.Parse(text, [&](auto& p, const std::string& command, const std::string& args, int) {
        if (command == "cat") {
            categories.push_back({"Icons/" + args, {}});
            p.state = categories.size() - 1;
        } else if (command == "mdl") {
            if (!p.state) throw std::logic_error("No current category");
            categories[*p.state].models.push_back(args);
        }
    });
    return categories;
}

std::map<MaterialSound, MaterialSoundEntry> ReadMaterialSoundConfig(std::string_view text) {
    std::map<MaterialSound, MaterialSoundEntry> sounds;
    ConfigParser<std::optional<MaterialSound>> parser;
    parser.Parse(text, [&](auto& p, const std::string& command, const std::string& args, int line) {
        auto current = [&]() -> MaterialSoundEntry& {
            if (!p.state) throw std::logic_error("No current sound");
            // The state is set only after the emplace below succeeds, so `at` finds the entry.
            return sounds.at(*p.state);
        };
        if (command == "sound") {
            MaterialSound kind = SoundOrFail(args, line);
            if (!sounds.emplace(kind, MaterialSoundEntry{}).second)
                throw std::invalid_argument("Sound listed twice: " + args);
            p.state = kind;
        } else if (command == "left") {
            current().left.push_back(args);
        } else if (command == "right") {
            current().right.push_back(args);
        } else if (command == "volume") {
            current().volume = ParseFloat(args);
        }
    });
    // Kinds with no "sound" line are absent from the result; no defaults are filled in for them.
    return sounds;
}

}  // namespace zx::pack
