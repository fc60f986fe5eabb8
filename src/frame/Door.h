#pragma once

namespace zelva {

// A door between areas: what a lower area needs of a screen that a higher
// area builds, declared by the lower area as an interface deriving from
// Door<Interface>. The higher area implements it and keeps one object of
// the implementation at file scope of its unit, so the door is there while
// that library is loaded; the lower area reaches it through
// Interface::current() and neither includes nor links the higher one.
// Null when the higher area is not loaded: the caller tells the user the
// screen is not there.
template <class Interface>
class Door {
public:
    [[nodiscard]] static const Interface* current() { return s_current; }

    Door(const Door&) = delete;
    Door& operator=(const Door&) = delete;

protected:
    Door() : m_previous(s_current) { s_current = static_cast<const Interface*>(this); }
    // A door that stood in for another (a test's stand-in) gives its place
    // back as it goes.
    ~Door()
    {
        if (s_current == this)
            s_current = m_previous;
    }

private:
    inline static const Interface* s_current = nullptr;
    const Interface* m_previous;
};

}  // namespace zelva
