/*
 * Binds the UI component types, their enums and their editable fields to the names used in scene
 * data. Each string is part of the data format, so renaming a C++ member is harmless while its
 * string stays the same.
 */
#include "engine/ui/register_ui.h"

#include "engine/content/authored_event.h"
#include "engine/render/render_codecs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/menu.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_controls.h"

namespace engine {

void registerUi(TypeRegistry& r) {
    r.enumeration<CanvasRenderMode>("CanvasRenderMode", {{"ScreenSpace", CanvasRenderMode::ScreenSpace},
                                                         {"WorldSpace", CanvasRenderMode::WorldSpace}});
    // layoutText depends on the numeric order of these enumerators: value % 3 is the column and
    // value / 3 the row, so MiddleRight (5) is column 2, row 1.
    r.enumeration<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                             {"UpperCenter", TextAnchor::UpperCenter},
                                             {"UpperRight", TextAnchor::UpperRight},
                                             {"MiddleLeft", TextAnchor::MiddleLeft},
                                             {"MiddleCenter", TextAnchor::MiddleCenter},
                                             {"MiddleRight", TextAnchor::MiddleRight},
                                             {"LowerLeft", TextAnchor::LowerLeft},
                                             {"LowerCenter", TextAnchor::LowerCenter},
                                             {"LowerRight", TextAnchor::LowerRight}});
    // No fields: whether the children show is worked out from UiSystem on each update.
    r.component<TouchControls>("TouchControls");
    // No fields either: layout reads only the mask's presence, its enabled flag and the element's
    // rectangle.
    r.component<RectMask>("RectMask");
    // sortingOrder counts for root canvases only, since a canvas nested in another is laid out as
    // part of its root.
    r.component<Canvas>("Canvas")
        .field("renderMode", &Canvas::renderMode)
        .field("referenceResolution", &Canvas::referenceResolution)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .field("sortingOrder", &Canvas::sortingOrder)
        .field("worldCanvasSize", &Canvas::worldCanvasSize)
        .field("unitsPerWorldUnit", &Canvas::unitsPerWorldUnit);
    // The computed rectangle is not a field, because UiSystem::layout() overwrites it.
    r.component<RectTransform>("RectTransform")
        .field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("offsetMin", &RectTransform::offsetMin)
        .field("offsetMax", &RectTransform::offsetMax)
        .field("pivot", &RectTransform::pivot);
    // color and raycastTarget are members of Graphic, which is abstract, so each concrete graphic
    // lists them itself. A new graphic type has to do the same.
    r.component<Image>("Image")
        .field("color", &Image::color)
        .field("raycastTarget", &Image::raycastTarget)
        .field("sprite", &Image::sprite)
        .field("preserveAspect", &Image::preserveAspect);
    r.component<RawImage>("RawImage")
        .field("color", &RawImage::color)
        .field("raycastTarget", &RawImage::raycastTarget)
        .field("texture", &RawImage::texture);
    // Text's constructor turns raycastTarget off, so a label that should catch touches has to set
    // it in data.
    r.component<Text>("Text")
        .field("color", &Text::color)
        .field("raycastTarget", &Text::raycastTarget)
        .field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment)
        .field("lineSpacing", &Text::lineSpacing)
        .field("wrap", &Text::wrap)
        .field("font", &Text::font);
    // Setting interactable to false also takes the button out of Menu::buttons(), so neither the
    // focus nor Submit reaches it.
    r.component<Button>("Button")
        .field("hitPadding", &Button::hitPadding)
        .field("interactable", &Button::interactable)
        .field("pressedSprite", &Button::pressedSprite)
        .field("disabledSprite", &Button::disabledSprite)
        .field("onPress", &Button::onPress)
        .field("onRelease", &Button::onRelease)
        .field("onClick", &Button::onClick);
    r.component<PointerDownArea>("PointerDownArea")
        .field("hitPadding", &PointerDownArea::hitPadding)
        .field("onPointerDown", &PointerDownArea::onPointerDown)
        .field("onPointerUp", &PointerDownArea::onPointerUp);
    // The four input names are plain strings looked up on each update, so a panel can use other
    // inputs without code. The focus index is left out, as onEnable() resets it to 0.
    r.component<Menu>("Menu")
        .field("focusMarker", &Menu::focusMarker)
        .field("markerPadding", &Menu::markerPadding)
        .field("previous", &Menu::previous)
        .field("next", &Menu::next)
        .field("submit", &Menu::submit)
        .field("back", &Menu::back)
        .field("onBack", &Menu::onBack);
}

} // namespace engine
