// Every file dialog road must take any name that the file system allows:
// "Load Data", "Save Data", "Load Schedule" and "Evaluate To File" open and
// write the file of the chosen name, and a failure's message shows the name
// as the user chose it.

#include <cstdio>
#include <filesystem>

#include "DialogTestSupport.h"
#include "EvaluateKPDialog.h"
#include "KnapsackProblem.h"
#include "MenuDialog.h"
#include "ProblemFiles.h"

namespace {

using Files = ProblemFiles<velmora::KnapsackProblem>;

// A name as the GTK file chooser hands it to the program: decoded from the
// bytes on disk with the framework's file name conversion.
wxString Chosen(const std::string& fileName)
{
    return wxString(fileName.c_str(), *wxConvFileName);
}

struct Name {
    const char* bytes; // as the file system stores it
    // GTK's chooser selects an existing file whose name is no valid UTF-8
    // only when the user clicks it, not when a test sets its path: such a
    // name is tested on the roads that write files.
    bool opens;
};

// Accented letters, another script, spaces, and bytes that are no UTF-8 at
// all (Latin-1 "á").
const Name names[] = {{"d\xc3\xa1ta.txt", true},
                      {"\xe3\x83\x87\xe3\x83\xbc\xe3\x82\xbf.txt", true},
                      {"mit Leer \xc3\xbc.txt", true},
                      {"d\xe1ta.txt", false}};

// A name longer than the file system allows: writing it fails.
std::string TooLong(const ScratchDir& dir, const Name& name)
{
    return dir.File(name.bytes + std::string(300, 'x') + ".txt");
}

std::string Readable(const Name& name)
{
    return name.opens ? name.bytes : "readable.txt";
}

class NonAsciiMenu : public MainFrameTest, public testing::WithParamInterface<Name> {
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        frame->problemKind = ProblemKind::KP;
        menu = new MenuDialog(frame);
        menu->Show();
    }
    void TearDown() override
    {
        delete menu;
        MainFrameTest::TearDown();
    }
    wxButton* Button(const char* label)
    {
        menu->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        return FindButton(menu, label);
    }

    ScratchDir dir;
    MenuDialog* menu = nullptr;
};

TEST_P(NonAsciiMenu, LoadsAndSavesTheFileOfTheChosenName)
{
    const std::string source = dir.Write(Readable(GetParam()), Files::ValidFile(3));
    wxTEST_DIALOG(Click(Button("Load Data")), ExpectFileDialog(Chosen(source)));
    ASSERT_NE(nullptr, frame->kpData);
    EXPECT_EQ(3u, frame->kpData->GetNumberOfObjects());

    const std::string target = dir.File(std::string("saved ") + GetParam().bytes);
    wxTEST_DIALOG(Click(Button("Save Data")), ExpectFileDialog(Chosen(target)));
    EXPECT_TRUE(std::filesystem::exists(target));
    EXPECT_EQ(Files::ValidFile(3), ReadFile(target));
}

TEST_P(NonAsciiMenu, MessagesShowTheNameAsChosen)
{
    if (GetParam().opens) {
        const std::string source = dir.Write(GetParam().bytes, Files::ValidFile(3));
        wxTEST_DIALOG(Click(Button("Load Data")),
                      ExpectFileDialog(Chosen(source)).Then([&] { std::remove(source.c_str()); }),
                      ExpectMessageBox("Error opening file " + Chosen(source)).From(menu));
        EXPECT_EQ(nullptr, frame->kpData);
    }

    frame->kpData = new velmora::KnapsackProblem(1, {1}, {1}, 1);
    const std::string unwritable = TooLong(dir, GetParam());
    wxTEST_DIALOG(Click(Button("Save Data")), ExpectFileDialog(Chosen(unwritable)),
                  ExpectMessageBox("Error opening file " + Chosen(unwritable)).From(menu));
}

INSTANTIATE_TEST_SUITE_P(Names, NonAsciiMenu, testing::ValuesIn(names));

struct EvaluateKP : ::EvaluateKPDialog {
    using EvaluateKPDialog::EvaluateKPDialog;
    using EvaluateKPDialog::costFunctionValueText;
    using EvaluateKPDialog::scheduleGrid;
};

class NonAsciiEvaluation : public DialogTest<EvaluateKP>,
                           public testing::WithParamInterface<Name> {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        frame->kpData = new velmora::KnapsackProblem(3, {1, 1, 1}, {1, 2, 4}, 3);
        Open();
    }

    ScratchDir dir;
};

TEST_P(NonAsciiEvaluation, LoadsTheScheduleAndWritesTheSolutionOfTheChosenNames)
{
    const std::string schedule = dir.Write(Readable(GetParam()), "3 1\n");
    wxTEST_DIALOG(Press("Load Schedule"), ExpectFileDialog(Chosen(schedule)));
    EXPECT_EQ((std::vector<std::string>{"3", "1", ""}), Row(dialog->scheduleGrid, 0));

    const std::string solution = dir.File(std::string("solution ") + GetParam().bytes);
    wxTEST_DIALOG(Press("Evaluate To File"), ExpectFileDialog(Chosen(solution)));
    EXPECT_EQ("5.00000000000000000", Utf8(dialog->costFunctionValueText->GetValue()));
    EXPECT_EQ("3 1 \n5", ReadFile(solution));
}

TEST_P(NonAsciiEvaluation, MessagesShowTheNameAsChosen)
{
    if (GetParam().opens) {
        const std::string schedule = dir.Write(GetParam().bytes, "3 1\n");
        wxTEST_DIALOG(
            Press("Load Schedule"),
            ExpectFileDialog(Chosen(schedule)).Then([&] { std::remove(schedule.c_str()); }),
            ExpectMessageBox("Error opening file " + Chosen(schedule)).From(dialog));
    }

    dialog->scheduleGrid->SetCellValue(0, 0, "1");
    const std::string unwritable = TooLong(dir, GetParam());
    wxTEST_DIALOG(Press("Evaluate To File"), ExpectFileDialog(Chosen(unwritable)),
                  ExpectMessageBox("Error opening file " + Chosen(unwritable)).From(dialog));
}

INSTANTIATE_TEST_SUITE_P(Names, NonAsciiEvaluation, testing::ValuesIn(names));

} // namespace
