#include <wx/radiobox.h>
#include <wx/valnum.h>

#include "CreateDataKPDialog.h"
#include "DialogTestSupport.h"
#include "GridSupport.h"
#include "KnapsackProblem.h"
#include "MenuDialog.h"
#include "Numbers.h"

namespace {

using velmora::KnapsackProblem;

struct CreateKP : CreateDataKPDialog {
    using CreateDataKPDialog::CreateDataKPDialog;
    using CreateDataKPDialog::generatorRadioBox;
    using CreateDataKPDialog::knapsackCapacityText;
    using CreateDataKPDialog::maxProfitText;
    using CreateDataKPDialog::maxWeightText;
    using CreateDataKPDialog::minProfitText;
    using CreateDataKPDialog::minWeightText;
    using CreateDataKPDialog::numberOfObjectsText;
    using CreateDataKPDialog::objectsGrid;
};

class CreateKPDialog : public DialogTest<CreateKP> {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        Open();
        grid = dialog->objectsGrid;
    }

    // Typing into a field: each change of the count rebuilds the grid.
    void Type(wxTextCtrl* field, const wxString& text) { field->SetValue(text); }

    void TypeBounds(const char* minWeight, const char* maxWeight, const char* minProfit,
                    const char* maxProfit)
    {
        Type(dialog->minWeightText, minWeight);
        Type(dialog->maxWeightText, maxWeight);
        Type(dialog->minProfitText, minProfit);
        Type(dialog->maxProfitText, maxProfit);
    }

    void TypeObjects(std::vector<std::pair<const char*, const char*>> objects)
    {
        for (size_t row = 0; row < objects.size(); ++row) {
            EditCell(grid, row, 0, objects[row].first);
            EditCell(grid, row, 1, objects[row].second);
        }
    }

    wxGrid* grid = nullptr;
};

TEST_F(CreateKPDialog, ShowsItsControlsEmpty)
{
    ExpectProblemDialogFrame(dialog, "Create Data Knapsack Problem");
    EXPECT_EQ((std::vector<std::string>{"Number of objects:", "Knapsack capacity:", "Objects:",
                                        "Min weight:", "Max weight:", "Min profit:",
                                        "Max profit:"}),
              StaticTexts(dialog));
    for (const wxString label : {"Number of objects:", "Knapsack capacity:"})
        ExpectLabelWidth(FindControl<wxStaticText>(dialog, &label), 110);
    for (wxTextCtrl* field : {dialog->numberOfObjectsText, dialog->knapsackCapacityText,
                              dialog->minWeightText, dialog->maxWeightText,
                              dialog->minProfitText, dialog->maxProfitText})
        EXPECT_TRUE(field->IsEmpty());

    ExpectCommonGridSetUp(grid);
    EXPECT_EQ(0, grid->GetNumberRows());
    EXPECT_EQ((std::vector<std::string>{"Weight", "Profit"}), ColumnLabels(grid));

    wxRadioBox* generator = dialog->generatorRadioBox;
    EXPECT_EQ("Generator", Utf8(generator->GetLabel()));
    ASSERT_EQ(2u, generator->GetCount());
    EXPECT_EQ("Real", Utf8(generator->GetString(0)));
    EXPECT_EQ("Integer", Utf8(generator->GetString(1)));
    EXPECT_EQ(0, generator->GetSelection());
    // Side by side: both items in one row.
    EXPECT_EQ(1u, generator->GetRowCount());
    for (const char* label : {"Generate", "Create", "Back"})
        EXPECT_NE(nullptr, FindButton(dialog, label)) << label;
}

