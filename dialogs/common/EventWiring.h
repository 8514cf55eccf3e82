#ifndef VELMORA_GUI_EVENTWIRING_H
#define VELMORA_GUI_EVENTWIRING_H

// Layout classes connect their events in their constructor and disconnect the
// same list in their destructor. Writing the list once, as calls to Wire with
// a flag, keeps the two directions from drifting apart:
//
//     void SomeDialogBase::ConnectEvents(bool connect)
//     {
//         Wire(connect, okButton, wxEVT_BUTTON, &SomeDialogBase::OnOk, this);
//         ...
//     }

#include <wx/event.h>

template <class EventTag, class Method, class Handler>
void Wire(bool connect, wxEvtHandler* source, const EventTag& eventType, Method method,
          Handler* handler)
{
    if (connect)
        source->Bind(eventType, method, handler);
    else
        source->Unbind(eventType, method, handler);
}

#endif
