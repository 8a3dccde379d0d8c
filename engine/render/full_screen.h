#pragma once
// Passes over the whole frame.
//
// FullScreenFade darkens the screen by its material's "_Amount": 0 is fully dark, 2 is clear, linear
// in between. It covers the world and every canvas, so a room change hides the HUD too.
// ScreenEffect is the camera's own effect, applied to the world and world-space UI before the
// screen-space UI: shader "tint" multiplies by "_Color"; "vignette" darkens the edges by "_Amount" (0..1).
#include "engine/render/material.h"
#include "engine/render/roster.h"

namespace engine {

class FullScreenFade : public Rostered<FullScreenFade> {
  public:
    static constexpr const char* amountProperty = "_Amount";
    static constexpr float darkAmount = 0;
    static constexpr float clearAmount = 2;

    FullScreenFade() : material("fade") { material.setFloat(amountProperty, clearAmount); }

    Material material;
    Color color{0, 0, 0, 1}; // the colour faded to

    float amount() const { return material.getFloat(amountProperty, clearAmount); }
    void setAmount(float value) { material.setFloat(amountProperty, value); }
    // How much of the fade colour covers the screen, 0..1.
    float coverage() const;
};

class ScreenEffect : public Rostered<ScreenEffect> {
  public:
    ScreenEffect() : material("tint") {}
    Material material;
};

} // namespace engine
