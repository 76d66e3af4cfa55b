/*
 * Builds a render material from its config text, one command at a time. The shader line creates
 * the material, and each later line sets one value on it after checking the property against that
 * shader. Textures come through the caller's loader, which keeps this code independent of the
 * archive. MaterialTexturePaths walks the same text but only collects paths, with no shader or
 * loader needed.
 */
#include "world/pack/MaterialFile.h"

#include <vector>

#include "engine/render/Material.h"
#include "world/pack/ConfigParser.h"

namespace zx::pack {

namespace {

// Converts the words from index `from` on. When there are fewer words than that, the result is
// empty, so a command without arguments fails the caller's count check.
std::vector<float> Numbers(const std::vector<std::string>& words, size_t from) {
    std::vector<float> numbers;
    for (size_t i = from; i < words.size(); i++) numbers.push_back(ParseFloat(words[i]));
    return numbers;
}

// Requires both the name and the type to match, so a float cannot be written to a colour property.
// The invalid_argument reaches callers of Parse as a ConfigException that carries the line number,
// with this text in Cause().
const render::ShaderProperty& Property(const render::Material& m, const std::string& name, render::PropertyType type) {
    const render::ShaderProperty* p = m.GetShader().FindProperty(name);
    if (!p || p->type != type)
        throw std::invalid_argument("Shader " + m.GetShader().Name() + " has no such property: " + name);
    return *p;
}

}  // namespace

std::shared_ptr<render::Material> ReadMaterialFile(std::string_view text, std::string name,
                                                   const TextureLoader& loadTexture) {
    std::shared_ptr<render::Material> material;
    // The int state is not used: braces must still balance, but they do not undo any values set
    // between them.
    ConfigParser<int> parser;
    parser.Parse(text, [&](auto&, const std::string& command, const std::string& args, int line) {
        std::vector<std::string> words = SplitWords(args);
        if (command == "shader") {
            // The whole argument text is the name, so a shader name may contain blanks.
            auto shader = render::Shader::Find(args);
            if (!shader) throw ConfigException("Unknown shader " + args, line);
            material = std::make_shared<render::Material>(shader, name);
            return;
        }
        if (!material) throw ConfigException("A material begins with its shader", line);
        auto type = render::PropertyType::Float;
        if (command == "color") {
            auto n = Numbers(words, 1);
            // The count is checked before words[0] is used; with no arguments at all, words is
            // empty and this throw prevents reading past its end. The float and scale commands
            // depend on the same order.
            if (n.size() < 3) throw ConfigException("A colour takes three or four numbers", line);
            Property(*material, words[0], render::PropertyType::Color);
            material->SetColor(words[0], Color(n[0], n[1], n[2], n.size() > 3 ? n[3] : 1));
        } else if (command == "float") {
            auto n = Numbers(words, 1);
            if (n.size() != 1) throw ConfigException("A float takes one number", line);
            Property(*material, words[0], type);
            material->SetFloat(words[0], n[0]);
        } else if (command == "texture") {
            if (words.size() != 2) throw ConfigException("A texture takes a property and a path", line);
            const auto& p = Property(*material, words[0], render::PropertyType::Texture);
            // The shader's property, not the file, decides whether the picture is read as linear.
            auto texture = loadTexture(words[1], p.linearTexture);
            if (!texture) throw ConfigException("The pack has no texture " + words[1], line);
            material->SetTexture(words[0], std::move(texture));
        } else if (command == "scale") {
            auto n = Numbers(words, 1);
            if (n.size() != 2) throw ConfigException("A scale takes two numbers", line);
            Property(*material, words[0], render::PropertyType::Texture);
            material->SetTextureScale(words[0], {n[0], n[1]});
        } else if (command == "queue") {
            // A fraction is dropped: "3000.7" gives 3000.
            material->SetRenderQueue(int(ParseFloat(args)));
        } else if (command == "cull") {
            if (args == "back")
                material->cull = render::CullMode::Back;
            else if (args == "front")
                material->cull = render::CullMode::Front;
            else if (args == "off")
                material->cull = render::CullMode::Off;
            else
                throw ConfigException("Culling is back, front or off", line);
        }
    });
    // Reached with no material when the text is empty or holds only comments and braces.
    if (!material) throw ConfigException("A material file without a shader");
    return material;
}

std::vector<std::string> MaterialTexturePaths(std::string_view text) {
    std::vector<std::string> paths;
    ConfigParser<int> parser;
    parser.Parse(text, [&](auto&, const std::string& command, const std::string& args, int) {
        std::vector<std::string> words = SplitWords(args);
        // Lines of another length are skipped rather than reported, and property names are not
        // checked, so a list can come back for a file that ReadMaterialFile rejects. A path named
        // twice appears twice.
        if (command == "texture" && words.size() == 2) paths.push_back(std::move(words[1]));
    });
    return paths;
}

}  // namespace zx::pack
