/*
 * Keeps a material's values in a list searched by name, apart from the shader that holds their
 * defaults. Colour and float getters try the list first and then the shader; the property setters
 * go through Slot, which counts the change and finds or adds the entry. One counter belongs to the
 * material and one is shared, and PictureSignature adds what the material's own version misses.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <cassert>

#include "engine/render/FramePicture.h"

namespace zx::render {

uint64_t Material::changes_ = 0;

Material::Material(std::shared_ptr<const Shader> shader, std::string name_)
    : name(std::move(name_)), shader_(std::move(shader)) {
    assert(shader_);
    // A new material may take the place of a freed one: count it as a change.
    ++changes_;
}

void Material::Changed() {
    ++version_;
    ++changes_;
}

Material::Material(std::string_view shaderName, std::string name_)
    : Material(Shader::Get(shaderName), std::move(name_)) {}

void Material::SetShader(std::shared_ptr<const Shader> shader) {
    assert(shader);
    shader_ = std::move(shader);
    Changed();
}

void Material::SetRenderQueue(int q) {
    // Every negative queue is stored as -1, the mark for the shader's own; 0 is a queue like
    // others.
    renderQueue_ = q < 0 ? -1 : q;
    Changed();
}

const Material::Value* Material::Find(std::string_view n) const {
    for (const Value& v : values_)
        if (v.name == n) return &v;
    return nullptr;
}

// The reference points into the vector, so it must be filled before another entry is added. The
// change is counted even if the caller writes an equal value.
Material::Value& Material::Slot(std::string_view n) {
    Changed();
    for (Value& v : values_)
        if (v.name == n) return v;
    values_.push_back({std::string(n)});
    return values_.back();
}

Color Material::GetColor(std::string_view n) const {
    // An entry may exist for its texture or scale alone, so hasValue decides, not the entry.
    if (const Value* v = Find(n); v && v->hasValue) return Color(v->value);
    if (const ShaderProperty* p = shader_->FindProperty(n); p && p->type == PropertyType::Color)
        return Color(p->defaultValue);
    return Color::Clear();
}

void Material::SetColor(std::string_view n, Color c) {
    Value& v = Slot(n);
    v.value = c.ToVec4(), v.hasValue = true;
}

float Material::GetFloat(std::string_view n) const {
    if (const Value* v = Find(n); v && v->hasValue) return v->value.x;
    if (const ShaderProperty* p = shader_->FindProperty(n); p && p->type == PropertyType::Float)
        return p->defaultValue.x;
    return 0;
}

void Material::SetFloat(std::string_view n, float f) {
    Value& v = Slot(n);
    v.value = Vec4(f, 0, 0, 0), v.hasValue = true;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view n) const {
    const Value* v = Find(n);
    return v && v->hasTexture ? v->texture : nullptr;
}

bool Material::UsesTangents() const {
    return shader_->Kind() == ShaderKind::Water || (HasProperty("_BumpMap") && GetTexture("_BumpMap"));
}

bool Material::HasTextures() const {
    return std::any_of(values_.begin(), values_.end(), [](const Value& v) { return v.hasTexture && v.texture; });
}

void Material::SetTexture(std::string_view n, std::shared_ptr<Texture> t) {
    Value& v = Slot(n);
    v.texture = std::move(t), v.hasTexture = true;
}

Vec2 Material::GetTextureScale(std::string_view n) const {
    const Value* v = Find(n);
    return v && v->hasScaleOffset ? Vec2(v->scaleOffset.x, v->scaleOffset.y) : Vec2(1);
}

void Material::SetTextureScale(std::string_view n, Vec2 s) {
    Value& v = Slot(n);
    // x and y hold the scale, z and w the offset; the pair not set here keeps its earlier value or
    // the default.
    v.scaleOffset.x = s.x, v.scaleOffset.y = s.y, v.hasScaleOffset = true;
}

Vec2 Material::GetTextureOffset(std::string_view n) const {
    const Value* v = Find(n);
    return v && v->hasScaleOffset ? Vec2(v->scaleOffset.z, v->scaleOffset.w) : Vec2(0);
}

void Material::SetTextureOffset(std::string_view n, Vec2 o) {
    Value& v = Slot(n);
    v.scaleOffset.z = o.x, v.scaleOffset.w = o.y, v.hasScaleOffset = true;
}

void Material::CopyPropertiesFrom(const Material& other) {
    if (&other == this) return;
    shader_ = other.shader_;
    values_ = other.values_;
    renderQueue_ = other.renderQueue_;
    cull = other.cull;
    // The other's version is not copied: this one moves on, so whoever remembers the old number
    // sees a difference.
    Changed();
}

uint64_t Material::PictureSignature() const {
    uint64_t h = 0xCBF29CE484222325ull;
    HashInto(h, version_);
    // cull is a public field, assigned without Changed, so the version alone would not show it.
    HashInto(h, uint64_t(cull));
    for (const Value& v : values_)
        if (v.texture) {
            HashInto(h, reinterpret_cast<uintptr_t>(v.texture.get()));
            HashInto(h, v.texture->Version());
            // Filter takes the low bits and wrap starts at bit 8: values 1 and 2 give 1 + 512 =
            // 513.
            HashInto(h, uint64_t(v.texture->filter) | uint64_t(v.texture->wrap) << 8);
        }
    return h;
}

}  // namespace zx::render
