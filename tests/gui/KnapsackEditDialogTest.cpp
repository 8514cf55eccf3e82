#include <wx/valnum.h>

#include "DialogTestSupport.h"
#include "EditDataKPDialog.h"
#include "KnapsackProblem.h"
#include "MenuDialog.h"

namespace {

using velmora::KnapsackProblem;

struct EditKP : EditDataKPDialog {
    using EditDataKPDialog::EditDataKPDialog;
    using EditDataKPDialog::knapsackCapacityText;
    using EditDataKPDialog::modified;
    using EditDataKPDialog::numberOfObjectsText;
    using EditDataKPDialog::objectsGrid;
};

const char* const weightMessage =
    "Weight of object must be greater than zero and less than or equal to knapsack capacity.";

class EditKPDialog : public DialogTest<EditKP> {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        instance = new KnapsackProblem(3, {2, 4.5, 1}, {10, 0.25, 3}, 12.5);
        frame->kpData = instance;
        Open();
        grid = dialog->objectsGrid;
    }

    void ExpectInstanceUnchanged()
    {
        EXPECT_EQ(instance, frame->kpData);
        EXPECT_EQ(3u, instance->GetNumberOfObjects());
        EXPECT_EQ(12.5, instance->GetKnapsackCapacity());
        EXPECT_EQ((std::vector<double>{2, 4.5, 1}), instance->GetWeights());
        EXPECT_EQ((std::vector<double>{10, 0.25, 3}), instance->GetProfits());
    }

    KnapsackProblem* instance = nullptr;
    wxGrid* grid = nullptr;
};

TEST_F(EditKPDialog, ShowsTheInstance)
{
    ExpectProblemDialogFrame(dialog, "Edit Data Knapsack Problem");
    EXPECT_EQ((std::vector<std::string>{"Number of objects:", "Knapsack capacity:", "Objects:"}),
              StaticTexts(dialog));
    for (const wxString label : {"Number of objects:", "Knapsack capacity:"})
        ExpectLabelWidth(FindControl<wxStaticText>(dialog, &label), 110);
    EXPECT_EQ("3", Utf8(dialog->numberOfObjectsText->GetValue()));
    EXPECT_FALSE(dialog->numberOfObjectsText->IsEditable());
    EXPECT_EQ(nullptr, dialog->numberOfObjectsText->GetValidator());
    EXPECT_EQ("12.50000000000000000", Utf8(dialog->knapsackCapacityText->GetValue()));
    EXPECT_TRUE(dialog->knapsackCapacityText->IsEditable());
    const auto* real = dynamic_cast<wxFloatingPointValidator<double>*>(
        dialog->knapsackCapacityText->GetValidator());
    ASSERT_NE(nullptr, real);
    EXPECT_EQ(0.0, real->GetMin());

    ExpectCommonGridSetUp(grid);
    EXPECT_EQ((std::vector<std::string>{"Weight", "Profit"}), ColumnLabels(grid));
    EXPECT_EQ((std::vector<std::string>{"2.00000000000000000", "4.50000000000000000",
                                        "1.00000000000000000"}),
              Column(grid, 0));
    EXPECT_EQ((std::vector<std::string>{"10.00000000000000000", "0.25000000000000000",
                                        "3.00000000000000000"}),
              Column(grid, 1));
    EXPECT_TRUE(ShowsReals(grid, 0) && ShowsReals(grid, 1));
    EXPECT_FALSE(dialog->modified);
    EXPECT_FALSE(Enabled("Done"));
    EXPECT_TRUE(Enabled("Back"));
}

// Only a committed change counts: an editor opened and closed on the same
// value sends no cell change.
TEST_F(EditKPDialog, AnEditorClosedWithoutAChangeKeepsDoneDisabled)
{
    grid->SetGridCursor(1, 0);
    grid->EnableCellEditControl();
    ASSERT_TRUE(grid->IsCellEditControlShown());
    grid->DisableCellEditControl();
    EXPECT_FALSE(dialog->modified);
    EXPECT_FALSE(Enabled("Done"));

    grid->EnableCellEditControl();
    const wxGridCellEditorPtr editor(grid->GetCellEditor(1, 0));
    auto* text = dynamic_cast<wxTextCtrl*>(editor->GetControl());
    ASSERT_NE(nullptr, text);
    text->SetValue("7");
    grid->DisableCellEditControl();
    EXPECT_TRUE(dialog->modified);
    EXPECT_TRUE(Enabled("Done"));
}

