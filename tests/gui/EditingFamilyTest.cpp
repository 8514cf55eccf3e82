// What every editing dialog shares, checked on each member of the family.
//
// Adding a member: write its row at the end of this file from the member's
// own description, never from its code (its fields with what they accept,
// an instance and exactly how the dialog shows it, one accepted edit and
// what the instance then holds, the rejected edits in the order the library
// checks them), and add the row to EditingMembers. What no other member
// shares goes in a test file of the member's own.

#include <string>

#include "BinPackingProblem.h"
#include "CapacitatedVehicleRoutingProblem.h"
#include "DialogTestSupport.h"
#include "EditDataBPPDialog.h"
#include "EditDataCVRPDialog.h"
#include "EditDataFSSPDialog.h"
#include "EditDataKPDialog.h"
#include "EditDataLAPDialog.h"
#include "EditDataQAPDialog.h"
#include "EditDataTSPDialog.h"
#include "FlowShopSchedulingProblem.h"
#include "KnapsackProblem.h"
#include "LinearAssignmentProblem.h"
#include "MenuDialog.h"
#include "PointPairs.h"
#include "ProblemFiles.h"
#include "QuadraticAssignmentProblem.h"
#include "TravellingSalesmanProblem.h"

namespace {

// A grid of the data column and the texts it shows: its fixed headings (none
// where its columns are numbered 1 to n) and its cells, row by row.
struct ShownGrid {
    const char* label;
    std::vector<const char*> headings;
    GridRows rows;
};

// What the user types: texts into fields and cells.
struct Edit {
    std::vector<FieldText> fields;
    std::vector<CellText> cells;
};

// The dialog with its change flag readable.
template <class Dialog>
struct EditingProbe : Dialog {
    using Dialog::Dialog;
    using Dialog::modified;
};

// A member of the family (a row of the table at the end of this file) has:
//   name, Dialog, Problem   its test name, dialog and library classes
//   title                   the window title
//   texts                   every static text, in the window's order
//   topRows, dataRows       the text fields of the top rows and of the data
//                           column beside the grids (the depot's position)
//   Instance()              a new instance of a few elements to open it on
//   shownFields, shownGrids how the dialog shows that instance, every field
//                           and every cell
//   accepted                an edit that the library accepts
//   ExpectEdited(instance)  what the instance holds after it
//   doneFailures            edits that the library rejects, each with its
//                           message (none where every edit is accepted)
template <class Member>
class EditingFamily : public DialogTest<EditingProbe<typename Member::Dialog>> {
protected:
    using Problem = typename Member::Problem;

    void SetUp() override
    {
        DialogTest<EditingProbe<typename Member::Dialog>>::SetUp();
        instance = Member::Instance();
        Slot() = instance;
        saved = Saved();
        this->Open();
    }

    wxTextCtrl* Field(const char* label) { return ControlAfter<wxTextCtrl>(this->dialog, label); }
    wxGrid* Grid(const char* label) { return ControlAfter<wxGrid>(this->dialog, label); }
    Problem*& Slot() { return this->frame->template Slot<Problem>(); }

    static std::vector<FieldRow> AllFields()
    {
        std::vector<FieldRow> fields = Member::topRows;
        fields.insert(fields.end(), Member::dataRows.begin(), Member::dataRows.end());
        return fields;
    }

    // The fields that the user can change.
    static std::vector<const char*> EditableFields()
    {
        std::vector<const char*> labels;
        for (const FieldRow& field : AllFields())
            if (field.accepts != Accepts::shownCount)
                labels.push_back(field.label);
        return labels;
    }

    static void Type(wxWindow* dialog, const Edit& edit, Labels labels = Labels::asTheyAre)
    {
        TypeFields(dialog, edit.fields, labels);
        TypeCells(dialog, edit.cells, labels);
    }

    // The instance as its file holds it, which tells every value exactly.
    std::string Saved()
    {
        const std::string file = dir.File("saved.txt");
        instance->Save(file);
        return ReadFile(file);
    }

    void ExpectInstanceUnchanged()
    {
        EXPECT_EQ(instance, Slot());
        EXPECT_EQ(saved, Saved());
    }

