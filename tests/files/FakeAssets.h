// A pack of a few named materials for the world file tests. The files layer sees materials only
// as opaque objects, so each fake stands behind a Material pointer made from its own address.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "files/WorldAssets.h"
#include "world/properties/PropertiesObject.h"
#include "world/properties/PropertiesObjectType.h"

namespace zx::test {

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
    std::shared_ptr<Material> material;
    std::pair<float, float> dim{1, 1};

    const PropertiesObjectType& ObjectType() const override { return objectType; }
    PropertyList Properties() override {
        return {Field("dim", {}, &FakeCustomTexture::dim, PropertyGUIs::FloatDimensions)};
    }
};
inline const PropertiesObjectType FakeCustomTexture::objectType("CustomTexture", ObjectClass());

class FakeAssets : public WorldAssets {
public:
    FakeAssets() {
        Add("MATTE", "_Color");
        Add("GLASS", "");
        Add("MISSING", "");
        Add("MISSING_overlay", "")->overlayShader = true;
        Add("DOTS_overlay", "_Color");
    }

    FakeMaterial* Add(std::string name, std::string slot) {
        auto& m = store_.emplace_back(FakeMaterial{name, std::move(slot)});
        pack_[name] = Share(m);
        return &m;
    }
    std::shared_ptr<Material> Pack(const std::string& name) { return pack_.at(name); }
    static FakeMaterial& Of(const Material& m) { return *reinterpret_cast<FakeMaterial*>(const_cast<Material*>(&m)); }
    static FakeMaterial& Of(const std::shared_ptr<Material>& m) { return Of(*m); }
    /// A material outside the pack, such as a custom texture's.
    std::shared_ptr<Material> Loose(std::string name, std::string slot = "") {
        return Share(store_.emplace_back(FakeMaterial{std::move(name), std::move(slot)}));
    }

    std::string MaterialName(const Material& m) const override { return Of(m).name; }
    std::string MaterialColorProperty(const Material& m) const override { return Of(m).slot; }
    Color GetColor(const Material& m, std::string_view) const override { return Of(m).color; }
    void SetColor(Material& m, std::string_view, Color c) override { Of(m).color = c; }
    ColorStyle GetMaterialColorStyle(const Material& m) const override { return Of(m).style; }
    void SetMaterialColorStyle(Material& m, ColorStyle s) override { Of(m).style = s; }
    std::shared_ptr<Material> FindMaterial(std::string_view name, bool) override {
        auto it = pack_.find(std::string(name));
        return it == pack_.end() ? nullptr : it->second;
    }
    std::shared_ptr<Material> InstantiateMaterial(const Material& m) override {
        Of(m).copies++;
        FakeMaterial copy = Of(m);
        copy.copies = 0;
        return Share(store_.emplace_back(copy));
    }
    void RenameMaterial(Material& m, std::string name) override { Of(m).name = std::move(name); }
    std::shared_ptr<Material> NewCustomTextureMaterial(bool overlay) override {
        auto m = Loose("Custom:MATTE:new");
        Of(m).overlayShader = overlay;
        return m;
    }
    std::shared_ptr<PropertiesObject> CustomTextureOf(std::shared_ptr<Material> m, bool) override {
        auto t = std::make_shared<FakeCustomTexture>();
        t->material = std::move(m);
        return t;
    }

private:
    std::shared_ptr<Material> Share(FakeMaterial& m) {
        return std::shared_ptr<Material>(std::shared_ptr<void>(), reinterpret_cast<Material*>(&m));
    }
    std::deque<FakeMaterial> store_;
    std::map<std::string, std::shared_ptr<Material>> pack_;
};

}  // namespace zx::test
