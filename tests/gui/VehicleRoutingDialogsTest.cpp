// What only the vehicle routing dialogs have: the depot, held in two fields
// and kept at index 0 of the instance's coordinates ahead of the customers,
// so that grid row i is customer i + 1 (coordinate i + 1, demand i); the
// editing dialog's data column in a row of its own; positions that are not
// finite; and route lengths worked by hand.

#include <wx/sizer.h>
#include <wx/uiaction.h>

#include "CapacitatedVehicleRoutingProblem.h"
#include "CreateDataCVRPDialog.h"
#include "DialogTestSupport.h"
#include "EditDataCVRPDialog.h"
#include "EvaluateCVRPDialog.h"
#include "GridSupport.h"
#include "Numbers.h"
#include "PointPairs.h"

namespace {

using velmora::CapacitatedVehicleRoutingProblem;

const char* const capacityMessage = "Vehicle capacity must be greater than zero.";
const char* const demandMessage =
    "Demand of customer must be greater than zero and less than or equal to vehicle capacity.";
const char* const finiteMessage = "Coordinates of depot and customers must be finite numbers.";

// Reals as the dialogs write them: fixed-point, 17 digits after the point.
bool ShownAsReal(const wxString& text)
{
    const size_t point = text.find('.');
    return point != wxString::npos && text.size() - point - 1 == 17;
}

void TypeRows(wxGrid* grid, const std::vector<std::vector<const char*>>& rows)
{
    for (size_t row = 0; row < rows.size(); ++row)
        for (size_t col = 0; col < rows[row].size(); ++col)
            EditCell(grid, row, col, rows[row][col]);
}

// Creation.

struct CreateCVRP : CreateDataCVRPDialog {
    using CreateDataCVRPDialog::CreateDataCVRPDialog;
    using CreateDataCVRPDialog::customersGrid;
    using CreateDataCVRPDialog::depotXText;
    using CreateDataCVRPDialog::depotYText;
    using CreateDataCVRPDialog::generatorRadioBox;
    using CreateDataCVRPDialog::maxCoordinateText;
    using CreateDataCVRPDialog::maxDemandText;
    using CreateDataCVRPDialog::minCoordinateText;
    using CreateDataCVRPDialog::minDemandText;
    using CreateDataCVRPDialog::numberOfCustomersText;
    using CreateDataCVRPDialog::vehicleCapacityText;
};

class CreateCVRPDialog : public DialogTest<CreateCVRP> {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        Open();
        grid = dialog->customersGrid;
    }

    void TypeGeneratorFields(const char* count, const char* capacity, const char* minCoordinate,
                             const char* maxCoordinate, const char* minDemand,
                             const char* maxDemand)
    {
        dialog->numberOfCustomersText->SetValue(count);
        dialog->vehicleCapacityText->SetValue(capacity);
        dialog->minCoordinateText->SetValue(minCoordinate);
        dialog->maxCoordinateText->SetValue(maxCoordinate);
        dialog->minDemandText->SetValue(minDemand);
        dialog->maxDemandText->SetValue(maxDemand);
    }

    // An instance typed in full, the depot first.
    void TypeInstance(const char* capacity, const char* depotX, const char* depotY,
                      const std::vector<std::vector<const char*>>& customers)
    {
        dialog->numberOfCustomersText->SetValue(std::to_string(customers.size()));
        dialog->vehicleCapacityText->SetValue(capacity);
        dialog->depotXText->SetValue(depotX);
        dialog->depotYText->SetValue(depotY);
        TypeRows(grid, customers);
    }

    wxGrid* grid = nullptr;
};