    ScratchDir dir;
    Problem* instance = nullptr;
    std::string saved;
};

TYPED_TEST_SUITE_P(EditingFamily);

TYPED_TEST_P(EditingFamily, ShowsTheInstance)
{
    using Member = TypeParam;
    ExpectProblemDialogFrame(this->dialog, Member::title);
    EXPECT_EQ(Texts(Member::texts), StaticTexts(this->dialog));
    for (const FieldRow& field : this->AllFields()) {
        SCOPED_TRACE(field.label);
        ExpectPlaced(this->dialog, field);
        // 17 digits, as many as a shown value has.
        ExpectAccepts(this->Field(field.label), field.accepts, 17);
    }
    for (const FieldText& shown : Member::shownFields)
        EXPECT_EQ(shown.text, Utf8(this->Field(shown.label)->GetValue())) << shown.label;

    for (const ShownGrid& shown : Member::shownGrids) {
        SCOPED_TRACE(shown.label);
        wxGrid* grid = this->Grid(shown.label);
        ExpectCommonGridSetUp(grid);
        std::vector<std::string> headings = Texts(shown.headings);
        if (shown.headings.empty())
            for (int col = 1; col <= grid->GetNumberCols(); ++col)
                headings.push_back(std::to_string(col));
        EXPECT_EQ(headings, ColumnLabels(grid));
        EXPECT_EQ(shown.rows, Cells(grid));
        for (int col = 0; col < grid->GetNumberCols(); ++col)
            EXPECT_TRUE(ShowsReals(grid, col)) << "column " << col;
        ExpectColumnsFitted(grid);
    }
    EXPECT_FALSE(this->dialog->modified);
    EXPECT_FALSE(this->Enabled("Done"));
    EXPECT_TRUE(this->Enabled("Back"));
}

// Only a committed change counts: an editor opened and closed on the same
// value sends no cell change.
TYPED_TEST_P(EditingFamily, AnEditorClosedWithoutAChangeKeepsDoneDisabled)
{
    for (const ShownGrid& shown : TypeParam::shownGrids) {
        wxGrid* grid = this->Grid(shown.label);
        grid->SetGridCursor(0, 0);
        grid->EnableCellEditControl();
        ASSERT_TRUE(grid->IsCellEditControlShown()) << shown.label;
        grid->DisableCellEditControl();
        EXPECT_FALSE(this->dialog->modified) << shown.label;
        EXPECT_FALSE(this->Enabled("Done")) << shown.label;
    }
    const ShownGrid& first = TypeParam::shownGrids.front();
    TypeInCell(this->Grid(first.label), 0, 0,
               first.rows[0][0].rfind("7.", 0) == 0 ? "8" : "7");
    EXPECT_TRUE(this->dialog->modified);
    EXPECT_TRUE(this->Enabled("Done"));
}

// The grids take all the room that the window gains; the buttons stay
// centred at the bottom.
TYPED_TEST_P(EditingFamily, GrowingTheWindowGrowsTheGrids)
{
    using Member = TypeParam;
    std::vector<wxSize> before;
    for (const ShownGrid& shown : Member::shownGrids)
        before.push_back(this->Grid(shown.label)->GetSize());
    this->dialog->SetSize(1000, 700);
    Pump();
    const wxSize client = this->dialog->GetClientSize();
    int heightGained = 0;
    for (size_t i = 0; i < Member::shownGrids.size(); ++i) {
        wxGrid* grid = this->Grid(Member::shownGrids[i].label);
        EXPECT_EQ(before[i].x + 200, grid->GetSize().x);
        EXPECT_EQ(wxRect(5, grid->GetPosition().y, client.x - 10, grid->GetSize().y),
                  grid->GetRect());
        heightGained += grid->GetSize().y - before[i].y;
    }
    EXPECT_EQ(200, heightGained);
    for (const FieldRow& field : Member::topRows)
        EXPECT_EQ(client.x - 5, this->Field(field.label)->GetRect().GetRight() + 1) << field.label;
    const wxRect done = FindButton(this->dialog, "Done")->GetRect();
    const wxRect back = FindButton(this->dialog, "Back")->GetRect();
    ExpectCentred(done, back, 0, client.x);
    EXPECT_EQ(client.y - 5, back.GetBottom() + 1);
}

// Every change of a field's text counts, even one back to the same text.
TYPED_TEST_P(EditingFamily, ChangingAFieldAndBackEnablesDone)
{
    for (const char* label : this->EditableFields()) {
        SCOPED_TRACE(label);
        this->Reopen();
        wxTextCtrl* field = this->Field(label);
        const wxString text = field->GetValue();
        field->SetValue("1");
        field->SetValue(text);
        EXPECT_TRUE(this->dialog->modified);
        EXPECT_TRUE(this->Enabled("Done"));
    }
}

TYPED_TEST_P(EditingFamily, EmptyFieldsAndCellsDisableDone)
{
    TypeCells(this->dialog, TypeParam::accepted.cells);
    TypeFields(this->dialog, TypeParam::accepted.fields);
    EXPECT_TRUE(this->Enabled("Done"));
    for (const ShownGrid& shown : TypeParam::shownGrids) {
        wxGrid* grid = this->Grid(shown.label);
        const int row = grid->GetNumberRows() - 1, col = grid->GetNumberCols() - 1;
        const wxString text = grid->GetCellValue(row, col);
        EditCell(grid, row, col, "");
        EXPECT_FALSE(this->Enabled("Done")) << shown.label;
        EditCell(grid, row, col, text);
        EXPECT_TRUE(this->Enabled("Done")) << shown.label;
    }
    for (const char* label : this->EditableFields()) {
        wxTextCtrl* field = this->Field(label);
        const wxString text = field->GetValue();
        field->SetValue("");
        EXPECT_FALSE(this->Enabled("Done")) << label;
        field->SetValue(text);
        EXPECT_TRUE(this->Enabled("Done")) << label;
    }
}

// Only the edited column is fitted, in every grid.
TYPED_TEST_P(EditingFamily, AnEditedColumnIsFittedToItsContent)
{
    for (const ShownGrid& shown : TypeParam::shownGrids) {
        SCOPED_TRACE(shown.label);
        wxGrid* grid = this->Grid(shown.label);
        std::vector<int> widths;
        for (int col = 0; col < grid->GetNumberCols(); ++col)
            widths.push_back(grid->GetColSize(col));
        TypeInCell(grid, 0, 0, "123456789012345");
        EXPECT_GT(grid->GetColSize(0), widths[0]);
        for (int col = 1; col < grid->GetNumberCols(); ++col)
            EXPECT_EQ(widths[col], grid->GetColSize(col)) << "column " << col;
    }
}

// Done re-reads every field and cell, edited or not, and sets them on the
// same object.
TYPED_TEST_P(EditingFamily, DoneSetsTheEditedValuesOnTheSameInstance)
{
    this->Type(this->dialog, TypeParam::accepted);
    this->Press("Done");
    EXPECT_TRUE(this->Closed());
    EXPECT_EQ(this->instance, this->Slot());
    TypeParam::ExpectEdited(*this->instance);
}

// A rejected Done keeps the dialog open with the rejected values for the
// user to correct, and the instance as it was.
TYPED_TEST_P(EditingFamily, AFailedDoneShowsTheLibraryMessageAndKeepsTheInstance)
{
    for (const Rejected& failure : TypeParam::doneFailures) {
        SCOPED_TRACE(failure.message);
        this->Reopen();
        this->Type(this->dialog, {failure.fields, failure.cells});
        wxTEST_DIALOG(this->Press("Done"), ExpectMessageBox(failure.message).From(this->dialog));
        EXPECT_FALSE(this->Closed());
        this->ExpectInstanceUnchanged();
        for (const FieldText& typed : failure.fields)
            EXPECT_EQ(typed.text, Utf8(this->Field(typed.label)->GetValue()));
        for (const CellText& typed : failure.cells)
            EXPECT_EQ(typed.text, Utf8(this->Grid(typed.grid)->GetCellValue(typed.row, typed.col)));
        EXPECT_TRUE(this->Enabled("Done"));
    }
}

TYPED_TEST_P(EditingFamily, BackLeavesTheInstanceAsItWas)
{
    this->Type(this->dialog, TypeParam::accepted);
    this->Press("Back");
    EXPECT_TRUE(this->Closed());
    this->ExpectInstanceUnchanged();
}

// The menu opens it only with an instance; without one every field and grid
// stays empty, and Done changes nothing and keeps the dialog open.
TYPED_TEST_P(EditingFamily, WithoutAnInstanceDoneDoesNothing)
{
    delete this->instance;
    this->Slot() = this->instance = nullptr;
    this->Reopen();
    for (const FieldRow& field : this->AllFields())
        EXPECT_TRUE(this->Field(field.label)->IsEmpty()) << field.label;
    for (const ShownGrid& shown : TypeParam::shownGrids)
        EXPECT_EQ(0, this->Grid(shown.label)->GetNumberRows()) << shown.label;
    EXPECT_FALSE(this->Enabled("Done"));
    if (this->EditableFields().empty())
        return;
    for (const char* label : this->EditableFields())
        this->Field(label)->SetValue("5");
    this->Press("Done");
    EXPECT_FALSE(this->Closed());
    EXPECT_EQ(nullptr, this->Slot());
}

// The title, labels, headings and buttons go through the translation
// lookup; the library's messages are shown as they are.
TYPED_TEST_P(EditingFamily, LooksUpItsOwnTextsOnly)
{
    using Member = TypeParam;
    std::vector<wxString> texts = {Member::title, "Done", "Back"};
    for (const Rejected& failure : Member::doneFailures)
        texts.push_back(failure.message);
    texts.insert(texts.end(), Member::texts.begin(), Member::texts.end());
    for (const ShownGrid& shown : Member::shownGrids)
        texts.insert(texts.end(), shown.headings.begin(), shown.headings.end());
    MarkingTranslations translations(texts);
    auto marked = [](const char* text) { return MarkingTranslations::Marked(text); };
    this->Reopen();

    EXPECT_EQ(Utf8(marked(Member::title)), Utf8(this->dialog->GetTitle()));
    EXPECT_EQ(MarkedTexts(Member::texts), StaticTexts(this->dialog));
    for (const ShownGrid& shown : Member::shownGrids) {
        wxGrid* grid = ControlAfter<wxGrid>(this->dialog, marked(shown.label));
        if (!shown.headings.empty()) {
            EXPECT_EQ(MarkedTexts(shown.headings), ColumnLabels(grid));
        }
    }
    EXPECT_NE(nullptr, FindButton(this->dialog, marked("Back")));
    // Some members' Done cannot fail.
    if (Member::doneFailures.empty()) {
        EXPECT_NE(nullptr, FindButton(this->dialog, marked("Done")));
        return;
    }
    const Rejected& failure = Member::doneFailures.front();
    this->Type(this->dialog, {failure.fields, failure.cells}, Labels::marked);
    wxTEST_DIALOG(this->Press(marked("Done")),
                  ExpectMessageBox(failure.message).From(this->dialog));
}

// As a user opens it: from the problem's menu, run modally, closed by Done.
TYPED_TEST_P(EditingFamily, TheMenuRunsItModally)
{
    using Problem = typename TestFixture::Problem;
    using Dialog = typename TypeParam::Dialog;
    this->frame->problemKind = ProblemFiles<Problem>::kind;
    MenuDialog menu(this->frame);
    menu.Show();
    ModalDriver<Dialog> driver([&](Dialog* running) {
        EXPECT_TRUE(running->IsShown());
        EXPECT_EQ(&menu, running->GetParent());
        for (const ShownGrid& shown : TypeParam::shownGrids)
            EXPECT_EQ(shown.rows, Cells(ControlAfter<wxGrid>(running, shown.label)));
        this->Type(running, TypeParam::accepted);
        running->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        Click(FindButton(running, "Done"));
    });
    menu.UpdateWindowUI(wxUPDATE_UI_RECURSE);
    Click(FindButton(&menu, "Edit Data"));
    EXPECT_TRUE(driver.Ran());
    EXPECT_EQ(this->instance, this->Slot());
    TypeParam::ExpectEdited(*this->instance);
}

REGISTER_TYPED_TEST_SUITE_P(EditingFamily, ShowsTheInstance,
                            AnEditorClosedWithoutAChangeKeepsDoneDisabled,
                            GrowingTheWindowGrowsTheGrids, ChangingAFieldAndBackEnablesDone,
                            EmptyFieldsAndCellsDisableDone, AnEditedColumnIsFittedToItsContent,
                            DoneSetsTheEditedValuesOnTheSameInstance,
                            AFailedDoneShowsTheLibraryMessageAndKeepsTheInstance,
                            BackLeavesTheInstanceAsItWas, WithoutAnInstanceDoneDoesNothing,
                            LooksUpItsOwnTextsOnly, TheMenuRunsItModally);

// The members, one row each.

struct KnapsackEditing {
    static constexpr const char* name = "Knapsack";
    using Dialog = EditDataKPDialog;
    using Problem = velmora::KnapsackProblem;
    static constexpr const char* title = "Edit Data Knapsack Problem";
    static inline const std::vector<const char*> texts = {"Number of objects:",
                                                          "Knapsack capacity:", "Objects:"};
    static inline const std::vector<FieldRow> topRows = {
        {"Number of objects:", Accepts::shownCount, 110},
        {"Knapsack capacity:", Accepts::nonNegative, 110}};
    static inline const std::vector<FieldRow> dataRows = {};

