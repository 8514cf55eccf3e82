#include <set>

#include <wx/spinctrl.h>

#include "DialogTestSupport.h"
#include "EvaluateKPDialog.h"
#include "KnapsackProblem.h"
#include "MenuDialog.h"

namespace {

using velmora::KnapsackProblem;

struct EvaluateKP : ::EvaluateKPDialog {
    using EvaluateKPDialog::EvaluateKPDialog;
    using EvaluateKPDialog::costFunctionValueLabel;
    using EvaluateKPDialog::costFunctionValueText;
    using EvaluateKPDialog::evaluateAsChoice;
    using EvaluateKPDialog::evaluateAsLabel;
    using EvaluateKPDialog::scheduleGrid;
};

const char* const wildcard = "Text File (*.txt)|*.txt";
const char* const selectionMessage =
    "Schedule must contain values from 1 to n where n is number of objects.";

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

// Five objects: weights 1 to 5, profits 10, 20, 30, 40, 50, capacity 6.
class KnapsackEvaluation : public DialogTest<EvaluateKP> {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        frame->kpData = new KnapsackProblem(5, {1, 2, 3, 4, 5}, {10, 20, 30, 40, 50.5}, 6);
        Open();
        grid = dialog->scheduleGrid;
    }

    void Cells(std::vector<const char*> texts)
    {
        for (size_t col = 0; col < texts.size(); ++col)
            grid->SetCellValue(0, col, texts[col]);
    }

    const wxTextCtrl* ValueField() const { return dialog->costFunctionValueText; }
    std::string Result() { return Utf8(ValueField()->GetValue()); }
    void ShowSomeResult() { dialog->costFunctionValueText->ChangeValue("earlier"); }

    void LoadSchedule(const std::string& file)
    {
        wxTEST_DIALOG(Press("Load Schedule"),
                      ExpectFileDialog(file).Checking("Open File", wildcard,
                                                      wxFD_OPEN | wxFD_FILE_MUST_EXIST));
    }

    void EvaluateToFile(const std::string& file)
    {
        wxTEST_DIALOG(Press("Evaluate To File"),
                      ExpectFileDialog(file).Checking("Save As", wildcard,
                                                      wxFD_SAVE | wxFD_OVERWRITE_PROMPT));
    }

    ScratchDir dir;
    wxGrid* grid = nullptr;
};

TEST_F(KnapsackEvaluation, ShowsOneColumnPerObject)
{
    ExpectProblemDialogFrame(dialog, "Evaluate Knapsack Problem");
    EXPECT_EQ((std::vector<std::string>{"Schedule:", "Evaluate as:", "Cost function value:"}),
              StaticTexts(dialog));
    for (const char* label : {"Generate Schedule", "Load Schedule", "Evaluate",
                              "Evaluate To File", "Back"})
        EXPECT_NE(nullptr, FindButton(dialog, label)) << label;

    ExpectCommonGridSetUp(grid);
    EXPECT_EQ(1, grid->GetNumberRows());
    EXPECT_EQ((std::vector<std::string>{"1", "2", "3", "4", "5"}), ColumnLabels(grid));
    EXPECT_EQ((std::vector<std::string>{"", "", "", "", ""}), Row(grid, 0));

    ASSERT_EQ(1u, dialog->evaluateAsChoice->GetCount());
    EXPECT_EQ("Knapsack problem", Utf8(dialog->evaluateAsChoice->GetString(0)));
    EXPECT_EQ(0, dialog->evaluateAsChoice->GetSelection());

    EXPECT_EQ("", Result());
    EXPECT_FALSE(dialog->costFunctionValueText->IsEditable());
    for (wxWindow* bold : {static_cast<wxWindow*>(dialog->costFunctionValueLabel),
                           static_cast<wxWindow*>(dialog->costFunctionValueText)}) {
        EXPECT_EQ(wxFONTWEIGHT_BOLD, bold->GetFont().GetWeight());
        EXPECT_EQ(9, bold->GetFont().GetPointSize());
        EXPECT_EQ("Arial", Utf8(bold->GetFont().GetFaceName()));
        EXPECT_EQ(wxFONTSTYLE_NORMAL, bold->GetFont().GetStyle());
        EXPECT_FALSE(bold->GetFont().GetUnderlined());
    }
    ExpectLabelWidth(dialog->evaluateAsLabel, 120);
    ExpectLabelWidth(dialog->costFunctionValueLabel, 120);
    EXPECT_EQ(wxFONTWEIGHT_NORMAL, dialog->evaluateAsLabel->GetFont().GetWeight());
    EXPECT_EQ(wxNORMAL_FONT->GetPointSize(), dialog->evaluateAsLabel->GetFont().GetPointSize());
}

