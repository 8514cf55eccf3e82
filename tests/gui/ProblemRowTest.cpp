// The row of problem buttons is wider than the window: its horizontal
// scrollbar must show at all times, not only where GTK's overlay scrollbars
// appear near the pointer, so that a new user sees that more problems follow.

#include <wx/scrolwin.h>

#include "AppFixture.h"

namespace {

TEST_F(MainFrameTest, TheProblemRowAlwaysShowsItsHorizontalScrollbarOnly)
{
    wxScrolledWindow* row = FindControl<wxScrolledWindow>(frame);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(wxSize(800, 450), frame->GetSize());

    // A scrollbar that is always shown takes its room from the window below
    // the buttons; an overlay one takes none.
    const wxSize outer = row->GetSize();
    const wxSize client = row->GetClientSize();
    EXPECT_GT(outer.y, client.y);
    EXPECT_EQ(outer.x, client.x);
    EXPECT_GT(row->GetVirtualSize().x, client.x);
    EXPECT_EQ(row->GetVirtualSize().y, client.y);

    // The buttons keep their height: the row grows by the scrollbar's.
    EXPECT_EQ(150, client.y);
    for (wxWindow* button : row->GetChildren())
        EXPECT_EQ(140, button->GetSize().y);
}

} // namespace
