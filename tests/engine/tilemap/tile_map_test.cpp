/*
 * Checks how a TileMap turns its rows of characters into merged solid rectangles, and that the
 * physics system gets colliders from them on the map object's layer.
 */
#include "engine/core/engine.h"
#include "engine/physics/physics_system.h"
#include "engine/tilemap/tile_map.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(TileMap, SolidCellsBecomeFewMergedRectangles) {
    TileMap m;
    m.rows = {"   ##   ", "########", "########", "##~~  ##"};
    m.solid = "#";
    // Rows 1 and 2 hold the same full-width run and merge into one rectangle of height 2. Row 3
    // splits in two, because '~' is not in solid.
    const std::vector<TileRect> expected = {{3, 0, 2, 1}, {0, 1, 8, 2}, {0, 3, 2, 1}, {6, 3, 2, 1}};
    EXPECT_EQ(m.solidRects(), expected);
}

TEST(TileMap, ABodyLandsOnTheBuiltGround) {
    Engine e;
    e.addSystem(std::make_unique<PhysicsSystem>(e));
    e.beginBatch(); // as the scene loader does: fields are set before the map is created
    GameObject& map = e.createObject("Ground");
    map.setLayer(8);
    auto& tiles = map.addComponent<TileMap>();
    tiles.rows = {"##########"};
    map.transform().setPosition(Vec3(-5, 0, 0));
    e.endBatch();
    auto hit = PhysicsSystem::of(e).raycast({0, 3}, {0, -1}, 10, 1u << 8);
    ASSERT_TRUE(hit);
    // The map stands at y = 0 and its top surface is half a unit higher.
    EXPECT_NEAR(hit->point.y, 0.5f, 1e-4);
    EXPECT_EQ(hit->object->layer(), 8);
    // A mask without the map's layer 8 must miss it.
    EXPECT_FALSE(PhysicsSystem::of(e).raycast({0, 3}, {0, -1}, 10, 1u << 9));
}
