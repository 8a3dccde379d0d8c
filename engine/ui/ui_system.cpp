/*
 * Flattens the canvases into a list of elements, draws that list from front to back of the vector
 * and searches it in reverse for touches, so within a render mode the topmost element is hit
 * first. Drawing and presses run layout() before reading the list; hitArea() and drawDebug() rely
 * on the last layout. Layout works in canvas units with y up, painting and touches in reference
 * pixels with y down, and toReference() and referenceToCanvas() go between them. fingers_ ties
 * each press to its target until the lift or cancel.
 */
#include "engine/ui/ui_system.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Without a render system no pass is added and the display's dpi is not read.
UiSystem::UiSystem(Engine& engine, RenderSystem* render) : engine_(engine), render_(render) {
    if (!render_) return;
    render_->addPass(this);
    setDisplayDpi(render_->window().displayDpi());
}

// Calls into render_, which must therefore outlive this object.
UiSystem::~UiSystem() {
    if (render_) render_->removePass(this);
}

Vec2 UiSystem::screenSize() const {
    const Letterbox& l = currentLetterbox();
    return {float(l.referenceWidth), float(l.referenceHeight)};
}

// ---- layout ------------------------------------------------------------------------------------

void UiSystem::layout() {
    elements_.clear();
    std::vector<Canvas*> canvases;
    for (Canvas* c : Roster<Canvas>::of(engine_)) {
        const GameObject* above = c->gameObject().parent();
        if (!above || !above->getComponentInParent<Canvas>())
            canvases.push_back(c); // nested canvases join their root
    }
    // Stable, so canvases of equal sortingOrder keep their roster order instead of swapping
    // between layouts.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    // Starts from the identity mapping: the canvas object's own transform is applied later, in
    // toReference(), and only for world canvases.
    for (Canvas* c : canvases)
        layoutChildren(c->gameObject(), c->rectFor(screenSize()), {1, 1}, {0, 0}, *c, std::nullopt);
}

void UiSystem::layoutChildren(GameObject& parent, const UiRect& parentLayout, Vec2 scale, Vec2 offset,
                              Canvas& canvas, const std::optional<UiRect>& clip) {
    for (GameObject* child : parent.children()) {
        if (!child->activeInHierarchy()) continue;
        RectTransform* rt = child->getComponent<RectTransform>();
        if (!rt) {
            // An object without a RectTransform is passed through: its children use the rectangle
            // above it, its transform is ignored and it gets no element of its own.
            layoutChildren(*child, parentLayout, scale, offset, canvas, clip);
            continue;
        }
        const UiRect local = rt->placeIn(parentLayout);
        const Vec2 pivotPoint = local.min + local.size() * rt->pivot;
        const Vec2 ls(child->transform().localScale());
        const Vec2 lp(child->transform().localPosition());
        // This element's mapping: scale about its pivot, move by its local position, then the parent's.
        const Vec2 s = ls * scale;
        // Expands (pivot + (p - pivot) * ls + lp) * scale + offset into p * s + o. With pivot 50,
        // local scale 2 and nothing else, o is -50: point 50 stays put and 100 goes to 150.
        const Vec2 o = (pivotPoint * (Vec2(1) - ls) + lp) * scale + offset;
        const Vec2 a = local.min * s + o, b = local.max * s + o;
        // A negative scale swaps the corners, so they are sorted again.
        rt->rect_ = {glm::min(a, b), glm::max(a, b)};
        // Stores the clip from above, so a mask limits its children and not its own graphic.
        elements_.push_back({child, rt, &canvas, glm::abs(s), clip});
        std::optional<UiRect> inner = clip;
        // Nested masks intersect. If they do not overlap, min passes max, which contains() rejects
        // and drawCanvases() skips.
        if (const RectMask* mask = child->getComponent<RectMask>(); mask && mask->enabled())
            inner = clip ? UiRect{glm::max(clip->min, rt->rect_.min), glm::min(clip->max, rt->rect_.max)}
                         : rt->rect_;
        // Children get the untransformed rectangle, because s and o already carry the transform;
        // passing rect_ would apply it twice.
        layoutChildren(*child, local, s, o, canvas, inner);
    }
}

// Reference pixels per canvas unit, or 0 when a world canvas has no camera or no usable unit size;
// callers must test for that before dividing. At 100 pixels per world unit, scale 1 and 50 canvas
// units per world unit, the result is 2.
float UiSystem::canvasPixelsPerUnit(const Canvas& canvas) const {
    if (canvas.renderMode == CanvasRenderMode::ScreenSpace) return canvas.scaleFactor(screenSize());
    const Camera* cam = Camera::main(engine_);
    if (!cam || canvas.unitsPerWorldUnit <= 0) return 0;
    return cam->pixelsPerUnit() * std::abs(canvas.transform().lossyScale().y) / canvas.unitsPerWorldUnit;
}

