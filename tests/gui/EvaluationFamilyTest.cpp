// What every evaluation dialog shares, checked on each member of the family.
//
// Adding a member: write its row at the end of this file from the member's
// own description, never from its code (an instance and its element count,
// the schedule kind, every "Evaluate as:" item with a schedule whose value
// was worked out by hand and the solution file it gives, the "Wrong
// schedule" message with files that earn it, typed schedules that the
// library rejects), and add the row to EvaluationMembers. Tests of one
// schedule kind skip the members of the other. What no other member shares
// goes in a test file of the member's own.

#include <algorithm>
#include <string>

#include <wx/choice.h>
#include <wx/spinctrl.h>

#include "BinPackingProblem.h"
#include "CapacitatedVehicleRoutingProblem.h"
#include "DialogTestSupport.h"
#include "EvaluateBPPDialog.h"
#include "EvaluateCVRPDialog.h"
#include "EvaluateFSSPDialog.h"
#include "EvaluateKPDialog.h"
#include "EvaluateLAPDialog.h"
#include "EvaluateQAPDialog.h"
#include "EvaluateTSPDialog.h"
#include "FlowShopSchedulingProblem.h"
#include "KnapsackProblem.h"
#include "LinearAssignmentProblem.h"
#include "MenuDialog.h"
#include "ProblemFiles.h"
#include "QuadraticAssignmentProblem.h"
#include "TravellingSalesmanProblem.h"

namespace {

const char* const wildcard = "Text File (*.txt)|*.txt";

// A selection names some elements, each at most once, from the left of the
// grid; a permutation names every element once, one per cell.
enum class Schedules { selections, permutations };

// An "Evaluate as:" item with a schedule typed into the cells from the left,
// the value shown for it and the solution file that "Evaluate To File"
// writes.
struct Objective {
    const char* name;
    std::vector<const char*> cells;
    const char* value;
    const char* solution;
};

// Cells whose schedule the library rejects, with its message.
struct RejectedCells {
    std::vector<const char*> cells;
    const char* message;
};

// A library failure's message box, which must find the value field already
// cleared.
class ExpectMessageAfterClearing : public ExpectMessageBox {
public:
    ExpectMessageAfterClearing(const wxString& text, wxDialog* parent, const wxTextCtrl* result)
        : ExpectMessageBox(ExpectMessageBox(text).From(parent)), result(result)
    {
    }

protected:
    int OnInvoked(wxMessageDialog* box) const override
    {
        EXPECT_EQ("", Utf8(result->GetValue()));
        return ExpectMessageBox::OnInvoked(box);
    }

private:
    const wxTextCtrl* result;
};

// A member of the family (a row of the table at the end of this file) has:
//   name, Dialog, Problem  its test name, dialog and library classes
//   title                  the window title
//   Instance(), elements   a new instance to open it on, and its number of
//                          objects, jobs, cities or customers
//   schedules              selections or permutations
//   objectives             its "Evaluate as:" items, in order
//   wrongScheduleMessage, wrongSchedules
//                          shown with the caption "Wrong schedule" for each
//                          of these schedule files
//   evaluateFailures       typed schedules that the library rejects
template <class Member>
class EvaluationFamily : public DialogTest<typename Member::Dialog> {
protected:
    using Problem = typename Member::Problem;

    void SetUp() override
    {
        DialogTest<typename Member::Dialog>::SetUp();
        Slot() = Member::Instance();
        this->Open();
    }

    static bool Selection() { return Member::schedules == Schedules::selections; }

    Problem*& Slot() { return this->frame->template Slot<Problem>(); }
    wxGrid* Grid() { return ControlAfter<wxGrid>(this->dialog, "Schedule:"); }
    wxChoice* Choice() { return ControlAfter<wxChoice>(this->dialog, "Evaluate as:"); }
    wxTextCtrl* ValueField()
    {
        return ControlAfter<wxTextCtrl>(this->dialog, "Cost function value:");
    }
    std::string Result() { return Utf8(ValueField()->GetValue()); }
    void ShowSomeResult() { ValueField()->ChangeValue("earlier"); }

    // The grid's row as `texts` from the left, empty beyond.
    static std::vector<std::string> RowOf(const std::vector<const char*>& texts)
    {
        std::vector<std::string> row(texts.begin(), texts.end());
        row.resize(Member::elements);
        return row;
    }
    void SetCells(wxGrid* grid, const std::vector<const char*>& texts)
    {
        const std::vector<std::string> row = RowOf(texts);
        for (size_t col = 0; col < row.size(); ++col)
            grid->SetCellValue(0, col, row[col]);
    }
    void SetCells(const std::vector<const char*>& texts) { SetCells(Grid(), texts); }
    void SetEveryCell(const char* text)
    {
        SetCells(std::vector<const char*>(Member::elements, text));
    }