// The grid takes all the room that the window gains; the generator column
// keeps its width at the right, the buttons stay centred at the bottom.
TEST_F(CreateKPDialog, GrowingTheWindowGrowsTheGrid)
{
    const wxSize gridBefore = grid->GetSize();
    const wxSize generatorBefore = dialog->generatorRadioBox->GetSize();
    dialog->SetSize(1000, 700);
    Pump();
    const wxSize client = dialog->GetClientSize();
    EXPECT_EQ(gridBefore + wxSize(200, 200), grid->GetSize());
    EXPECT_EQ(generatorBefore, dialog->generatorRadioBox->GetSize());
    EXPECT_EQ(client.x - 5, dialog->generatorRadioBox->GetRect().GetRight() + 1);
    for (wxTextCtrl* field : {dialog->numberOfObjectsText, dialog->knapsackCapacityText})
        EXPECT_EQ(client.x - 5, field->GetRect().GetRight() + 1);
    EXPECT_EQ(5, grid->GetPosition().x);

    const wxRect generate = FindButton(dialog, "Generate")->GetRect();
    const int generatorLeft = dialog->generatorRadioBox->GetPosition().x - 5;
    ExpectCentred(generate, generate, generatorLeft, client.x - generatorLeft);
    const wxRect create = FindButton(dialog, "Create")->GetRect();
    const wxRect back = FindButton(dialog, "Back")->GetRect();
    ExpectCentred(create, back, 0, client.x);
    EXPECT_EQ(client.y - 5, back.GetBottom() + 1);
    EXPECT_EQ(create.y, back.y);
}

TEST_F(CreateKPDialog, FieldsFilterWhatTheyAccept)
{
    const auto* count = dynamic_cast<wxIntegerValidator<unsigned int>*>(
        dialog->numberOfObjectsText->GetValidator());
    ASSERT_NE(nullptr, count);
    EXPECT_EQ(1u, count->GetMin());
    EXPECT_EQ(300u, count->GetMax());
    for (wxTextCtrl* field : {dialog->knapsackCapacityText, dialog->minWeightText,
                              dialog->maxWeightText, dialog->minProfitText,
                              dialog->maxProfitText}) {
        const auto* real = dynamic_cast<wxFloatingPointValidator<double>*>(field->GetValidator());
        ASSERT_NE(nullptr, real);
        EXPECT_EQ(0.0, real->GetMin());
        EXPECT_EQ(std::numeric_limits<double>::max(), real->GetMax());
    }
}

// Every change of the count discards the grid: 5 then 6 gives six empty rows.
TEST_F(CreateKPDialog, TheCountRebuildsTheGridEmpty)
{
    Type(dialog->numberOfObjectsText, "5");
    EXPECT_EQ(5, grid->GetNumberRows());
    EXPECT_TRUE(ShowsReals(grid, 0) && ShowsReals(grid, 1));
    TypeObjects({{"1", "2"}});
    Type(dialog->numberOfObjectsText, "6");
    EXPECT_EQ(6, grid->GetNumberRows());
    EXPECT_FALSE(AnyCellFilled(grid));
    for (const char* notACount : {"", "abc"}) {
        Type(dialog->numberOfObjectsText, notACount);
        EXPECT_EQ(0, grid->GetNumberRows());
        EXPECT_EQ(2, grid->GetNumberCols());
    }
}

TEST_F(CreateKPDialog, GenerateNeedsEveryFieldThatItReads)
{
    EXPECT_FALSE(Enabled("Generate"));
    Type(dialog->numberOfObjectsText, "3");
    Type(dialog->knapsackCapacityText, "10");
    TypeBounds("1", "2", "3", "4");
    EXPECT_TRUE(Enabled("Generate"));
    for (wxTextCtrl* field : {dialog->numberOfObjectsText, dialog->knapsackCapacityText,
                              dialog->minWeightText, dialog->maxWeightText,
                              dialog->minProfitText, dialog->maxProfitText}) {
        const wxString text = field->GetValue();
        field->ChangeValue("");
        EXPECT_FALSE(Enabled("Generate"));
        field->ChangeValue(text);
    }
}

// Create needs the count, the capacity and every cell, not the bounds.
TEST_F(CreateKPDialog, CreateNeedsTheCountTheCapacityAndEveryCell)
{
    EXPECT_FALSE(Enabled("Create"));
    Type(dialog->numberOfObjectsText, "2");
    Type(dialog->knapsackCapacityText, "10");
    EXPECT_FALSE(Enabled("Create"));
    TypeObjects({{"1", "2"}, {"3", ""}});
    EXPECT_FALSE(Enabled("Create"));
    EditCell(grid, 1, 1, "4");
    EXPECT_TRUE(Enabled("Create"));
    Type(dialog->knapsackCapacityText, "");
    EXPECT_FALSE(Enabled("Create"));
    Type(dialog->knapsackCapacityText, "10");
    Type(dialog->numberOfObjectsText, "");
    EXPECT_FALSE(Enabled("Create"));
}