    static Problem* Instance() { return new Problem(3, {2, 4.5, 1}, {10, 0.25, 3}, 12.5); }
    static inline const std::vector<FieldText> shownFields = {
        {"Number of objects:", "3"}, {"Knapsack capacity:", "12.50000000000000000"}};
    static inline const std::vector<ShownGrid> shownGrids = {
        {"Objects:",
         {"Weight", "Profit"},
         {{"2.00000000000000000", "10.00000000000000000"},
          {"4.50000000000000000", "0.25000000000000000"},
          {"1.00000000000000000", "3.00000000000000000"}}}};

    // Editing only a cell: the capacity is re-read and stored with the rest.
    static inline const Edit accepted = {{}, {{"Objects:", 0, 1, "123456789.5"}}};
    static void ExpectEdited(const Problem& instance)
    {
        EXPECT_EQ((std::vector<double>{2, 4.5, 1}), instance.GetWeights());
        EXPECT_EQ((std::vector<double>{123456789.5, 0.25, 3}), instance.GetProfits());
        EXPECT_EQ(12.5, instance.GetKnapsackCapacity());
    }
    static inline const std::vector<Rejected> doneFailures = {
        // The capacity is checked first.
        {{{"Knapsack capacity:", "0"}},
         {{"Objects:", 0, 1, "0"}},
         "Knapsack capacity must be greater than zero."},
        {{{"Knapsack capacity:", "4.4"}},
         {},
         "Weight of object must be greater than zero and less than or equal to knapsack "
         "capacity."},
        {{{"Knapsack capacity:", "12.5"}},
         {{"Objects:", 2, 0, "-1"}},
         "Weight of object must be greater than zero and less than or equal to knapsack "
         "capacity."},
        {{{"Knapsack capacity:", "12.5"}},
         {{"Objects:", 1, 1, "0"}},
         "Profit of object must be greater than zero."}};
};

const char* const editedBinWeightMessage =
    "Weight of object must be greater than zero and less than or equal to bin capacity.";

struct BinPackingEditing {
    static constexpr const char* name = "BinPacking";
    using Dialog = EditDataBPPDialog;
    using Problem = velmora::BinPackingProblem;
    static constexpr const char* title = "Edit Data Bin Packing Problem";
    static inline const std::vector<const char*> texts = {"Number of objects:", "Bin capacity:",
                                                          "Objects:"};
    // The only editing window whose top fields also expand.
    static inline const std::vector<FieldRow> topRows = {
        {"Number of objects:", Accepts::shownCount, 110, wxALL | wxEXPAND},
        {"Bin capacity:", Accepts::nonNegative, 110, wxALL | wxEXPAND}};
    static inline const std::vector<FieldRow> dataRows = {};

