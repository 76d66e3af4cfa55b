// A pack of a few named materials for the world file tests: real materials, with the pack's
// knowledge of them (colour slot, colour, style) kept beside them.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "files/WorldAssets.h"
#include "world/properties/PropertiesObject.h"
#include "world/properties/PropertiesObjectType.h"

namespace zx::test {

// The pack's record for one render::Material. Of finds it by the material's address, so a change
// made here shows through each reference to that material.
struct FakeMaterial {
    std::string name;
    std::string slot;  // empty: no colour slot
    Color color{1, 1, 1, 1};
    ColorStyle style = ColorStyle::TINT;
    bool overlayShader = false;
    int copies = 0;  // of the pack material: how often it was instantiated
};

/// The custom texture view: a base material name and a size.
class FakeCustomTexture : public PropertiesObject {
public:
    static const PropertiesObjectType objectType;
    MaterialRef material;
    std::pair<float, float> dim{1, 1};

    const PropertiesObjectType& ObjectType() const override { return objectType; }
    PropertyList Properties() override {
        return {Field("dim", {}, &FakeCustomTexture::dim, PropertyGUIs::FloatDimensions)};
    }
};
inline const PropertiesObjectType FakeCustomTexture::objectType("CustomTexture", ObjectClass());

// The pack lives in three containers: store_ holds the records, owned_ keeps the materials alive,
// and pack_ maps names to the materials that FindMaterial can find. Loose materials and instances
// go into the first two only.
class FakeAssets : public WorldAssets {
public:
    FakeAssets() {
        Add("MATTE", "_Color");
        Add("GLASS", "");
        Add("MISSING", "");
        Add("MISSING_overlay", "")->overlayShader = true;
        Add("DOTS_overlay", "_Color");
    }
    ~FakeAssets() override {
        // The registry is static and outlives this object, so entries that point into store_ must
        // go before store_ does. Of then throws std::out_of_range for a material still held
        // elsewhere.
        for (const auto& m : owned_) Registry().erase(m.get());
    }

    FakeMaterial* Add(std::string name, std::string slot) {
        // The name is copied, not moved, because the next line needs it as the key.
        auto& m = store_.emplace_back(FakeMaterial{name, std::move(slot)});
        pack_[name] = Share(m);
        // The pointer stays valid while more materials are added, since a deque doesn't move its
        // elements when it grows at the end.
        return &m;
    }
    // Throws std::out_of_range for an unknown name, where FindMaterial returns null.
    MaterialRef Pack(const std::string& name) { return pack_.at(name); }
    static FakeMaterial& Of(const render::Material& m) { return *Registry().at(&m); }
    static FakeMaterial& Of(const MaterialRef& m) { return Of(*m); }
    /// A material outside the pack, such as a custom texture's.
    MaterialRef Loose(std::string name, std::string slot = "") {
        return Share(store_.emplace_back(FakeMaterial{std::move(name), std::move(slot)}));
    }

    std::string MaterialName(const render::Material& m) const override { return Of(m).name; }
    std::string MaterialColorProperty(const render::Material& m) const override { return Of(m).slot; }
    // The property name is ignored: a material has one colour, even when its slot is empty.
    Color GetColor(const render::Material& m, std::string_view) const override { return Of(m).color; }
    void SetColor(render::Material& m, std::string_view, Color c) override { Of(m).color = c; }
    ColorStyle GetMaterialColorStyle(const render::Material& m) const override { return Of(m).style; }
    void SetMaterialColorStyle(render::Material& m, ColorStyle s) override { Of(m).style = s; }
    MaterialRef FindMaterial(std::string_view name, bool) override {
        auto it = pack_.find(std::string(name));
        return it == pack_.end() ? nullptr : it->second;
    }
    MaterialRef InstantiateMaterial(const render::Material& m) override {
        // The count goes up on the source before the copy is taken, so the copy's own count must
        // be reset: a source at 1 goes to 2 and its copy starts at 0.
        Of(m).copies++;
        FakeMaterial copy = Of(m);
        copy.copies = 0;
        return Share(store_.emplace_back(copy));
    }
    // Changes the record only. The key in pack_ stays, so FindMaterial still answers to the old
    // name.
    void RenameMaterial(render::Material& m, std::string name) override { Of(m).name = std::move(name); }
    MaterialRef NewCustomTextureMaterial(bool overlay) override {
        auto m = Loose("Custom:MATTE:new");
        Of(m).overlayShader = overlay;
        return m;
    }
    std::shared_ptr<PropertiesObject> CustomTextureOf(MaterialRef m, bool) override {
        auto t = std::make_shared<FakeCustomTexture>();
        // Each call makes a new view whose dim starts at 1 by 1; a size set on one view doesn't
        // reach another view of the same material.
        t->material = std::move(m);
        return t;
    }

private:
    static std::map<const render::Material*, FakeMaterial*>& Registry() {
        static std::map<const render::Material*, FakeMaterial*> registry;
        return registry;
    }
    MaterialRef Share(FakeMaterial& fake) {
        static const auto shader = std::make_shared<const render::Shader>("Fake", render::ShaderKind::Unlit, 2000,
                                                                          std::vector<render::ShaderProperty>{});
        auto m = std::make_shared<render::Material>(shader, fake.name);
        // Keeps the address of the record, so callers must pass an element of store_, never a
        // local.
        Registry()[m.get()] = &fake;
        owned_.push_back(m);
        return m;
    }
    std::deque<FakeMaterial> store_;
    std::vector<MaterialRef> owned_;
    std::map<std::string, MaterialRef> pack_;
};

}  // namespace zx::test
