// What every creation dialog shares, checked on each member of the family.
//
// Adding a member: write its row at the end of this file from the member's
// own description, never from its code (the fields and grids with what they
// accept and what shapes them, what Generate reads and draws, a small
// instance typed in and what the library object then holds, the failures in
// the order the library checks them), and add the row to CreationMembers.
// What no other member shares goes in a test file of the member's own.

#include <algorithm>
#include <map>
#include <string>

#include <wx/radiobox.h>

#include "BinPackingProblem.h"
#include "CapacitatedVehicleRoutingProblem.h"
#include "CreateDataBPPDialog.h"
#include "CreateDataCVRPDialog.h"
#include "CreateDataFSSPDialog.h"
#include "CreateDataKPDialog.h"
#include "CreateDataLAPDialog.h"
#include "CreateDataQAPDialog.h"
#include "CreateDataTSPDialog.h"
#include "DialogTestSupport.h"
#include "FlowShopSchedulingProblem.h"
#include "KnapsackProblem.h"
#include "LinearAssignmentProblem.h"
#include "MenuDialog.h"
#include "PointPairs.h"
#include "ProblemFiles.h"
#include "QuadraticAssignmentProblem.h"
#include "TravellingSalesmanProblem.h"

namespace {

// A grid of the data column: the count field whose number of elements gives
// its rows and, where its columns follow a count too, that count field
// (the columns are then numbered 1 to n); otherwise its fixed headings.
struct GridShape {
    const char* label;
    const char* rowsFrom;
    const char* columnsFrom;
    std::vector<const char*> headings;
    int cellAlignment = wxALIGN_RIGHT;
};

// Where Generate writes what it drew, and the bounds it lies within: a
// column of a grid (-1 for every column), or a text field.
struct DrawnCells {
    const char* grid;
    int col;
    double min;
    double max;
};

struct DrawnField {
    const char* label;
    double min;
    double max;
};

// Texts replacing some of those that Generate reads, and the message that it
// then shows, in the generator mode given (some bounds fail only once the
// integer mode has truncated them).
struct GenerateFailure {
    std::vector<FieldText> fields;
    const char* message;
    bool integer = false;
};

// A member of the family (a row of the table at the end of this file) has:
//   name, Dialog, Problem      its test name, dialog and library classes
//   title                      the window title
//   texts                      every static text, in the window's order
//   topRows, dataRows, bounds  the text fields of the top rows, of the data
//                              column beside the grids and of the generator
//   grids                      the grids, each with its GridShape
//   generateInput              the fields that Generate reads, with texts
//                              that it accepts in both generator modes
//   drawnCells, drawnFields    where it writes what it drew, within what
//   generateFailures           GenerateFailure of each check of Generate
//   instanceFields, instanceCells
//                              a small instance typed in: the fields that
//                              Create reads and every cell of every grid
//   ExpectCreated(instance)    what the library object then holds
//   createFailures             texts replacing some of the small instance's,
//                              and the message Create then shows
template <class Member>
class CreationFamily : public DialogTest<typename Member::Dialog> {
protected:
    using Problem = typename Member::Problem;

    void SetUp() override
    {
        DialogTest<typename Member::Dialog>::SetUp();
        this->Open();
    }

    wxTextCtrl* Field(const char* label) { return ControlAfter<wxTextCtrl>(this->dialog, label); }
    wxGrid* Grid(const char* label) { return ControlAfter<wxGrid>(this->dialog, label); }
    wxRadioBox* Generator() { return FindControl<wxRadioBox>(this->dialog); }
    Problem*& Slot() { return this->frame->template Slot<Problem>(); }

    static std::vector<FieldRow> AllFields()
    {
        std::vector<FieldRow> fields = Member::topRows;
        fields.insert(fields.end(), Member::dataRows.begin(), Member::dataRows.end());
        fields.insert(fields.end(), Member::bounds.begin(), Member::bounds.end());
        return fields;
    }

    static bool IsCount(const char* label)
    {
        const std::vector<FieldRow> fields = AllFields();
        return std::any_of(fields.begin(), fields.end(), [&](const FieldRow& field) {
            return field.accepts == Accepts::count && std::string(field.label) == label;
        });
    }

    // `texts` with those of `changes` in place of theirs.
    static std::vector<FieldText> With(std::vector<FieldText> texts,
                                       const std::vector<FieldText>& changes)
    {
        for (const FieldText& change : changes) {
            auto same = std::find_if(texts.begin(), texts.end(), [&](const FieldText& typed) {
                return std::string(typed.label) == change.label;
            });
            if (same != texts.end())
                same->text = change.text;
            else
                texts.push_back(change);
        }
        return texts;
    }

    // The small instance, with some texts changed: its fields, then its cells
    // as far as the grids have them (a count of 0 leaves no cell).
    static void TypeInstance(wxWindow* dialog, const Rejected& changes = {},
                             Labels labels = Labels::asTheyAre)
    {
        TypeFields(dialog, With(Member::instanceFields, changes.fields), labels);
        TypeGrids(dialog, Member::instanceCells, labels);
        TypeCells(dialog, changes.cells, labels);
    }

    // A cell text of its own in every cell of every grid.
    void FillEveryCell()
    {
        for (const GridShape& shape : Member::grids) {
            wxGrid* grid = Grid(shape.label);
            for (int row = 0; row < grid->GetNumberRows(); ++row)
                for (int col = 0; col < grid->GetNumberCols(); ++col)
                    EditCell(grid, row, col, std::to_string(row * grid->GetNumberCols() + col + 1));
        }
    }

    std::map<std::string, std::string> FieldTexts()
    {
        std::map<std::string, std::string> texts;
        for (const FieldRow& field : AllFields())
            texts[field.label] = Utf8(Field(field.label)->GetValue());
        return texts;
    }

    std::map<std::string, GridRows> GridTexts()
    {
        std::map<std::string, GridRows> texts;
        for (const GridShape& shape : Member::grids)
            texts[shape.label] = Cells(Grid(shape.label));
        return texts;
    }

    // Every grid has the shape that the given counts give it, its columns
    // showing reals, and every cell is empty.
    void ExpectEmptyShapes(const std::map<std::string, int>& counts)
    {
        for (const GridShape& shape : Member::grids) {
            SCOPED_TRACE(shape.label);
            wxGrid* grid = Grid(shape.label);
            const int rows = counts.at(shape.rowsFrom);
            const int cols =
                shape.columnsFrom ? counts.at(shape.columnsFrom) : shape.headings.size();
            ASSERT_EQ(rows, grid->GetNumberRows());
            ASSERT_EQ(cols, grid->GetNumberCols());
            std::vector<std::string> headings = Texts(shape.headings);
            if (shape.columnsFrom) {
                headings.clear();
                for (int col = 1; col <= cols; ++col)
                    headings.push_back(std::to_string(col));
            }
            EXPECT_EQ(headings, ColumnLabels(grid));
            for (int col = 0; rows > 0 && col < cols; ++col)
                EXPECT_TRUE(ShowsReals(grid, col)) << "column " << col;
            EXPECT_EQ(GridRows(rows, std::vector<std::string>(cols)), Cells(grid));
        }
    }