TEST_F(CreateKPDialog, GenerateFillsEveryRowWithinTheBounds)
{
    Type(dialog->numberOfObjectsText, "3");
    Type(dialog->knapsackCapacityText, "10.5");
    TypeBounds("1", "10.3", "1", "5");
    Press("Generate");
    ASSERT_EQ(3, grid->GetNumberRows());
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 2; ++col) {
            const wxString text = grid->GetCellValue(row, col);
            EXPECT_EQ(17u, text.size() - text.find('.') - 1) << Utf8(text);
        }
        EXPECT_GE(ReadReal(grid->GetCellValue(row, 0)), 1);
        EXPECT_LE(ReadReal(grid->GetCellValue(row, 0)), 10.3);
        EXPECT_GE(ReadReal(grid->GetCellValue(row, 1)), 1);
        EXPECT_LE(ReadReal(grid->GetCellValue(row, 1)), 5);
    }
    EXPECT_EQ("3", Utf8(dialog->numberOfObjectsText->GetValue()));
    EXPECT_EQ(nullptr, frame->kpData);
}

// The library draws with the truncated capacity, but the field keeps what was
// typed and Create builds the instance with it.
TEST_F(CreateKPDialog, IntegerGenerationKeepsTheTypedCapacity)
{
    Type(dialog->numberOfObjectsText, "4");
    Type(dialog->knapsackCapacityText, "10.5");
    TypeBounds("1", "10", "1", "3");
    dialog->generatorRadioBox->SetSelection(1);
    Press("Generate");
    for (int col = 0; col < 2; ++col)
        for (const std::string& text : Column(grid, col))
            EXPECT_EQ(".00000000000000000", text.substr(text.find('.'))) << text;
    EXPECT_EQ("10.5", Utf8(dialog->knapsackCapacityText->GetValue()));
    Press("Create");
    ASSERT_NE(nullptr, frame->kpData);
    EXPECT_EQ(10.5, frame->kpData->GetKnapsackCapacity());
}

struct GenerateFailure {
    const char* capacity;
    const char* bounds[4];
    const char* message;
};

class CreateKPGenerateFailure : public CreateKPDialog,
                                public testing::WithParamInterface<GenerateFailure> {};

// A rejected Generate shows the library's message and writes nothing.
TEST_P(CreateKPGenerateFailure, ShowsTheLibraryMessageAndKeepsTheCells)
{
    const GenerateFailure& c = GetParam();
    Type(dialog->numberOfObjectsText, "2");
    TypeObjects({{"1", "2"}, {"3", "4"}});
    Type(dialog->knapsackCapacityText, c.capacity);
    TypeBounds(c.bounds[0], c.bounds[1], c.bounds[2], c.bounds[3]);
    wxTEST_DIALOG(Press("Generate"), ExpectMessageBox(c.message).From(dialog));
    EXPECT_EQ((std::vector<std::string>{"1", "3"}), Column(grid, 0));
    EXPECT_EQ((std::vector<std::string>{"2", "4"}), Column(grid, 1));
    EXPECT_EQ(c.capacity, Utf8(dialog->knapsackCapacityText->GetValue()));
    EXPECT_FALSE(Closed());
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, CreateKPGenerateFailure,
    testing::Values(
        GenerateFailure{"10", {"1", "12", "1", "5"},
                        "Maximal weight of object must be greater than zero and less than or "
                        "equal to knapsack capacity."},
        GenerateFailure{"10", {"0", "5", "1", "5"},
                        "Minimal weight of object must be greater than zero and less than or "
                        "equal to knapsack capacity."},
        GenerateFailure{"10", {"1", "5", "0", "5"}, "Minimal profit of object must be greater than zero."},
        GenerateFailure{"10", {"1", "5", "1", "0"}, "Maximal profit of object must be greater than zero."},
        GenerateFailure{"0", {"1", "5", "1", "5"}, "Knapsack capacity must be greater than zero."}));