    static Problem* Instance() { return new Problem(3, {6, 5, 4.25}, 12.5); }
    static inline const std::vector<FieldText> shownFields = {
        {"Number of objects:", "3"}, {"Bin capacity:", "12.50000000000000000"}};
    static inline const std::vector<ShownGrid> shownGrids = {
        {"Objects:",
         {"Weight"},
         {{"6.00000000000000000"}, {"5.00000000000000000"}, {"4.25000000000000000"}}}};

    // A capacity equal to the largest weight is accepted.
    static inline const Edit accepted = {{{"Bin capacity:", "6"}}, {{"Objects:", 2, 0, "0.5"}}};
    static void ExpectEdited(const Problem& instance)
    {
        EXPECT_EQ(3u, instance.GetNumberOfObjects());
        EXPECT_EQ((std::vector<double>{6, 5, 0.5}), instance.GetWeights());
        EXPECT_EQ(6, instance.GetBinCapacity());
    }
    static inline const std::vector<Rejected> doneFailures = {
        // The capacity is checked first.
        {{{"Bin capacity:", "0"}},
         {{"Objects:", 0, 0, "0"}},
         "Bin capacity must be greater than zero."},
        {{{"Bin capacity:", "5.9"}}, {}, editedBinWeightMessage},
        {{{"Bin capacity:", "12.5"}}, {{"Objects:", 1, 0, "-1"}}, editedBinWeightMessage},
        {{{"Bin capacity:", "12.5"}}, {{"Objects:", 1, 0, "12.6"}}, editedBinWeightMessage}};
};

constexpr const char* finiteCoordinatesMessage =
    "Coordinates of depot and customers must be finite numbers.";

struct VehicleRoutingEditing {
    static constexpr const char* name = "VehicleRouting";
    using Dialog = EditDataCVRPDialog;
    using Problem = velmora::CapacitatedVehicleRoutingProblem;
    static constexpr const char* title = "Edit Data Capacitated Vehicle Routing Problem";
    static inline const std::vector<const char*> texts = {
        "Number of customers:", "Vehicle capacity:", "Depot:",
        "x-coordinate:",        "y-coordinate:",     "Customers:"};
    static inline const std::vector<FieldRow> topRows = {
        {"Number of customers:", Accepts::shownCount, 120},
        {"Vehicle capacity:", Accepts::nonNegative, 120}};
    // The depot's position.
    static inline const std::vector<FieldRow> dataRows = {{"x-coordinate:", Accepts::coordinate},
                                                          {"y-coordinate:", Accepts::coordinate}};

