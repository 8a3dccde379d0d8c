/*
 * Builds opaque day and night colours once at creation, then applies one of them, with the
 * matching light intensity, on request. Later changes to D_Colors or N_Colors therefore have no
 * effect on the tint.
 */
#include "game/flow/cambio_dia.h"

namespace game {

void CambioDia::onCreate() {
    Instance = this;
    d_NewColor = {D_Colors.x, D_Colors.y, D_Colors.z, 1};
    n_NewColor = {N_Colors.x, N_Colors.y, N_Colors.z, 1};
}

void CambioDia::SetTimeOfDayColor(TimeOfDay _timeOfDay) {
    const bool day = _timeOfDay == TimeOfDay::Day; // anything else counts as night
    for (const auto& r : m_SpriteRenderer)
        if (engine::SpriteRenderer* s = r.get()) s->color = day ? d_NewColor : n_NewColor;
    if (engine::GlobalLight2D* light = luz.get()) light->intensity = day ? DayIntensity : NightIntensity;
}

} // namespace game