    // An instance of one element in the main window's slot, whose deletion
    // is counted.
    Counted<Problem>* PutPrevious()
    {
        auto* previous = new Counted<Problem>(
            dir.Write("previous.txt", ProblemFiles<Problem>::ValidFile(1)));
        Slot() = previous;
        return previous;
    }

    ScratchDir dir;
};

TYPED_TEST_SUITE_P(CreationFamily);

// Reals as the dialogs write them: fixed-point, 17 digits after the point.
bool ShownAsReal(const std::string& text)
{
    const size_t point = text.find('.');
    return point != std::string::npos && text.size() - point - 1 == 17
           && text.find_first_not_of("-0123456789.") == std::string::npos;
}

TYPED_TEST_P(CreationFamily, ShowsItsControlsEmpty)
{
    using Member = TypeParam;
    ExpectProblemDialogFrame(this->dialog, Member::title);
    EXPECT_EQ(Texts(Member::texts), StaticTexts(this->dialog));
    for (const FieldRow& field : this->AllFields()) {
        SCOPED_TRACE(field.label);
        ExpectPlaced(this->dialog, field);
        EXPECT_TRUE(this->Field(field.label)->IsEmpty());
    }
    for (const GridShape& shape : Member::grids) {
        SCOPED_TRACE(shape.label);
        wxGrid* grid = this->Grid(shape.label);
        ExpectCommonGridSetUp(grid, shape.cellAlignment);
        EXPECT_EQ(0, grid->GetNumberRows());
        EXPECT_EQ(shape.columnsFrom ? std::vector<std::string>{} : Texts(shape.headings),
                  ColumnLabels(grid));
    }

    wxRadioBox* generator = this->Generator();
    ASSERT_NE(nullptr, generator);
    EXPECT_EQ("Generator", Utf8(generator->GetLabel()));
    ASSERT_EQ(2u, generator->GetCount());
    EXPECT_EQ("Real", Utf8(generator->GetString(0)));
    EXPECT_EQ("Integer", Utf8(generator->GetString(1)));
    EXPECT_EQ(0, generator->GetSelection());
    // Side by side: both items in one row.
    EXPECT_EQ(1u, generator->GetRowCount());
    for (const char* label : {"Generate", "Create", "Back"})
        EXPECT_NE(nullptr, FindButton(this->dialog, label)) << label;
}

TYPED_TEST_P(CreationFamily, FieldsFilterWhatTheyAccept)
{
    for (const FieldRow& field : this->AllFields()) {
        SCOPED_TRACE(field.label);
        ExpectAccepts(this->Field(field.label), field.accepts, 15);
    }
}

// The grids take all the room that the window gains; the generator column
// keeps its width at the right, the buttons stay centred at the bottom.
TYPED_TEST_P(CreationFamily, GrowingTheWindowGrowsTheGrids)
{
    using Member = TypeParam;
    std::vector<wxSize> before;
    for (const GridShape& shape : Member::grids)
        before.push_back(this->Grid(shape.label)->GetSize());
    wxRadioBox* generator = this->Generator();
    const wxSize generatorBefore = generator->GetSize();
    this->dialog->SetSize(1000, 700);
    Pump();
    const wxSize client = this->dialog->GetClientSize();
    int heightGained = 0;
    for (size_t i = 0; i < Member::grids.size(); ++i) {
        wxGrid* grid = this->Grid(Member::grids[i].label);
        EXPECT_EQ(before[i].x + 200, grid->GetSize().x) << Member::grids[i].label;
        EXPECT_EQ(5, grid->GetPosition().x) << Member::grids[i].label;
        heightGained += grid->GetSize().y - before[i].y;
    }
    EXPECT_EQ(200, heightGained);
    EXPECT_EQ(generatorBefore, generator->GetSize());
    EXPECT_EQ(client.x - 5, generator->GetRect().GetRight() + 1);
    for (const FieldRow& field : Member::topRows)
        EXPECT_EQ(client.x - 5, this->Field(field.label)->GetRect().GetRight() + 1) << field.label;

    const wxRect generate = FindButton(this->dialog, "Generate")->GetRect();
    const int generatorLeft = generator->GetPosition().x - 5;
    ExpectCentred(generate, generate, generatorLeft, client.x - generatorLeft);
    const wxRect create = FindButton(this->dialog, "Create")->GetRect();
    const wxRect back = FindButton(this->dialog, "Back")->GetRect();
    ExpectCentred(create, back, 0, client.x);
    EXPECT_EQ(client.y - 5, back.GetBottom() + 1);
    EXPECT_EQ(create.y, back.y);
}

// Every change of a count reshapes its grids and empties them: 5 then 6
// gives six empty rows, not five kept and one added. A text that is not a
// count leaves no rows (and no columns where the columns follow it).
TYPED_TEST_P(CreationFamily, TheCountsReshapeTheGridsEmpty)
{
    std::map<std::string, int> counts;
    int value = 5;
    for (const FieldRow& field : TypeParam::topRows) {
        if (field.accepts == Accepts::count) {
            counts[field.label] = value;
            this->Field(field.label)->SetValue(std::to_string(value--));
        }
    }
    this->ExpectEmptyShapes(counts);

    for (auto& [label, count] : counts) {
        SCOPED_TRACE(label);
        for (const GridShape& shape : TypeParam::grids)
            EditCell(this->Grid(shape.label), 0, 0, "1");
        this->Field(label.c_str())->SetValue(std::to_string(++count));
        this->ExpectEmptyShapes(counts);
    }
    for (auto& [label, count] : counts) {
        const int typed = count;
        for (const char* notACount : {"", "abc"}) {
            SCOPED_TRACE(label + " \"" + notACount + "\"");
            this->Field(label.c_str())->SetValue(notACount);
            count = 0;
            this->ExpectEmptyShapes(counts);
        }
        count = typed;
        this->Field(label.c_str())->SetValue(std::to_string(typed));
    }
}

TYPED_TEST_P(CreationFamily, GenerateNeedsEveryFieldThatItReads)
{
    EXPECT_FALSE(this->Enabled("Generate"));
    TypeFields(this->dialog, TypeParam::generateInput);
    EXPECT_TRUE(this->Enabled("Generate"));
    for (const FieldText& typed : TypeParam::generateInput) {
        wxTextCtrl* field = this->Field(typed.label);
        field->ChangeValue("");
        EXPECT_FALSE(this->Enabled("Generate")) << typed.label;
        field->ChangeValue(typed.text);
    }
}

// Create needs the fields that it reads and every cell, not the bounds.
TYPED_TEST_P(CreationFamily, CreateNeedsItsFieldsAndEveryCell)
{
    using Member = TypeParam;
    EXPECT_FALSE(this->Enabled("Create"));
    TypeFields(this->dialog, Member::instanceFields);
    EXPECT_FALSE(this->Enabled("Create"));
    this->TypeInstance(this->dialog);
    EXPECT_TRUE(this->Enabled("Create"));

    const GridCells& lastGrid = Member::instanceCells.back();
    wxGrid* grid = this->Grid(lastGrid.grid);
    const int row = grid->GetNumberRows() - 1, col = grid->GetNumberCols() - 1;
    EditCell(grid, row, col, "");
    EXPECT_FALSE(this->Enabled("Create"));
    EditCell(grid, row, col, lastGrid.rows[row][col]);
    EXPECT_TRUE(this->Enabled("Create"));

    for (const FieldText& typed : Member::instanceFields) {
        if (this->IsCount(typed.label))
            continue;
        this->Field(typed.label)->SetValue("");
        EXPECT_FALSE(this->Enabled("Create")) << typed.label;
        this->Field(typed.label)->SetValue(typed.text);
    }
    EXPECT_TRUE(this->Enabled("Create"));
    for (const FieldText& typed : Member::instanceFields) {
        if (this->IsCount(typed.label)) {
            this->Field(typed.label)->SetValue("");
            EXPECT_FALSE(this->Enabled("Create")) << typed.label;
        }
    }
}

TYPED_TEST_P(CreationFamily, GenerateFillsEveryCellWithinTheBounds)
{
    using Member = TypeParam;
    TypeFields(this->dialog, Member::generateInput);
    const std::map<std::string, GridRows> before = this->GridTexts();
    this->Press("Generate");
    for (const GridShape& shape : Member::grids) {
        wxGrid* grid = this->Grid(shape.label);
        EXPECT_EQ(before.at(shape.label).size(), size_t(grid->GetNumberRows()));
        EXPECT_GT(grid->GetNumberRows(), 0);
        for (const std::vector<std::string>& row : Cells(grid))
            for (const std::string& text : row)
                EXPECT_TRUE(ShownAsReal(text)) << shape.label << " " << text;
        SCOPED_TRACE(shape.label);
        ExpectColumnsFitted(grid);
    }
    for (const DrawnCells& drawn : Member::drawnCells) {
        wxGrid* grid = this->Grid(drawn.grid);
        for (int row = 0; row < grid->GetNumberRows(); ++row) {
            for (int col = 0; col < grid->GetNumberCols(); ++col) {
                if (drawn.col != -1 && col != drawn.col)
                    continue;
                const double value = std::stod(Utf8(grid->GetCellValue(row, col)));
                EXPECT_GE(value, drawn.min) << drawn.grid << " " << row << " " << col;
                EXPECT_LE(value, drawn.max) << drawn.grid << " " << row << " " << col;
            }
        }
    }
    for (const DrawnField& drawn : Member::drawnFields) {
        const std::string text = Utf8(this->Field(drawn.label)->GetValue());
        EXPECT_TRUE(ShownAsReal(text)) << drawn.label << " " << text;
        EXPECT_GE(std::stod(text), drawn.min) << drawn.label;
        EXPECT_LE(std::stod(text), drawn.max) << drawn.label;
    }
    for (const FieldText& typed : Member::generateInput)
        EXPECT_EQ(typed.text, Utf8(this->Field(typed.label)->GetValue()));
    EXPECT_EQ(nullptr, this->Slot());
}

TYPED_TEST_P(CreationFamily, IntegerGenerationWritesWholeNumbers)
{
    using Member = TypeParam;
    TypeFields(this->dialog, Member::generateInput);
    this->Generator()->SetSelection(1);
    this->Press("Generate");
    const std::string whole = ".00000000000000000";
    for (const GridShape& shape : Member::grids) {
        for (const std::vector<std::string>& row : Cells(this->Grid(shape.label)))
            for (const std::string& text : row)
                EXPECT_TRUE(ShownAsReal(text) && text.substr(text.find('.')) == whole)
                    << shape.label << " " << text;
    }
    for (const DrawnField& drawn : Member::drawnFields) {
        const std::string text = Utf8(this->Field(drawn.label)->GetValue());
        EXPECT_TRUE(ShownAsReal(text) && text.substr(text.find('.')) == whole) << text;
    }
}

// A rejected Generate shows the library's message and writes nothing.
TYPED_TEST_P(CreationFamily, AFailedGenerateShowsTheLibraryMessageAndKeepsEverything)
{
    for (const GenerateFailure& failure : TypeParam::generateFailures) {
        SCOPED_TRACE(failure.message);
        this->Generator()->SetSelection(failure.integer ? 1 : 0);
        TypeFields(this->dialog, this->With(TypeParam::generateInput, failure.fields));
        this->FillEveryCell();
        const auto fields = this->FieldTexts();
        const auto cells = this->GridTexts();
        wxTEST_DIALOG(this->Press("Generate"),
                      ExpectMessageBox(failure.message).From(this->dialog));
        EXPECT_EQ(fields, this->FieldTexts());
        EXPECT_EQ(cells, this->GridTexts());
        EXPECT_FALSE(this->Closed());
    }
}

TYPED_TEST_P(CreationFamily, CreateReplacesTheInstanceAndCloses)
{
    using Problem = typename TestFixture::Problem;
    this->PutPrevious();
    const int deletions = Counted<Problem>::deletions;
    this->TypeInstance(this->dialog);
    this->Press("Create");
    EXPECT_TRUE(this->Closed());
    EXPECT_EQ(deletions + 1, Counted<Problem>::deletions);
    ASSERT_NE(nullptr, this->Slot());
    TypeParam::ExpectCreated(*this->Slot());
}

// A rejected Create keeps the dialog open with its contents and the main
// window's instance.
TYPED_TEST_P(CreationFamily, AFailedCreateShowsTheLibraryMessageAndKeepsEverything)
{
    using Problem = typename TestFixture::Problem;
    Problem* previous = this->PutPrevious();
    for (const Rejected& failure : TypeParam::createFailures) {
        SCOPED_TRACE(failure.message);
        this->TypeInstance(this->dialog, failure);
        const auto fields = this->FieldTexts();
        const auto cells = this->GridTexts();
        wxTEST_DIALOG(this->Press("Create"), ExpectMessageBox(failure.message).From(this->dialog));
        EXPECT_FALSE(this->Closed());
        EXPECT_EQ(previous, this->Slot());
        EXPECT_EQ(1u, ProblemFiles<Problem>::Elements(*previous));
        EXPECT_EQ(fields, this->FieldTexts());
        EXPECT_EQ(cells, this->GridTexts());
    }
}

TYPED_TEST_P(CreationFamily, BackClosesWithoutStoring)
{
    auto* previous = this->PutPrevious();
    this->TypeInstance(this->dialog);
    this->Press("Back");
    EXPECT_TRUE(this->Closed());
    EXPECT_EQ(previous, this->Slot());
}

// Only the edited column is fitted, in every grid.
TYPED_TEST_P(CreationFamily, AnEditedColumnIsFittedToItsContent)
{
    TypeFields(this->dialog, TypeParam::instanceFields);
    for (const GridShape& shape : TypeParam::grids) {
        SCOPED_TRACE(shape.label);
        wxGrid* grid = this->Grid(shape.label);
        std::vector<int> widths;
        for (int col = 0; col < grid->GetNumberCols(); ++col)
            widths.push_back(grid->GetColSize(col));
        TypeInCell(grid, 0, 0, "123456789012345");
        EXPECT_GT(grid->GetColSize(0), widths[0]);
        for (int col = 1; col < grid->GetNumberCols(); ++col)
            EXPECT_EQ(widths[col], grid->GetColSize(col)) << "column " << col;
    }
}

// The title, labels, headings, radio box and buttons go through the
// translation lookup; the library's messages are shown as they are.
TYPED_TEST_P(CreationFamily, LooksUpItsOwnTextsOnly)
{
    using Member = TypeParam;
    const Rejected& failure = Member::createFailures.front();
    std::vector<wxString> texts = {Member::title, "Generator", "Real", "Integer", "Generate",
                                   "Create", "Back", failure.message};
    texts.insert(texts.end(), Member::texts.begin(), Member::texts.end());
    for (const GridShape& shape : Member::grids)
        texts.insert(texts.end(), shape.headings.begin(), shape.headings.end());
    MarkingTranslations translations(texts);
    auto marked = [](const char* text) { return MarkingTranslations::Marked(text); };
    this->Reopen();

    EXPECT_EQ(Utf8(marked(Member::title)), Utf8(this->dialog->GetTitle()));
    EXPECT_EQ(MarkedTexts(Member::texts), StaticTexts(this->dialog));
    for (const GridShape& shape : Member::grids) {
        EXPECT_EQ(MarkedTexts(shape.headings),
                  ColumnLabels(ControlAfter<wxGrid>(this->dialog, marked(shape.label))));
    }
    wxRadioBox* generator = this->Generator();
    EXPECT_EQ(MarkedTexts({"Generator", "Real", "Integer"}),
              (std::vector<std::string>{Utf8(generator->GetLabel()), Utf8(generator->GetString(0)),
                                        Utf8(generator->GetString(1))}));
    for (const char* label : {"Generate", "Create", "Back"})
        EXPECT_NE(nullptr, FindButton(this->dialog, marked(label))) << label;

    this->TypeInstance(this->dialog, failure, Labels::marked);
    wxTEST_DIALOG(this->Press(marked("Create")),
                  ExpectMessageBox(failure.message).From(this->dialog));
}

// As a user opens it: from the problem's menu, run modally, closed by
// Create, and its instance becomes the current one.
TYPED_TEST_P(CreationFamily, TheMenuRunsItModallyAndItsInstanceBecomesCurrent)
{
    using Problem = typename TestFixture::Problem;
    using Dialog = typename TypeParam::Dialog;
    this->frame->problemKind = ProblemFiles<Problem>::kind;
    MenuDialog menu(this->frame);
    menu.Show();
    ModalDriver<Dialog> driver([&](Dialog* running) {
        EXPECT_TRUE(running->IsShown());
        EXPECT_EQ(&menu, running->GetParent());
        this->TypeInstance(running);
        running->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        Click(FindButton(running, "Create"));
    });
    Click(FindButton(&menu, "Create Data"));
    EXPECT_TRUE(driver.Ran());
    ASSERT_NE(nullptr, this->Slot());
    TypeParam::ExpectCreated(*this->Slot());
}

REGISTER_TYPED_TEST_SUITE_P(CreationFamily, ShowsItsControlsEmpty, FieldsFilterWhatTheyAccept,
                            GrowingTheWindowGrowsTheGrids, TheCountsReshapeTheGridsEmpty,
                            GenerateNeedsEveryFieldThatItReads, CreateNeedsItsFieldsAndEveryCell,
                            GenerateFillsEveryCellWithinTheBounds,
                            IntegerGenerationWritesWholeNumbers,
                            AFailedGenerateShowsTheLibraryMessageAndKeepsEverything,
                            CreateReplacesTheInstanceAndCloses,
                            AFailedCreateShowsTheLibraryMessageAndKeepsEverything,
                            BackClosesWithoutStoring, AnEditedColumnIsFittedToItsContent,
                            LooksUpItsOwnTextsOnly,
                            TheMenuRunsItModallyAndItsInstanceBecomesCurrent);

// The members, one row each.

struct KnapsackCreation {
    static constexpr const char* name = "Knapsack";
    using Dialog = CreateDataKPDialog;
    using Problem = velmora::KnapsackProblem;
    static constexpr const char* title = "Create Data Knapsack Problem";
    static inline const std::vector<const char*> texts = {
        "Number of objects:", "Knapsack capacity:", "Objects:",   "Min weight:",
        "Max weight:",        "Min profit:",        "Max profit:"};
    static inline const std::vector<FieldRow> topRows = {
        {"Number of objects:", Accepts::count, 110},
        {"Knapsack capacity:", Accepts::nonNegative, 110}};
    static inline const std::vector<FieldRow> dataRows = {};
    static inline const std::vector<FieldRow> bounds = {{"Min weight:", Accepts::nonNegative},
                                                        {"Max weight:", Accepts::nonNegative},
                                                        {"Min profit:", Accepts::nonNegative},
                                                        {"Max profit:", Accepts::nonNegative}};
    static inline const std::vector<GridShape> grids = {
        {"Objects:", "Number of objects:", nullptr, {"Weight", "Profit"}}};

