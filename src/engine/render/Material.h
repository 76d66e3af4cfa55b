// How a surface looks: a shader and the values of its named properties (colours in sRGB, floats,
// textures with a scale and an offset), a render queue and a culling mode. Materials have
// identity and are shared by shared_ptr; a copy is a new material with the same values, which is
// how a shared material is tinted without touching the original.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace zx::render {

enum class CullMode { Back, Front, Off };

class Material {
public:
    explicit Material(std::shared_ptr<const Shader> shader, std::string name = {});
    /// A material of the shader with that name (Shader::Get).
    explicit Material(std::string_view shaderName, std::string name = {});
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    std::string name;
    CullMode cull = CullMode::Back;

    const Shader& GetShader() const { return *shader_; }
    const std::shared_ptr<const Shader>& ShaderPtr() const { return shader_; }
    /// Changes the shader; values already set stay, under their names.
    void SetShader(std::shared_ptr<const Shader> shader);

    /// The queue set on the material, or its shader's.
    int RenderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->RenderQueue(); }
    /// -1 goes back to the shader's queue.
    void SetRenderQueue(int queue);

    /// Whether the shader has a property of that name. Values may be set on any name, but only
    /// the shader's properties are drawn.
    bool HasProperty(std::string_view name) const { return shader_->HasProperty(name); }

    /// Unset values read as the shader's default, or 0 and none for names it does not have.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    Vec2 GetTextureScale(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vec2 scale);
    Vec2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vec2 offset);

    // The usual slots.
    Color GetColor() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }
    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    /// Whether any texture is set, under any name.
    bool HasTextures() const;
    /// Whether drawing with the material reads the meshes' tangents: for a normal map, or for the
    /// waves of water.
    bool UsesTangents() const;
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }

    /// Takes the other material's shader, queue, culling and every value; keeps the name.
    void CopyPropertiesFrom(const Material& other);

    /// Grows at every change, so that what was built from the material can tell.
    uint64_t Version() const { return version_; }
    /// Grows whenever any material is made or changed: while it stands still, no version moved.
    static uint64_t Changes() { return changes_; }
    /// A hash of everything about the material that shows in a picture: its values and culling,
    /// and the pixels and sampling of its textures, which change without the material knowing.
    uint64_t PictureSignature() const;

    bool Transparent() const { return RenderQueue() >= queue::kTransparent; }

private:
    struct Value {
        std::string name;
        Vec4 value{0};
        std::shared_ptr<Texture> texture;
        Vec4 scaleOffset{1, 1, 0, 0};
        bool hasValue = false, hasTexture = false, hasScaleOffset = false;
    };
    void Changed();
    const Value* Find(std::string_view name) const;
    Value& Slot(std::string_view name);

    std::shared_ptr<const Shader> shader_;
    std::vector<Value> values_;
    int renderQueue_ = -1;
    uint64_t version_ = 1;
    static uint64_t changes_;
};

}  // namespace zx::render
