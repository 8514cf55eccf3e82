// Every file dialog road must take any name that the file system allows:
// "Load Data", "Save Data", "Load Schedule" and "Evaluate To File" open and
// write the file of the chosen name, and a failure's message shows the name
// as the user chose it. That holds for folders and files whose names are not
// UTF-8 too, which only the chooser itself can be given.

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "EvaluateKPDialog.h"
#include "KnapsackProblem.h"
#include "MenuDialog.h"
#include "ProblemFiles.h"

namespace {

using Files = ProblemFiles<velmora::KnapsackProblem>;

// A name as the framework's text holds it, decoded from the bytes on disk
// with its file-name conversion: as the file dialog hands it to the program,
// and as a message shows it.
wxString Chosen(const std::string& fileName)
{
    return wxString(fileName.c_str(), *wxConvFileName);
}

struct Name {
    const char* bytes; // as the file system stores it
    // Given as the framework's text, GTK's chooser finds no existing file
    // whose name is no valid UTF-8 (the text holds other characters in place
    // of its bytes): such a name is tested here on the roads that write files,
    // and opened through the chooser itself below (Place).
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

class MenuTest : public MainFrameTest {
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

class NonAsciiMenu : public MenuTest, public testing::WithParamInterface<Name> {};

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

// A place that the framework's file dialog gives no path for: a folder, or the
// file to open in it, named with bytes that are not UTF-8 (as on old archives
// and some USB sticks), made on disk and reached in the chooser.
struct Place {
    const char* folder;
    const char* file; // the one to open; names to save are typed, so UTF-8
};

void PrintTo(const Place& place, std::ostream* out)
{
    *out << testing::PrintToString(std::string(place.folder) + "/" + place.file);
}

const Place places[] = {{"d\xff", "in.txt"},
                        {"m\xfcll \xe4", "\xe1rbol.txt"},
                        {"plain", "d\xe1ta.txt"}};

// The path of `name` in the place's folder, which is made on disk.
std::string FileIn(const ScratchDir& dir, const Place& place, const std::string& name)
{
    std::filesystem::create_directory(dir.File(place.folder));
    return dir.File(std::string(place.folder) + "/" + name);
}

// The place's file to open, written with `content`; its path.
std::string WriteIn(const ScratchDir& dir, const Place& place, const std::string& content)
{
    FileIn(dir, place, place.file);
    return dir.Write(std::string(place.folder) + "/" + place.file, content);
}

// A name longer than the file system allows, in the place's folder.
std::string TooLongIn(const ScratchDir& dir, const Place& place)
{
    return FileIn(dir, place, std::string(300, 'x') + ".txt");
}

class ChooserOnlyMenu : public MenuTest, public testing::WithParamInterface<Place> {};

TEST_P(ChooserOnlyMenu, LoadsAndSavesTheFileChosenThere)
{
    const std::string source = WriteIn(dir, GetParam(), Files::ValidFile(3));
    wxTEST_DIALOG(Click(Button("Load Data")), ExpectFileDialog::InChooser(source));
    ASSERT_NE(nullptr, frame->kpData);
    EXPECT_EQ(3u, frame->kpData->GetNumberOfObjects());

    const std::string target = FileIn(dir, GetParam(), "saved.txt");
    wxTEST_DIALOG(Click(Button("Save Data")), ExpectFileDialog::InChooser(target));
    EXPECT_EQ(Files::ValidFile(3), ReadFile(target));
}

TEST_P(ChooserOnlyMenu, MessagesNameTheFileChosenThere)
{
    const std::string source = WriteIn(dir, GetParam(), Files::ValidFile(3));
    wxTEST_DIALOG(Click(Button("Load Data")),
                  ExpectFileDialog::InChooser(source).Then([&] { std::remove(source.c_str()); }),
                  ExpectMessageBox("Error opening file " + Chosen(source)).From(menu));
    EXPECT_EQ(nullptr, frame->kpData);

    frame->kpData = new velmora::KnapsackProblem(1, {1}, {1}, 1);
    const std::string unwritable = TooLongIn(dir, GetParam());
    wxTEST_DIALOG(Click(Button("Save Data")), ExpectFileDialog::InChooser(unwritable),
                  ExpectMessageBox("Error opening file " + Chosen(unwritable)).From(menu));
}

INSTANTIATE_TEST_SUITE_P(Places, ChooserOnlyMenu, testing::ValuesIn(places));

// OK with no file in the chooser chooses nothing: no file is read or written,
// and no message names an empty path.
TEST_F(MenuTest, NoFileChosenDoesNothing)
{
    wxTEST_DIALOG(Click(Button("Load Data")), ExpectFileDialog(""));
    EXPECT_EQ(nullptr, frame->kpData);

    frame->kpData = new velmora::KnapsackProblem(1, {1}, {1}, 1);
    wxTEST_DIALOG(Click(Button("Save Data")), ExpectFileDialog(""));
    EXPECT_EQ(1u, frame->kpData->GetNumberOfObjects());
}

struct EvaluateKP : ::EvaluateKPDialog {
    using EvaluateKPDialog::EvaluateKPDialog;
    using EvaluateKPDialog::costFunctionValueText;
    using EvaluateKPDialog::scheduleGrid;
};

class EvaluationTest : public DialogTest<EvaluateKP> {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        frame->kpData = new velmora::KnapsackProblem(3, {1, 1, 1}, {1, 2, 4}, 3);
        Open();
    }

