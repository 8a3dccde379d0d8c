#pragma once
// An engine whose scene list is given and whose scenes are empty objects named after them; it counts
// the loads so that tests can tell one load from two.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace menus {

class EmptyScene : public engine::Template {
  public:
    explicit EmptyScene(std::string name) : name_(std::move(name)) {}
    engine::GameObject* build(engine::Engine& e, engine::GameObject* parent) const override {
        return &e.createObject(name_, parent);
    }

  private:
    std::string name_;
};

struct SceneLog {
    std::map<std::string, int> loads;

    void attach(engine::Engine& e, std::vector<std::string> scenes) {
        e.setSceneList(std::move(scenes));
        e.setSceneBuilder([this](const std::string& name) {
            ++loads[name];
            return std::make_unique<EmptyScene>(name);
        });
    }
    int total() const {
        int n = 0;
        for (const auto& [name, count] : loads)
            n += count;
        return n;
    }
};

} // namespace menus