    // Depot (0.1, -1); customer 1 at (3, 0) with demand 1, customer 2 at
    // (-3, 4) with demand 2.5; capacity 2.5.
    static Problem* Instance()
    {
        return new Problem(2, {1, 2.5}, {{0.1, -1}, {3, 0}, {-3, 4}}, 2.5);
    }
    static inline const std::vector<FieldText> shownFields = {
        {"Number of customers:", "2"},
        {"Vehicle capacity:", "2.50000000000000000"},
        {"x-coordinate:", "0.10000000000000001"},
        {"y-coordinate:", "-1.00000000000000000"}};
    static inline const std::vector<ShownGrid> shownGrids = {
        {"Customers:",
         {"x-coordinate", "y-coordinate", "Demand"},
         {{"3.00000000000000000", "0.00000000000000000", "1.00000000000000000"},
          {"-3.00000000000000000", "4.00000000000000000", "2.50000000000000000"}}}};

    // Moving the depot alone: it stays the first position, the customers
    // keep theirs.
    static inline const Edit accepted = {{{"x-coordinate:", "-7.25"}}, {}};
    static void ExpectEdited(const Problem& instance)
    {
        EXPECT_EQ((PointPairs{{-7.25, -1}, {3, 0}, {-3, 4}}), AsPairs(instance.GetCoordinates()));
        EXPECT_EQ((std::vector<double>{1, 2.5}), instance.GetDemands());
        EXPECT_EQ(2.5, instance.GetVehicleCapacity());
    }
    static inline const std::vector<Rejected> doneFailures = {
        // The capacity is checked first.
        {{{"Vehicle capacity:", "0"}},
         {{"Customers:", 0, 2, "0"}},
         "Vehicle capacity must be greater than zero."},
        {{{"Vehicle capacity:", "2"}},
         {},
         "Demand of customer must be greater than zero and less than or equal to vehicle "
         "capacity."},
        // A lone minus sign reads as 0.
        {{},
         {{"Customers:", 0, 2, "-"}},
         "Demand of customer must be greater than zero and less than or equal to vehicle "
         "capacity."},
        // Texts that convert to no finite number, pasted past the validator.
        {{{"y-coordinate:", "-inf"}}, {}, finiteCoordinatesMessage},
        {{}, {{"Customers:", 1, 0, "nan"}}, finiteCoordinatesMessage}};
};

// Cities in a grid of x and y coordinates, the count read-only and no other
// field. The library's only check that an edit can fail, beyond its
// description, is that every coordinate is a finite number.
struct TravellingSalesmanEditing {
    static constexpr const char* name = "TravellingSalesman";
    using Dialog = EditDataTSPDialog;
    using Problem = velmora::TravellingSalesmanProblem;
    static constexpr const char* title = "Edit Data Travelling Salesman Problem";
    static inline const std::vector<const char*> texts = {"Number of cities:", "Cities:"};
    static inline const std::vector<FieldRow> topRows = {
        {"Number of cities:", Accepts::shownCount, 120}};
    static inline const std::vector<FieldRow> dataRows = {};

