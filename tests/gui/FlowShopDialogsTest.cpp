// What is the flow shop's own in its three dialogs: a grid shaped by two
// counts, each through its own handler (the jobs give the columns, the
// machines the rows); the order of the library's checks as Generate and Create
// meet them; the machines-by-jobs orientation of the editing grid; and the
// three shop models, evaluated on instances worked by hand.

#include <algorithm>
#include <filesystem>

#include <wx/radiobox.h>
#include <wx/spinctrl.h>

#include "CreateDataFSSPDialog.h"
#include "DialogTestSupport.h"
#include "EditDataFSSPDialog.h"
#include "EvaluateFSSPDialog.h"
#include "FlowShopSchedulingProblem.h"
#include "Numbers.h"

namespace {

using velmora::FlowShopSchedulingProblem;
using Matrix = std::vector<std::vector<double>>;
using Texts = std::vector<std::string>;

const char* const jobsMessage = "Number of jobs must be greater than zero.";
const char* const machinesMessage = "Number of machines must be greater than zero.";
const char* const minimumMessage =
    "Minimal processing time of job on machine must be greater than zero.";
const char* const maximumMessage =
    "Maximal processing time of job on machine must be greater than zero.";
const char* const timeMessage = "Processing time of job on machine must be greater than zero.";
const char* const scheduleMessage = "Schedule must be permutation of jobs.";

Texts Numbered(int n)
{
    Texts labels;
    for (int col = 1; col <= n; ++col)
        labels.push_back(std::to_string(col));
    return labels;
}

// The grid has `rows` rows and `cols` columns headed 1 to cols, every column
// shows reals and every cell is empty.
void ExpectEmptyGrid(const wxGrid* grid, int rows, int cols)
{
    ASSERT_EQ(rows, grid->GetNumberRows());
    ASSERT_EQ(cols, grid->GetNumberCols());
    EXPECT_EQ(Numbered(cols), ColumnLabels(grid));
    for (int col = 0; rows > 0 && col < cols; ++col)
        EXPECT_TRUE(ShowsReals(grid, col)) << "column " << col;
    EXPECT_EQ(GridRows(rows, Texts(cols)), Cells(grid));
}

// ---------------------------------------------------------------- creation

struct CreateFSSP : CreateDataFSSPDialog {
    using CreateDataFSSPDialog::CreateDataFSSPDialog;
    using CreateDataFSSPDialog::generatorRadioBox;
    using CreateDataFSSPDialog::maxProcessingTimeText;
    using CreateDataFSSPDialog::minProcessingTimeText;
    using CreateDataFSSPDialog::numberOfJobsText;
    using CreateDataFSSPDialog::numberOfMachinesText;
    using CreateDataFSSPDialog::processingTimesGrid;
};

class CreateFlowShop : public DialogTest<CreateFSSP> {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        Open();
        grid = dialog->processingTimesGrid;
    }

    // Each text is typed as a whole, one change of the field.
    void Jobs(const char* text) { dialog->numberOfJobsText->SetValue(text); }
    void Machines(const char* text) { dialog->numberOfMachinesText->SetValue(text); }
    void Bounds(const char* min, const char* max)
    {
        dialog->minProcessingTimeText->SetValue(min);
        dialog->maxProcessingTimeText->SetValue(max);
    }

    // A text of its own in every cell: "row.col", 1-based.
    void FillEveryCell()
    {
        for (int row = 0; row < grid->GetNumberRows(); ++row)
            for (int col = 0; col < grid->GetNumberCols(); ++col)
                EditCell(grid, row, col, wxString::Format("%d.%d", row + 1, col + 1));
    }

    wxGrid* grid = nullptr;
};

struct CountOrder {
    const char* name;
    bool jobsFirst;
};

class CreateFlowShopCountOrder : public CreateFlowShop,
                                 public testing::WithParamInterface<CountOrder> {};

// Whichever count comes first, the grid ends with a row per machine and a
// column per job, headed with the job numbers.
TEST_P(CreateFlowShopCountOrder, GivesARowPerMachineAndAColumnPerJob)
{
    if (GetParam().jobsFirst) {
        Jobs("4");
        ExpectEmptyGrid(grid, 0, 4);
        Machines("3");
    } else {
        Machines("3");
        ExpectEmptyGrid(grid, 3, 0);
        Jobs("4");
    }
    ExpectEmptyGrid(grid, 3, 4);
}

