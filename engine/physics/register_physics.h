#pragma once
#include "engine/physics/physics_settings.h"

namespace engine {
class TypeRegistry;
struct ProjectSettings;
// Bodies, colliders and effectors as scene data may name them.
void registerPhysics(TypeRegistry& registry);
// The physics part of the project settings.
PhysicsSettings physicsSettingsFrom(const ProjectSettings& project);
} // namespace engine
