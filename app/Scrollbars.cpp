#include "Scrollbars.h"

#include <wx/scrolwin.h>
#include <wx/settings.h>

#ifdef __WXGTK3__
#include <gtk/gtk.h>
#endif

namespace {

// The height that a horizontal scrollbar shown at all times takes from the
// window's content.
int HorizontalScrollbarHeight(wxScrolledWindow* window)
{
#ifdef __WXGTK3__
    // A window with scrollbars is a GtkScrolledWindow around its content;
    // without overlay scrolling its scrollbars stand beside the content.
    if (GTK_IS_SCROLLED_WINDOW(window->GetHandle())) {
        GtkScrolledWindow* scrolled = GTK_SCROLLED_WINDOW(window->GetHandle());
        gtk_scrolled_window_set_overlay_scrolling(scrolled, FALSE);
        int minimum = 0, natural = 0;
        gtk_widget_get_preferred_height(gtk_scrolled_window_get_hscrollbar(scrolled), &minimum,
                                        &natural);
        return natural;
    }
#endif
    return wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, window);
}

int GrownBy(int height, int extra)
{
    return height == wxDefaultCoord ? height : height + extra;
}

} // namespace

void ShowHorizontalScrollbarAlways(wxScrolledWindow* window)
{
    window->ShowScrollbars(wxSHOW_SB_ALWAYS, wxSHOW_SB_NEVER);
    const int extra = HorizontalScrollbarHeight(window);
    const wxSize min = window->GetMinSize();
    const wxSize max = window->GetMaxSize();
    window->SetMinSize(wxSize(min.x, GrownBy(min.y, extra)));
    window->SetMaxSize(wxSize(max.x, GrownBy(max.y, extra)));
}