TEST_F(CreateKPDialog, CreateReplacesTheInstanceAndCloses)
{
    auto* previous = new Counted<KnapsackProblem>(1, std::vector<double>{1},
                                                  std::vector<double>{1}, 1);
    frame->kpData = previous;
    const int deletions = Counted<KnapsackProblem>::deletions;
    Type(dialog->numberOfObjectsText, "2");
    Type(dialog->knapsackCapacityText, "10");
    TypeObjects({{"2.5", "7"}, {"10", "0.25"}});
    Press("Create");
    EXPECT_TRUE(Closed());
    EXPECT_EQ(deletions + 1, Counted<KnapsackProblem>::deletions);
    ASSERT_NE(nullptr, frame->kpData);
    EXPECT_EQ(2u, frame->kpData->GetNumberOfObjects());
    EXPECT_EQ(10, frame->kpData->GetKnapsackCapacity());
    EXPECT_EQ((std::vector<double>{2.5, 10}), frame->kpData->GetWeights());
    EXPECT_EQ((std::vector<double>{7, 0.25}), frame->kpData->GetProfits());
}

struct CreateFailure {
    const char* count;
    const char* capacity;
    std::vector<std::pair<const char*, const char*>> objects;
    const char* message;
};

class CreateKPCreateFailure : public CreateKPDialog,
                              public testing::WithParamInterface<CreateFailure> {};

