// A pack material as stored in the archive: a small file in the pack config language.
//
//   shader Standard                         the shader, by name (first, before any value)
//   color _Color 0.8 0.7 0.6 1              a colour property, sRGB, alpha optional
//   float _Roughness 0.6                    a float property
//   texture _MainTex Textures/brick.png     a texture property, by archive path
//   scale _MainTex 0.5 0.5                  repeats of that texture per world unit
//   queue 3000                              render queue (default: the shader's)
//   cull off                                back, front or off
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zx::render {
class Material;
class Texture;
}  // namespace zx::render

namespace zx::pack {

/// Gives the texture at an archive path, read as numbers when `linear`; null when there is none.
using TextureLoader = std::function<std::shared_ptr<render::Texture>(std::string_view path, bool linear)>;

/// Reads a material named `name`. Throws ConfigException for an unknown shader or property, a
/// bad number, or a texture the pack does not have.
std::shared_ptr<render::Material> ReadMaterialFile(std::string_view text, std::string name,
                                                   const TextureLoader& loadTexture);

/// The archive paths of the textures that a material file names, in its order; throws
/// ConfigException where the file cannot be parsed.
std::vector<std::string> MaterialTexturePaths(std::string_view text);

}  // namespace zx::pack