// The schedule grid takes all the room that the window gains; the schedule
// buttons share one width at its right, the fields stretch, the evaluate
// buttons and "Back" stay centred.
TEST_F(KnapsackEvaluation, GrowingTheWindowGrowsTheGrid)
{
    const wxSize gridBefore = grid->GetSize();
    dialog->SetSize(1000, 700);
    Pump();
    const wxSize client = dialog->GetClientSize();
    EXPECT_EQ(gridBefore + wxSize(200, 200), grid->GetSize());
    EXPECT_EQ(5, grid->GetPosition().x);
    const wxRect generate = FindButton(dialog, "Generate Schedule")->GetRect();
    const wxRect load = FindButton(dialog, "Load Schedule")->GetRect();
    EXPECT_EQ(generate.width, load.width);
    EXPECT_EQ(generate.x, load.x);
    EXPECT_EQ(client.x - 5, generate.GetRight() + 1);
    for (wxWindow* field : {static_cast<wxWindow*>(dialog->evaluateAsChoice),
                            static_cast<wxWindow*>(dialog->costFunctionValueText)})
        EXPECT_EQ(client.x - 5, field->GetRect().GetRight() + 1);
    ExpectCentred(FindButton(dialog, "Evaluate")->GetRect(),
                  FindButton(dialog, "Evaluate To File")->GetRect(), 0, client.x);
    const wxRect back = FindButton(dialog, "Back")->GetRect();
    ExpectCentred(back, back, 0, client.x);
    EXPECT_EQ(client.y - 5, back.GetBottom() + 1);
}

// Each cell's editor takes whole numbers from 1 to n only.
TEST_F(KnapsackEvaluation, CellsAreEditedAsObjectNumbers)
{
    grid->SetGridCursor(0, 3);
    grid->EnableCellEditControl();
    ASSERT_TRUE(grid->IsCellEditControlShown());
    const wxGridCellEditorPtr editor(grid->GetCellEditor(0, 3));
    auto* spin = dynamic_cast<wxSpinCtrl*>(editor->GetControl());
    ASSERT_NE(nullptr, spin);
    EXPECT_EQ(1, spin->GetMin());
    EXPECT_EQ(5, spin->GetMax());
    grid->DisableCellEditControl();
}

// A selection needs only one filled cell; both buttons go together.
TEST_F(KnapsackEvaluation, OneFilledCellEnablesBothEvaluateButtons)
{
    EXPECT_FALSE(Enabled("Evaluate"));
    EXPECT_FALSE(Enabled("Evaluate To File"));
    Cells({"", "", " "});
    EXPECT_TRUE(Enabled("Evaluate"));
    EXPECT_TRUE(Enabled("Evaluate To File"));
}

TEST_F(KnapsackEvaluation, GenerateScheduleDrawsASelectionFromTheLeft)
{
    for (int draw = 0; draw < 20; ++draw) {
        Cells({"1", "2", "3", "4", "5"});
        ShowSomeResult();
        Press("Generate Schedule");
        EXPECT_EQ("", Result());
        const std::vector<std::string> cells = Row(grid, 0);
        const auto filled = std::find(cells.begin(), cells.end(), "") - cells.begin();
        ASSERT_GE(filled, 1);
        std::set<std::string> numbers(cells.begin(), cells.begin() + filled);
        EXPECT_EQ(size_t(filled), numbers.size());
        for (const std::string& number : numbers)
            EXPECT_TRUE(number >= "1" && number <= "5" && number.size() == 1) << number;
        for (auto it = cells.begin() + filled; it != cells.end(); ++it)
            EXPECT_EQ("", *it);
        EXPECT_TRUE(Enabled("Evaluate"));
    }
}

