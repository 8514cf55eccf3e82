// What is the bin packing dialogs' own: the capacity that integer generation
// truncates for the draw only, the top fields that expand, and the value, a
// count of bins, shown in the fixed-point form but written to the solution
// file as a plain integer.

#include <string>
#include <vector>

#include <wx/radiobox.h>
#include <wx/sizer.h>

#include "BinPackingProblem.h"
#include "CreateDataBPPDialog.h"
#include "DialogTestSupport.h"
#include "EditDataBPPDialog.h"
#include "EvaluateBPPDialog.h"
#include "Numbers.h"

namespace {

using velmora::BinPackingProblem;

struct CreateBPP : CreateDataBPPDialog {
    using CreateDataBPPDialog::CreateDataBPPDialog;
    using CreateDataBPPDialog::binCapacityText;
    using CreateDataBPPDialog::generatorRadioBox;
    using CreateDataBPPDialog::maxWeightText;
    using CreateDataBPPDialog::minWeightText;
    using CreateDataBPPDialog::numberOfObjectsText;
    using CreateDataBPPDialog::objectsGrid;
};

struct EditBPP : EditDataBPPDialog {
    using EditDataBPPDialog::EditDataBPPDialog;
    using EditDataBPPDialog::binCapacityText;
    using EditDataBPPDialog::numberOfObjectsText;
};

struct EvaluateBPP : EvaluateBPPDialog {
    using EvaluateBPPDialog::EvaluateBPPDialog;
    using EvaluateBPPDialog::costFunctionValueText;
    using EvaluateBPPDialog::scheduleGrid;
};

const char* const capacityMessage = "Bin capacity must be greater than zero.";

class CreateBPPDialog : public DialogTest<CreateBPP> {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        Open();
    }

    void TypeGeneratorInput(const char* count, const char* capacity, const char* minWeight,
                            const char* maxWeight)
    {
        dialog->numberOfObjectsText->SetValue(count);
        dialog->binCapacityText->SetValue(capacity);
        dialog->minWeightText->SetValue(minWeight);
        dialog->maxWeightText->SetValue(maxWeight);
    }

    void ChooseInteger(bool integer) { dialog->generatorRadioBox->SetSelection(integer ? 1 : 0); }

    std::vector<double> Weights()
    {
        std::vector<double> weights;
        for (const std::string& text : Column(dialog->objectsGrid, 0))
            weights.push_back(ReadReal(wxString(text)));
        return weights;
    }
};

// A capacity of 0.5 is a capacity as a real, none once truncated: the library
// refuses to draw in integer mode, and the field still holds what was typed,
// which Create then uses.
TEST_F(CreateBPPDialog, IntegerModeTruncatesTheCapacityOnlyForTheDraw)
{
    TypeGeneratorInput("4", "0.5", "0.1", "0.5");
    Press("Generate");
    const std::vector<std::string> drawn = Column(dialog->objectsGrid, 0);
    for (double weight : Weights()) {
        EXPECT_GE(weight, 0.1);
        EXPECT_LE(weight, 0.5);
    }

    ChooseInteger(true);
    wxTEST_DIALOG(Press("Generate"), ExpectMessageBox(capacityMessage).From(dialog));
    EXPECT_EQ(drawn, Column(dialog->objectsGrid, 0));
    EXPECT_EQ("0.5", Utf8(dialog->binCapacityText->GetValue()));

    Press("Create");
    ASSERT_NE(nullptr, frame->bppData);
    EXPECT_EQ(0.5, frame->bppData->GetBinCapacity());
    EXPECT_EQ(Weights(), frame->bppData->GetWeights());
}