FRect UiSystem::toReference(const Canvas& canvas, const UiRect& r) const {
    const float height = screenSize().y;
    if (canvas.renderMode == CanvasRenderMode::ScreenSpace) {
        const float s = canvas.scaleFactor(screenSize());
        // The top edge in y-down pixels comes from max.y: at height 1080 and scale 1, a rectangle
        // from y 0 to 100 starts at 980.
        return {r.min.x * s, height - r.max.y * s, r.size().x * s, r.size().y * s};
    }
    const Camera* cam = Camera::main(engine_);
    if (!cam || canvas.unitsPerWorldUnit <= 0) return {};
    const Vec3 origin = canvas.transform().drawnPosition(); // where it is seen, and so touched
    const Vec2 scale = Vec2(canvas.transform().lossyScale()) / canvas.unitsPerWorldUnit;
    auto toScreen = [&](Vec2 p) {
        // Canvas coordinates start at the lower-left corner while the object's position is the
        // canvas centre, hence the half size.
        const Vec2 world = Vec2(origin) + (p - canvas.worldCanvasSize * 0.5f) * scale;
        const Vec3 s = cam->worldToScreenPoint(Vec3(world, origin.z));
        return Vec2(s.x, height - s.y);
    };
    // The y flip, or a negative scale, can swap the corners, so the result is built from the
    // smaller values and absolute sizes.
    const Vec2 a = toScreen(r.min), b = toScreen(r.max);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool UiSystem::referenceToCanvas(const Canvas& canvas, Vec2 reference, Vec2& out) const {
    const float height = screenSize().y;
    if (canvas.renderMode == CanvasRenderMode::ScreenSpace) {
        const float s = canvas.scaleFactor(screenSize());
        out = {reference.x / s, (height - reference.y) / s};
        return true;
    }
    const Camera* cam = Camera::main(engine_);
    const Vec2 scale = Vec2(canvas.transform().lossyScale()) / canvas.unitsPerWorldUnit;
    if (!cam || scale.x == 0 || scale.y == 0) return false;
    const Vec2 world(cam->screenToWorldPoint({reference.x, height - reference.y, 0}));
    // The inverse of toScreen in toReference(). Both must use the same drawn position, scale and
    // half size, or touches land beside what is seen.
    out = (world - Vec2(canvas.transform().drawnPosition())) / scale + canvas.worldCanvasSize * 0.5f;
    return true;
}

// Needs a current layout; a control that has no element in it gets a zero rectangle.
UiRect UiSystem::hitArea(const PointerTarget& control) const {
    const RectTransform* rt = control.gameObject().getComponent<RectTransform>();
    auto e = std::find_if(elements_.begin(), elements_.end(), [&](const Element& x) { return x.rect == rt; });
    if (!rt || e == elements_.end()) return {};
    UiRect r{rt->rect().min - control.hitPadding, rt->rect().max + control.hitPadding};
    // The minimum touch size: dp to real pixels, real pixels to reference pixels, then to canvas units.
    const Letterbox& l = currentLetterbox();
    const float referencePerReal = float(l.referenceHeight) / float(std::max(l.viewport.h, 1));
    const float ppu = canvasPixelsPerUnit(*e->canvas);
    if (ppu <= 0) return r;
    // With minTouchDp 40 at 320 dpi, 80 real pixels are needed; at 0.5 reference pixels per real
    // one and 2 per canvas unit that is 20 units. A side of 12 then grows by 4 at each end, and a
    // side of 20 or more is left alone.
    const float least = minTouchDp * dpi_ / 160 * referencePerReal / ppu;
    const Vec2 grow = glm::max(Vec2(least) - r.size(), Vec2(0)) * 0.5f;
    return {r.min - grow, r.max + grow};
}

// ---- touches -----------------------------------------------------------------------------------

bool UiSystem::hits(const Element& e, Vec2 p, PointerTarget*& target, bool& blocked) const {
    if (e.clip && !e.clip->contains(p)) return false; // masked away
    // Controls on the object go first, so their enlarged area counts beyond the element's
    // rectangle, though never outside the clip.
    for (PointerTarget* t : e.object->getComponents<PointerTarget>())
        if (t->enabled() && hitArea(*t).contains(p)) {
            target = t;
            return true;
        }
    for (Graphic* g : e.object->getComponents<Graphic>()) {
        if (!g->enabled() || !g->raycastTarget || !e.rect->rect().contains(p)) continue;
        blocked = true;
        const GameObject* stop = &e.canvas->gameObject();
        // A touched graphic hands over to the nearest enabled control, from its own object up to
        // but excluding the canvas. With none found the touch still counts as a hit, so it does
        // not reach elements behind.
        for (GameObject* o = e.object; o && o != stop; o = o->parent())
            for (PointerTarget* t : o->getComponents<PointerTarget>())
                if (t->enabled()) {
                    target = t;
                    return true;
                }
        return true;
    }
    return false;
}

// Returns whether the UI has this finger. One that went down outside the UI stays unknown, so its
// moves and lift return false.
bool UiSystem::handlePointer(const PointerEvent& event) {
    const Vec2 at = currentLetterbox().normalizedToReference(event.position);
    auto it = fingers_.find(event.fingerId);
    if (event.phase == PointerPhase::Down) {
        if (!event.mouse) touchScreen_ = true;
        if (it != fingers_.end()) { // its lift was lost: let go of what it held first
            handlePointer({event.fingerId, event.position, PointerPhase::Cancel});
        }
        // The recursive cancel erased the entry behind it, so the iterator must not be used from
        // here on in this branch.
        layout();
        for (auto e = elements_.rbegin(); e != elements_.rend(); ++e) {
            Vec2 p;
            if (!referenceToCanvas(*e->canvas, at, p)) continue;
            PointerTarget* target = nullptr;
            bool blocked = false;
            if (!hits(*e, p, target, blocked)) continue;
            Finger f{nullptr, e->canvas, at};
            // A control that refuses the press leaves target null, yet the finger is still
            // recorded and the press consumed.
            if (target && target->acceptsPointer()) {
                f.target = target;
                target->pointerDown();
            }
            fingers_[event.fingerId] = f;
            return true;
        }
        return false;
    }
    if (it == fingers_.end()) return false;
    it->second.position = at;
    if (event.phase == PointerPhase::Move) return true;

    // Copied and erased before pointerUp(), so the finger is already released when the control's
    // handlers run.
    Finger f = it->second;
    fingers_.erase(it);
    if (PointerTarget* t = f.target.get()) {
        bool inside = false;
        // A cancel never counts as inside. A lift is tested against a new layout, since the
        // control may have moved during the press.
        if (event.phase == PointerPhase::Up && f.canvas) {
            layout();
            Vec2 p;
            inside = referenceToCanvas(*f.canvas, at, p) && hitArea(*t).contains(p);
        }
        t->pointerUp(inside);
    }
    return true;
}

bool UiSystem::fingerOnUi(int fingerId) const {
    return fingers_.contains(fingerId);
}

// ---- drawing -----------------------------------------------------------------------------------

void UiSystem::drawCanvases(Painter& painter, bool worldSpace) {
    std::optional<UiRect> clipped; // the clip the painter has now
    for (const Element& e : elements_) {
        if ((e.canvas->renderMode == CanvasRenderMode::WorldSpace) != worldSpace) continue;
        // Includes the element's own scale, so text is rendered at the size it is shown.
        const float ppu = canvasPixelsPerUnit(*e.canvas) * e.scale.y;
        if (ppu <= 0) continue;
        // The painter's clip is set only when it changes from one element to the next.
        if (e.clip != clipped) {
            clipped = e.clip;
            painter.setClip(e.clip ? std::optional<FRect>(toReference(*e.canvas, *e.clip)) : std::nullopt);
        }
        if (e.clip && (e.clip->size().x <= 0 || e.clip->size().y <= 0)) continue;
        const FRect dst = toReference(*e.canvas, e.rect->rect());
        for (Graphic* g : e.object->getComponents<Graphic>())
            if (g->enabled()) g->paint(painter, dst, ppu, *this);
    }
    // Leaves no clip behind for whatever is painted next.
    if (clipped) painter.setClip(std::nullopt);
}

void UiSystem::drawWorldUi(Painter& painter, const Camera&) {
    layout();
    drawCanvases(painter, true);
}

void UiSystem::drawScreenUi(Painter& painter, int, int) {
    layout();
    drawCanvases(painter, false);
}

// Outlines hit areas, padding and minimum size included, from the last layout; disabled controls
// are outlined too.
void UiSystem::drawDebug(Painter& painter) {
    for (const Element& e : elements_)
        for (const PointerTarget* t : e.object->getComponents<PointerTarget>()) {
            const FRect r = toReference(*e.canvas, hitArea(*t));
            const Color green{0.2f, 1, 0.3f, 1};
            painter.line({r.x, r.y}, {r.x + r.w, r.y}, green);
            painter.line({r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, green);
            painter.line({r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}, green);
            painter.line({r.x, r.y + r.h}, {r.x, r.y}, green);
        }
}

} // namespace engine