// Empty cells are skipped: 2, empty, 4 selects objects 2 and 4.
TEST_F(KnapsackEvaluation, EvaluateShowsTheProfitOfTheFilledCells)
{
    Cells({"2", "", "4", ""});
    Press("Evaluate");
    EXPECT_EQ("60.00000000000000000", Result());
    Cells({"5", "1", "", "", ""});
    Press("Evaluate");
    EXPECT_EQ("60.50000000000000000", Result());
}

TEST_F(KnapsackEvaluation, ChoosingTheObjectiveClearsTheValue)
{
    ShowSomeResult();
    wxCommandEvent event(wxEVT_CHOICE, dialog->evaluateAsChoice->GetId());
    event.SetEventObject(dialog->evaluateAsChoice);
    event.SetInt(0);
    dialog->evaluateAsChoice->ProcessWindowEvent(event);
    EXPECT_EQ("", Result());
}

struct EvaluateFailure {
    std::vector<const char*> cells;
    const char* message;
};

class EvaluateKPFailure : public KnapsackEvaluation,
                          public testing::WithParamInterface<EvaluateFailure> {};

// The library's message with the default caption; the value is cleared and
// "Evaluate To File" writes nothing.
TEST_P(EvaluateKPFailure, ClearsTheValueAndShowsTheLibraryMessage)
{
    const EvaluateFailure& c = GetParam();
    Cells(c.cells);
    ShowSomeResult();
    wxTEST_DIALOG(Press("Evaluate"), ExpectMessageAfterClearing(c.message, dialog, ValueField()));
    EXPECT_EQ("", Result());
    EXPECT_EQ(c.cells[0], Row(grid, 0)[0]);

    const std::string file = dir.File("solution.txt");
    ShowSomeResult();
    wxTEST_DIALOG(Press("Evaluate To File"), ExpectFileDialog(file),
                  ExpectMessageAfterClearing(c.message, dialog, ValueField()));
    EXPECT_EQ("", Result());
    EXPECT_FALSE(std::filesystem::exists(file));
}

INSTANTIATE_TEST_SUITE_P(
    Schedules, EvaluateKPFailure,
    testing::Values(EvaluateFailure{{"2", "5"}, "Knapsack capacity exceeded."},
                    EvaluateFailure{{"3", "3"}, selectionMessage},
                    // A letter is skipped, leaving no object at all.
                    EvaluateFailure{{"x"}, selectionMessage}));

// Only a choice outside the objectives' table, which no user can make.
TEST_F(KnapsackEvaluation, AChoiceMatchingNoObjectiveIsReported)
{
    Cells({"1"});
    ShowSomeResult();
    dialog->evaluateAsChoice->SetSelection(wxNOT_FOUND);
    wxTEST_DIALOG(Press("Evaluate"), ExpectMessageBox("Unknown evaluate as choice.").From(dialog));
    EXPECT_EQ("earlier", Result());
    const std::string file = dir.File("solution.txt");
    wxTEST_DIALOG(Press("Evaluate To File"), ExpectFileDialog(file),
                  ExpectMessageBox("Unknown evaluate as choice.").From(dialog));
    EXPECT_EQ("earlier", Result());
    EXPECT_FALSE(std::filesystem::exists(file));
}

// The solution file that "Evaluate To File" writes loads back as its schedule.
TEST_F(KnapsackEvaluation, ASolutionFileLoadsBackAsItsSchedule)
{
    Cells({"4", "", "1"});
    const std::string file = dir.File("solution.txt");
    EvaluateToFile(file);
    EXPECT_EQ("50.00000000000000000", Result());
    EXPECT_EQ("4 1 \n50", ReadFile(file));

    Cells({"1", "2", "3", "4", "5"});
    LoadSchedule(file);
    EXPECT_EQ((std::vector<std::string>{"4", "1", "", "", ""}), Row(grid, 0));
    // Loading does not evaluate: the previous value stays.
    EXPECT_EQ("50.00000000000000000", Result());
}

// The cells are read once the file is chosen, not before.
TEST_F(KnapsackEvaluation, EvaluateToFileReadsTheCellsAfterTheFileIsChosen)
{
    Cells({"1"});
    const std::string file = dir.File("solution.txt");
    wxTEST_DIALOG(Press("Evaluate To File"),
                  ExpectFileDialog(file).Then([this] { Cells({"2", "3"}); }));
    EXPECT_EQ("50.00000000000000000", Result());
    EXPECT_EQ("2 3 \n50", ReadFile(file));
}