// Capacity 9.99 and bounds 1.5 and 9.5 draw whole weights from 1 to 9, under
// the truncated capacity 9; the instance gets the capacity as typed.
TEST_F(CreateBPPDialog, IntegerModeDrawsWholeWeightsUnderTheTruncatedCapacity)
{
    TypeGeneratorInput("20", "9.99", "1.5", "9.5");
    ChooseInteger(true);
    Press("Generate");
    for (const std::string& text : Column(dialog->objectsGrid, 0)) {
        EXPECT_EQ(".00000000000000000", text.substr(text.find('.'))) << text;
        const double weight = ReadReal(wxString(text));
        EXPECT_GE(weight, 1) << text;
        EXPECT_LE(weight, 9) << text;
    }
    EXPECT_EQ("9.99", Utf8(dialog->binCapacityText->GetValue()));
    Press("Create");
    ASSERT_NE(nullptr, frame->bppData);
    EXPECT_EQ(9.99, frame->bppData->GetBinCapacity());
}

// Unlike every other creation and editing dialog, both top fields take
// wxEXPAND besides wxALL.
void ExpectExpandingTopFields(std::initializer_list<wxTextCtrl*> fields)
{
    for (wxTextCtrl* field : fields) {
        const wxSizerItem* item = ItemOf(field);
        ASSERT_NE(nullptr, item);
        EXPECT_EQ(wxALL | wxEXPAND, item->GetFlag());
        EXPECT_EQ(1, item->GetProportion());
        EXPECT_EQ(5, item->GetBorder());
    }
}

TEST_F(CreateBPPDialog, TheTopFieldsExpand)
{
    ExpectExpandingTopFields({dialog->numberOfObjectsText, dialog->binCapacityText});
}

class EditBPPDialog : public DialogTest<EditBPP> {};

TEST_F(EditBPPDialog, TheTopFieldsExpand)
{
    frame->bppData = new BinPackingProblem(2, {1, 2}, 3);
    Open();
    EXPECT_FALSE(dialog->numberOfObjectsText->IsEditable());
    ExpectExpandingTopFields({dialog->numberOfObjectsText, dialog->binCapacityText});
}

// An instance, a packing order typed into the cells, and the number of bins
// that Next Fit uses, worked by hand.
struct Packing {
    std::vector<double> weights;
    double capacity;
    std::vector<const char*> order;
    const char* shown;
    const char* solutionFile;
};

class BinsOfAnOrder : public DialogTest<EvaluateBPP>, public testing::WithParamInterface<Packing> {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        const Packing& p = GetParam();
        frame->bppData = new BinPackingProblem(p.weights.size(), p.weights, p.capacity);
        Open();
        for (size_t col = 0; col < p.order.size(); ++col)
            dialog->scheduleGrid->SetCellValue(0, col, p.order[col]);
    }

    std::string Result() { return Utf8(dialog->costFunctionValueText->GetValue()); }

    ScratchDir dir;
};

TEST_P(BinsOfAnOrder, AreShownAsARealAndWrittenAsAnInteger)
{
    Press("Evaluate");
    EXPECT_EQ(GetParam().shown, Result());

    dialog->costFunctionValueText->ChangeValue("");
    const std::string file = dir.File("solution.txt");
    wxTEST_DIALOG(Press("Evaluate To File"), ExpectFileDialog(file));
    EXPECT_EQ(GetParam().shown, Result());
    EXPECT_EQ(GetParam().solutionFile, ReadFile(file));
}

INSTANTIATE_TEST_SUITE_P(
    NextFit, BinsOfAnOrder,
    testing::Values(
        // The third object exactly fills the second bin.
        Packing{{6, 5, 5}, 10, {"1", "2", "3"}, "2.00000000000000000", "1 2 3 \n2"},
        Packing{{6, 5, 5}, 10, {"2", "1", "3"}, "3.00000000000000000", "2 1 3 \n3"},
        // The third object would fit beside the first, but a bin left behind
        // is never revisited.
        Packing{{4, 7, 5}, 10, {"1", "2", "3"}, "3.00000000000000000", "1 2 3 \n3"},
        // Whole weights adding up to the capacity fill one bin in any order.
        Packing{{2, 3, 5}, 10, {"3", "1", "2"}, "1.00000000000000000", "3 1 2 \n1"},
        Packing{{10, 10, 10, 10}, 10, {"4", "2", "3", "1"}, "4.00000000000000000",
                "4 2 3 1 \n4"},
        Packing{{0.5}, 0.5, {"1"}, "1.00000000000000000", "1 \n1"}));

} // namespace
