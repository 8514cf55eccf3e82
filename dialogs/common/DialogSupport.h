#ifndef VELMORA_GUI_DIALOGSUPPORT_H
#define VELMORA_GUI_DIALOGSUPPORT_H

// What every creation, editing and evaluation dialog does alike.

#include <exception>

#include <wx/dialog.h>
#include <wx/valnum.h>

#include "Messages.h"

// Size and style of the 21 creation, editing and evaluation dialogs.
const wxSize problemDialogSize(800, 500);
const long problemDialogStyle = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX
                                | wxMINIMIZE_BOX;

// Gives a label at least `width` pixels, so that the labels of a column line
// up, but never less than its text needs: a fixed width chosen for one font
// would cut the text short in a wider one.
void SetLabelMinWidth(wxWindow* label, int width);

// Runs `work`, which calls the library. A failure abandons it where it
// happened and shows the library's message on `parent`; returns whether the
// work completed.
template <class Work>
bool ReportingFailures(wxWindow* parent, Work&& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        ShowError(parent, error);
        return false;
    }
}

// The validators of the input fields. They only filter what the user types
// (and tidy a field's text when it loses the focus): no value is transferred
// through them and nothing calls Validate.
//
// The creation dialogs' fields: counts 1 to maximumDataSize, reals from 0 or
// from minus the largest double to the largest, with 15 digits after the point.
wxIntegerValidator<unsigned int> CountValidator();
wxFloatingPointValidator<double> NonNegativeRealValidator();
wxFloatingPointValidator<double> CoordinateValidator();
// The editing dialogs' value and coordinate fields (capacities, the depot):
// the same ranges with 17 digits after the point, as many as a shown value
// has, so that a value the user does not edit reaches SetData as shown.
wxFloatingPointValidator<double> EditingValueValidator();
wxFloatingPointValidator<double> EditingCoordinateValidator();

#endif
