#!/usr/bin/env python3
"""Writes the enemy templates (content/templates/enemies/<kind>.json) and their stats records
(content/records/enemies/<kind>.json) from the table below, with the shared hitbox, projectile
picture and preview-dot templates. Run after tools/art/enemy_art.py, whose art and controllers they
name:

    python3 tools/art/enemy_content.py     (the output is committed; designers may edit it after)

A scene places a kind with {"template": "enemies/lanzaA", ...} and changes its hub's fields with
"set" (a patrol's radius, the skin: "Blue" or "Red").
"""
import os

from enemy_art import KINDS, SKINS
from player_art import write_json

GROUND_MASK = (1 << 8) | (1 << 15)  # what the wall and ledge rays find

# kind: enemy kind, hub, behaviour, attack driver (component, its type), hit points, speed, view width,
# view and reach distances, cool-down, projectile picture
TABLE = {
    "minionA": ("MinionA", "Rush", None, None, 1, 2.5, 30, 6, 1.4, 1.0, None),
    "minionB": ("MinionB", "Rush", None, ("Melees", "Mid"), 3, 1.5, 30, 6, 1.2, 1.2, None),
    "minionC": ("MinionC", "Patrulla", None, ("Melees", "Combo"), 1, 2.0, 30, 7, 1.4, 1.0, None),
    "minionHonda": ("MinionHonda", "Enemy", "Estático", None, 1, 0, 30, 6, 1.4, 1.0, None),
    "escudoA": ("EscudoA", "Patrulla", None, ("Melees", "Mid"), 4, 1.2, 30, 6, 1.4, 1.5, None),
    "escudoB": ("EscudoB", "Enemy", "WatchPoint", ("Melees", "Mid"), 4, 1.2, 30, 6, 1.4, 1.5, None),
    "lanzaA": ("LanzaA", "Patrulla", None, ("Melees", "Combo"), 2, 1.5, 30, 7, 2.0, 1.0, None),
    "lanzaB": ("LanzaB", "Enemy", "Estático", ("Melees", "Mid"), 2, 0, 30, 7, 2.4, 1.0, None),
    "rangedA": ("RangedA", "Enemy", "Estático", ("Proyectile", "RangedA"), 2, 0, 40, 9, 8.0, 1.8, "arrow"),
    "rangedB": ("RangedB", "Enemy", "WatchPoint", ("Proyectile", "RangedB"), 2, 1.5, 40, 9, 8.0, 1.8, "bolt"),
    "parabolaA": ("ParabolaA", "Enemy", "Estático", ("Proyectile", "ParabolaA"), 2, 0, 40, 9, 7.0, 2.5, "stone"),
    "parabolaB": ("ParabolaB", "Enemy", "WatchPoint", ("Proyectile", "ParabolaB"), 2, 1.0, 40, 9, 7.0, 2.5,
                  "boulder"),
}
HALF_HEIGHT = 1.1  # of the enemy's box; the art stands on its bottom edge


def template(kind):
    enemy_kind, hub, behaviour, driver, hp, *_rest, picture = TABLE[kind]
    name = enemy_kind
    wide = KINDS[kind]["torso"][0] > 10
    hub_fields = {"type": hub, "data": "enemies/" + kind, "fieldOfView": name + "/View", "skin": "Blue",
                  "need2TurnWNoGround": True, "proyectileLifeTime": 4}
    if hub in ("Patrulla", "Rush"):
        hub_fields["patrolRadius"] = 3
    if hub == "Patrulla":
        hub_fields["particula"] = name + "/Alert"
    if enemy_kind.startswith("Lanza"):
        hub_fields["stopOnGroundAttack"] = True
    components = [
        {"type": "Rigidbody2D", "mass": 1, "gravityScale": 3, "fixedRotation": True, "interpolation": "Interpolate"},
        {"type": "BoxCollider2D", "size": [1.2 if wide else 0.8, 2 * HALF_HEIGHT]},
        hub_fields,
        {"type": "EnemyMovement"},
        dict({"type": "EnemyAttacks", "hitboxPrefab": "enemies/hitbox", "proyectilePrefab": "enemies/proyectile"},
             **({"sprite": "enemies/props/" + picture} if picture else {})),
        {"type": "EnemyLife", "maxHp": hp},
    ]
    if behaviour == "WatchPoint":
        components.append({"type": "WatchPoint", "orientation": False, "distance": 2})
    elif behaviour:
        components.append({"type": behaviour})
    if driver:
        components.append({"type": driver[0], "fields": {"type": driver[1]}})
    children = [
        {"name": "EnemyAnimator", "position": [0, -HALF_HEIGHT],
         "components": [{"type": "SpriteRenderer", "sprite": "enemies/%s_Blue/idle_0" % kind, "sortingOrder": 4},
                        {"type": "Animator", "controller": "enemies/%s_Blue" % kind},
                        {"type": "EnemyAnimations"}]},
        {"name": "View", "components": [{"type": "FieldOfView", "layerMask": GROUND_MASK, "startingAngle": -170}]},
    ]
    if hub == "Patrulla":
        children.append({"name": "Alert", "active": False, "position": [0, HALF_HEIGHT + 0.3],
                         "components": [{"type": "SpriteRenderer", "sprite": "enemies/props/alert",
                                         "sortingOrder": 6}]})
    if enemy_kind.startswith("Parabola"):
        # Pulled back down and to the right: the stone leaves up and to the left.
        children += [{"name": "Pointer", "position": [1.2, -0.9]}, {"name": "Origin"}]
        components.append({"type": "Parabolic", "pointer": name + "/Pointer", "origin": name + "/Origin",
                           "point": "enemies/dot", "numberOfPoints": 8, "spaceBetweenPoints": 0.1})
    return {"object": {"name": name, "tag": "Enemy", "layer": "Enemy", "components": components,
                       "children": children}}


def data(kind):
    enemy_kind, _hub, _b, _d, hp, speed, fov, view, reach, cooldown, _p = TABLE[kind]
    return {"type": "EnemyData", "fields": {"type": enemy_kind}, "life": hp, "speed": speed, "fieldOfView": fov,
            "distanceOfView": view, "distanceOfHit": reach, "cooldownTime": cooldown,
            "animators": ["enemies/%s_%s" % (kind, skin) for skin in SKINS]}


SHARED = {
    # An enemy's strike and every shot and stone: a trigger box that hurts the player's hurt box.
    "hitbox": {"object": {"name": "Hitbox", "layer": "Default", "components": [
        {"type": "BoxCollider2D", "isTrigger": True, "size": [1, 1]}, {"type": "Hitbox"}]}},
    "proyectile": {"object": {"name": "Picture", "components": [{"type": "SpriteRenderer", "sortingOrder": 6}]}},
    "dot": {"object": {"name": "Dot", "components": [
        {"type": "SpriteRenderer", "sprite": "enemies/props/dot", "sortingOrder": 6}]}},
}


def main():
    content = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
    templates, records = os.path.join(content, "templates", "enemies"), os.path.join(content, "records", "enemies")
    os.makedirs(templates, exist_ok=True)
    os.makedirs(records, exist_ok=True)
    for kind in TABLE:
        write_json(template(kind), os.path.join(templates, kind + ".json"))
        write_json(data(kind), os.path.join(records, kind + ".json"))
    for name, doc in SHARED.items():
        write_json(doc, os.path.join(templates, name + ".json"))


if __name__ == "__main__":
    main()