    static Problem* Instance() { return new Problem(3, {{0, 0}, {-3, 4}, {2.5, -0.5}}); }
    static inline const std::vector<FieldText> shownFields = {{"Number of cities:", "3"}};
    static inline const std::vector<ShownGrid> shownGrids = {
        {"Cities:",
         {"x-coordinate", "y-coordinate"},
         {{"0.00000000000000000", "0.00000000000000000"},
          {"-3.00000000000000000", "4.00000000000000000"},
          {"2.50000000000000000", "-0.50000000000000000"}}}};

    // A city moved onto another's position.
    static inline const Edit accepted = {{}, {{"Cities:", 2, 0, "-3"}, {"Cities:", 2, 1, "4"}}};
    static void ExpectEdited(const Problem& instance)
    {
        const std::vector<velmora::Point>& cities = instance.GetCoordinates();
        ASSERT_EQ(3u, cities.size());
        EXPECT_EQ((std::vector<double>{0, -3, -3}),
                  (std::vector<double>{cities[0].x, cities[1].x, cities[2].x}));
        EXPECT_EQ((std::vector<double>{0, 4, 4}),
                  (std::vector<double>{cities[0].y, cities[1].y, cities[2].y}));
    }
    static inline const std::vector<Rejected> doneFailures = {
        {{}, {{"Cities:", 1, 0, "1e999"}}, "Coordinates of cities must be finite numbers."},
        {{}, {{"Cities:", 0, 1, "-1e999"}}, "Coordinates of cities must be finite numbers."}};
};

constexpr const char* processingTimeMessage =
    "Processing time of job on machine must be greater than zero.";

struct FlowShopEditing {
    static constexpr const char* name = "FlowShop";
    using Dialog = EditDataFSSPDialog;
    using Problem = velmora::FlowShopSchedulingProblem;
    static constexpr const char* title = "Edit Data Flow Shop Scheduling Problem";
    static inline const std::vector<const char*> texts = {"Number of jobs:", "Number of machines:",
                                                          "Processing times:"};
    static inline const std::vector<FieldRow> topRows = {
        {"Number of jobs:", Accepts::shownCount, 120},
        {"Number of machines:", Accepts::shownCount, 120}};
    static inline const std::vector<FieldRow> dataRows = {};

