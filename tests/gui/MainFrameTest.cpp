/*
 * Tests of the main window, driven by the problemButtons table, which gives each problem button's
 * label, menu title, kind and description in button order. They check the window's title, size,
 * style, centring and layout before and after it grows, the descriptions and status hints shown on
 * hovering, and that each problem button runs its MenuDialog modally with the frame's problemKind
 * already set. They also check the About box, that Exit and the close box destroy the frame with
 * the instances it holds, and which texts go through translation. Hover and clicks are sent as
 * events through SendMouse and Click, and dialogs are answered by expectations.
 */
#include <wx/display.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "AppFixture.h"
#include "MarkingTranslations.h"
#include "MenuDialog.h"
#include "ProblemFiles.h"

namespace {

// Each label must match the button text exactly, including its line break and any space before it,
// because FindButton compares whole labels. menuTitle is the title of the MenuDialog the button
// opens, kind is what frame->problemKind must hold while that menu runs, and description is what
// the description box shows on hover.
struct ProblemButton {
    const char* label;
    const char* menuTitle;
    ProblemKind kind;
    const char* description;
};

// The order matters: the first test compares the problem buttons, in creation order, with these
// rows, and later tests use problemButtons[0] as the knapsack button.
const ProblemButton problemButtons[] = {
    {"Knapsack \nProblem", "Knapsack Problem", ProblemKind::KP,
     "Knapsack problem: Given a set of n objects and a knapsack. Each object is specified by "
     "weight and profit. Knapsack is specified by capacity. The objective is to select a "
     "subset of subjects such that the total value of the subjects is maximized and the total "
     "weight does not exceed the capacity of knapsack."},
    {"Bin Packing \nProblem", "Bin Packing Problem", ProblemKind::BPP,
     "Bin packing problem: Given a set of n objects and bins. Each object is specified by "
     "weight. Bins have the same capacity. The objective is to assign each item to one bin "
     "such that the total weight of the items in each bin does not exceed its capacity and the "
     "total number of bins used is minimized."},
    {"Linear Assignment\nProblem", "Linear Assignment Problem", ProblemKind::LAP,
     "Linear assignment problem: Given a set of n jobs and a set of n machines (or workers). "
     "Given n x n matrix of costs of assigning jobs to machines. The objective is to assign "
     "each job to a machine such that the total cost is minimized."},
    {"Quadratic Assignment\nProblem", "Quadratic Assignment Problem", ProblemKind::QAP,
     "Quadratic assignment problem: Given a set of n facilities and a set of n locations. "
     "Given three n x n matrices of flows between facilities, distances between locations and "
     "costs of assigning facilities to locations. The total cost depends on the flow between "
     "facilities multiplied by their distance and on the cost for placing a facility at a "
     "certain site. The objective is to assign each facility to a location such that the total "
     "cost is minimized."},
    {"Flow Shop Scheduling\nProblem", "Flow Shop Scheduling Problem", ProblemKind::FSSP,
     "Flow shop scheduling problem: Given a set of n jobs and a set of m machines. Given m x n "
     "matrix of processing times of jobs on machines. The machines are arranged in series. "
     "Each job has to be processed on each one of the m machines. All jobs have to follow the "
     "same route, i.e., they have to be processed first on machine 1, then on machine 2, and "
     "so on. After completion on one machine a job joins the queue at the next machine. The "
     "objective is to find a schedule of processing jobs on machines such that objective "
     "function (e.g. completion time of the last job) is minimized."},
    {"Travelling Salesman\nProblem", "Travelling Salesman Problem", ProblemKind::TSP,
     "Travelling salesman problem: Given a set of n cities located in various locations. The "
     "objective is to find a tour for a salesman who starts from a home location, visits a set "
     "of cities and returns to the original location in such a way that the total distance "
     "travelled is minimized and each city is visited exactly once."},
    {"Capacitated Vehicle Routing \nProblem", "Capacitated Vehicle Routing Problem",
     ProblemKind::CVRP,
     "Capacitated vehicle routing problem: Given a set of n customers located in various "
     "locations and have requirements for delivery. Given a set of vehicles with the same "
     "capacity. All vehicles begins and ends their journey at the central depot. Each vehicle "
     "serves a subset of customers and can perform no more than one way. Each customer is "
     "served by just one vehicle. The objective is to serve all customers in order not to "
     "exceed the capacity of vehicles and the total distance traveled by all vehicles is "
     "minimized."},
};

// Description reads the first wxTextCtrl under the frame in creation order, which the tests treat
// as the description box; Status reads field 0, the only field of the status bar.
class MainWindow : public MainFrameTest {
protected:
    wxString Description() { return FindControl<wxTextCtrl>(frame)->GetValue(); }
    wxString Status() { return frame->GetStatusBar()->GetStatusText(); }
};

TEST_F(MainWindow, ShowsItsTitleLabelsAndProblemButtonsInOrder)
{
    EXPECT_EQ("Velmora Library 1.0 GUI", Utf8(frame->GetTitle()));
    EXPECT_EQ(wxSize(800, 450), frame->GetSize());
    EXPECT_EQ(long(wxDEFAULT_FRAME_STYLE | wxTAB_TRAVERSAL), frame->GetWindowStyleFlag());
    const wxString problems = "Problems:", description = "Description:";
    EXPECT_NE(nullptr, FindControl<wxStaticText>(frame, &problems));
    EXPECT_NE(nullptr, FindControl<wxStaticText>(frame, &description));
    EXPECT_NE(nullptr, FindButton(frame, "About"));
    EXPECT_NE(nullptr, FindButton(frame, "Exit"));

    // The first scrolled window under the frame holds the problem buttons as its direct children;
    // collecting every child's label also proves it holds nothing else.
    wxScrolledWindow* problemsWindow = FindControl<wxScrolledWindow>(frame);
    ASSERT_NE(nullptr, problemsWindow);
    std::vector<std::string> labels, expected;
    for (wxWindow* child : problemsWindow->GetChildren())
        labels.push_back(Utf8(child->GetLabel()));
    for (const ProblemButton& button : problemButtons)
        expected.push_back(button.label);
    EXPECT_EQ(expected, labels);

    wxTextCtrl* descriptionBox = FindControl<wxTextCtrl>(frame);
    EXPECT_TRUE(descriptionBox->IsMultiLine());
    EXPECT_FALSE(descriptionBox->IsEditable());
    EXPECT_EQ("", Description());
    EXPECT_EQ("", Status());
    EXPECT_EQ(1, frame->GetStatusBar()->GetFieldsCount());
    // MainFrame::Get must return the frame the fixture built and showed.
    EXPECT_EQ(frame, MainFrame::Get());
    // Casting every slot to velmora::IData lets one loop check seven slots of different types, all
    // empty before any instance is created or loaded.
    for (velmora::IData* slot : {static_cast<velmora::IData*>(frame->kpData),
                                 static_cast<velmora::IData*>(frame->bppData),
                                 static_cast<velmora::IData*>(frame->lapData),
                                 static_cast<velmora::IData*>(frame->qapData),
                                 static_cast<velmora::IData*>(frame->fsspData),
                                 static_cast<velmora::IData*>(frame->tspData),
                                 static_cast<velmora::IData*>(frame->cvrpData)})
        EXPECT_EQ(nullptr, slot);
}

// The row of problem buttons keeps its height when the window grows; the
// description box takes the rest, with About and Exit at its bottom right.
TEST_F(MainWindow, IsCentredAndGivesTheDescriptionTheSpaceItGains)
{
    // Centring gives ((screen width - 800) / 2, (screen height - 450) / 2); on a 1920 x 1080
    // display that is (560, 315).
    const wxSize screen = wxGetDisplaySize();
    EXPECT_EQ(wxPoint((screen.x - 800) / 2, (screen.y - 450) / 2), frame->GetScreenPosition());
    EXPECT_TRUE(frame->GetStatusBar()->HasFlag(wxSTB_SIZEGRIP));
    wxScrolledWindow* problemsWindow = FindControl<wxScrolledWindow>(frame);
    int xRate = 0, yRate = 0;
    // The scrolled window moves 5 pixels per scroll unit in each direction.
    problemsWindow->GetScrollPixelsPerUnit(&xRate, &yRate);
    EXPECT_EQ(wxPoint(5, 5), wxPoint(xRate, yRate));

    // Pump lets the resize and the layout it triggers run before any size is read.
    frame->SetSize(900, 700);
    Pump();
    const wxSize client = frame->GetClientSize();
    // The buttons' area keeps its height; the scrollbar below it adds its own.
    EXPECT_EQ(wxSize(client.x - 10, 150), problemsWindow->GetClientSize());
    // The scrolled window is 10 pixels narrower than the client area, as with a 5-pixel margin on
    // each side, which matches the 5-pixel gaps checked below.
    EXPECT_EQ(client.x - 10, problemsWindow->GetSize().x);
    int buttonWidth = -1;
    for (wxWindow* button : problemsWindow->GetChildren()) {
        // Each button is 10 pixels shorter than the 150-pixel area, so 140, and all buttons share
        // the width of the first one.
        EXPECT_EQ(problemsWindow->GetClientSize().y - 10, button->GetSize().y);
        if (buttonWidth < 0)
            buttonWidth = button->GetSize().x;
        EXPECT_EQ(buttonWidth, button->GetSize().x);
    }
    const wxRect description = FindControl<wxTextCtrl>(frame)->GetRect();
    const wxRect about = FindButton(frame, "About")->GetRect();
    const wxRect exit = FindButton(frame, "Exit")->GetRect();
    // GetBottom and GetRight name the last pixel, hence the + 1. The description box and Exit end
    // 5 pixels above the client bottom, Exit ends 5 pixels from the right, About sits above Exit
    // in the same column, and 10 pixels separate the description box from that column.
    EXPECT_EQ(client.y - 5, description.GetBottom() + 1);
    EXPECT_EQ(client.y - 5, exit.GetBottom() + 1);
    EXPECT_EQ(client.x - 5, exit.GetRight() + 1);
    EXPECT_EQ(exit.x, about.x);
    EXPECT_LT(about.GetBottom(), exit.y);
    EXPECT_EQ(description.GetRight() + 1 + 10, about.x);
}

TEST_F(MainWindow, HoveringAProblemButtonDescribesItAndLeavingClearsBoth)
{
    for (const ProblemButton& problem : problemButtons) {
        SCOPED_TRACE(problem.menuTitle);
        wxButton* button = FindButton(frame, problem.label);
        ASSERT_NE(nullptr, button);
        // Entering leaves the status bar alone; leaving empties it.
        frame->SetStatusText("Show about dialog.");
        // Entering a problem button writes its description into the box but leaves the status text
        // set just before untouched.
        SendMouse(button, wxEVT_ENTER_WINDOW);
        EXPECT_EQ(problem.description, Utf8(Description()));
        EXPECT_EQ("Show about dialog.", Utf8(Status()));
        // Leaving empties both the description and the status bar, even though entering never set
        // the status.
        SendMouse(button, wxEVT_LEAVE_WINDOW);
        EXPECT_EQ("", Description());
        EXPECT_EQ("", Status());
    }
}

TEST_F(MainWindow, AboutAndExitShowHintsInTheStatusBarOnly)
{
    wxButton* knapsack = FindButton(frame, "Knapsack \nProblem");
    wxButton* about = FindButton(frame, "About");
    wxButton* exit = FindButton(frame, "Exit");

    // From a problem button onto About: leave clears, enter shows the hint.
    SendMouse(knapsack, wxEVT_ENTER_WINDOW);
    SendMouse(knapsack, wxEVT_LEAVE_WINDOW);
    // The knapsack description was already cleared by the leave, and entering About sets only the
    // status bar, so the description stays empty.
    SendMouse(about, wxEVT_ENTER_WINDOW);
    EXPECT_EQ("Show about dialog.", Utf8(Status()));
    EXPECT_EQ("", Description());
    SendMouse(about, wxEVT_LEAVE_WINDOW);
    EXPECT_EQ("", Status());

    // From Exit onto a problem button: the status bar stays empty.
    SendMouse(exit, wxEVT_ENTER_WINDOW);
    EXPECT_EQ("Exit application.", Utf8(Status()));
    EXPECT_EQ("", Description());
    SendMouse(exit, wxEVT_LEAVE_WINDOW);
    // Entering a problem button does not restore a status hint, so the status stays empty after
    // Exit's leave, while the description is filled again.
    SendMouse(knapsack, wxEVT_ENTER_WINDOW);
    EXPECT_EQ("", Status());
    EXPECT_EQ(problemButtons[0].description, Utf8(Description()));

    // The hints never touch the description box.
    for (wxButton* button : {about, exit}) {
        // No leave follows the knapsack enter, so the knapsack description must survive entering
        // About and Exit.
        SendMouse(button, wxEVT_ENTER_WINDOW);
        EXPECT_EQ(problemButtons[0].description, Utf8(Description()));
    }
}

TEST_F(MainWindow, EachProblemButtonRunsItsMenuModally)
{
    for (const ProblemButton& problem : problemButtons) {
        SCOPED_TRACE(problem.menuTitle);
        bool shown = false;
        // The expectation answers the MenuDialog without showing it. It checks the title, that
        // problemKind was set before ShowModal, and that the frame is the parent, then cancels.
        wxTEST_DIALOG(Click(FindButton(frame, problem.label)),
                      ExpectDialog<MenuDialog>([&](MenuDialog* menu) {
                          shown = true;
                          EXPECT_EQ(problem.menuTitle, Utf8(menu->GetTitle()));
                          EXPECT_EQ(problem.kind, frame->problemKind);
                          EXPECT_EQ(frame, menu->GetParent());
                          return wxID_CANCEL;
                      }));
        // shown proves the callback ran, not merely that some MenuDialog was consumed.
        EXPECT_TRUE(shown);
    }
}

TEST_F(MainWindow, AboutBoxCanBeShownRepeatedlyWithoutChangingAnything)
{
    // One paragraph, an empty line, the credit line.
    auto expectAbout = [&] {
        return ExpectDialog<wxMessageDialog>([&](wxMessageDialog* box) {
            EXPECT_EQ("About Velmora Library 1.0 GUI", Utf8(box->GetCaption()));
            const wxString text = box->GetMessage();
            // The text must equal paragraph + "\n\n" + credit, which holds only when it has
            // exactly two line breaks and they are adjacent. For example, "a\nb\n\nc" gives
            // paragraph "a" and credit "c", and "a\n\nc" differs from the text.
            const wxString paragraph = text.BeforeFirst('\n'), credit = text.AfterLast('\n');
            EXPECT_EQ(paragraph + "\n\n" + credit, text);
            // Find returning 0 means the paragraph begins with this sentence.
            EXPECT_EQ(0, paragraph.Find(
                             "Velmora Library GUI is a simple application with a graphical "
                             "user interface (GUI). "));
            EXPECT_NE(wxNOT_FOUND, paragraph.Find("Velmora Library 1.0"));
            EXPECT_EQ("Author: the Velmora Library developers.", Utf8(credit));
            EXPECT_EQ(frame, box->GetParent());
            // Of OK, CENTRE, CANCEL and YES_NO, only OK and CENTRE may be set.
            EXPECT_EQ(long(wxOK | wxCENTRE), box->GetMessageDialogStyle() & (wxOK | wxCENTRE | wxCANCEL | wxYES_NO));
            return wxID_OK;
        });
    };
    wxButton* about = FindButton(frame, "About");
    // Both clicks run inside one wxTEST_DIALOG, and the two expectations are consumed in order,
    // one per About box.
    wxTEST_DIALOG(Click(about); Click(about), expectAbout(), expectAbout());
    EXPECT_EQ("", Description());
    EXPECT_EQ("", Status());
}

// Exit and the close box end the program the same way: the frame goes, and
// with it any instance it still holds, without a question.
TEST_F(MainWindow, ExitAndCloseBoxDestroyTheWindowAndItsInstances)
{
    // The first pass uses Exit and the second the close box. The second pass builds a new frame
    // because the first one destroyed it.
    for (bool useCloseBox : {false, true}) {
        SCOPED_TRACE(useCloseBox ? "close box" : "Exit");
        if (frame == nullptr) {
            frame = new MainFrame(nullptr);
            wxTheApp->SetTopWindow(frame);
            frame->Show();
        }
        ScratchDir dir;
        using Knapsack = Counted<velmora::KnapsackProblem>;
        using Salesman = Counted<velmora::TravellingSalesmanProblem>;
        // Each slot gets an instance loaded from a valid two-object file. Comparing each type's
        // deletions count before and after demands exactly one deletion each, so the frame must
        // delete both instances it holds.
        frame->kpData = new Knapsack(dir.Write("kp.txt", ProblemFiles<velmora::KnapsackProblem>::ValidFile(2)));
        frame->tspData = new Salesman(dir.Write("tsp.txt", ProblemFiles<velmora::TravellingSalesmanProblem>::ValidFile(2)));
        const int knapsacksBefore = Knapsack::deletions, salesmenBefore = Salesman::deletions;

        // The weak reference becomes null once the frame is deleted; Pump lets the pending
        // deletion run first.
        wxWeakRef<MainFrame> alive(frame);
        if (useCloseBox)
            frame->Close();
        else
            Click(FindButton(frame, "Exit"));
        Pump();
        EXPECT_FALSE(alive);
        // The destroyed frame is no longer referenced, and the next pass sees nullptr and builds a
        // fresh one.
        frame = nullptr;
        EXPECT_EQ(knapsacksBefore + 1, Knapsack::deletions);
        EXPECT_EQ(salesmenBefore + 1, Salesman::deletions);
    }
}

// The title, the labels and the button texts go through the translation
// lookup; the menu titles, the descriptions, the status-bar hints and the
// About box are shown as they are.
TEST_F(MainWindow, LooksUpTheTranslationsOfItsTitleAndLabelsOnly)
{
    // The About text is captured from the current frame so that it can be listed among the texts
    // that must appear unmarked.
    wxString aboutText;
    wxTEST_DIALOG(Click(FindButton(frame, "About")),
                  ExpectDialog<wxMessageDialog>([&](wxMessageDialog* box) {
                      aboutText = box->GetMessage();
                      return wxID_OK;
                  }));
    const wxString aboutCaption = "About Velmora Library 1.0 GUI";
    // The translations are given every text the window shows. T::Marked gives what a looked-up
    // text turns into, so a text that still appears unmarked was never looked up.
    const std::vector<wxString> looked = {"Velmora Library 1.0 GUI", "Problems:", "Description:",
                                          "About", "Exit"};
    std::vector<wxString> texts = looked;
    for (const wxString& asTheyAre : {aboutText, aboutCaption, wxString("Show about dialog."),
                                      wxString("Exit application.")})
        texts.push_back(asTheyAre);
    for (const ProblemButton& problem : problemButtons)
        for (const char* text : {problem.label, problem.menuTitle, problem.description})
            texts.push_back(text);
    MarkingTranslations translations(texts);
    using T = MarkingTranslations;

    // The frame is rebuilt with the translations in place, since its title and labels are read
    // when it is constructed.
    frame->Destroy();
    Pump();
    frame = new MainFrame(nullptr);
    wxTheApp->SetTopWindow(frame);
    frame->Show();

    EXPECT_EQ(Utf8(T::Marked("Velmora Library 1.0 GUI")), Utf8(frame->GetTitle()));
    for (const char* label : {"Problems:", "Description:"}) {
        const wxString marked = T::Marked(label);
        EXPECT_NE(nullptr, FindControl<wxStaticText>(frame, &marked)) << label;
    }
    for (const char* label : {"About", "Exit"})
        EXPECT_NE(nullptr, FindButton(frame, T::Marked(label))) << label;

    for (const ProblemButton& problem : problemButtons) {
        SCOPED_TRACE(problem.menuTitle);
        wxButton* button = FindButton(frame, T::Marked(problem.label));
        ASSERT_NE(nullptr, button);
        SendMouse(button, wxEVT_ENTER_WINDOW);
        // The button is found by its marked label, yet its description and menu title must stay
        // unmarked.
        EXPECT_EQ(problem.description, Utf8(Description()));
        wxTEST_DIALOG(Click(button), ExpectDialog<MenuDialog>([&](MenuDialog* menu) {
                          EXPECT_EQ(problem.menuTitle, Utf8(menu->GetTitle()));
                          return wxID_CANCEL;
                      }));
    }

    wxButton* about = FindButton(frame, T::Marked("About"));
    wxButton* exit = FindButton(frame, T::Marked("Exit"));
    ASSERT_NE(nullptr, about);
    ASSERT_NE(nullptr, exit);
    SendMouse(about, wxEVT_ENTER_WINDOW);
    EXPECT_EQ("Show about dialog.", Utf8(Status()));
    SendMouse(exit, wxEVT_ENTER_WINDOW);
    EXPECT_EQ("Exit application.", Utf8(Status()));
    // The About box must still show the captured text and caption unchanged, with only OK,
    // centred, and with the new frame as parent.
    wxTEST_DIALOG(Click(about), ExpectMessageBox(aboutText, aboutCaption).From(frame));
}

} // namespace