// The depot fields stand in the data column above the grid, one row each;
// the bounds do not grow with the generator column.
TEST_F(CreateCVRPDialog, TheDepotRowsStandAboveTheCustomers)
{
    EXPECT_EQ((std::vector<std::string>{"Number of customers:", "Vehicle capacity:", "Depot:",
                                        "x-coordinate:", "y-coordinate:", "Customers:",
                                        "Min coordinate:", "Max coordinate:", "Min demand:",
                                        "Max demand:"}),
              StaticTexts(dialog));
    wxSizer* dataColumn = grid->GetContainingSizer();
    for (wxTextCtrl* depot : {dialog->depotXText, dialog->depotYText}) {
        const wxSizerItem* row = dataColumn->GetItem(depot->GetContainingSizer());
        ASSERT_NE(nullptr, row);
        EXPECT_EQ(0, row->GetProportion());
        EXPECT_EQ(wxEXPAND, row->GetFlag());
        EXPECT_EQ(1, ItemOf(depot)->GetProportion());
        EXPECT_EQ(wxALL, ItemOf(depot)->GetFlag());
        EXPECT_LT(depot->GetRect().GetBottom(), grid->GetPosition().y);
    }
    EXPECT_LT(dialog->depotXText->GetPosition().y, dialog->depotYText->GetPosition().y);
    for (wxTextCtrl* bound : {dialog->minCoordinateText, dialog->maxCoordinateText,
                              dialog->minDemandText, dialog->maxDemandText})
        EXPECT_EQ(0, ItemOf(bound)->GetProportion());
    EXPECT_EQ((std::vector<std::string>{"x-coordinate", "y-coordinate", "Demand"}),
              ColumnLabels(grid));
}

// Typed into the fields as a user types: the coordinates take a minus sign,
// the capacity and the demand bounds do not.
TEST_F(CreateCVRPDialog, OnlyCoordinatesCanBeTypedNegative)
{
    const struct {
        wxTextCtrl* field;
        const char* shown;
    } fields[] = {{dialog->depotXText, "-2.5"},         {dialog->depotYText, "-2.5"},
                  {dialog->minCoordinateText, "-2.5"}, {dialog->maxCoordinateText, "-2.5"},
                  {dialog->vehicleCapacityText, "2.5"}, {dialog->minDemandText, "2.5"},
                  {dialog->maxDemandText, "2.5"}};
    dialog->Raise();
    for (const auto& typed : fields) {
        typed.field->SetFocus();
        Pump();
        ASSERT_EQ(typed.field, wxWindow::FindFocus());
        wxUIActionSimulator keys;
        keys.Text("-2.5");
        wxStopWatch waited;
        while (typed.field->GetValue() != typed.shown && waited.Time() < 5000) {
            wxYield();
            wxMilliSleep(1);
        }
        EXPECT_EQ(typed.shown, Utf8(typed.field->GetValue()));
    }
}

// Generate needs no depot, and fills it: then, and only then, Create has all
// it reads. Were the demand and coordinate bounds passed the other way round,
// the minimum coordinate -5 would be refused as a minimal demand.
TEST_F(CreateCVRPDialog, GenerateFillsTheDepotThatCreateNeeds)
{
    TypeGeneratorFields("3", "10", "-5", "5", "1", "4");
    EXPECT_TRUE(Enabled("Generate"));
    EXPECT_FALSE(Enabled("Create"));
    Press("Generate");
    for (wxTextCtrl* depot : {dialog->depotXText, dialog->depotYText}) {
        EXPECT_TRUE(ShownAsReal(depot->GetValue())) << Utf8(depot->GetValue());
        EXPECT_GE(ReadReal(depot), -5);
        EXPECT_LE(ReadReal(depot), 5);
    }
    ASSERT_EQ(3, grid->GetNumberRows());
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 2; ++col) {
            EXPECT_GE(ReadReal(grid->GetCellValue(row, col)), -5);
            EXPECT_LE(ReadReal(grid->GetCellValue(row, col)), 5);
        }
        EXPECT_GE(ReadReal(grid->GetCellValue(row, 2)), 1);
        EXPECT_LE(ReadReal(grid->GetCellValue(row, 2)), 4);
    }
    EXPECT_EQ("3", Utf8(dialog->numberOfCustomersText->GetValue()));
    EXPECT_EQ("-5", Utf8(dialog->minCoordinateText->GetValue()));

    for (wxTextCtrl* depot : {dialog->depotXText, dialog->depotYText}) {
        const wxString shown = depot->GetValue();
        depot->SetValue("");
        EXPECT_FALSE(Enabled("Create"));
        EXPECT_TRUE(Enabled("Generate"));
        depot->SetValue(shown);
    }
    const PointPairs shown = {{ReadReal(dialog->depotXText), ReadReal(dialog->depotYText)},
                         {ReadReal(grid->GetCellValue(0, 0)), ReadReal(grid->GetCellValue(0, 1))},
                         {ReadReal(grid->GetCellValue(1, 0)), ReadReal(grid->GetCellValue(1, 1))},
                         {ReadReal(grid->GetCellValue(2, 0)), ReadReal(grid->GetCellValue(2, 1))}};
    const std::vector<double> demands = ReadColumn(grid, 2, 3);
    Press("Create");
    ASSERT_NE(nullptr, frame->cvrpData);
    EXPECT_EQ(shown, AsPairs(frame->cvrpData->GetCoordinates()));
    EXPECT_EQ(demands, frame->cvrpData->GetDemands());
}