    // Three jobs on two machines, times machine by machine.
    static Problem* Instance() { return new Problem(3, 2, {{1.5, 2, 3}, {4, 5, 0.1}}); }
    static inline const std::vector<FieldText> shownFields = {{"Number of jobs:", "3"},
                                                              {"Number of machines:", "2"}};
    // A row per machine, a column per job numbered 1 to 3.
    static inline const std::vector<ShownGrid> shownGrids = {
        {"Processing times:",
         {},
         {{"1.50000000000000000", "2.00000000000000000", "3.00000000000000000"},
          {"4.00000000000000000", "5.00000000000000000", "0.10000000000000001"}}}};

    static inline const Edit accepted = {{}, {{"Processing times:", 1, 0, "123456789.5"}}};
    static void ExpectEdited(const Problem& instance)
    {
        EXPECT_EQ(3u, instance.GetNumberOfJobs());
        EXPECT_EQ(2u, instance.GetNumberOfMachines());
        EXPECT_EQ((std::vector<std::vector<double>>{{1.5, 2, 3}, {123456789.5, 5, 0.1}}),
                  instance.GetProcessingTimes());
    }
    // Zero is no processing time, unlike a cost of the assignment problems.
    static inline const std::vector<Rejected> doneFailures = {
        {{}, {{"Processing times:", 0, 2, "0"}}, processingTimeMessage},
        {{}, {{"Processing times:", 1, 1, "-4"}}, processingTimeMessage}};
};



struct LinearAssignmentEditing {
    static constexpr const char* name = "LinearAssignment";
    using Dialog = EditDataLAPDialog;
    using Problem = velmora::LinearAssignmentProblem;
    static constexpr const char* title = "Edit Data Linear Assignment Problem";
    static inline const std::vector<const char*> texts = {"Number of objects:",
                                                          "Costs of assignment:"};
    static inline const std::vector<FieldRow> topRows = {
        {"Number of objects:", Accepts::shownCount, 110}};
    static inline const std::vector<FieldRow> dataRows = {};