    static inline const std::vector<FieldText> generateInput = {
        {"Number of objects:", "3"}, {"Knapsack capacity:", "10.5"}, {"Min weight:", "1"},
        {"Max weight:", "10.3"},     {"Min profit:", "1"},           {"Max profit:", "5"}};
    static inline const std::vector<DrawnCells> drawnCells = {{"Objects:", 0, 1, 10.3},
                                                              {"Objects:", 1, 1, 5}};
    static inline const std::vector<DrawnField> drawnFields = {};
    static inline const std::vector<GenerateFailure> generateFailures = {
        {{{"Knapsack capacity:", "0"}}, "Knapsack capacity must be greater than zero."},
        // Truncated to 0 in integer mode.
        {{{"Knapsack capacity:", "0.5"}, {"Min weight:", "0.1"}, {"Max weight:", "0.5"}},
         "Knapsack capacity must be greater than zero.",
         true},
        {{{"Min weight:", "0"}},
         "Minimal weight of object must be greater than zero and less than or equal to knapsack "
         "capacity."},
        {{{"Knapsack capacity:", "10"}, {"Max weight:", "12"}},
         "Maximal weight of object must be greater than zero and less than or equal to knapsack "
         "capacity."},
        {{{"Min profit:", "0"}}, "Minimal profit of object must be greater than zero."},
        {{{"Max profit:", "0"}}, "Maximal profit of object must be greater than zero."}};

