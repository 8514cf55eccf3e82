#ifndef VELMORA_GUI_TESTS_APPFIXTURE_H
#define VELMORA_GUI_TESTS_APPFIXTURE_H

// A shown main window as the application's top window, as the program has it,
// so that MainFrame::Get() finds the application state.

#include "GuiTest.h"
#include "MainFrame.h"

class MainFrameTest : public testing::Test {
protected:
    void SetUp() override
    {
        frame = new MainFrame(nullptr);
        wxTheApp->SetTopWindow(frame);
        frame->Show();
        Pump();
    }

    void TearDown() override
    {
        if (frame != nullptr)
            frame->Destroy();
        Pump();
    }

    MainFrame* frame = nullptr;
};

// Ticks once per deletion of any Counted instance, to observe the order.
inline int& DeletionClock()
{
    static int clock = 0;
    return clock;
}

// An instance that counts its deletions, to observe who deletes what, and when.
template <class Problem>
struct Counted : Problem {
    using Problem::Problem;
    ~Counted() override
    {
        ++deletions;
        lastDeletion = ++DeletionClock();
    }
    static inline int deletions = 0;
    static inline int lastDeletion = 0;
};

#endif