    static Problem* Instance() { return new Problem(3, {{1, 2, 3}, {4, 5.5, 6}, {7, 8, 0}}); }
    static inline const std::vector<FieldText> shownFields = {{"Number of objects:", "3"}};
    // Row i of the costs in grid row i, the columns numbered 1 to 3.
    static inline const std::vector<ShownGrid> shownGrids = {
        {"Costs of assignment:",
         {},
         {{"1.00000000000000000", "2.00000000000000000", "3.00000000000000000"},
          {"4.00000000000000000", "5.50000000000000000", "6.00000000000000000"},
          {"7.00000000000000000", "8.00000000000000000", "0.00000000000000000"}}}};

    // Row 3, object 1: stored there, not at row 1, object 3.
    static inline const Edit accepted = {{}, {{"Costs of assignment:", 2, 0, "0.25"}}};
    static void ExpectEdited(const Problem& instance)
    {
        EXPECT_EQ(3u, instance.GetNumberOfObjects());
        EXPECT_EQ((std::vector<std::vector<double>>{{1, 2, 3}, {4, 5.5, 6}, {0.25, 8, 0}}),
                  instance.GetCosts());
    }
    static inline const std::vector<Rejected> doneFailures = {
        {{}, {{"Costs of assignment:", 1, 2, "-0.5"}},
         "Cost of assignment must be greater than or equal to zero."}};
};

// Three n x n grids, columns numbered 1 to n; no field but the count.
struct QuadraticAssignmentEditing {
    static constexpr const char* name = "QuadraticAssignment";
    using Dialog = EditDataQAPDialog;
    using Problem = velmora::QuadraticAssignmentProblem;
    static constexpr const char* title = "Edit Data Quadratic Assignment Problem";
    static inline const std::vector<const char*> texts = {"Number of objects:", "Flows:",
                                                          "Distances:", "Costs of assignment:"};
    static inline const std::vector<FieldRow> topRows = {
        {"Number of objects:", Accepts::shownCount}};
    static inline const std::vector<FieldRow> dataRows = {};

    static Problem* Instance()
    {
        return new Problem(2, {{0, 1}, {2, 0}}, {{0, 5}, {7, 0.5}}, {{1, 2}, {3, 4.25}});
    }
    static inline const std::vector<FieldText> shownFields = {{"Number of objects:", "2"}};
    static inline const std::vector<ShownGrid> shownGrids = {
        {"Flows:",
         {},
         {{"0.00000000000000000", "1.00000000000000000"},
          {"2.00000000000000000", "0.00000000000000000"}}},
        {"Distances:",
         {},
         {{"0.00000000000000000", "5.00000000000000000"},
          {"7.00000000000000000", "0.50000000000000000"}}},
        {"Costs of assignment:",
         {},
         {{"1.00000000000000000", "2.00000000000000000"},
          {"3.00000000000000000", "4.25000000000000000"}}}};

    static inline const Edit accepted = {{},
                                         {{"Flows:", 0, 0, "3"},
                                          {"Distances:", 1, 0, "0"},
                                          {"Costs of assignment:", 0, 1, "123456789.5"}}};
    static void ExpectEdited(const Problem& instance)
    {
        EXPECT_EQ(2u, instance.GetNumberOfObjects());
        EXPECT_EQ((velmora::Matrix{{3, 1}, {2, 0}}), instance.GetFlows());
        EXPECT_EQ((velmora::Matrix{{0, 5}, {0, 0.5}}), instance.GetDistances());
        EXPECT_EQ((velmora::Matrix{{1, 123456789.5}, {3, 4.25}}), instance.GetCosts());
    }
    // The flows are checked completely first, then the distances, then the
    // costs.
    static inline const std::vector<Rejected> doneFailures = {
        {{},
         {{"Distances:", 0, 0, "-1"}, {"Flows:", 1, 1, "-1"}},
         "Flows must be greater than or equal to zero."},
        {{},
         {{"Costs of assignment:", 0, 0, "-1"}, {"Distances:", 1, 0, "-7"}},
         "Distances must be greater than or equal to zero."},
        {{},
         {{"Costs of assignment:", 1, 1, "-0.25"}},
         "Cost of assignment must be greater than or equal to zero."}};
};

using EditingMembers =
    testing::Types<KnapsackEditing,
                   BinPackingEditing,
                   LinearAssignmentEditing,
                   QuadraticAssignmentEditing,
                   FlowShopEditing,
                   TravellingSalesmanEditing,
                   VehicleRoutingEditing>;
INSTANTIATE_TYPED_TEST_SUITE_P(Members, EditingFamily, EditingMembers, MemberName);

} // namespace
