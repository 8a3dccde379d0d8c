/*
 * Does the same name binding for the components placed in a level: the flow controller,
 * checkpoints, triggers, resettable objects and the day and night colouring. What is bound is
 * mostly setup, while state that changes during play, such as the current room and the last
 * checkpoint, stays inside the components.
 */
#include "game/flow/register_level_flow.h"

#include "engine/content/registry.h"
#include "engine/render/render_codecs.h"
#include "game/flow/cambio_dia.h"
#include "game/flow/checkpoint.h"
#include "game/flow/flow_controller.h"
#include "game/flow/object_reset.h"
#include "game/flow/trigger_event.h"

namespace game {

void registerLevelFlow(engine::TypeRegistry& r) {
    // The bound fields are the level's setup: rooms, fall limit, fade and debug options. The
    // pending room jump is static and belongs to no single component, so it is not a field here.
    // The three timer methods are bound on this component as well, which lets data that refers to
    // the flow controller drive the clock on the same object.
    r.component<FlowController>("FlowController")
        .field("levelData", &FlowController::levelData)
        .field("debug_skipToARoomOnStart", &FlowController::debug_skipToARoomOnStart)
        .field("roomIndexToGo", &FlowController::roomIndexToGo)
        .field("showRoomLabels", &FlowController::showRoomLabels)
        .field("showExitArrows", &FlowController::showExitArrows)
        .field("lowerLimit", &FlowController::lowerLimit)
        .field("fadeImg", &FlowController::fadeImg)
        .field("fadeTime", &FlowController::fadeTime)
        .field("showViewFansInStealthRooms", &FlowController::showViewFansInStealthRooms)
        .field("rooms", &FlowController::rooms)
        .method("ExitLevel", &FlowController::ExitLevel)
        .method("SaveClearedLevel", &FlowController::SaveClearedLevel)
        .method("PauseTimer", &FlowController::PauseTimer)
        .method("ReanudeTimer", &FlowController::ReanudeTimer);
    // Registered by name alone, with no fields or methods for data to set or call.
    r.component<Checkpoint>("Checkpoint");
    // Names the flag values used by the triggerFlags field below; a new enumerator needs an entry
    // here before data can name it.
    r.enumeration<TriggerEvent::TriggerFlag>("TriggerFlag",
                                             {{"None", TriggerEvent::TriggerFlag::None},
                                              {"ToggleObject", TriggerEvent::TriggerFlag::ToggleObject},
                                              {"Event", TriggerEvent::TriggerFlag::Event},
                                              {"EnableCollider", TriggerEvent::TriggerFlag::EnableCollider},
                                              {"ChangeCamSize", TriggerEvent::TriggerFlag::ChangeCamSize}});
    r.component<TriggerEvent>("TriggerEvent")
        .field("useOnce", &TriggerEvent::useOnce)
        .field("tagFilter", &TriggerEvent::tagFilter)
        .field("triggerFlags", &TriggerEvent::triggerFlags)
        .field("toggleObject", &TriggerEvent::toggleObject)
        .field("objectToToggle", &TriggerEvent::objectToToggle)
        .field("sizeForCam", &TriggerEvent::sizeForCam)
        .field("timeToSetCamSize", &TriggerEvent::timeToSetCamSize)
        .field("eventToActivate", &TriggerEvent::eventToActivate)
        .field("colliderToEnable", &TriggerEvent::colliderToEnable);
    // The original position is not bound because onCreate overwrites it with the object's placed
    // position. ResetPos is, so data can also trigger the return without a respawn.
    r.component<ObjectReset>("ObjectReset").method("ResetPos", &ObjectReset::ResetPos);
    // Both colour sets and both intensities are data, and DayColor and NightColor can be called by
    // name.
    r.component<CambioDia>("CambioDia")
        .field("m_SpriteRenderer", &CambioDia::m_SpriteRenderer)
        .field("D_Colors", &CambioDia::D_Colors)
        .field("N_Colors", &CambioDia::N_Colors)
        .field("luz", &CambioDia::luz)
        .field("DayIntensity", &CambioDia::DayIntensity)
        .field("NightIntensity", &CambioDia::NightIntensity)
        .method("DayColor", &CambioDia::DayColor)
        .method("NightColor", &CambioDia::NightColor);
}

} // namespace game