    static inline const std::vector<FieldText> instanceFields = {{"Number of objects:", "2"},
                                                                 {"Knapsack capacity:", "10"}};
    static inline const std::vector<GridCells> instanceCells = {
        {"Objects:", {{"2.5", "7"}, {"10", "0.25"}}}};
    static void ExpectCreated(const Problem& instance)
    {
        EXPECT_EQ(2u, instance.GetNumberOfObjects());
        EXPECT_EQ(10, instance.GetKnapsackCapacity());
        EXPECT_EQ((std::vector<double>{2.5, 10}), instance.GetWeights());
        EXPECT_EQ((std::vector<double>{7, 0.25}), instance.GetProfits());
    }
    static inline const std::vector<Rejected> createFailures = {
        // A count of 0 builds no rows, so Create is enabled by the fields alone.
        {{{"Number of objects:", "0"}}, {}, "Number of objects must be greater than zero."},
        {{{"Knapsack capacity:", "0"}}, {}, "Knapsack capacity must be greater than zero."},
        {{},
         {{"Objects:", 1, 0, "10.5"}},
         "Weight of object must be greater than zero and less than or equal to knapsack "
         "capacity."},
        // A lone minus sign reads as 0.
        {{},
         {{"Objects:", 0, 0, "-"}},
         "Weight of object must be greater than zero and less than or equal to knapsack "
         "capacity."},
        {{}, {{"Objects:", 0, 1, "0"}}, "Profit of object must be greater than zero."}};
};

const char* const binWeightMessage =
    "Weight of object must be greater than zero and less than or equal to bin capacity.";

struct BinPackingCreation {
    static constexpr const char* name = "BinPacking";
    using Dialog = CreateDataBPPDialog;
    using Problem = velmora::BinPackingProblem;
    static constexpr const char* title = "Create Data Bin Packing Problem";
    static inline const std::vector<const char*> texts = {
        "Number of objects:", "Bin capacity:", "Objects:", "Min weight:", "Max weight:"};
    // The only creation window whose top fields also expand.
    static inline const std::vector<FieldRow> topRows = {
        {"Number of objects:", Accepts::count, 110, wxALL | wxEXPAND},
        {"Bin capacity:", Accepts::nonNegative, 110, wxALL | wxEXPAND}};
    static inline const std::vector<FieldRow> dataRows = {};
    static inline const std::vector<FieldRow> bounds = {{"Min weight:", Accepts::nonNegative},
                                                        {"Max weight:", Accepts::nonNegative}};
    static inline const std::vector<GridShape> grids = {
        {"Objects:", "Number of objects:", nullptr, {"Weight"}}};