struct Refused {
    const char* what;
    const char* capacity;
    const char* depot[2];
    std::vector<std::vector<const char*>> customers;
    const char* message;
};

// The library's checks, in its order: the capacity before the demands, the
// demands before the positions (checked after everything else).
const std::vector<Refused> refusedInstances = {
    {"capacity 0 and demand 0", "0", {"0", "0"}, {{"1", "1", "0"}}, capacityMessage},
    {"demand above the capacity", "10", {"0", "0"}, {{"1", "1", "1"}, {"2", "2", "10.5"}},
     demandMessage},
    // A text that converts to no finite number, pasted past the validator.
    {"infinite depot", "10", {"-inf", "0"}, {{"1", "1", "1"}}, finiteMessage},
    {"demand checked first", "10", {"-inf", "0"}, {{"1", "1", "11"}}, demandMessage},
};

TEST_F(CreateCVRPDialog, CreateShowsTheLibrarysChecksInItsOrder)
{
    auto* previous = new CapacitatedVehicleRoutingProblem(1, {1}, {{0, 0}, {1, 1}}, 1);
    frame->cvrpData = previous;
    for (const Refused& refused : refusedInstances) {
        SCOPED_TRACE(refused.what);
        TypeInstance(refused.capacity, refused.depot[0], refused.depot[1], refused.customers);
        wxTEST_DIALOG(Press("Create"), ExpectMessageBox(refused.message).From(dialog));
        EXPECT_FALSE(Closed());
        EXPECT_EQ(previous, frame->cvrpData);
        EXPECT_EQ(refused.depot[0], Utf8(dialog->depotXText->GetValue()));
    }
}

// A text that the conversion does not take (a lone sign or point, which the
// validators let through) is 0, in the depot fields and in the cells alike.
TEST_F(CreateCVRPDialog, PositionsWithoutANumberAreZero)
{
    TypeInstance("2", "-", ".", {{"-", "5", "1"}, {"4", ".", "1"}});
    Press("Create");
    ASSERT_NE(nullptr, frame->cvrpData);
    EXPECT_EQ((PointPairs{{0, 0}, {0, 5}, {4, 0}}), AsPairs(frame->cvrpData->GetCoordinates()));
}

// Editing.

struct EditCVRP : EditDataCVRPDialog {
    using EditDataCVRPDialog::EditDataCVRPDialog;
    using EditDataCVRPDialog::customersGrid;
    using EditDataCVRPDialog::depotXText;
    using EditDataCVRPDialog::depotYText;
    using EditDataCVRPDialog::numberOfCustomersText;
    using EditDataCVRPDialog::vehicleCapacityText;
};

// Depot (0.12345678901234566, -1), with more digits than the creation
// dialog's fields keep; customer 1 at (3, 0) with demand 1, customer 2 at
// (3, 4) with demand 2; capacity 2.5.
class EditCVRPDialog : public DialogTest<EditCVRP> {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        instance = new CapacitatedVehicleRoutingProblem(
            2, {1, 2}, {{0.12345678901234566, -1}, {3, 0}, {3, 4}}, 2.5);
        frame->cvrpData = instance;
        Open();
        grid = dialog->customersGrid;
    }

    void ExpectInstanceUnchanged()
    {
        EXPECT_EQ(instance, frame->cvrpData);
        EXPECT_EQ((PointPairs{{0.12345678901234566, -1}, {3, 0}, {3, 4}}),
                  AsPairs(instance->GetCoordinates()));
        EXPECT_EQ((std::vector<double>{1, 2}), instance->GetDemands());
        EXPECT_EQ(2.5, instance->GetVehicleCapacity());
    }

    CapacitatedVehicleRoutingProblem* instance = nullptr;
    wxGrid* grid = nullptr;
};

