#pragma once
namespace engine {
class TypeRegistry;
// Controller and override records, and the Animator component.
void registerAnim(TypeRegistry& registry);
} // namespace engine