    // Truncated in integer mode to capacity 10 and bounds 1 and 9.
    static inline const std::vector<FieldText> generateInput = {{"Number of objects:", "4"},
                                                                {"Bin capacity:", "10.5"},
                                                                {"Min weight:", "1"},
                                                                {"Max weight:", "9.5"}};
    static inline const std::vector<DrawnCells> drawnCells = {{"Objects:", 0, 1, 9.5}};
    static inline const std::vector<DrawnField> drawnFields = {};
    static inline const std::vector<GenerateFailure> generateFailures = {
        {{{"Number of objects:", "0"}}, "Number of objects must be greater than zero."},
        {{{"Bin capacity:", "0"}}, "Bin capacity must be greater than zero."},
        // Truncated to 0 in integer mode.
        {{{"Bin capacity:", "0.5"}, {"Min weight:", "0.1"}, {"Max weight:", "0.5"}},
         "Bin capacity must be greater than zero.",
         true},
        {{{"Min weight:", "0"}},
         "Minimal weight of object must be greater than zero and less than or equal to bin "
         "capacity."},
        {{{"Min weight:", "10.6"}},
         "Minimal weight of object must be greater than zero and less than or equal to bin "
         "capacity."},
        {{{"Max weight:", "0"}},
         "Maximal weight of object must be greater than zero and less than or equal to bin "
         "capacity."},
        {{{"Max weight:", "12"}},
         "Maximal weight of object must be greater than zero and less than or equal to bin "
         "capacity."}};

