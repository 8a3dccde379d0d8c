/*
 * Entering either kind of collider leads to Activate, which compares the visitor's tag with
 * tagFilter and runs the actions listed in triggerFlags. Leaving undoes only the object toggle,
 * and only for 2D colliders.
 */
#include "game/flow/trigger_event.h"

#include "game/camera/camera_follow.h"

#include <algorithm>

namespace game {

bool TriggerEvent::CheckFlag(TriggerFlag _flagToSearch) const {
    return std::find(triggerFlags.begin(), triggerFlags.end(), _flagToSearch) != triggerFlags.end();
}

void TriggerEvent::onStart() {
    col3D = gameObject().getComponent<engine::BoxCollider3D>();
    col2D = gameObject().getComponent<engine::Collider2D>();
    // Makes the zone's own colliders report overlaps instead of blocking, whatever the scene set.
    if (col3D) col3D->isTrigger = true;
    if (col2D) col2D->isTrigger = true;
}

void TriggerEvent::onTriggerBegin(const engine::Contact& contact) {
    if (contact.otherObject) Activate(contact.otherObject->tag);
}

void TriggerEvent::Activate(const std::string& _colTag) {
    for (const std::string& tag : tagFilter) {
        // The loop goes on after a match, so a tag listed twice runs the actions twice.
        if (tag != _colTag) continue;
        if (CheckFlag(TriggerFlag::ToggleObject))
            if (engine::GameObject* o = objectToToggle.get()) o->setActive(toggleObject);
        if (CheckFlag(TriggerFlag::Event)) eventToActivate.invoke();
        if (CheckFlag(TriggerFlag::EnableCollider))
            if (engine::BoxCollider3D* c = colliderToEnable.get()) c->setEnabled(true);
        if (CheckFlag(TriggerFlag::ChangeCamSize))
            if (CameraFollow* cam = CameraFollow::Instance.get())
                cam->SetSizeInSeconds(sizeForCam, timeToSetCamSize, false);
        // Comes after the actions, so the first matching entry still gets all of them before the
        // zone's colliders go off.
        if (useOnce) {
            if (engine::BoxCollider3D* c = col3D.get()) c->setEnabled(false);
            if (engine::Collider2D* c = col2D.get()) c->setEnabled(false);
        }
    }
}

void TriggerEvent::onTriggerEnd(const engine::Contact& contact) {
    // Leaving a 3D zone does nothing.
    if (!contact.otherObject || dynamic_cast<engine::BoxCollider3D*>(contact.collider)) return;
    // With toggleObject true, entering shows the object and leaving hides it; with false, the
    // reverse.
    for (const std::string& tag : tagFilter)
        if (tag == contact.otherObject->tag && CheckFlag(TriggerFlag::ToggleObject))
            if (engine::GameObject* o = objectToToggle.get()) o->setActive(!toggleObject);
}

} // namespace game