TEST_F(KnapsackEvaluation, CancellingAFileDialogChangesNothing)
{
    Cells({"1"});
    ShowSomeResult();
    wxTEST_DIALOG(Press("Load Schedule"), ExpectFileDialog("", wxID_CANCEL));
    wxTEST_DIALOG(Press("Evaluate To File"), ExpectFileDialog("", wxID_CANCEL));
    EXPECT_EQ("earlier", Result());
    EXPECT_EQ((std::vector<std::string>{"1", "", "", "", ""}), Row(grid, 0));
}

class EvaluateKPWrongSchedule : public KnapsackEvaluation,
                                public testing::WithParamInterface<const char*> {};

// A file that is no selection of the five objects: "Wrong schedule", and the
// grid and the value stay.
TEST_P(EvaluateKPWrongSchedule, IsRejectedWithItsOwnCaption)
{
    Cells({"2", "3"});
    ShowSomeResult();
    const std::string file = dir.Write("schedule.txt", GetParam());
    wxTEST_DIALOG(Press("Load Schedule"), ExpectFileDialog(file),
                  ExpectMessageBox(selectionMessage, "Wrong schedule").From(dialog));
    EXPECT_EQ((std::vector<std::string>{"2", "3", "", "", ""}), Row(grid, 0));
    EXPECT_EQ("earlier", Result());
}

INSTANTIATE_TEST_SUITE_P(Files, EvaluateKPWrongSchedule,
                         testing::Values("3 1 3\n", "1 2 3 4 5 6\n", "0 1\n", "\n  \nx 1\n",
                                         "6\n"));

struct UnreadableSchedule {
    bool exists;
    const char* message;
};

class EvaluateKPUnreadableSchedule : public KnapsackEvaluation,
                                     public testing::WithParamInterface<UnreadableSchedule> {};

TEST_P(EvaluateKPUnreadableSchedule, ClearsTheValueAndShowsTheLibraryMessage)
{
    Cells({"2"});
    ShowSomeResult();
    const std::string file = dir.Write("schedule.txt", "\n \n");
    ExpectFileDialog choose(file);
    if (!GetParam().exists)
        choose = choose.Then([file] { std::filesystem::remove(file); });
    wxTEST_DIALOG(Press("Load Schedule"), choose,
                  ExpectMessageAfterClearing(GetParam().message + file, dialog, ValueField()));
    EXPECT_EQ("", Result());
    EXPECT_EQ("2", Row(grid, 0)[0]);
}

INSTANTIATE_TEST_SUITE_P(Files, EvaluateKPUnreadableSchedule,
                         testing::Values(UnreadableSchedule{true, "Error reading file "},
                                         UnreadableSchedule{false, "Error opening file "}));

// A shorter selection replaces a longer one entirely.
TEST_F(KnapsackEvaluation, ALoadedSelectionEmptiesTheGridFirst)
{
    Cells({"1", "2", "3", "4", "5"});
    LoadSchedule(dir.Write("schedule.txt", "\n5 3\n1 2\n"));
    EXPECT_EQ((std::vector<std::string>{"5", "3", "", "", ""}), Row(grid, 0));
}

TEST_F(KnapsackEvaluation, BackCloses)
{
    Press("Back");
    EXPECT_TRUE(Closed());
    EXPECT_NE(nullptr, frame->kpData);
}

class EvaluateKPWithoutInstance : public DialogTest<EvaluateKP> {};

// The menu opens it only with an instance; without one the grid has no
// column, nothing can be evaluated, and Generate Schedule only clears the
// value.
TEST_F(EvaluateKPWithoutInstance, ShowsNoColumnAndDrawsNothing)
{
    Open();
    EXPECT_EQ(0, dialog->scheduleGrid->GetNumberCols());
    EXPECT_EQ(1u, dialog->evaluateAsChoice->GetCount());
    EXPECT_FALSE(Enabled("Evaluate"));
    dialog->costFunctionValueText->ChangeValue("earlier");
    Press("Generate Schedule");
    EXPECT_EQ("", Utf8(dialog->costFunctionValueText->GetValue()));
    EXPECT_EQ(0, dialog->scheduleGrid->GetNumberCols());
}