    static inline const std::vector<FieldText> instanceFields = {{"Number of objects:", "3"},
                                                                 {"Bin capacity:", "10"}};
    static inline const std::vector<GridCells> instanceCells = {
        {"Objects:", {{"6"}, {"10"}, {"0.25"}}}};
    static void ExpectCreated(const Problem& instance)
    {
        EXPECT_EQ(3u, instance.GetNumberOfObjects());
        EXPECT_EQ(10, instance.GetBinCapacity());
        EXPECT_EQ((std::vector<double>{6, 10, 0.25}), instance.GetWeights());
    }
    static inline const std::vector<Rejected> createFailures = {
        {{{"Number of objects:", "0"}}, {}, "Number of objects must be greater than zero."},
        // The capacity is checked before the weights.
        {{{"Bin capacity:", "0"}},
         {{"Objects:", 0, 0, "0"}},
         "Bin capacity must be greater than zero."},
        {{}, {{"Objects:", 0, 0, "0"}}, binWeightMessage},
        {{}, {{"Objects:", 1, 0, "10.5"}}, binWeightMessage},
        // A lone minus sign reads as 0.
        {{}, {{"Objects:", 2, 0, "-"}}, binWeightMessage}};
};

constexpr const char* finiteCoordinatesMessage =
    "Coordinates of depot and customers must be finite numbers.";

struct VehicleRoutingCreation {
    static constexpr const char* name = "VehicleRouting";
    using Dialog = CreateDataCVRPDialog;
    using Problem = velmora::CapacitatedVehicleRoutingProblem;
    static constexpr const char* title = "Create Data Capacitated Vehicle Routing Problem";
    static inline const std::vector<const char*> texts = {
        "Number of customers:", "Vehicle capacity:", "Depot:",      "x-coordinate:",
        "y-coordinate:",        "Customers:",        "Min coordinate:", "Max coordinate:",
        "Min demand:",          "Max demand:"};
    static inline const std::vector<FieldRow> topRows = {
        {"Number of customers:", Accepts::count, 120},
        {"Vehicle capacity:", Accepts::nonNegative, 120}};
    // The depot's position.
    static inline const std::vector<FieldRow> dataRows = {{"x-coordinate:", Accepts::coordinate},
                                                          {"y-coordinate:", Accepts::coordinate}};
    // The bound fields with proportion 0, not 1.
    static inline const std::vector<FieldRow> bounds = {
        {"Min coordinate:", Accepts::coordinate, 0, wxALL, 0},
        {"Max coordinate:", Accepts::coordinate, 0, wxALL, 0},
        {"Min demand:", Accepts::nonNegative, 0, wxALL, 0},
        {"Max demand:", Accepts::nonNegative, 0, wxALL, 0}};
    static inline const std::vector<GridShape> grids = {
        {"Customers:",
         "Number of customers:",
         nullptr,
         {"x-coordinate", "y-coordinate", "Demand"}}};

    // Generate needs no depot: it draws one.
    static inline const std::vector<FieldText> generateInput = {
        {"Number of customers:", "3"}, {"Vehicle capacity:", "10"}, {"Min coordinate:", "-5"},
        {"Max coordinate:", "5"},      {"Min demand:", "1"},        {"Max demand:", "4"}};
    static inline const std::vector<DrawnCells> drawnCells = {
        {"Customers:", 0, -5, 5}, {"Customers:", 1, -5, 5}, {"Customers:", 2, 1, 4}};
    static inline const std::vector<DrawnField> drawnFields = {{"x-coordinate:", -5, 5},
                                                               {"y-coordinate:", -5, 5}};
    static inline const std::vector<GenerateFailure> generateFailures = {
        {{{"Number of customers:", "0"}}, "Number of customers must be greater than zero."},
        {{{"Vehicle capacity:", "0"}}, "Vehicle capacity must be greater than zero."},
        // Truncated to 0 in integer mode.
        {{{"Vehicle capacity:", "0.5"}, {"Min demand:", "0.1"}, {"Max demand:", "0.5"}},
         "Vehicle capacity must be greater than zero.",
         true},
        {{{"Min demand:", "0"}},
         "Minimal demand must be greater than zero and less than or equal to vehicle capacity."},
        {{{"Min demand:", "0.5"}},
         "Minimal demand must be greater than zero and less than or equal to vehicle capacity.",
         true},
        {{{"Max demand:", "10.5"}},
         "Maximal demand must be greater than zero and less than or equal to vehicle capacity."},
        // A text that converts to no finite number, pasted past the validator.
        {{{"Min coordinate:", "inf"}}, finiteCoordinatesMessage}};

    // The depot is the first position of the instance; row i is customer
    // i + 1, its position after the depot's and its demand at i.
    static inline const std::vector<FieldText> instanceFields = {{"Number of customers:", "2"},
                                                                 {"Vehicle capacity:", "2"},
                                                                 {"x-coordinate:", "-1"},
                                                                 {"y-coordinate:", "0.5"}};
    static inline const std::vector<GridCells> instanceCells = {
        {"Customers:", {{"3", "0", "1"}, {"3", "4", "0.5"}}}};
    static void ExpectCreated(const Problem& instance)
    {
        EXPECT_EQ(2u, instance.GetNumberOfCustomers());
        EXPECT_EQ(2, instance.GetVehicleCapacity());
        EXPECT_EQ((PointPairs{{-1, 0.5}, {3, 0}, {3, 4}}), AsPairs(instance.GetCoordinates()));
        EXPECT_EQ((std::vector<double>{1, 0.5}), instance.GetDemands());
    }
    static inline const std::vector<Rejected> createFailures = {
        // A count of 0 builds no rows, so Create is enabled by the fields alone.
        {{{"Number of customers:", "0"}}, {}, "Number of customers must be greater than zero."},
        // The capacity is checked before the demands.
        {{{"Vehicle capacity:", "0"}},
         {{"Customers:", 0, 2, "0"}},
         "Vehicle capacity must be greater than zero."},
        {{},
         {{"Customers:", 1, 2, "2.5"}},
         "Demand of customer must be greater than zero and less than or equal to vehicle "
         "capacity."},
        // A lone minus sign reads as 0.
        {{},
         {{"Customers:", 0, 2, "-"}},
         "Demand of customer must be greater than zero and less than or equal to vehicle "
         "capacity."},
        // Texts that convert to no finite number, pasted past the validators.
        {{{"x-coordinate:", "inf"}}, {}, finiteCoordinatesMessage},
        {{}, {{"Customers:", 1, 1, "nan"}}, finiteCoordinatesMessage}};
};

// Cities: a count, a grid of x and y coordinates, bounds that may be
// negative; the library checks the count and, beyond its description, that
// every coordinate is a finite number.
struct TravellingSalesmanCreation {
    static constexpr const char* name = "TravellingSalesman";
    using Dialog = CreateDataTSPDialog;
    using Problem = velmora::TravellingSalesmanProblem;
    static constexpr const char* title = "Create Data Travelling Salesman Problem";
    static inline const std::vector<const char*> texts = {"Number of cities:", "Cities:",
                                                          "Min coordinate:", "Max coordinate:"};
    static inline const std::vector<FieldRow> topRows = {
        {"Number of cities:", Accepts::count, 120}};
    static inline const std::vector<FieldRow> dataRows = {};
    static inline const std::vector<FieldRow> bounds = {{"Min coordinate:", Accepts::coordinate},
                                                        {"Max coordinate:", Accepts::coordinate}};
    static inline const std::vector<GridShape> grids = {
        {"Cities:", "Number of cities:", nullptr, {"x-coordinate", "y-coordinate"}}};

    static inline const std::vector<FieldText> generateInput = {
        {"Number of cities:", "4"}, {"Min coordinate:", "-10"}, {"Max coordinate:", "10"}};
    static inline const std::vector<DrawnCells> drawnCells = {{"Cities:", -1, -10, 10}};
    static inline const std::vector<DrawnField> drawnFields = {};
    static inline const std::vector<GenerateFailure> generateFailures = {
        {{{"Number of cities:", "0"}}, "Number of cities must be greater than zero."},
        // A bound beyond the range of a double, in the real mode (the integer
        // mode truncates it to a 32-bit integer first).
        {{{"Max coordinate:", "1e999"}}, "Coordinates of cities must be finite numbers."}};