// The data column stands in a horizontal row of its own between the lines:
// it, and with it the grid and the depot fields, takes the room a growing
// window gains.
TEST_F(EditCVRPDialog, TheDataColumnStandsInARowOfItsOwn)
{
    wxSizer* main = dialog->GetSizer();
    ASSERT_EQ(6u, main->GetItemCount());
    const wxSizerItem* rowItem = main->GetItem(size_t(3));
    ASSERT_TRUE(rowItem->IsSizer());
    EXPECT_EQ(1, rowItem->GetProportion());
    EXPECT_EQ(wxEXPAND, rowItem->GetFlag());
    auto* row = static_cast<wxBoxSizer*>(rowItem->GetSizer());
    EXPECT_EQ(wxHORIZONTAL, row->GetOrientation());
    ASSERT_EQ(1u, row->GetItemCount());
    wxSizer* dataColumn = grid->GetContainingSizer();
    ASSERT_EQ(dataColumn, row->GetItem(size_t(0))->GetSizer());
    EXPECT_EQ(1, row->GetItem(size_t(0))->GetProportion());
    EXPECT_EQ(wxEXPAND, row->GetItem(size_t(0))->GetFlag());
    // Depot label, the two depot rows, the customers' label, the grid.
    ASSERT_EQ(5u, dataColumn->GetItemCount());
    EXPECT_EQ(dialog->depotXText->GetContainingSizer(), dataColumn->GetItem(size_t(1))->GetSizer());
    EXPECT_EQ(dialog->depotYText->GetContainingSizer(), dataColumn->GetItem(size_t(2))->GetSizer());
    EXPECT_EQ(grid, dataColumn->GetItem(size_t(4))->GetWindow());

    const wxSize gridBefore = grid->GetSize();
    const int depotBefore = dialog->depotXText->GetSize().x;
    dialog->SetSize(1000, 700);
    Pump();
    EXPECT_EQ(gridBefore + wxSize(200, 200), grid->GetSize());
    EXPECT_EQ(depotBefore + 200, dialog->depotXText->GetSize().x);
    EXPECT_EQ(dialog->GetClientSize().x - 5, dialog->depotYText->GetRect().GetRight() + 1);
}

// The depot coordinate that the user leaves alone, tidied by its validator
// when it loses the focus, reaches SetData as shown, beside the moved one.
TEST_F(EditCVRPDialog, AnUntouchedDepotCoordinateReachesSetDataAsShown)
{
    LoseFocus(dialog->depotXText);
    EXPECT_EQ("0.12345678901234566", Utf8(dialog->depotXText->GetValue()));
    dialog->depotYText->SetValue("-7.25");
    LoseFocus(dialog->depotYText);
    EXPECT_TRUE(Enabled("Done"));
    Press("Done");
    EXPECT_TRUE(Closed());
    EXPECT_EQ((PointPairs{{0.12345678901234566, -7.25}, {3, 0}, {3, 4}}),
              AsPairs(instance->GetCoordinates()));
    EXPECT_EQ((std::vector<double>{1, 2}), instance->GetDemands());
}

struct RefusedEdit {
    const char* what;
    const char* capacity;
    const char* depotY;
    const char* demand2;
    const char* message;
};

