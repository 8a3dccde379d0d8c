#pragma once
// Builds objects described in JSON (a scene's object list or a template's one object).
//
// An object: {"name": "Door", "id": "door1", "tag": "Untagged", "layer": 8 or "Ground", "active": true,
//             "position": [x, y(, z)], "rotation": degrees, "scale": [x, y(, z)],
//             "components": [{"type": "BoxCollider2D", "enabled": true, ...fields...}],
//             (a component's own fields named "type", "enabled" or "fields" go in "fields": {...})
//             "children": [ ...objects... ]}
// or a template placed in the scene: {"template": "enemy", ...any of the keys above...,
//             "set": {"ComponentType": {...fields...}}} where "set" changes fields of the template's root.
#include "engine/content/load_context.h"
#include "engine/core/template.h"

#include <string>
#include <vector>

namespace engine {

class Content;
class TypeRegistry;

class JsonTemplate : public Template {
  public:
    JsonTemplate(std::string file, std::vector<Json> objects, const TypeRegistry& registry, Content* content)
        : file_(std::move(file)), objects_(std::move(objects)), registry_(registry), content_(content) {}

    GameObject* build(Engine& engine, GameObject* parent) const override;
    // Builds and reports every problem instead of logging it (the validator's path).
    GameObject* build(Engine& engine, GameObject* parent, std::vector<LoadError>& errors) const;

    const std::string& file() const { return file_; }

  private:
    std::string file_;
    std::vector<Json> objects_;
    const TypeRegistry& registry_;
    Content* content_;
};

} // namespace engine