    // Negative and shared positions are accepted.
    static inline const std::vector<FieldText> instanceFields = {{"Number of cities:", "3"}};
    static inline const std::vector<GridCells> instanceCells = {
        {"Cities:", {{"1.5", "-2"}, {"-3", "4.25"}, {"-3", "4.25"}}}};
    static void ExpectCreated(const Problem& instance)
    {
        EXPECT_EQ(3u, instance.GetNumberOfCities());
        const std::vector<velmora::Point>& cities = instance.GetCoordinates();
        ASSERT_EQ(3u, cities.size());
        EXPECT_EQ((std::vector<double>{1.5, -3, -3}),
                  (std::vector<double>{cities[0].x, cities[1].x, cities[2].x}));
        EXPECT_EQ((std::vector<double>{-2, 4.25, 4.25}),
                  (std::vector<double>{cities[0].y, cities[1].y, cities[2].y}));
    }
    static inline const std::vector<Rejected> createFailures = {
        {{{"Number of cities:", "0"}}, {}, "Number of cities must be greater than zero."},
        {{}, {{"Cities:", 1, 0, "1e999"}}, "Coordinates of cities must be finite numbers."},
        {{}, {{"Cities:", 2, 1, "-1e999"}}, "Coordinates of cities must be finite numbers."}};
};

constexpr const char* processingTimeMessage =
    "Processing time of job on machine must be greater than zero.";

struct FlowShopCreation {
    static constexpr const char* name = "FlowShop";
    using Dialog = CreateDataFSSPDialog;
    using Problem = velmora::FlowShopSchedulingProblem;
    static constexpr const char* title = "Create Data Flow Shop Scheduling Problem";
    static inline const std::vector<const char*> texts = {
        "Number of jobs:", "Number of machines:", "Processing times:", "Min processing time:",
        "Max processing time:"};
    static inline const std::vector<FieldRow> topRows = {
        {"Number of jobs:", Accepts::count, 120}, {"Number of machines:", Accepts::count, 120}};
    static inline const std::vector<FieldRow> dataRows = {};
    static inline const std::vector<FieldRow> bounds = {
        {"Min processing time:", Accepts::nonNegative},
        {"Max processing time:", Accepts::nonNegative}};
    // A row per machine, a column per job.
    static inline const std::vector<GridShape> grids = {
        {"Processing times:", "Number of machines:", "Number of jobs:", {}}};

    static inline const std::vector<FieldText> generateInput = {
        {"Number of jobs:", "3"},
        {"Number of machines:", "2"},
        {"Min processing time:", "2"},
        {"Max processing time:", "7.5"}};
    static inline const std::vector<DrawnCells> drawnCells = {{"Processing times:", -1, 2, 7.5}};
    static inline const std::vector<DrawnField> drawnFields = {};
    static inline const std::vector<GenerateFailure> generateFailures = {
        {{{"Number of jobs:", "0"}}, "Number of jobs must be greater than zero."},
        {{{"Number of machines:", "0"}}, "Number of machines must be greater than zero."},
        {{{"Min processing time:", "0"}},
         "Minimal processing time of job on machine must be greater than zero."},
        {{{"Max processing time:", "0"}},
         "Maximal processing time of job on machine must be greater than zero."},
        // Truncated to 0 in integer mode.
        {{{"Min processing time:", "0.5"}},
         "Minimal processing time of job on machine must be greater than zero.",
         true}};

    static inline const std::vector<FieldText> instanceFields = {{"Number of jobs:", "3"},
                                                                 {"Number of machines:", "2"}};
    static inline const std::vector<GridCells> instanceCells = {
        {"Processing times:", {{"1.5", "2", "3"}, {"4", "5", "6.25"}}}};
    // Cell (k, j) is the time of job j + 1 on machine k + 1.
    static void ExpectCreated(const Problem& instance)
    {
        EXPECT_EQ(3u, instance.GetNumberOfJobs());
        EXPECT_EQ(2u, instance.GetNumberOfMachines());
        EXPECT_EQ((std::vector<std::vector<double>>{{1.5, 2, 3}, {4, 5, 6.25}}),
                  instance.GetProcessingTimes());
    }
    static inline const std::vector<Rejected> createFailures = {
        // No column, so Create is enabled by the fields alone.
        {{{"Number of jobs:", "0"}}, {}, "Number of jobs must be greater than zero."},
        {{{"Number of machines:", "0"}}, {}, "Number of machines must be greater than zero."},
        {{}, {{"Processing times:", 1, 2, "0"}}, processingTimeMessage},
        // A lone minus sign reads as 0.
        {{}, {{"Processing times:", 0, 1, "-"}}, processingTimeMessage}};
};



struct LinearAssignmentCreation {
    static constexpr const char* name = "LinearAssignment";
    using Dialog = CreateDataLAPDialog;
    using Problem = velmora::LinearAssignmentProblem;
    static constexpr const char* title = "Create Data Linear Assignment Problem";
    static inline const std::vector<const char*> texts = {"Number of objects:",
                                                          "Costs of assignment:", "Min cost:",
                                                          "Max cost:"};
    static inline const std::vector<FieldRow> topRows = {
        {"Number of objects:", Accepts::count, 110}};
    static inline const std::vector<FieldRow> dataRows = {};
    static inline const std::vector<FieldRow> bounds = {{"Min cost:", Accepts::nonNegative},
                                                        {"Max cost:", Accepts::nonNegative}};
    // n x n, the only creation grid whose cells are aligned to the left.
    static inline const std::vector<GridShape> grids = {
        {"Costs of assignment:", "Number of objects:", "Number of objects:", {}, wxALIGN_LEFT}};

    // Bounds in reverse order are accepted.
    static inline const std::vector<FieldText> generateInput = {
        {"Number of objects:", "3"}, {"Min cost:", "10"}, {"Max cost:", "2"}};
    static inline const std::vector<DrawnCells> drawnCells = {{"Costs of assignment:", -1, 2, 10}};
    static inline const std::vector<DrawnField> drawnFields = {};
    static inline const std::vector<GenerateFailure> generateFailures = {
        {{{"Number of objects:", "0"}}, "Number of objects must be greater than zero."},
        {{{"Min cost:", "-1"}},
         "Minimal cost of assignment must be greater than or equal to zero."},
        {{{"Max cost:", "-1"}},
         "Maximal cost of assignment must be greater than or equal to zero."},
        // Truncated to -1 in integer mode.
        {{{"Min cost:", "-1.5"}},
         "Minimal cost of assignment must be greater than or equal to zero.",
         true},
        // Beyond 32 bits an integer bound becomes -2147483648.
        {{{"Max cost:", "10000000000"}},
         "Maximal cost of assignment must be greater than or equal to zero.",
         true}};