    // Chooses an "Evaluate as:" item as the user does.
    void Choose(int index)
    {
        wxChoice* choice = Choice();
        choice->SetSelection(index);
        wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
        event.SetEventObject(choice);
        event.SetInt(index);
        choice->ProcessWindowEvent(event);
    }

    void LoadSchedule(const std::string& file)
    {
        wxTEST_DIALOG(this->Press("Load Schedule"),
                      ExpectFileDialog(file).Checking("Open File", wildcard,
                                                      wxFD_OPEN | wxFD_FILE_MUST_EXIST));
    }

    void EvaluateToFile(const std::string& file)
    {
        wxTEST_DIALOG(this->Press("Evaluate To File"),
                      ExpectFileDialog(file).Checking("Save As", wildcard,
                                                      wxFD_SAVE | wxFD_OVERWRITE_PROMPT));
    }

    // The instance as its file holds it, which tells every value exactly.
    std::string Saved()
    {
        const std::string file = dir.File("instance.txt");
        Slot()->Save(file);
        return ReadFile(file);
    }

    ScratchDir dir;
};

TYPED_TEST_SUITE_P(EvaluationFamily);

TYPED_TEST_P(EvaluationFamily, ShowsOneColumnPerElement)
{
    using Member = TypeParam;
    ExpectProblemDialogFrame(this->dialog, Member::title);
    EXPECT_EQ((std::vector<std::string>{"Schedule:", "Evaluate as:", "Cost function value:"}),
              StaticTexts(this->dialog));
    for (const char* label :
         {"Generate Schedule", "Load Schedule", "Evaluate", "Evaluate To File", "Back"})
        EXPECT_NE(nullptr, FindButton(this->dialog, label)) << label;

    wxGrid* grid = this->Grid();
    ExpectCommonGridSetUp(grid);
    EXPECT_EQ(1, grid->GetNumberRows());
    std::vector<std::string> numbers;
    for (int element = 1; element <= Member::elements; ++element)
        numbers.push_back(std::to_string(element));
    EXPECT_EQ(numbers, ColumnLabels(grid));
    EXPECT_EQ(this->RowOf({}), Row(grid, 0));

    wxChoice* choice = this->Choice();
    std::vector<std::string> items;
    for (unsigned int item = 0; item < choice->GetCount(); ++item)
        items.push_back(Utf8(choice->GetString(item)));
    std::vector<std::string> names;
    for (const Objective& objective : Member::objectives)
        names.push_back(objective.name);
    EXPECT_EQ(names, items);
    EXPECT_EQ(0, choice->GetSelection());

    EXPECT_EQ("", this->Result());
    EXPECT_FALSE(this->ValueField()->IsEditable());
    const wxString valueText = "Cost function value:", evaluateAsText = "Evaluate as:";
    wxStaticText* valueLabel = FindControl<wxStaticText>(this->dialog, &valueText);
    wxStaticText* evaluateAsLabel = FindControl<wxStaticText>(this->dialog, &evaluateAsText);
    for (wxWindow* bold : {static_cast<wxWindow*>(valueLabel),
                           static_cast<wxWindow*>(this->ValueField())}) {
        EXPECT_EQ(wxFONTWEIGHT_BOLD, bold->GetFont().GetWeight());
        EXPECT_EQ(9, bold->GetFont().GetPointSize());
        EXPECT_EQ("Arial", Utf8(bold->GetFont().GetFaceName()));
        EXPECT_EQ(wxFONTSTYLE_NORMAL, bold->GetFont().GetStyle());
        EXPECT_FALSE(bold->GetFont().GetUnderlined());
    }
    ExpectLabelWidth(evaluateAsLabel, 120);
    ExpectLabelWidth(valueLabel, 120);
    EXPECT_EQ(wxFONTWEIGHT_NORMAL, evaluateAsLabel->GetFont().GetWeight());
    EXPECT_EQ(wxNORMAL_FONT->GetPointSize(), evaluateAsLabel->GetFont().GetPointSize());
}

// The schedule grid takes all the room that the window gains; the schedule
// buttons share one width at its right, the fields stretch, the evaluate
// buttons and "Back" stay centred.
TYPED_TEST_P(EvaluationFamily, GrowingTheWindowGrowsTheGrid)
{
    wxGrid* grid = this->Grid();
    const wxSize gridBefore = grid->GetSize();
    this->dialog->SetSize(1000, 700);
    Pump();
    const wxSize client = this->dialog->GetClientSize();
    EXPECT_EQ(gridBefore + wxSize(200, 200), grid->GetSize());
    EXPECT_EQ(5, grid->GetPosition().x);
    const wxRect generate = FindButton(this->dialog, "Generate Schedule")->GetRect();
    const wxRect load = FindButton(this->dialog, "Load Schedule")->GetRect();
    EXPECT_EQ(generate.width, load.width);
    EXPECT_EQ(generate.x, load.x);
    EXPECT_EQ(client.x - 5, generate.GetRight() + 1);
    for (wxWindow* field : {static_cast<wxWindow*>(this->Choice()),
                            static_cast<wxWindow*>(this->ValueField())})
        EXPECT_EQ(client.x - 5, field->GetRect().GetRight() + 1);
    ExpectCentred(FindButton(this->dialog, "Evaluate")->GetRect(),
                  FindButton(this->dialog, "Evaluate To File")->GetRect(), 0, client.x);
    const wxRect back = FindButton(this->dialog, "Back")->GetRect();
    ExpectCentred(back, back, 0, client.x);
    EXPECT_EQ(client.y - 5, back.GetBottom() + 1);
}

// Each cell's editor takes whole numbers from 1 to n only.
TYPED_TEST_P(EvaluationFamily, CellsAreEditedAsElementNumbers)
{
    wxGrid* grid = this->Grid();
    for (int col = 0; col < TypeParam::elements; ++col) {
        grid->SetGridCursor(0, col);
        grid->EnableCellEditControl();
        ASSERT_TRUE(grid->IsCellEditControlShown()) << col;
        const wxGridCellEditorPtr editor(grid->GetCellEditor(0, col));
        auto* spin = dynamic_cast<wxSpinCtrl*>(editor->GetControl());
        ASSERT_NE(nullptr, spin) << col;
        EXPECT_EQ(1, spin->GetMin()) << col;
        EXPECT_EQ(TypeParam::elements, spin->GetMax()) << col;
        grid->DisableCellEditControl();
    }
}

// Both buttons go together; a text of blanks counts as filled.
TYPED_TEST_P(EvaluationFamily, FilledCellsEnableBothEvaluateButtons)
{
    EXPECT_FALSE(this->Enabled("Evaluate"));
    EXPECT_FALSE(this->Enabled("Evaluate To File"));
    this->SetEveryCell(" ");
    EXPECT_TRUE(this->Enabled("Evaluate"));
    EXPECT_TRUE(this->Enabled("Evaluate To File"));
}

TYPED_TEST_P(EvaluationFamily, OneEmptyCellDisablesBothEvaluateButtons)
{
    if (this->Selection())
        GTEST_SKIP() << "selections need one filled cell only";
    for (int empty = 0; empty < TypeParam::elements; ++empty) {
        this->SetEveryCell("1");
        this->Grid()->SetCellValue(0, empty, "");
        EXPECT_FALSE(this->Enabled("Evaluate")) << empty;
        EXPECT_FALSE(this->Enabled("Evaluate To File")) << empty;
    }
    this->SetEveryCell("1");
    EXPECT_TRUE(this->Enabled("Evaluate"));
}

// Every cell gets a number, each element once; the value is cleared.
TYPED_TEST_P(EvaluationFamily, GenerateScheduleDrawsAPermutationIntoEveryCell)
{
    if (this->Selection())
        GTEST_SKIP() << "selections are drawn as subsets";
    std::vector<std::string> numbers;
    for (int element = 1; element <= TypeParam::elements; ++element)
        numbers.push_back(std::to_string(element));
    std::sort(numbers.begin(), numbers.end());
    for (int draw = 0; draw < 20; ++draw) {
        this->SetEveryCell("1");
        this->ShowSomeResult();
        this->Press("Generate Schedule");
        EXPECT_EQ("", this->Result());
        std::vector<std::string> cells = Row(this->Grid(), 0);
        std::sort(cells.begin(), cells.end());
        EXPECT_EQ(numbers, cells);
        EXPECT_TRUE(this->Enabled("Evaluate"));
    }
}

TYPED_TEST_P(EvaluationFamily, EachObjectiveShowsItsValue)
{
    const auto& objectives = TypeParam::objectives;
    for (size_t index = 0; index < objectives.size(); ++index) {
        SCOPED_TRACE(objectives[index].name);
        this->Choose(index);
        this->SetCells(objectives[index].cells);
        this->Press("Evaluate");
        EXPECT_EQ(objectives[index].value, this->Result());
    }
}

TYPED_TEST_P(EvaluationFamily, ChoosingAnObjectiveClearsTheValue)
{
    for (size_t index = 0; index < TypeParam::objectives.size(); ++index) {
        this->ShowSomeResult();
        this->Choose(index);
        EXPECT_EQ("", this->Result()) << index;
    }
}

// The library's message with the default caption, under every objective;
// the value is cleared and "Evaluate To File" writes nothing.
TYPED_TEST_P(EvaluationFamily, ALibraryFailureClearsTheValueAndShowsItsMessage)
{
    const std::string file = this->dir.File("solution.txt");
    for (size_t index = 0; index < TypeParam::objectives.size(); ++index) {
        this->Choose(index);
        for (const RejectedCells& failure : TypeParam::evaluateFailures) {
            SCOPED_TRACE(std::string(TypeParam::objectives[index].name) + ": "
                         + testing::PrintToString(this->RowOf(failure.cells)));
            this->SetCells(failure.cells);
            this->ShowSomeResult();
            wxTEST_DIALOG(this->Press("Evaluate"),
                          ExpectMessageAfterClearing(failure.message, this->dialog,
                                                     this->ValueField()));
            EXPECT_EQ("", this->Result());
            EXPECT_EQ(this->RowOf(failure.cells), Row(this->Grid(), 0));

            this->ShowSomeResult();
            wxTEST_DIALOG(this->Press("Evaluate To File"), ExpectFileDialog(file),
                          ExpectMessageAfterClearing(failure.message, this->dialog,
                                                     this->ValueField()));
            EXPECT_EQ("", this->Result());
            EXPECT_FALSE(std::filesystem::exists(file));
        }
    }
}

// Only a choice outside the objectives' table, which no user can make.
TYPED_TEST_P(EvaluationFamily, AChoiceMatchingNoObjectiveIsReported)
{
    this->SetCells(TypeParam::objectives.front().cells);
    this->ShowSomeResult();
    this->Choice()->SetSelection(wxNOT_FOUND);
    wxTEST_DIALOG(this->Press("Evaluate"),
                  ExpectMessageBox("Unknown evaluate as choice.").From(this->dialog));
    EXPECT_EQ("earlier", this->Result());
    const std::string file = this->dir.File("solution.txt");
    wxTEST_DIALOG(this->Press("Evaluate To File"), ExpectFileDialog(file),
                  ExpectMessageBox("Unknown evaluate as choice.").From(this->dialog));
    EXPECT_EQ("earlier", this->Result());
    EXPECT_FALSE(std::filesystem::exists(file));
}

// The solution file that "Evaluate To File" writes loads back as its
// schedule; loading does not evaluate, so the value stays.
TYPED_TEST_P(EvaluationFamily, ASolutionFileLoadsBackAsItsSchedule)
{
    const auto& objectives = TypeParam::objectives;
    for (size_t index = 0; index < objectives.size(); ++index) {
        SCOPED_TRACE(objectives[index].name);
        const std::string file = this->dir.File("solution" + std::to_string(index) + ".txt");
        this->Choose(index);
        this->SetCells(objectives[index].cells);
        this->EvaluateToFile(file);
        EXPECT_EQ(objectives[index].value, this->Result());
        EXPECT_EQ(objectives[index].solution, ReadFile(file));

        std::vector<std::string> numbers;
        for (int element = 1; element <= TypeParam::elements; ++element)
            numbers.push_back(std::to_string(element));
        for (int col = 0; col < TypeParam::elements; ++col)
            this->Grid()->SetCellValue(0, col, numbers[col]);
        this->LoadSchedule(file);
        EXPECT_EQ(this->RowOf(objectives[index].cells), Row(this->Grid(), 0));
        EXPECT_EQ(objectives[index].value, this->Result());
    }
}

// The cells are read once the file is chosen, not before: the cells before
// name an element twice, which every member rejects.
TYPED_TEST_P(EvaluationFamily, EvaluateToFileReadsTheCellsAfterTheFileIsChosen)
{
    const Objective& objective = TypeParam::objectives.front();
    this->SetEveryCell("1");
    const std::string file = this->dir.File("solution.txt");
    wxTEST_DIALOG(this->Press("Evaluate To File"),
                  ExpectFileDialog(file).Then([&] { this->SetCells(objective.cells); }));
    EXPECT_EQ(objective.value, this->Result());
    EXPECT_EQ(objective.solution, ReadFile(file));
}

TYPED_TEST_P(EvaluationFamily, CancellingAFileDialogChangesNothing)
{
    const std::vector<const char*>& cells = TypeParam::objectives.front().cells;
    this->SetCells(cells);
    this->ShowSomeResult();
    wxTEST_DIALOG(this->Press("Load Schedule"), ExpectFileDialog("", wxID_CANCEL));
    wxTEST_DIALOG(this->Press("Evaluate To File"), ExpectFileDialog("", wxID_CANCEL));
    EXPECT_EQ("earlier", this->Result());
    EXPECT_EQ(this->RowOf(cells), Row(this->Grid(), 0));
}

// A file whose schedule the instance refuses: "Wrong schedule", and the grid
// and the value stay.
TYPED_TEST_P(EvaluationFamily, AWrongScheduleFileIsRejectedWithItsOwnCaption)
{
    const std::vector<const char*>& cells = TypeParam::objectives.front().cells;
    for (const char* content : TypeParam::wrongSchedules) {
        SCOPED_TRACE(content);
        this->SetCells(cells);
        this->ShowSomeResult();
        const std::string file = this->dir.Write("schedule.txt", content);
        wxTEST_DIALOG(this->Press("Load Schedule"), ExpectFileDialog(file),
                      ExpectMessageBox(TypeParam::wrongScheduleMessage, "Wrong schedule")
                          .From(this->dialog));
        EXPECT_EQ(this->RowOf(cells), Row(this->Grid(), 0));
        EXPECT_EQ("earlier", this->Result());
    }
}

// A file that cannot be read clears the value and shows the library's
// message; the grid stays.
TYPED_TEST_P(EvaluationFamily, AnUnreadableScheduleFileClearsTheValue)
{
    const std::vector<const char*>& cells = TypeParam::objectives.front().cells;
    for (const bool exists : {true, false}) {
        this->SetCells(cells);
        this->ShowSomeResult();
        const std::string file = this->dir.Write("schedule.txt", "\n \n");
        ExpectFileDialog choose(file);
        if (!exists)
            choose = choose.Then([file] { std::filesystem::remove(file); });
        const std::string message = exists ? "Error reading file " : "Error opening file ";
        wxTEST_DIALOG(this->Press("Load Schedule"), choose,
                      ExpectMessageAfterClearing(message + file, this->dialog, this->ValueField()));
        EXPECT_EQ("", this->Result());
        EXPECT_EQ(this->RowOf(cells), Row(this->Grid(), 0));
    }
}

TYPED_TEST_P(EvaluationFamily, BackCloses)
{
    this->Press("Back");
    EXPECT_TRUE(this->Closed());
    EXPECT_NE(nullptr, this->Slot());
}

// The menu opens it only with an instance; without one the grid has no
// column, "Evaluate" does nothing (a permutation's buttons are enabled, as
// every cell of a grid without cells is filled), and Generate Schedule only
// clears the value.
TYPED_TEST_P(EvaluationFamily, WithoutAnInstanceShowsNoColumnAndDrawsNothing)
{
    delete this->Slot();
    this->Slot() = nullptr;
    this->Reopen();
    EXPECT_EQ(0, this->Grid()->GetNumberCols());
    EXPECT_EQ(TypeParam::objectives.size(), this->Choice()->GetCount());
    EXPECT_EQ(!this->Selection(), this->Enabled("Evaluate"));
    this->ShowSomeResult();
    if (!this->Selection()) {
        this->Press("Evaluate");
        EXPECT_EQ("earlier", this->Result());
    }
    this->Press("Generate Schedule");
    EXPECT_EQ("", this->Result());
    EXPECT_EQ(0, this->Grid()->GetNumberCols());
}

// The title, labels and buttons go through the translation lookup; the
// objectives' names, the file dialogs and every message are shown as they
// are.
TYPED_TEST_P(EvaluationFamily, LooksUpItsOwnTextsOnly)
{
    using Member = TypeParam;
    const std::vector<const char*> labels = {"Schedule:", "Evaluate as:", "Cost function value:"};
    const std::vector<const char*> buttons = {"Generate Schedule", "Load Schedule", "Evaluate",
                                              "Evaluate To File", "Back"};
    const RejectedCells& failure = Member::evaluateFailures.front();
    std::vector<wxString> texts = {Member::title,   "Open File",
                                   "Save As",       wildcard,
                                   "Wrong schedule", Member::wrongScheduleMessage,
                                   failure.message, "Unknown evaluate as choice."};
    texts.insert(texts.end(), labels.begin(), labels.end());
    texts.insert(texts.end(), buttons.begin(), buttons.end());
    for (const Objective& objective : Member::objectives)
        texts.push_back(objective.name);
    MarkingTranslations translations(texts);
    auto marked = [](const char* text) { return MarkingTranslations::Marked(text); };
    this->Reopen();

    EXPECT_EQ(Utf8(marked(Member::title)), Utf8(this->dialog->GetTitle()));
    EXPECT_EQ(MarkedTexts(labels), StaticTexts(this->dialog));
    for (const char* label : buttons)
        EXPECT_NE(nullptr, FindButton(this->dialog, marked(label))) << label;
    wxChoice* choice = ControlAfter<wxChoice>(this->dialog, marked("Evaluate as:"));
    for (size_t index = 0; index < Member::objectives.size(); ++index)
        EXPECT_EQ(Member::objectives[index].name, Utf8(choice->GetString(index)));

    wxTEST_DIALOG(this->Press(marked("Load Schedule")),
                  ExpectFileDialog(this->dir.Write("schedule.txt", Member::wrongSchedules.front()))
                      .Checking("Open File", wildcard, wxFD_OPEN | wxFD_FILE_MUST_EXIST),
                  ExpectMessageBox(Member::wrongScheduleMessage, "Wrong schedule")
                      .From(this->dialog));
    this->SetCells(ControlAfter<wxGrid>(this->dialog, marked("Schedule:")), failure.cells);
    wxTEST_DIALOG(this->Press(marked("Evaluate To File")),
                  ExpectFileDialog(this->dir.File("solution.txt"))
                      .Checking("Save As", wildcard, wxFD_SAVE | wxFD_OVERWRITE_PROMPT),
                  ExpectMessageBox(failure.message).From(this->dialog));
    choice->SetSelection(wxNOT_FOUND);
    wxTEST_DIALOG(this->Press(marked("Evaluate")),
                  ExpectMessageBox("Unknown evaluate as choice.").From(this->dialog));
}

// As a user opens it: from the problem's menu, run modally; evaluating never
// changes the instance.
TYPED_TEST_P(EvaluationFamily, TheMenuRunsItModally)
{
    using Member = TypeParam;
    using Problem = typename TestFixture::Problem;
    using Dialog = typename Member::Dialog;
    const std::string before = this->Saved();
    const Objective& objective = Member::objectives.front();
    this->frame->problemKind = ProblemFiles<Problem>::kind;
    MenuDialog menu(this->frame);
    menu.Show();
    ModalDriver<Dialog> driver([&](Dialog* running) {
        EXPECT_EQ(&menu, running->GetParent());
        wxGrid* schedule = ControlAfter<wxGrid>(running, "Schedule:");
        EXPECT_EQ(Member::elements, schedule->GetNumberCols());
        this->SetCells(schedule, objective.cells);
        running->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        Click(FindButton(running, "Evaluate"));
        EXPECT_EQ(objective.value,
                  Utf8(ControlAfter<wxTextCtrl>(running, "Cost function value:")->GetValue()));
        Click(FindButton(running, "Back"));
    });
    menu.UpdateWindowUI(wxUPDATE_UI_RECURSE);
    Click(FindButton(&menu, "Evaluate"));
    EXPECT_TRUE(driver.Ran());
    EXPECT_EQ(before, this->Saved());
}

REGISTER_TYPED_TEST_SUITE_P(EvaluationFamily, ShowsOneColumnPerElement,
                            GrowingTheWindowGrowsTheGrid, CellsAreEditedAsElementNumbers,
                            FilledCellsEnableBothEvaluateButtons,
                            OneEmptyCellDisablesBothEvaluateButtons,
                            GenerateScheduleDrawsAPermutationIntoEveryCell,
                            EachObjectiveShowsItsValue, ChoosingAnObjectiveClearsTheValue,
                            ALibraryFailureClearsTheValueAndShowsItsMessage,
                            AChoiceMatchingNoObjectiveIsReported,
                            ASolutionFileLoadsBackAsItsSchedule,
                            EvaluateToFileReadsTheCellsAfterTheFileIsChosen,
                            CancellingAFileDialogChangesNothing,
                            AWrongScheduleFileIsRejectedWithItsOwnCaption,
                            AnUnreadableScheduleFileClearsTheValue, BackCloses,
                            WithoutAnInstanceShowsNoColumnAndDrawsNothing,
                            LooksUpItsOwnTextsOnly, TheMenuRunsItModally);

// The members, one row each.

constexpr const char* selectionMessage =
    "Schedule must contain values from 1 to n where n is number of objects.";

struct KnapsackEvaluation {
    static constexpr const char* name = "Knapsack";
    using Dialog = EvaluateKPDialog;
    using Problem = velmora::KnapsackProblem;
    static constexpr const char* title = "Evaluate Knapsack Problem";
    // Five objects: weights 1 to 5, profits 10, 20, 30, 40 and 50.5, capacity 6.
    static Problem* Instance()
    {
        return new Problem(5, {1, 2, 3, 4, 5}, {10, 20, 30, 40, 50.5}, 6);
    }
    static constexpr int elements = 5;
    static constexpr Schedules schedules = Schedules::selections;
    static inline const std::vector<Objective> objectives = {
        {"Knapsack problem", {"5", "1"}, "60.50000000000000000", "5 1 \n60.5"}};
    static constexpr const char* wrongScheduleMessage = selectionMessage;
    // An object twice, more than five, object 0, a line that starts with a
    // letter (no object at all), an object beyond the five.
    static inline const std::vector<const char*> wrongSchedules = {
        "3 1 3\n", "1 2 3 4 5 6\n", "0 1\n", "\n  \nx 1\n", "6\n"};
    static inline const std::vector<RejectedCells> evaluateFailures = {
        {{"2", "5"}, "Knapsack capacity exceeded."},
        {{"3", "3"}, selectionMessage},
        // A letter is skipped, leaving no object at all.
        {{"x"}, selectionMessage}};
};

constexpr const char* jobsMessage = "Schedule must be permutation of jobs.";

struct FlowShopEvaluation {
    static constexpr const char* name = "FlowShop";
    using Dialog = EvaluateFSSPDialog;
    using Problem = velmora::FlowShopSchedulingProblem;
    static constexpr const char* title = "Evaluate Flow Shop Scheduling Problem";
    // Three jobs on three machines; processing times machine by machine.
    static Problem* Instance() { return new Problem(3, 3, {{5, 3, 3}, {5, 1, 4}, {2, 1, 2}}); }
    static constexpr int elements = 3;
    static constexpr Schedules schedules = Schedules::permutations;
    static inline const std::vector<Objective> objectives = {
        {"Permutative flow shop scheduling problem", {"1", "2", "3"}, "17.00000000000000000",
         "1 2 3 \n17"},
        {"Flow shop scheduling problem with blocking", {"1", "2", "3"}, "19.00000000000000000",
         "1 2 3 \n19"},
        {"Flow shop scheduling problem with no wait", {"1", "2", "3"}, "20.00000000000000000",
         "1 2 3 \n20"}};
    static constexpr const char* wrongScheduleMessage = jobsMessage;
    // A job short, a job too many, a job twice, job 0.
    static inline const std::vector<const char*> wrongSchedules = {"1 2\n", "1 2 3 1\n",
                                                                   "1 2 2\n", "0 1 2\n"};
    static inline const std::vector<RejectedCells> evaluateFailures = {
        {{"1", "1", "3"}, jobsMessage},
        // A letter is skipped, leaving the schedule a job short.
        {{"x", "2", "3"}, jobsMessage}};
};

constexpr const char* objectsMessage = "Schedule must be permutation of objects.";

struct BinPackingEvaluation {
    static constexpr const char* name = "BinPacking";
    using Dialog = EvaluateBPPDialog;
    using Problem = velmora::BinPackingProblem;
    static constexpr const char* title = "Evaluate Bin Packing Problem";
    // Weights 6, 5 and 5, capacity 10.
    static Problem* Instance() { return new Problem(3, {6, 5, 5}, 10); }
    static constexpr int elements = 3;
    static constexpr Schedules schedules = Schedules::permutations;
    // Next Fit: 6 alone, as 5 does not fit beside it; 5 and 5 fill the next.
    static inline const std::vector<Objective> objectives = {
        {"Bin packing problem", {"1", "2", "3"}, "2.00000000000000000", "1 2 3 \n2"}};
    static constexpr const char* wrongScheduleMessage = objectsMessage;
    // An object short, one too many, an object twice, object 0.
    static inline const std::vector<const char*> wrongSchedules = {"1 2\n", "1 2 3 1\n",
                                                                   "1 2 2\n", "0 1 2\n"};
    static inline const std::vector<RejectedCells> evaluateFailures = {
        {{"1", "1", "3"}, objectsMessage},
        // A letter is skipped, leaving the schedule an object short.
        {{"x", "2", "3"}, objectsMessage}};
};

constexpr const char* customersMessage = "Schedule must be permutation of customers.";

struct VehicleRoutingEvaluation {
    static constexpr const char* name = "VehicleRouting";
    using Dialog = EvaluateCVRPDialog;
    using Problem = velmora::CapacitatedVehicleRoutingProblem;
    static constexpr const char* title = "Evaluate Capacitated Vehicle Routing Problem";
    // Depot (0, 0), customer 1 at (3, 0), customer 2 at (3, 4), both demands
    // 1, capacity 1: every customer has a route of its own.
    static Problem* Instance() { return new Problem(2, {1, 1}, {{0, 0}, {3, 0}, {3, 4}}, 1); }
    static constexpr int elements = 2;
    static constexpr Schedules schedules = Schedules::permutations;
    // 3 + 3, then 5 + 5.
    static inline const std::vector<Objective> objectives = {
        {"Capacitated vehicle routing problem", {"1", "2"}, "16.00000000000000000", "1 2 \n16"}};
    static constexpr const char* wrongScheduleMessage = customersMessage;
    // A customer short, one too many, a customer twice, the depot as 0.
    static inline const std::vector<const char*> wrongSchedules = {"1\n", "1 2 1\n", "2 2\n",
                                                                   "0 1\n"};
    static inline const std::vector<RejectedCells> evaluateFailures = {
        {{"2", "2"}, customersMessage},
        // A letter is skipped, leaving the schedule a customer short.
        {{"1", "x"}, customersMessage}};
};

constexpr const char* citiesMessage = "Schedule must be permutation of cities.";

struct TravellingSalesmanEvaluation {
    static constexpr const char* name = "TravellingSalesman";
    using Dialog = EvaluateTSPDialog;
    using Problem = velmora::TravellingSalesmanProblem;
    static constexpr const char* title = "Evaluate Travelling Salesman Problem";
    // The corners of a 3 by 4 rectangle.
    static Problem* Instance() { return new Problem(4, {{0, 0}, {3, 0}, {3, 4}, {0, 4}}); }
    static constexpr int elements = 4;
    static constexpr Schedules schedules = Schedules::permutations;
    // Across the diagonals: 5 + 4 + 5 + 4.
    static inline const std::vector<Objective> objectives = {
        {"Symmetric travelling salesman problem", {"1", "3", "2", "4"}, "18.00000000000000000",
         "1 3 2 4 \n18"}};
    static constexpr const char* wrongScheduleMessage = citiesMessage;
    // A city short, a city too many, a city twice, city 0, a city beyond the four.
    static inline const std::vector<const char*> wrongSchedules = {
        "1 2 3\n", "1 2 3 4 1\n", "1 2 3 3\n", "0 1 2 3\n", "1 2 3 5\n"};
    static inline const std::vector<RejectedCells> evaluateFailures = {
        {{"1", "1", "3", "4"}, citiesMessage},
        // A letter is skipped, leaving the tour a city short.
        {{"x", "2", "3", "4"}, citiesMessage}};
};

struct LinearAssignmentEvaluation {
    static constexpr const char* name = "LinearAssignment";
    using Dialog = EvaluateLAPDialog;
    using Problem = velmora::LinearAssignmentProblem;
    static constexpr const char* title = "Evaluate Linear Assignment Problem";
    // The costs 1 4 in row 1 and 2 3 in row 2.
    static Problem* Instance() { return new Problem(2, {{1, 4}, {2, 3}}); }
    static constexpr int elements = 2;
    static constexpr Schedules schedules = Schedules::permutations;
    // Row 1 takes object 2 (4), row 2 object 1 (2): the sum first, then the
    // bottleneck.
    static inline const std::vector<Objective> objectives = {
        {"Linear sum assignment problem", {"2", "1"}, "6.00000000000000000", "2 1 \n6"},
        {"Linear bottleneck assignment problem", {"2", "1"}, "4.00000000000000000",
         "2 1 \n4"}};
    static constexpr const char* wrongScheduleMessage = objectsMessage;
    // An object short, one too many, one twice, object 0, object 3.
    static inline const std::vector<const char*> wrongSchedules = {"1\n", "1 2 1\n", "2 2\n",
                                                                   "0 1\n", "1 3\n"};
    static inline const std::vector<RejectedCells> evaluateFailures = {
        {{"2", "2"}, objectsMessage},
        {{"1", "3"}, objectsMessage},
        // A letter is skipped, leaving the schedule an object short.
        {{"x", "1"}, objectsMessage}};
};

struct QuadraticAssignmentEvaluation {
    static constexpr const char* name = "QuadraticAssignment";
    using Dialog = EvaluateQAPDialog;
    using Problem = velmora::QuadraticAssignmentProblem;
    static constexpr const char* title = "Evaluate Quadratic Assignment Problem";
    // Flows 0 1 / 2 0, distances 0 5 / 7 0, costs 1 2 / 3 4. Facility 1 at
    // location 2 and facility 2 at location 1: the flow 1 from facility 1 to
    // 2 travels 7, the flow 2 back travels 5, and the placements cost 2 and
    // 3: 7 + 10 + 2 + 3 = 22, the largest single term 10.
    static Problem* Instance()
    {
        return new Problem(2, {{0, 1}, {2, 0}}, {{0, 5}, {7, 0}}, {{1, 2}, {3, 4}});
    }
    static constexpr int elements = 2;
    static constexpr Schedules schedules = Schedules::permutations;
    static inline const std::vector<Objective> objectives = {
        {"Quadratic assignment problem", {"2", "1"}, "22.00000000000000000", "2 1 \n22"},
        {"Quadratic bottleneck assignment problem", {"2", "1"}, "10.00000000000000000",
         "2 1 \n10"}};
    static constexpr const char* wrongScheduleMessage =
        "Schedule must be permutation of objects.";
    // An object short, one too many, one twice, object 0, one beyond the two.
    static inline const std::vector<const char*> wrongSchedules = {"1\n", "1 2 1\n", "2 2\n",
                                                                   "0 1\n", "1 3\n"};
    static inline const std::vector<RejectedCells> evaluateFailures = {
        {{"2", "2"}, wrongScheduleMessage},
        // A letter is skipped, leaving the schedule an object short.
        {{"1", "x"}, wrongScheduleMessage}};
};

using EvaluationMembers =
    testing::Types<KnapsackEvaluation,
                   BinPackingEvaluation,
                   LinearAssignmentEvaluation,
                   QuadraticAssignmentEvaluation,
                   FlowShopEvaluation,
                   TravellingSalesmanEvaluation,
                   VehicleRoutingEvaluation>;
INSTANTIATE_TYPED_TEST_SUITE_P(Members, EvaluationFamily, EvaluationMembers, MemberName);

} // namespace