// A rejected Create keeps the dialog open with its contents and the main
// window's instance.
TEST_P(CreateKPCreateFailure, ShowsTheLibraryMessageAndKeepsEverything)
{
    const CreateFailure& c = GetParam();
    KnapsackProblem* previous = new KnapsackProblem(1, {1}, {1}, 1);
    frame->kpData = previous;
    Type(dialog->numberOfObjectsText, c.count);
    Type(dialog->knapsackCapacityText, c.capacity);
    TypeObjects(c.objects);
    wxTEST_DIALOG(Press("Create"), ExpectMessageBox(c.message).From(dialog));
    EXPECT_FALSE(Closed());
    EXPECT_EQ(previous, frame->kpData);
    EXPECT_EQ(1u, frame->kpData->GetNumberOfObjects());
    EXPECT_EQ(c.capacity, Utf8(dialog->knapsackCapacityText->GetValue()));
    EXPECT_EQ(int(c.objects.size()), grid->GetNumberRows());
    if (!c.objects.empty()) {
        EXPECT_EQ(c.objects[0].first, Utf8(grid->GetCellValue(0, 0)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, CreateKPCreateFailure,
    testing::Values(
        // A count of 0 builds no rows, so Create is enabled by the fields alone.
        CreateFailure{"0", "10", {}, "Number of objects must be greater than zero."},
        CreateFailure{"1", "0", {{"1", "1"}}, "Knapsack capacity must be greater than zero."},
        CreateFailure{"2", "10", {{"1", "1"}, {"10.5", "1"}},
                      "Weight of object must be greater than zero and less than or equal to "
                      "knapsack capacity."},
        CreateFailure{"1", "10", {{"-", "1"}},
                      "Weight of object must be greater than zero and less than or equal to "
                      "knapsack capacity."},
        CreateFailure{"1", "10", {{"1", "0"}}, "Profit of object must be greater than zero."}));

TEST_F(CreateKPDialog, BackClosesWithoutStoring)
{
    KnapsackProblem* previous = new KnapsackProblem(1, {1}, {1}, 1);
    frame->kpData = previous;
    Type(dialog->numberOfObjectsText, "1");
    Type(dialog->knapsackCapacityText, "5");
    TypeObjects({{"1", "2"}});
    Press("Back");
    EXPECT_TRUE(Closed());
    EXPECT_EQ(previous, frame->kpData);
}

TEST_F(CreateKPDialog, AnEditedColumnIsFittedToItsContent)
{
    Type(dialog->numberOfObjectsText, "1");
    const int narrow = grid->GetColSize(0);
    EditCell(grid, 0, 0, "123456789012345");
    EXPECT_GT(grid->GetColSize(0), narrow);
    EXPECT_EQ(narrow, grid->GetColSize(1));
}

const std::vector<wxString> createLabels = {"Number of objects:", "Knapsack capacity:", "Objects:",
                                            "Min weight:", "Max weight:", "Min profit:",
                                            "Max profit:"};
const std::vector<wxString> createButtons = {"Generate", "Create", "Back"};
const char* const capacityMessage = "Knapsack capacity must be greater than zero.";

class TranslatedCreateKP : public DialogTest<CreateKP> {
protected:
    static std::vector<wxString> Texts()
    {
        std::vector<wxString> texts = {"Create Data Knapsack Problem", "Weight", "Profit",
                                       "Generator", "Real", "Integer", capacityMessage};
        texts.insert(texts.end(), createLabels.begin(), createLabels.end());
        texts.insert(texts.end(), createButtons.begin(), createButtons.end());
        return texts;
    }

    MarkingTranslations translations{Texts()};
};

// The title, labels, headings, radio box and buttons go through the
// translation lookup; the library's messages are shown as they are.
TEST_F(TranslatedCreateKP, LooksUpItsOwnTextsOnly)
{
    Open();
    EXPECT_EQ(Utf8(MarkingTranslations::Marked("Create Data Knapsack Problem")),
              Utf8(dialog->GetTitle()));
    EXPECT_EQ(MarkedTexts(createLabels), StaticTexts(dialog));
    EXPECT_EQ(MarkedTexts({"Weight", "Profit"}), ColumnLabels(dialog->objectsGrid));
    wxRadioBox* generator = dialog->generatorRadioBox;
    EXPECT_EQ(MarkedTexts({"Generator", "Real", "Integer"}),
              (std::vector<std::string>{Utf8(generator->GetLabel()), Utf8(generator->GetString(0)),
                                        Utf8(generator->GetString(1))}));
    for (const wxString& label : createButtons)
        EXPECT_NE(nullptr, FindButton(dialog, MarkingTranslations::Marked(label))) << label;

    dialog->numberOfObjectsText->SetValue("1");
    dialog->knapsackCapacityText->SetValue("0");
    EditCell(dialog->objectsGrid, 0, 0, "1");
    EditCell(dialog->objectsGrid, 0, 1, "1");
    wxTEST_DIALOG(Press(MarkingTranslations::Marked("Create")),
                  ExpectMessageBox(capacityMessage).From(dialog));
}

// As a user opens it: from the knapsack menu, run modally, closed by Create.
TEST_F(CreateKPDialog, TheMenuRunsItModallyAndItsInstanceBecomesCurrent)
{
    frame->problemKind = ProblemKind::KP;
    MenuDialog menu(frame);
    menu.Show();
    ModalDriver<CreateDataKPDialog> driver([&](CreateDataKPDialog* running) {
        EXPECT_TRUE(running->IsShown());
        EXPECT_EQ(&menu, running->GetParent());
        wxTextCtrl* count = FindControl<wxTextCtrl>(running);
        count->SetValue("1");
        wxTextCtrl* capacity = nullptr;
        for (wxWindow* child : running->GetChildren())
            if (auto* field = dynamic_cast<wxTextCtrl*>(child); field && field != count && !capacity)
                capacity = field;
        capacity->SetValue("4");
        wxGrid* objects = FindControl<wxGrid>(running);
        EditCell(objects, 0, 0, "3");
        EditCell(objects, 0, 1, "8");
        running->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        Click(FindButton(running, "Create"));
    });
    Click(FindButton(&menu, "Create Data"));
    EXPECT_TRUE(driver.Ran());
    ASSERT_NE(nullptr, frame->kpData);
    EXPECT_EQ(4, frame->kpData->GetKnapsackCapacity());
    EXPECT_EQ((std::vector<double>{8}), frame->kpData->GetProfits());
}

} // namespace