    static inline const std::vector<FieldText> instanceFields = {{"Number of objects:", "2"}};
    // Row 2 of the costs first holds a lone minus sign, which reads as 0.
    static inline const std::vector<GridCells> instanceCells = {
        {"Costs of assignment:", {{"1", "4"}, {"-", "3.5"}}}};
    // Cell (r, c) is the cost of giving object c + 1 to row r + 1.
    static void ExpectCreated(const Problem& instance)
    {
        EXPECT_EQ(2u, instance.GetNumberOfObjects());
        EXPECT_EQ((std::vector<std::vector<double>>{{1, 4}, {0, 3.5}}), instance.GetCosts());
    }
    static inline const std::vector<Rejected> createFailures = {
        // A count of 0 builds no cell, so Create is enabled by the count alone.
        {{{"Number of objects:", "0"}}, {}, "Number of objects must be greater than zero."},
        {{},
         {{"Costs of assignment:", 1, 0, "-1"}},
         "Cost of assignment must be greater than or equal to zero."}};
};

// Three n x n grids that one count shapes; the generator draws each matrix
// within its own two bounds. Only integer mode can make a bound negative: a
// bound beyond the 32-bit range is truncated to -2147483648.
struct QuadraticAssignmentCreation {
    static constexpr const char* name = "QuadraticAssignment";
    using Dialog = CreateDataQAPDialog;
    using Problem = velmora::QuadraticAssignmentProblem;
    static constexpr const char* title = "Create Data Quadratic Assignment Problem";
    static inline const std::vector<const char*> texts = {
        "Number of objects:", "Flows:",        "Distances:", "Costs of assignment:",
        "Min flow:",          "Max flow:",     "Min distance:", "Max distance:",
        "Min cost:",          "Max cost:"};
    static inline const std::vector<FieldRow> topRows = {{"Number of objects:", Accepts::count}};
    static inline const std::vector<FieldRow> dataRows = {};
    static inline const std::vector<FieldRow> bounds = {
        {"Min flow:", Accepts::nonNegative},     {"Max flow:", Accepts::nonNegative},
        {"Min distance:", Accepts::nonNegative}, {"Max distance:", Accepts::nonNegative},
        {"Min cost:", Accepts::nonNegative},     {"Max cost:", Accepts::nonNegative}};
    static inline const std::vector<GridShape> grids = {
        {"Flows:", "Number of objects:", "Number of objects:", {}},
        {"Distances:", "Number of objects:", "Number of objects:", {}},
        {"Costs of assignment:", "Number of objects:", "Number of objects:", {}}};

    static inline const std::vector<FieldText> generateInput = {
        {"Number of objects:", "3"}, {"Min flow:", "1"},      {"Max flow:", "2"},
        {"Min distance:", "3"},      {"Max distance:", "4.5"}, {"Min cost:", "10"},
        {"Max cost:", "5"}};
    // The cost bounds in reverse order are drawn between them all the same.
    static inline const std::vector<DrawnCells> drawnCells = {
        {"Flows:", -1, 1, 2}, {"Distances:", -1, 3, 4.5}, {"Costs of assignment:", -1, 5, 10}};
    static inline const std::vector<DrawnField> drawnFields = {};
    static constexpr const char* beyond32Bits = "3000000000";
    static inline const std::vector<GenerateFailure> generateFailures = {
        {{{"Number of objects:", "0"}, {"Min flow:", beyond32Bits}},
         "Number of objects must be greater than zero.",
         true},
        {{{"Min flow:", beyond32Bits}, {"Max flow:", beyond32Bits}},
         "Minimal flow must be greater than or equal to zero.",
         true},
        {{{"Max flow:", beyond32Bits}, {"Min distance:", beyond32Bits}},
         "Maximal flow must be greater than or equal to zero.",
         true},
        {{{"Min distance:", beyond32Bits}},
         "Minimal distance must be greater than or equal to zero.",
         true},
        {{{"Max distance:", beyond32Bits}},
         "Maximal distance must be greater than or equal to zero.",
         true},
        {{{"Min cost:", beyond32Bits}},
         "Minimal cost of assignment must be greater than or equal to zero.",
         true},
        {{{"Max cost:", beyond32Bits}},
         "Maximal cost of assignment must be greater than or equal to zero.",
         true}};

    static inline const std::vector<FieldText> instanceFields = {{"Number of objects:", "2"}};
    static inline const std::vector<GridCells> instanceCells = {
        {"Flows:", {{"0", "1"}, {"2", "0"}}},
        {"Distances:", {{"0", "5"}, {"7", "0.5"}}},
        {"Costs of assignment:", {{"1", "2"}, {"3", "4.25"}}}};
    static void ExpectCreated(const Problem& instance)
    {
        EXPECT_EQ(2u, instance.GetNumberOfObjects());
        EXPECT_EQ((velmora::Matrix{{0, 1}, {2, 0}}), instance.GetFlows());
        EXPECT_EQ((velmora::Matrix{{0, 5}, {7, 0.5}}), instance.GetDistances());
        EXPECT_EQ((velmora::Matrix{{1, 2}, {3, 4.25}}), instance.GetCosts());
    }
    // The flows are checked completely first, then the distances, then the
    // costs.
    static inline const std::vector<Rejected> createFailures = {
        {{{"Number of objects:", "0"}}, {}, "Number of objects must be greater than zero."},
        {{},
         {{"Flows:", 1, 1, "-1"}, {"Costs of assignment:", 0, 0, "-2"}},
         "Flows must be greater than or equal to zero."},
        {{},
         {{"Distances:", 1, 1, "-0.5"}, {"Costs of assignment:", 0, 0, "-2"}},
         "Distances must be greater than or equal to zero."},
        {{},
         {{"Costs of assignment:", 1, 0, "-3"}},
         "Cost of assignment must be greater than or equal to zero."}};
};

using CreationMembers =
    testing::Types<KnapsackCreation,
                   BinPackingCreation,
                   LinearAssignmentCreation,
                   QuadraticAssignmentCreation,
                   FlowShopCreation,
                   TravellingSalesmanCreation,
                   VehicleRoutingCreation>;
INSTANTIATE_TYPED_TEST_SUITE_P(Members, CreationFamily, CreationMembers, MemberName);

} // namespace