// Only the capacity, the demands and the positions can be refused here, in
// that order; the instance keeps what it held.
TEST_F(EditCVRPDialog, DoneShowsTheLibrarysChecksInItsOrder)
{
    const RefusedEdit refused[] = {
        {"capacity 0 and demand 0", "0", "-1", "0", capacityMessage},
        {"capacity below a demand", "1.5", "-1", "2", demandMessage},
        {"NaN depot", "2.5", "nan", "2", finiteMessage},
        {"demand checked first", "2.5", "nan", "3", demandMessage},
    };
    for (const RefusedEdit& edit : refused) {
        SCOPED_TRACE(edit.what);
        dialog->vehicleCapacityText->SetValue(edit.capacity);
        dialog->depotYText->SetValue(edit.depotY);
        EditCell(grid, 1, 2, edit.demand2);
        wxTEST_DIALOG(Press("Done"), ExpectMessageBox(edit.message).From(dialog));
        EXPECT_FALSE(Closed());
        ExpectInstanceUnchanged();
    }
    // A capacity equal to the largest demand is enough.
    dialog->vehicleCapacityText->SetValue("2");
    dialog->depotYText->SetValue("-1");
    EditCell(grid, 1, 2, "2");
    Press("Done");
    EXPECT_TRUE(Closed());
    EXPECT_EQ(2, instance->GetVehicleCapacity());
}

TEST_F(EditCVRPDialog, PositionsWithoutANumberAreZero)
{
    dialog->depotXText->SetValue("-");
    EditCell(grid, 0, 0, ".");
    EditCell(grid, 1, 1, "-");
    Press("Done");
    EXPECT_TRUE(Closed());
    EXPECT_EQ((PointPairs{{0, -1}, {0, 0}, {3, 0}}), AsPairs(instance->GetCoordinates()));
}

// Evaluation.

struct EvaluateCVRP : EvaluateCVRPDialog {
    using EvaluateCVRPDialog::EvaluateCVRPDialog;
    using EvaluateCVRPDialog::costFunctionValueText;
    using EvaluateCVRPDialog::scheduleGrid;
};

struct HandWorked {
    const char* what;
    unsigned int customers;
    double capacity;
    std::vector<const char*> cells;
    const char* shown;
    const char* solution;
};

class VehicleRoutingValue : public DialogTest<EvaluateCVRP>,
                            public testing::WithParamInterface<HandWorked> {
protected:
    // Depot (0, 0), customer 1 at (3, 0), customer 2 at (3, 4), demands 1;
    // with one customer, it stands at (3, 4), 5 from the depot.
    void SetUp() override
    {
        DialogTest::SetUp();
        const HandWorked& c = GetParam();
        frame->cvrpData =
            c.customers == 1
                ? new CapacitatedVehicleRoutingProblem(1, {1}, {{0, 0}, {3, 4}}, c.capacity)
                : new CapacitatedVehicleRoutingProblem(2, {1, 1}, {{0, 0}, {3, 0}, {3, 4}},
                                                       c.capacity);
        Open();
        for (size_t col = 0; col < c.cells.size(); ++col)
            dialog->scheduleGrid->SetCellValue(0, col, c.cells[col]);
    }
};

TEST_P(VehicleRoutingValue, IsShownAndWrittenToTheSolutionFile)
{
    const HandWorked& c = GetParam();
    EXPECT_EQ(int(c.customers), dialog->scheduleGrid->GetNumberCols());
    Press("Evaluate");
    EXPECT_EQ(c.shown, Utf8(dialog->costFunctionValueText->GetValue()));

    ScratchDir dir;
    const std::string file = dir.File("solution.txt");
    dialog->costFunctionValueText->ChangeValue("");
    wxTEST_DIALOG(Press("Evaluate To File"), ExpectFileDialog(file));
    EXPECT_EQ(c.shown, Utf8(dialog->costFunctionValueText->GetValue()));
    EXPECT_EQ(c.solution, ReadFile(file));
}

INSTANTIATE_TEST_SUITE_P(
    Routes, VehicleRoutingValue,
    testing::Values(
        HandWorked{"OneRouteOfThreeLegs", 2, 2, {"1", "2"}, "12.00000000000000000", "1 2 \n12"},
        HandWorked{"TwoRoutesThereAndBack", 2, 1, {"1", "2"}, "16.00000000000000000", "1 2 \n16"},
        HandWorked{"TwoRoutesTheOtherWay", 2, 1, {"2", "1"}, "16.00000000000000000", "2 1 \n16"},
        HandWorked{"OneCustomerThereAndBack", 1, 1, {"1"}, "10.00000000000000000", "1 \n10"}),
    [](const testing::TestParamInfo<HandWorked>& info) { return std::string(info.param.what); });

} // namespace