    ScratchDir dir;
};

class NonAsciiEvaluation : public EvaluationTest, public testing::WithParamInterface<Name> {};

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

class ChooserOnlyEvaluation : public EvaluationTest, public testing::WithParamInterface<Place> {};

TEST_P(ChooserOnlyEvaluation, LoadsTheScheduleAndWritesTheSolutionChosenThere)
{
    const std::string schedule = WriteIn(dir, GetParam(), "3 1\n");
    wxTEST_DIALOG(Press("Load Schedule"), ExpectFileDialog::InChooser(schedule));
    EXPECT_EQ((std::vector<std::string>{"3", "1", ""}), Row(dialog->scheduleGrid, 0));

    const std::string solution = FileIn(dir, GetParam(), "solution.txt");
    wxTEST_DIALOG(Press("Evaluate To File"), ExpectFileDialog::InChooser(solution));
    EXPECT_EQ("5.00000000000000000", Utf8(dialog->costFunctionValueText->GetValue()));
    EXPECT_EQ("3 1 \n5", ReadFile(solution));
}

TEST_P(ChooserOnlyEvaluation, MessagesNameTheFileChosenThere)
{
    const std::string schedule = WriteIn(dir, GetParam(), "3 1\n");
    wxTEST_DIALOG(Press("Load Schedule"),
                  ExpectFileDialog::InChooser(schedule).Then([&] {
                      std::remove(schedule.c_str());
                  }),
                  ExpectMessageBox("Error opening file " + Chosen(schedule)).From(dialog));

    dialog->scheduleGrid->SetCellValue(0, 0, "1");
    const std::string unwritable = TooLongIn(dir, GetParam());
    wxTEST_DIALOG(Press("Evaluate To File"), ExpectFileDialog::InChooser(unwritable),
                  ExpectMessageBox("Error opening file " + Chosen(unwritable)).From(dialog));
}

INSTANTIATE_TEST_SUITE_P(Places, ChooserOnlyEvaluation, testing::ValuesIn(places));

TEST_F(EvaluationTest, NoFileChosenDoesNothing)
{
    dialog->scheduleGrid->SetCellValue(0, 0, "1");
    wxTEST_DIALOG(Press("Load Schedule"), ExpectFileDialog(""));
    EXPECT_EQ((std::vector<std::string>{"1", "", ""}), Row(dialog->scheduleGrid, 0));

    wxTEST_DIALOG(Press("Evaluate To File"), ExpectFileDialog(""));
    EXPECT_EQ("", Utf8(dialog->costFunctionValueText->GetValue()));
}

} // namespace
