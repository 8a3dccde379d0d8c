/*
 * Plays effects and music through one sound object per identifier. On creation the first manager
 * becomes Instance, fills its two lists so that each identifier has an entry, then gives entries
 * without a sound an emitter from the sound library. The static play calls reach the lists through
 * Instance and use the identifier as the index, so the lists must be filled before anything plays.
 * The last two music requests are static and belong to no particular manager.
 */
#include "game/audio/audio_manager.h"

#include "engine/audio/audio_system.h"
#include "engine/audio/sound_emitter.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

#include <algorithm>

namespace game {
namespace {

engine::SoundEmitter* emitterOf(const engine::Ref<engine::GameObject>& sound) {
    return sound ? sound->getComponent<engine::SoundEmitter>() : nullptr;
}

// Grows the list to one entry per identifier, named after it; entries already there keep their names
// and sounds (when several entries share an identifier, the last one's sound wins).
template <class Item, class Id> void populate(std::vector<Item>& items, Id Item::*id, int count) {
    // Sounds are looked up in this snapshot because the loops below grow and rewrite the list
    // itself.
    const std::vector<Item> copy = items;
    // Starting at the current size makes each added entry's index equal its identifier: a list of
    // 3 gains entries 3, 4 and so on up to count - 1.
    for (int value = int(items.size()); value < count; ++value) {
        Item item(static_cast<Id>(value), nullptr);
        item.SetName();
        for (const Item& old : copy)
            if (old.*id == item.*id) item.sound = old.sound;
        items.push_back(item);
    }
    // Entries without a sound are passed over here, so they cannot wipe one: of two entries for
    // the same identifier, one with a sound and one without, both end up with the sound.
    for (Item& item : items)
        for (const Item& old : copy)
            if (old.*id == item.*id && old.sound) item.sound = old.sound;
}

// Gives every entry that has no sound object one that plays the library's sound of the same name.
template <class Item, class Id>
void attach(std::vector<Item>& items, Id Item::*id, const char* folder, bool loop, engine::GameObject& parent,
            engine::SoundLibrary& library) {
    for (Item& item : items) {
        // The library name is folder and identifier, such as "sfx/MaleJump". An entry the library
        // has no sound for stays empty, and playEntry logs an error when it is asked for.
        const std::string name = std::string(folder) + "/" + NameOf(item.*id);
        if (item.sound || item.*id == Id::None || !library.has(name)) continue;
        engine::GameObject& object = parent.engine().createObject(item.itemName, &parent);
        auto& emitter = object.addComponent<engine::SoundEmitter>();
        emitter.sound = name;
        emitter.loop = loop;
        item.sound = &object;
    }
}

template <class Id> bool withinList(std::size_t size, Id value, const char* kind) {
    // The unsigned cast lets one comparison reject both ends: -1 becomes 4294967295, which is
    // beyond the list.
    if (static_cast<std::uint32_t>(value) < size) return true;
    engine::log::error("AudioManager: " + std::string(kind) + " " + NameOf(value) +
                       " is beyond the list of " + kind + "s");
    return false;
}

// Plays an entry's sound, or says why it cannot. `None` has no sound and plays nothing.
template <class Item, class Id> void playEntry(const std::vector<Item>& items, Id value, const char* kind) {
    if (engine::SoundEmitter* e = emitterOf(items[static_cast<std::size_t>(value)].sound))
        e->play();
    else if (value != Id::None)
        engine::log::error("AudioManager: " + std::string(kind) + " " + NameOf(value) + " has no sound");
}

AudioManager* instanceFor(const std::string& request) {
    // The play calls are static and may come when no manager exists; the request text then goes to
    // the log and the caller gets null.
    AudioManager* m = AudioManager::Instance.get();
    if (!m) engine::log::error("AudioManager: there is no audio manager to " + request);
    return m;
}

} // namespace

AudioManager::AudioItem::AudioItem(ClipId _clipId, engine::GameObject* _sound)
    : clipId(_clipId), sound(_sound) {}
void AudioManager::AudioItem::SetName() {
    itemName = NameOf(clipId);
}

AudioManager::MusicItem::MusicItem(MusicId _musicId, engine::GameObject* _sound)
    : musicId(_musicId), sound(_sound) {}
void AudioManager::MusicItem::SetName() {
    itemName = NameOf(musicId);
}

AudioManager::PreviewableAudioItem::PreviewableAudioItem(const AudioItem& _item)
    : itemName(_item.itemName), clipId(_item.clipId) {}

AudioManager::PreviewableMusicItem::PreviewableMusicItem(const MusicItem& _item)
    : itemName(_item.itemName), musicId(_item.musicId) {}

void AudioManager::onCreate() {
    // A later manager destroys its own object and returns before it touches the lists or the
    // music, so the first one carries on undisturbed.
    if (Instance) {
        engine().destroy(gameObject());
        return;
    }
    Instance = this;
    engine().keepAcrossLoads(gameObject());
    PopulateItems();
    // Must follow PopulateItems, since it only fills entries that exist. PlayMusic comes last
    // because it needs both Instance and the attached sounds.
    AttachLibrarySounds();
    if (playMusicOnAwake) PlayMusic(MusicId::Plataforma1);
}

void AudioManager::PopulateItems() {
    populate(audioItems, &AudioItem::clipId, ClipIdCount);
    populate(musicItems, &MusicItem::musicId, MusicIdCount);
}

void AudioManager::AttachLibrarySounds() {
    auto* audio = engine().system<engine::AudioSystem>();
    if (!audio) return;
    attach(audioItems, &AudioItem::clipId, "sfx", false, gameObject(), audio->library());
    attach(musicItems, &MusicItem::musicId, "music", true, gameObject(), audio->library());
}

void AudioManager::PlaySFX(ClipId _clipId) {
    AudioManager* m = instanceFor("play the effect " + NameOf(_clipId));
    if (m && withinList(m->audioItems.size(), _clipId, "effect")) playEntry(m->audioItems, _clipId, "effect");
}

void AudioManager::PlayMusic(MusicId _musicId) {
    AudioManager* m = instanceFor("play the music track " + NameOf(_musicId));
    if (!m || !withinList(m->musicItems.size(), _musicId, "music track")) return;
    // Asking again for the current track returns before the stop loop, so the music does not
    // restart.
    if (_musicId == musicClipId) return;
    previousMusicClipId = musicClipId;
    musicClipId = _musicId;
    // Index 0 is None and is skipped. PlayMusic(MusicId::None) therefore stops the tracks and
    // starts nothing, which makes it the way to silence the music.
    for (std::size_t i = 1; i < std::min<std::size_t>(MusicIdCount, m->musicItems.size()); ++i)
        if (engine::SoundEmitter* e = emitterOf(m->musicItems[i].sound)) e->stop();
    playEntry(m->musicItems, _musicId, "music track");
}

void AudioManager::CrossfadeMusic(ClipId, float, float) {}
void AudioManager::CrossfadeToPreviousMusic(float, float) {}
void AudioManager::PauseMusic(bool) {}
void AudioManager::SetMusicVolume(float) {}
void AudioManager::ResetMusicVolume() {}
void AudioManager::PlaySpatialSFX(ClipId, float, engine::GameObject*, float, bool) {}
void AudioManager::StopAudioIfPlayingClip(int, ClipId) {}

} // namespace game