INSTANTIATE_TEST_SUITE_P(Counts, CreateFlowShopCountOrder,
                         testing::Values(CountOrder{"JobsFirst", true},
                                         CountOrder{"MachinesFirst", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CreateFlowShop, ChangingTheJobsKeepsTheRowsAndEmptiesEveryCell)
{
    Jobs("4");
    Machines("3");
    FillEveryCell();
    Jobs("5");
    ExpectEmptyGrid(grid, 3, 5);
    FillEveryCell();
    Jobs("2");
    ExpectEmptyGrid(grid, 3, 2);
}

TEST_F(CreateFlowShop, ChangingTheMachinesKeepsTheColumnsTheirHeadingsAndFormat)
{
    Jobs("4");
    Machines("3");
    FillEveryCell();
    Machines("2");
    ExpectEmptyGrid(grid, 2, 4);
    FillEveryCell();
    Machines("5");
    ExpectEmptyGrid(grid, 5, 4);
}

// Without a count, its dimension is gone and the other stays; "Create" is
// then disabled by the empty field, since a grid without cells passes.
TEST_F(CreateFlowShop, EmptyingACountLeavesTheOtherDimensionAlone)
{
    Jobs("4");
    Machines("3");
    Bounds("1", "5");
    FillEveryCell();
    EXPECT_TRUE(Enabled("Create"));

    Jobs("");
    EXPECT_EQ(3, grid->GetNumberRows());
    EXPECT_EQ(0, grid->GetNumberCols());
    EXPECT_FALSE(Enabled("Create"));
    EXPECT_FALSE(Enabled("Generate"));
    Jobs("2");
    ExpectEmptyGrid(grid, 3, 2);

    Machines("");
    ExpectEmptyGrid(grid, 0, 2);
    EXPECT_FALSE(Enabled("Create"));
    EXPECT_FALSE(Enabled("Generate"));
}

struct GenerateFailure {
    const char* jobs;
    const char* machines;
    const char* min;
    const char* max;
    bool integer;
    const char* message;
};

class CreateFlowShopGenerateFailure : public CreateFlowShop,
                                      public testing::WithParamInterface<GenerateFailure> {};

// Where several checks fail at once, the first in the library's order is
// shown, and no cell changes.
TEST_P(CreateFlowShopGenerateFailure, ShowsTheFirstFailingCheckAndKeepsTheCells)
{
    const GenerateFailure& c = GetParam();
    Jobs(c.jobs);
    Machines(c.machines);
    Bounds(c.min, c.max);
    dialog->generatorRadioBox->SetSelection(c.integer ? 1 : 0);
    FillEveryCell();
    const GridRows before = Cells(grid);
    wxTEST_DIALOG(Press("Generate"), ExpectMessageBox(c.message).From(dialog));
    EXPECT_EQ(before, Cells(grid));
    EXPECT_FALSE(Closed());
}

INSTANTIATE_TEST_SUITE_P(
    Checks, CreateFlowShopGenerateFailure,
    testing::Values(GenerateFailure{"0", "0", "0", "0", false, jobsMessage},
                    GenerateFailure{"4", "0", "0", "0", false, machinesMessage},
                    GenerateFailure{"4", "3", "0", "0", false, minimumMessage},
                    // Integer mode truncates the bounds before the checks.
                    GenerateFailure{"4", "3", "0.5", "0.9", true, minimumMessage},
                    GenerateFailure{"4", "3", "1", "0.9", true, maximumMessage}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

struct CreateFailure {
    const char* jobs;
    const char* machines;
    // A text for cell (0, 0); every other cell holds a valid time.
    const char* firstCell;
    const char* message;
};

class CreateFlowShopCreateFailure : public CreateFlowShop,
                                    public testing::WithParamInterface<CreateFailure> {};

TEST_P(CreateFlowShopCreateFailure, ShowsTheFirstFailingCheckAndKeepsEverything)
{
    const CreateFailure& c = GetParam();
    auto* previous = new FlowShopSchedulingProblem(1, 1, Matrix{{7}});
    frame->fsspData = previous;
    Jobs(c.jobs);
    Machines(c.machines);
    FillEveryCell();
    if (grid->GetNumberRows() > 0 && grid->GetNumberCols() > 0)
        EditCell(grid, 0, 0, c.firstCell);
    const GridRows before = Cells(grid);
    wxTEST_DIALOG(Press("Create"), ExpectMessageBox(c.message).From(dialog));
    EXPECT_FALSE(Closed());
    EXPECT_EQ(before, Cells(grid));
    EXPECT_EQ(previous, frame->fsspData);
    EXPECT_EQ((Matrix{{7}}), previous->GetProcessingTimes());
}

INSTANTIATE_TEST_SUITE_P(
    Checks, CreateFlowShopCreateFailure,
    testing::Values(CreateFailure{"0", "0", "", jobsMessage},
                    // Rows without columns: no cell keeps Create disabled.
                    CreateFailure{"0", "2", "", jobsMessage},
                    CreateFailure{"2", "0", "", machinesMessage},
                    CreateFailure{"2", "3", "-1", timeMessage},
                    CreateFailure{"2", "3", ".", timeMessage}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// ----------------------------------------------------------------- editing

struct EditFSSP : EditDataFSSPDialog {
    using EditDataFSSPDialog::EditDataFSSPDialog;
    using EditDataFSSPDialog::numberOfJobsText;
    using EditDataFSSPDialog::numberOfMachinesText;
    using EditDataFSSPDialog::processingTimesGrid;
};

class EditFlowShop : public DialogTest<EditFSSP> {};

// One shape with more jobs than machines, one with fewer: every job column
// is numbered and shows reals, whichever count is the larger.
TEST_F(EditFlowShop, ShowsARowPerMachineAndAColumnPerJob)
{
    const Matrix shapes[] = {{{1.5, 2, 3}, {4, 5, 6.25}},    // 3 jobs, 2 machines
                             {{1.5, 2}, {3, 4}, {5, 6.25}}}; // 2 jobs, 3 machines
    for (const Matrix& times : shapes) {
        SCOPED_TRACE(times.size());
        const unsigned int jobs = times.front().size();
        const unsigned int machines = times.size();
        frame->fsspData = new FlowShopSchedulingProblem(jobs, machines, times);
        Open();
        wxGrid* grid = dialog->processingTimesGrid;
        EXPECT_EQ(std::to_string(jobs), Utf8(dialog->numberOfJobsText->GetValue()));
        EXPECT_EQ(std::to_string(machines), Utf8(dialog->numberOfMachinesText->GetValue()));
        ASSERT_EQ(int(machines), grid->GetNumberRows());
        ASSERT_EQ(int(jobs), grid->GetNumberCols());
        EXPECT_EQ(Numbered(jobs), ColumnLabels(grid));
        for (unsigned int k = 0; k < machines; ++k)
            for (unsigned int j = 0; j < jobs; ++j)
                EXPECT_EQ(Utf8(FormatReal(times[k][j])), Utf8(grid->GetCellValue(k, j)));
        for (unsigned int j = 0; j < jobs; ++j)
            EXPECT_TRUE(ShowsReals(grid, j)) << "column " << j;

        // Done hands the grid back in the same orientation.
        EditCell(grid, machines - 1, 0, "9.5");
        Press("Done");
        EXPECT_TRUE(Closed());
        Matrix edited = times;
        edited[machines - 1][0] = 9.5;
        EXPECT_EQ(edited, frame->fsspData->GetProcessingTimes());
        EXPECT_EQ(jobs, frame->fsspData->GetNumberOfJobs());
        EXPECT_EQ(machines, frame->fsspData->GetNumberOfMachines());

        dialog->Destroy();
        dialog = nullptr;
        Pump();
        frame->DeleteAllData();
    }
}

// A time too small to show in 17 decimals is shown as 0, and comes back as
// 0 once another cell was edited: the library rejects it.
TEST_F(EditFlowShop, ATimeShownAsZeroIsRejectedByDone)
{
    const Matrix times = {{1, 1e-20, 3}, {4, 5, 6}};
    auto* instance = new FlowShopSchedulingProblem(3, 2, times);
    frame->fsspData = instance;
    Open();
    wxGrid* grid = dialog->processingTimesGrid;
    EXPECT_EQ("0.00000000000000000", Utf8(grid->GetCellValue(0, 1)));
    EditCell(grid, 1, 0, "8");
    const GridRows shown = Cells(grid);
    wxTEST_DIALOG(Press("Done"), ExpectMessageBox(timeMessage).From(dialog));
    EXPECT_FALSE(Closed());
    EXPECT_EQ(shown, Cells(grid));
    EXPECT_EQ(instance, frame->fsspData);
    EXPECT_EQ(times, instance->GetProcessingTimes());
}

// -------------------------------------------------------------- evaluation

struct EvaluateFSSP : EvaluateFSSPDialog {
    using EvaluateFSSPDialog::EvaluateFSSPDialog;
    using EvaluateFSSPDialog::costFunctionValueText;
    using EvaluateFSSPDialog::evaluateAsChoice;
    using EvaluateFSSPDialog::scheduleGrid;
};

class EvaluateFlowShop : public DialogTest<EvaluateFSSP> {
protected:
    void OpenWith(const Matrix& times)
    {
        frame->fsspData =
            new FlowShopSchedulingProblem(times.front().size(), times.size(), times);
        Open();
        grid = dialog->scheduleGrid;
    }

    void Schedule(const Texts& cells)
    {
        for (size_t col = 0; col < cells.size(); ++col)
            grid->SetCellValue(0, col, cells[col]);
    }

    void Choose(int item)
    {
        dialog->evaluateAsChoice->SetSelection(item);
        wxCommandEvent chosen(wxEVT_CHOICE, dialog->evaluateAsChoice->GetId());
        chosen.SetEventObject(dialog->evaluateAsChoice);
        chosen.SetInt(item);
        dialog->evaluateAsChoice->ProcessWindowEvent(chosen);
    }

    std::string Result() const { return Utf8(dialog->costFunctionValueText->GetValue()); }

    void EvaluateToFile(const std::string& file)
    {
        wxTEST_DIALOG(Press("Evaluate To File"), ExpectFileDialog(file));
    }

    ScratchDir dir;
    wxGrid* grid = nullptr;
};

// The schedule has a column per job, each cell edited as a job number: the
// machines size nothing.
TEST_F(EvaluateFlowShop, HasAColumnPerJob)
{
    OpenWith(Matrix(7, std::vector<double>(4, 1)));
    EXPECT_EQ(Numbered(4), ColumnLabels(grid));
    for (int col = 0; col < 4; ++col) {
        grid->SetGridCursor(0, col);
        grid->EnableCellEditControl();
        const wxGridCellEditorPtr editor(grid->GetCellEditor(0, col));
        auto* spin = dynamic_cast<wxSpinCtrl*>(editor->GetControl());
        ASSERT_NE(nullptr, spin) << col;
        EXPECT_EQ(1, spin->GetMin()) << col;
        EXPECT_EQ(4, spin->GetMax()) << col;
        grid->DisableCellEditControl();
    }
    EXPECT_EQ((Texts{"Permutative flow shop scheduling problem",
                     "Flow shop scheduling problem with blocking",
                     "Flow shop scheduling problem with no wait"}),
              (Texts{Utf8(dialog->evaluateAsChoice->GetString(0)),
                     Utf8(dialog->evaluateAsChoice->GetString(1)),
                     Utf8(dialog->evaluateAsChoice->GetString(2))}));
    EXPECT_EQ(3u, dialog->evaluateAsChoice->GetCount());
    EXPECT_EQ(0, dialog->evaluateAsChoice->GetSelection());

    Press("Generate Schedule");
    Texts cells = Row(grid, 0);
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(Numbered(4), cells);
}

struct Makespans {
    const char* name;
    Matrix times; // a row per machine
    Texts schedule;
    // Permutative, with blocking, with no wait: as shown, and as the second
    // line of the solution file.
    const char* shown[3];
    const char* written[3];
    const char* scheduleLine;
};

class EvaluateFlowShopMakespans : public EvaluateFlowShop,
                                  public testing::WithParamInterface<Makespans> {};

TEST_P(EvaluateFlowShopMakespans, EachModelGivesItsOwn)
{
    const Makespans& c = GetParam();
    OpenWith(c.times);
    Schedule(c.schedule);
    for (int item = 0; item < 3; ++item) {
        SCOPED_TRACE(item);
        Choose(item);
        Press("Evaluate");
        EXPECT_EQ(c.shown[item], Result());
        Choose(item == 2 ? 0 : item + 1);
        EXPECT_EQ("", Result());
        Choose(item);

        const std::string file = dir.File("solution" + std::to_string(item) + ".txt");
        EvaluateToFile(file);
        EXPECT_EQ(c.shown[item], Result());
        EXPECT_EQ(std::string(c.scheduleLine) + "\n" + c.written[item], ReadFile(file));
    }
}

INSTANTIATE_TEST_SUITE_P(
    WorkedByHand, EvaluateFlowShopMakespans,
    testing::Values(
        // Machine 3 completes the jobs at 12, 13 and 17 with room to wait.
        // Blocked, job 2 stays on machine 1 until 10 and on machine 2 until
        // 12; job 3 enters machine 1 at 10, leaves it at 13 and machine 2 at
        // 17: it completes at 19. Without waiting, job 2 starts at 8 and
        // job 3 at 11: 11 + 3 + 4 + 2 = 20.
        Makespans{"ThreeMachinesThreeJobs",
                  {{5, 3, 3}, {5, 1, 4}, {2, 1, 2}},
                  {"1", "2", "3"},
                  {"17.00000000000000000", "19.00000000000000000", "20.00000000000000000"},
                  {"17", "19", "20"},
                  "1 2 3 "},
        // Two machines, job 3 first: machine 1 holds jobs 3, 1, 2 for 1, 1
        // and 3, machine 2 for 5, 1 and 1. With room to wait machine 2 runs
        // job 3 from 1 to 6, job 1 to 7, job 2 to 8. Blocked, job 1 stays on
        // machine 1 until 6, so job 2 starts only then: 6 + 3 + 1 = 10.
        // Without waiting job 1 starts at 5 so as to reach machine 2 at 6:
        // the same 10. Blocking costs as much as not waiting here, and the
        // schedule's order matters: 1, 2, 3 gives 10 under every model.
        Makespans{"TwoMachinesThreeJobs",
                  {{1, 3, 1}, {1, 1, 5}},
                  {"3", "1", "2"},
                  {"8.00000000000000000", "10.00000000000000000", "10.00000000000000000"},
                  {"8", "10", "10"},
                  "3 1 2 "}),
    [](const auto& info) { return std::string(info.param.name); });

// A job typed twice keeps both buttons enabled; each model then rejects the
// schedule, clears the value and writes no file.
TEST_F(EvaluateFlowShop, AJobTwiceIsRejectedUnderEveryModel)
{
    OpenWith({{5, 3, 3}, {5, 1, 4}, {2, 1, 2}});
    Schedule({"1", "2", "1"});
    for (int item = 0; item < 3; ++item) {
        SCOPED_TRACE(item);
        Choose(item);
        EXPECT_TRUE(Enabled("Evaluate"));
        dialog->costFunctionValueText->ChangeValue("earlier");
        wxTEST_DIALOG(Press("Evaluate"), ExpectMessageBox(scheduleMessage).From(dialog));
        EXPECT_EQ("", Result());
        const std::string file = dir.File("never.txt");
        wxTEST_DIALOG(Press("Evaluate To File"), ExpectFileDialog(file),
                      ExpectMessageBox(scheduleMessage).From(dialog));
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

// A schedule file must hold a permutation of the jobs, not of the machines.
TEST_F(EvaluateFlowShop, ALoadedScheduleMustBeAPermutationOfTheJobs)
{
    OpenWith({{1, 2}, {3, 4}, {5, 6}}); // 2 jobs, 3 machines
    Schedule({"2", "1"});
    for (const char* content : {"1\n", "1 2 3\n", "1 1\n", "0 1\n", "3 1\n"}) {
        SCOPED_TRACE(content);
        wxTEST_DIALOG(Press("Load Schedule"), ExpectFileDialog(dir.Write("s.txt", content)),
                      ExpectMessageBox(scheduleMessage, "Wrong schedule").From(dialog));
        EXPECT_EQ((Texts{"2", "1"}), Row(grid, 0));
    }
    wxTEST_DIALOG(Press("Load Schedule"), ExpectFileDialog(dir.Write("s.txt", "1 2\n")));
    EXPECT_EQ((Texts{"1", "2"}), Row(grid, 0));
}

} // namespace