// The grid takes all the room that the window gains; the buttons stay
// centred at the bottom.
TEST_F(EditKPDialog, GrowingTheWindowGrowsTheGrid)
{
    const wxSize gridBefore = grid->GetSize();
    dialog->SetSize(1000, 700);
    Pump();
    const wxSize client = dialog->GetClientSize();
    EXPECT_EQ(gridBefore + wxSize(200, 200), grid->GetSize());
    EXPECT_EQ(wxRect(5, grid->GetPosition().y, client.x - 10, grid->GetSize().y), grid->GetRect());
    for (wxTextCtrl* field : {dialog->numberOfObjectsText, dialog->knapsackCapacityText})
        EXPECT_EQ(client.x - 5, field->GetRect().GetRight() + 1);
    const wxRect done = FindButton(dialog, "Done")->GetRect();
    const wxRect back = FindButton(dialog, "Back")->GetRect();
    ExpectCentred(done, back, 0, client.x);
    EXPECT_EQ(client.y - 5, back.GetBottom() + 1);
}

// Every change of the capacity's text counts, even one back to the same text.
TEST_F(EditKPDialog, ChangingTheCapacityAndBackEnablesDone)
{
    const wxString capacity = dialog->knapsackCapacityText->GetValue();
    dialog->knapsackCapacityText->SetValue("1");
    dialog->knapsackCapacityText->SetValue(capacity);
    EXPECT_TRUE(dialog->modified);
    EXPECT_TRUE(Enabled("Done"));
}

TEST_F(EditKPDialog, EmptyFieldsAndCellsDisableDone)
{
    EditCell(grid, 1, 1, "0.5");
    EXPECT_TRUE(Enabled("Done"));
    EditCell(grid, 2, 0, "");
    EXPECT_FALSE(Enabled("Done"));
    EditCell(grid, 2, 0, "1");
    EXPECT_TRUE(Enabled("Done"));
    dialog->knapsackCapacityText->SetValue("");
    EXPECT_FALSE(Enabled("Done"));
}

// Editing only a cell re-reads the capacity too; the object stays the same
// one and the edited column is fitted to its new content.
TEST_F(EditKPDialog, DoneSetsTheEditedValuesOnTheSameInstance)
{
    const int width = grid->GetColSize(1);
    EditCell(grid, 0, 1, "123456789.5");
    EXPECT_GT(grid->GetColSize(1), width);
    Press("Done");
    EXPECT_TRUE(Closed());
    EXPECT_EQ(instance, frame->kpData);
    EXPECT_EQ((std::vector<double>{123456789.5, 0.25, 3}), instance->GetProfits());
    EXPECT_EQ(12.5, instance->GetKnapsackCapacity());
}

TEST_F(EditKPDialog, ACapacityEqualToTheLargestWeightIsAccepted)
{
    dialog->knapsackCapacityText->SetValue("4.5");
    Press("Done");
    EXPECT_TRUE(Closed());
    EXPECT_EQ(4.5, instance->GetKnapsackCapacity());
}

struct DoneFailure {
    const char* capacity;
    std::vector<std::tuple<int, int, const char*>> cells;
    const char* message;
};

class EditKPDoneFailure : public EditKPDialog, public testing::WithParamInterface<DoneFailure> {};

TEST_P(EditKPDoneFailure, ShowsTheLibraryMessageAndKeepsTheInstance)
{
    const DoneFailure& c = GetParam();
    dialog->knapsackCapacityText->SetValue(c.capacity);
    for (const auto& [row, col, text] : c.cells)
        EditCell(grid, row, col, text);
    wxTEST_DIALOG(Press("Done"), ExpectMessageBox(c.message).From(dialog));
    EXPECT_FALSE(Closed());
    ExpectInstanceUnchanged();
    // The rejected values stay for the user to correct.
    EXPECT_EQ(c.capacity, Utf8(dialog->knapsackCapacityText->GetValue()));
    for (const auto& [row, col, text] : c.cells)
        EXPECT_EQ(text, Utf8(grid->GetCellValue(row, col)));
    EXPECT_TRUE(Enabled("Done"));
}

INSTANTIATE_TEST_SUITE_P(
    Values, EditKPDoneFailure,
    testing::Values(
        // The capacity is checked first.
        DoneFailure{"0", {{0, 1, "0"}}, "Knapsack capacity must be greater than zero."},
        DoneFailure{"4.4", {}, weightMessage},
        DoneFailure{"12.5", {{2, 0, "-1"}}, weightMessage},
        DoneFailure{"12.5", {{1, 1, "0"}}, "Profit of object must be greater than zero."}));