const std::vector<wxString> evaluateLabels = {"Schedule:", "Evaluate as:", "Cost function value:"};
const std::vector<wxString> evaluateButtons = {"Generate Schedule", "Load Schedule", "Evaluate",
                                               "Evaluate To File", "Back"};

class TranslatedEvaluateKP : public DialogTest<EvaluateKP> {
protected:
    static std::vector<wxString> Texts()
    {
        std::vector<wxString> texts = {"Evaluate Knapsack Problem", "Knapsack problem",
                                       "Open File", "Save As", wildcard, "Wrong schedule",
                                       selectionMessage, "Unknown evaluate as choice.",
                                       "Knapsack capacity exceeded."};
        texts.insert(texts.end(), evaluateLabels.begin(), evaluateLabels.end());
        texts.insert(texts.end(), evaluateButtons.begin(), evaluateButtons.end());
        return texts;
    }

    ScratchDir dir;
    MarkingTranslations translations{Texts()};
};

// The title, labels and buttons go through the translation lookup; the
// objective's name, the file dialogs and every message are shown as they are.
TEST_F(TranslatedEvaluateKP, LooksUpItsOwnTextsOnly)
{
    frame->kpData = new KnapsackProblem(2, {1, 2}, {1, 1}, 2);
    Open();
    auto marked = [](const char* text) { return MarkingTranslations::Marked(text); };
    EXPECT_EQ(Utf8(marked("Evaluate Knapsack Problem")), Utf8(dialog->GetTitle()));
    EXPECT_EQ(MarkedTexts(evaluateLabels), StaticTexts(dialog));
    for (const wxString& label : evaluateButtons)
        EXPECT_NE(nullptr, FindButton(dialog, MarkingTranslations::Marked(label))) << label;
    EXPECT_EQ("Knapsack problem", Utf8(dialog->evaluateAsChoice->GetString(0)));

    wxTEST_DIALOG(Press(marked("Load Schedule")),
                  ExpectFileDialog(dir.Write("schedule.txt", "1 1\n"))
                      .Checking("Open File", wildcard, wxFD_OPEN | wxFD_FILE_MUST_EXIST),
                  ExpectMessageBox(selectionMessage, "Wrong schedule").From(dialog));
    dialog->scheduleGrid->SetCellValue(0, 0, "1");
    dialog->scheduleGrid->SetCellValue(0, 1, "2");
    wxTEST_DIALOG(Press(marked("Evaluate To File")),
                  ExpectFileDialog(dir.File("solution.txt"))
                      .Checking("Save As", wildcard, wxFD_SAVE | wxFD_OVERWRITE_PROMPT),
                  ExpectMessageBox("Knapsack capacity exceeded.").From(dialog));
    dialog->evaluateAsChoice->SetSelection(wxNOT_FOUND);
    wxTEST_DIALOG(Press(marked("Evaluate")),
                  ExpectMessageBox("Unknown evaluate as choice.").From(dialog));
}

// As a user opens it: from the knapsack menu, run modally; the instance is
// never changed by evaluating.
TEST_F(KnapsackEvaluation, TheMenuRunsItModally)
{
    frame->problemKind = ProblemKind::KP;
    MenuDialog menu(frame);
    menu.Show();
    ModalDriver<::EvaluateKPDialog> driver([&](::EvaluateKPDialog* running) {
        EXPECT_EQ(&menu, running->GetParent());
        wxGrid* schedule = FindControl<wxGrid>(running);
        EXPECT_EQ(5, schedule->GetNumberCols());
        schedule->SetCellValue(0, 0, "3");
        running->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        Click(FindButton(running, "Evaluate"));
        wxTextCtrl* value = nullptr;
        for (wxWindow* child : running->GetChildren())
            if (auto* field = dynamic_cast<wxTextCtrl*>(child))
                value = field;
        EXPECT_EQ("30.00000000000000000", Utf8(value->GetValue()));
        Click(FindButton(running, "Back"));
    });
    menu.UpdateWindowUI(wxUPDATE_UI_RECURSE);
    Click(FindButton(&menu, "Evaluate"));
    EXPECT_TRUE(driver.Ran());
    EXPECT_EQ((std::vector<double>{10, 20, 30, 40, 50.5}), frame->kpData->GetProfits());
}

} // namespace
