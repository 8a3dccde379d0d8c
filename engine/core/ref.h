#pragma once
// Lifetime tracking shared by objects and components, and the weak handle built on it.
#include <memory>

namespace engine {

// Anything a weak handle can point at. Destroying it makes every handle read as absent at once,
// even while its memory is still kept until the end of the frame.
class Object {
  public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    bool alive() const { return static_cast<bool>(alive_); }
    std::weak_ptr<const void> lifetime() const { return alive_; }

  protected:
    void markDead() { alive_.reset(); }

  private:
    std::shared_ptr<const void> alive_ = std::make_shared<char>(0);
};

// A reference that reads as null once its target is destroyed (in this scene or an earlier one).
template <class T> class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }

    template <class U> Ref(const Ref<U>& other) : ptr_(other.raw()), life_(other.rawLifetime()) {}

    void reset(T* target = nullptr) {
        ptr_ = target;
        life_ = target ? static_cast<const Object*>(target)->lifetime() : std::weak_ptr<const void>{};
    }

    T* get() const { return ptr_ && !life_.expired() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

    // For conversions between handle types only.
    T* raw() const { return ptr_; }
    const std::weak_ptr<const void>& rawLifetime() const { return life_; }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> life_;
};

} // namespace engine