TEST_F(EditKPDialog, BackLeavesTheInstanceAsItWas)
{
    dialog->knapsackCapacityText->SetValue("1");
    EditCell(grid, 0, 0, "5");
    Press("Back");
    EXPECT_TRUE(Closed());
    ExpectInstanceUnchanged();
}

// Opened over instances that the shared fixture does not hold.
class EditKPOtherInstances : public DialogTest<EditKP> {};

// The menu opens it only with an instance; without one every field and the
// grid stay empty, and Done changes nothing and keeps the dialog open.
TEST_F(EditKPOtherInstances, WithoutAnInstanceDoneDoesNothing)
{
    Open();
    EXPECT_TRUE(dialog->numberOfObjectsText->IsEmpty());
    EXPECT_TRUE(dialog->knapsackCapacityText->IsEmpty());
    EXPECT_EQ(0, dialog->objectsGrid->GetNumberRows());
    EXPECT_FALSE(Enabled("Done"));
    dialog->knapsackCapacityText->SetValue("5");
    Press("Done");
    EXPECT_FALSE(Closed());
    EXPECT_EQ(nullptr, frame->kpData);
}

// Done stores what the cells show: a profit too small for 17 digits after the
// point comes back as 0, which the library rejects.
TEST_F(EditKPOtherInstances, AValueShownAsZeroIsStoredAsZero)
{
    auto* instance = new KnapsackProblem(1, {1}, {1e-20}, 2);
    frame->kpData = instance;
    Open();
    EXPECT_EQ("0.00000000000000000", Utf8(dialog->objectsGrid->GetCellValue(0, 1)));
    dialog->knapsackCapacityText->SetValue("3");
    wxTEST_DIALOG(Press("Done"),
                  ExpectMessageBox("Profit of object must be greater than zero.").From(dialog));
    EXPECT_FALSE(Closed());
    EXPECT_EQ(instance, frame->kpData);
    EXPECT_EQ((std::vector<double>{1e-20}), instance->GetProfits());
    EXPECT_EQ(2, instance->GetKnapsackCapacity());
}

class TranslatedEditKP : public DialogTest<EditKP> {
protected:
    MarkingTranslations translations{{"Edit Data Knapsack Problem", "Number of objects:",
                                      "Knapsack capacity:", "Objects:", "Weight", "Profit",
                                      "Done", "Back", weightMessage}};
};

// The title, labels, headings and buttons go through the translation lookup;
// the library's messages are shown as they are.
TEST_F(TranslatedEditKP, LooksUpItsOwnTextsOnly)
{
    frame->kpData = new KnapsackProblem(1, {2}, {1}, 3);
    Open();
    EXPECT_EQ(Utf8(MarkingTranslations::Marked("Edit Data Knapsack Problem")),
              Utf8(dialog->GetTitle()));
    EXPECT_EQ(MarkedTexts({"Number of objects:", "Knapsack capacity:", "Objects:"}),
              StaticTexts(dialog));
    EXPECT_EQ(MarkedTexts({"Weight", "Profit"}), ColumnLabels(dialog->objectsGrid));
    EXPECT_NE(nullptr, FindButton(dialog, MarkingTranslations::Marked("Back")));

    dialog->knapsackCapacityText->SetValue("1");
    wxTEST_DIALOG(Press(MarkingTranslations::Marked("Done")),
                  ExpectMessageBox(weightMessage).From(dialog));
}

// As a user opens it: from the knapsack menu, run modally, closed by Done.
TEST_F(EditKPDialog, TheMenuRunsItModally)
{
    frame->problemKind = ProblemKind::KP;
    MenuDialog menu(frame);
    menu.Show();
    ModalDriver<EditDataKPDialog> driver([&](EditDataKPDialog* running) {
        EXPECT_EQ(&menu, running->GetParent());
        wxGrid* objects = FindControl<wxGrid>(running);
        EXPECT_EQ(3, objects->GetNumberRows());
        EditCell(objects, 2, 0, "12.5");
        running->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        Click(FindButton(running, "Done"));
    });
    menu.UpdateWindowUI(wxUPDATE_UI_RECURSE);
    Click(FindButton(&menu, "Edit Data"));
    EXPECT_TRUE(driver.Ran());
    EXPECT_EQ((std::vector<double>{2, 4.5, 12.5}), instance->GetWeights());
}

} // namespace
