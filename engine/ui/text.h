#pragma once
// A text label: UTF-8, multi-line ('\n' and wrapping at the box's width), aligned in its box.
// Labels do not catch touches unless raycastTarget is set.
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Fonts;

class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 24; // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool wrap = true;
    std::string font; // a .ttf file; empty: the UI's default font

    // The lines for a box of that many pixels, with the font at pixelSize.
    std::vector<TextLine> layout(Fonts& fonts, Vec2 boxPixels, int pixelSize) const;
    void paint(Painter& painter, const FRect& dst, float pixelsPerUnit, UiSystem& ui) override;

  private:
    struct Rendered {
        TextLine line;
        std::shared_ptr<Texture> texture;
    };
    std::string cacheKey_;
    std::vector<Rendered> rendered_; // kept until the text or its box changes
};

} // namespace engine
