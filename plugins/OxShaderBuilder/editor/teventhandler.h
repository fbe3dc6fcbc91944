#pragma once

#include <functional>

// A single event handler of a control: an owner and one of its member
// functions taking the control. An empty handler (no owner) is ignored, and
// the control never owns the handler's owner.
template <class Control> class TEventHandler {
public:
    TEventHandler() = default;
    template <class Owner>
    TEventHandler(Owner* owner, void (Owner::*member)(Control*))
        : context(owner),
          call(owner ? std::function<void(Control*)>([owner, member](Control* control) { (owner->*member)(control); })
                     : std::function<void(Control*)>())
    {
    }

    bool isEmpty() const { return context == nullptr; }
    // Calls the owner's member with the control; does nothing when empty.
    void operator()(Control* control) const
    {
        if (context)
            call(control);
    }

private:
    const void* context = nullptr;
    std::function<void(Control*)> call;
};
