#include <algorithm>
#include <cstdio>
#include <memory>

#include "AppFixture.h"
#include "MarkingTranslations.h"
#include "MenuDialog.h"
#include "ProblemFiles.h"

namespace {

const char* const wildcard = "Text File (*.txt)|*.txt";
const char* const sizeMessage =
    "The maximum data size exceeded. GUI supports data up to the size 300.";

const char* const menuLabels[] = {"Create Data", "Edit Data", "Load Data",
                                  "Save Data", "Evaluate", "Back"};

// A menu as the main window runs it, but driven directly instead of modally.
class Menu : public MainFrameTest {
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        menu = new MenuDialog(frame);
        // Shown, so that the menu's message boxes can take it as their parent.
        menu->Show();
    }
    void TearDown() override
    {
        delete menu;
        MainFrameTest::TearDown();
    }

    void OpenMenu(ProblemKind kind) { frame->problemKind = kind; }
    wxButton* Button(const char* label) { return FindButton(menu, label); }

    // "Load Data", choosing `fileName` in the open dialog.
    void Load(const std::string& fileName)
    {
        wxTEST_DIALOG(Click(Button("Load Data")),
                      ExpectFileDialog(fileName).Checking("Open File", wildcard,
                                                          wxFD_OPEN | wxFD_FILE_MUST_EXIST));
        Idle();
    }
    // "Load Data" that ends with a message box from the menu.
    void LoadExpectingMessage(const std::string& fileName, const wxString& message)
    {
        wxTEST_DIALOG(Click(Button("Load Data")), ExpectFileDialog(fileName),
                      ExpectMessageBox(message).From(menu));
        Idle();
    }
    // "Load Data" of a file that is removed after it was chosen.
    void LoadVanishing(const std::string& fileName)
    {
        wxTEST_DIALOG(Click(Button("Load Data")),
                      ExpectFileDialog(fileName).Then([fileName] { std::remove(fileName.c_str()); }),
                      ExpectMessageBox("Error opening file " + fileName).From(menu));
        Idle();
    }
    // What the framework does when idle: the buttons follow the state.
    void Idle() { menu->UpdateWindowUI(wxUPDATE_UI_RECURSE); }

    bool DataButtonsEnabled()
    {
        Idle();
        const bool edit = Button("Edit Data")->IsEnabled();
        EXPECT_EQ(edit, Button("Save Data")->IsEnabled());
        EXPECT_EQ(edit, Button("Evaluate")->IsEnabled());
        EXPECT_TRUE(Button("Create Data")->IsEnabled());
        EXPECT_TRUE(Button("Load Data")->IsEnabled());
        EXPECT_TRUE(Button("Back")->IsEnabled());
        return edit;
    }

    ScratchDir dir;
    MenuDialog* menu = nullptr;
};

TEST_F(Menu, HasSixButtonsInOrderAndItsSize)
{
    std::vector<std::string> labels;
    for (wxWindow* child : menu->GetChildren())
        labels.push_back(Utf8(child->GetLabel()));
    EXPECT_EQ(std::vector<std::string>(std::begin(menuLabels), std::end(menuLabels)), labels);
    EXPECT_EQ(wxSize(450, 350), menu->GetSize());
    // The framework adds tab traversal to every dialog.
    EXPECT_EQ(long(wxDEFAULT_DIALOG_STYLE), menu->GetWindowStyleFlag() & ~long(wxTAB_TRAVERSAL));
    EXPECT_EQ("", Utf8(menu->GetTitle()));

    // Centred on the main window; the buttons share the height equally.
    Pump();
    EXPECT_EQ(frame->GetScreenRect().GetPosition() + (frame->GetSize() - menu->GetSize()) / 2,
              menu->GetScreenPosition());
    const wxSize client = menu->GetClientSize();
    for (wxWindow* button : menu->GetChildren()) {
        EXPECT_EQ(client.x - 10, button->GetSize().x);
        EXPECT_NEAR(client.y / 6.0 - 10, button->GetSize().y, 1);
    }
}

// Only the current kind's own instance enables "Edit Data", "Save Data" and
// "Evaluate".
TEST_F(Menu, DataButtonsFollowTheCurrentKindsSlot)
{
    OpenMenu(ProblemKind::KP);
    EXPECT_FALSE(DataButtonsEnabled());
    frame->bppData = new velmora::BinPackingProblem(
        dir.Write("bpp.txt", ProblemFiles<velmora::BinPackingProblem>::ValidFile(2)));
    EXPECT_FALSE(DataButtonsEnabled());
    Load(dir.Write("kp.txt", ProblemFiles<velmora::KnapsackProblem>::ValidFile(2)));
    EXPECT_TRUE(DataButtonsEnabled());
    OpenMenu(ProblemKind::LAP);
    EXPECT_FALSE(DataButtonsEnabled());
}

TEST_F(Menu, CancellingTheOpenDialogChangesNothing)
{
    OpenMenu(ProblemKind::KP);
    wxTEST_DIALOG(Click(Button("Load Data")), ExpectFileDialog("", wxID_CANCEL));
    EXPECT_EQ(nullptr, frame->kpData);
}

TEST_F(Menu, FlowShopWithTooManyMachinesIsRejected)
{
    OpenMenu(ProblemKind::FSSP);
    LoadExpectingMessage(dir.Write("fssp.txt", "2\n301\n" + problemfiles::Rows(301, 2)),
                         sizeMessage);
    EXPECT_EQ(nullptr, frame->fsspData);
    Load(dir.Write("fssp300.txt", "2\n300\n" + problemfiles::Rows(300, 2)));
    ASSERT_NE(nullptr, frame->fsspData);
    EXPECT_EQ(300u, frame->fsspData->GetNumberOfMachines());
}

TEST_F(Menu, SaveErrorsAreShownAndKeepTheInstance)
{
    OpenMenu(ProblemKind::TSP);
    Load(dir.Write("tsp.txt", ProblemFiles<velmora::TravellingSalesmanProblem>::ValidFile(3)));
    velmora::TravellingSalesmanProblem* loaded = frame->tspData;
    // A name longer than the file system allows cannot be created.
    const std::string target = dir.File(std::string(300, 'x') + ".txt");
    wxTEST_DIALOG(Click(Button("Save Data")), ExpectFileDialog(target),
                  ExpectMessageBox("Error opening file " + target).From(menu));
    EXPECT_EQ(loaded, frame->tspData);
}

// The button texts go through the translation lookup; the file dialogs'
// titles and wildcard and the messages are shown as they are.
class TranslatedMenu : public Menu {
protected:
    using Files = ProblemFiles<velmora::KnapsackProblem>;
    void SetUp() override
    {
        std::vector<wxString> texts(std::begin(menuLabels), std::end(menuLabels));
        for (const char* asItIs :
             {"Open File", "Save As", wildcard, Files::zeroCountMessage,
              "The maximum data size exceeded. GUI supports data up to the size %d."})
            texts.push_back(asItIs);
        translations = std::make_unique<MarkingTranslations>(texts);
        Menu::SetUp();
    }
    void TearDown() override
    {
        Menu::TearDown();
        translations.reset();
    }
    wxButton* Button(const char* label) { return FindButton(menu, MarkingTranslations::Marked(label)); }

    std::unique_ptr<MarkingTranslations> translations;
};

TEST_F(TranslatedMenu, LooksUpTheTranslationsOfItsButtonsOnly)
{
    for (const char* label : menuLabels)
        EXPECT_NE(nullptr, Button(label)) << label;
    OpenMenu(Files::kind);
    const long openFlags = wxFD_OPEN | wxFD_FILE_MUST_EXIST;
    wxTEST_DIALOG(Click(Button("Load Data")),
                  ExpectFileDialog(dir.Write("301.txt", Files::ValidFile(301)))
                      .Checking("Open File", wildcard, openFlags),
                  ExpectMessageBox(sizeMessage).From(menu));
    wxTEST_DIALOG(Click(Button("Load Data")),
                  ExpectFileDialog(dir.Write("zero.txt", Files::zeroCountFile)),
                  ExpectMessageBox(Files::zeroCountMessage).From(menu));
    wxTEST_DIALOG(Click(Button("Load Data")),
                  ExpectFileDialog(dir.Write("kp.txt", Files::ValidFile(2))));
    Idle();
    wxTEST_DIALOG(Click(Button("Save Data")),
                  ExpectFileDialog(dir.File("saved.txt"))
                      .Checking("Save As", wildcard, wxFD_SAVE | wxFD_OVERWRITE_PROMPT));
    EXPECT_EQ(Files::ValidFile(2), ReadFile(dir.File("saved.txt")));
}

template <class Problem>
Counted<Problem>* MakeCounted(const ScratchDir& dir)
{
    return new Counted<Problem>(dir.Write(std::string(ProblemFiles<Problem>::title) + ".txt",
                                          ProblemFiles<Problem>::ValidFile(2)));
}

template <class... Problem>
struct AllKinds {
    static void Fill(MainFrame* frame, const ScratchDir& dir)
    {
        ((frame->Slot<Problem>() = MakeCounted<Problem>(dir)), ...);
    }
    static int Deletions() { return (Counted<Problem>::deletions + ...); }
    static bool AllEmpty(MainFrame* frame) { return ((frame->Slot<Problem>() == nullptr) && ...); }
    // When each kind's instance was last deleted, in the order of the kinds.
    static std::vector<int> DeletionTimes() { return {Counted<Problem>::lastDeletion...}; }
};
// In the order of the main window's slots, which is the order of deletion.
using Kinds = AllKinds<velmora::BinPackingProblem, velmora::KnapsackProblem,
                       velmora::LinearAssignmentProblem, velmora::QuadraticAssignmentProblem,
                       velmora::FlowShopSchedulingProblem, velmora::TravellingSalesmanProblem,
                       velmora::CapacitatedVehicleRoutingProblem>;

// All seven were deleted after `since`, in slot order.
void ExpectDeletedInSlotOrder(int since)
{
    const std::vector<int> times = Kinds::DeletionTimes();
    EXPECT_GT(times.front(), since);
    EXPECT_TRUE(std::is_sorted(times.begin(), times.end())) << testing::PrintToString(times);
}

// However the menu ends, it deletes the instances of all seven kinds.
TEST_F(Menu, DestroyingTheMenuDeletesEveryInstance)
{
    OpenMenu(ProblemKind::QAP);
    Kinds::Fill(frame, dir);
    const int before = Kinds::Deletions(), since = DeletionClock();
    delete menu;
    menu = nullptr;
    EXPECT_EQ(before + 7, Kinds::Deletions());
    EXPECT_TRUE(Kinds::AllEmpty(frame));
    ExpectDeletedInSlotOrder(since);
}

// The instances that are left when the program ends go with the main window.
TEST_F(Menu, TheMainWindowDeletesTheInstancesItStillHolds)
{
    delete menu;
    menu = nullptr;
    Kinds::Fill(frame, dir);
    const int before = Kinds::Deletions(), since = DeletionClock();
    frame->Destroy();
    frame = nullptr;
    Pump();
    EXPECT_EQ(before + 7, Kinds::Deletions());
    ExpectDeletedInSlotOrder(since);
}

// "Back" and the close box both end the real modal run of the menu that a
// problem button started; the instances are gone and the next menu has nothing
// to edit, save or evaluate.
TEST_F(Menu, BackAndCloseBoxEndTheModalRunAndTheNextMenuStartsEmpty)
{
    delete menu;
    menu = nullptr;
    const std::string file = dir.Write("kp.txt", ProblemFiles<velmora::KnapsackProblem>::ValidFile(2));
    wxButton* knapsack = FindButton(frame, "Knapsack \nProblem");
    const std::function<void(MenuDialog*)> endings[] = {
        [](MenuDialog* running) { Click(FindButton(running, "Back")); },
        [](MenuDialog* running) { running->Close(); },
    };
    for (const auto& end : endings) {
        {
            ModalDriver<MenuDialog> driver([&](MenuDialog* running) {
                EXPECT_TRUE(running->IsShown());
                wxTEST_DIALOG(Click(FindButton(running, "Load Data")), ExpectFileDialog(file));
                EXPECT_NE(nullptr, frame->kpData);
                Kinds::Fill(frame, dir);
                end(running);
            });
            const int before = Kinds::Deletions();
            Click(knapsack);
            EXPECT_TRUE(driver.Ran());
            EXPECT_EQ(before + 7, Kinds::Deletions());
            EXPECT_TRUE(Kinds::AllEmpty(frame));
        }
        ModalDriver<MenuDialog> driver([&](MenuDialog* running) {
            running->UpdateWindowUI(wxUPDATE_UI_RECURSE);
            for (const char* label : {"Edit Data", "Save Data", "Evaluate"})
                EXPECT_FALSE(FindButton(running, label)->IsEnabled()) << label;
            end(running);
        });
        Click(knapsack);
        EXPECT_TRUE(driver.Ran());
    }
}

// The same cases for every problem kind.
template <class Problem>
class MenuOfEveryKind : public Menu {
protected:
    using Files = ProblemFiles<Problem>;
    void SetUp() override
    {
        Menu::SetUp();
        OpenMenu(Files::kind);
    }
    Problem*& Slot() { return frame->Slot<Problem>(); }
};
TYPED_TEST_SUITE(MenuOfEveryKind, ProblemClasses);

TYPED_TEST(MenuOfEveryKind, LoadsAFileIntoItsOwnSlotOnly)
{
    using Files = typename TestFixture::Files;
    Kinds::Fill(this->frame, this->dir);
    Counted<TypeParam>* previous = static_cast<Counted<TypeParam>*>(this->Slot());
    std::vector<velmora::IData*> others;
    for (int kind = 0; kind < 7; ++kind) {
        this->frame->problemKind = static_cast<ProblemKind>(kind);
        others.push_back(this->frame->CurrentData());
    }
    this->OpenMenu(Files::kind);
    const int deletionsBefore = Counted<TypeParam>::deletions;

    this->Load(this->dir.Write("instance.txt", Files::ValidFile(3)));

    ASSERT_NE(nullptr, this->Slot());
    EXPECT_NE(previous, this->Slot());
    EXPECT_EQ(3u, Files::Elements(*this->Slot()));
    EXPECT_EQ(deletionsBefore + 1, Counted<TypeParam>::deletions);
    for (int kind = 0; kind < 7; ++kind) {
        this->frame->problemKind = static_cast<ProblemKind>(kind);
        if (kind != static_cast<int>(Files::kind)) {
            EXPECT_EQ(others[kind], this->frame->CurrentData()) << "kind " << kind;
        }
    }
}

// A file that fails leaves the loaded instance in place; its message is the
// library's, with the default caption.
TYPED_TEST(MenuOfEveryKind, FailingLoadsShowTheLibraryMessageAndKeepTheInstance)
{
    using Files = typename TestFixture::Files;
    this->Load(this->dir.Write("valid.txt", Files::ValidFile(2)));
    TypeParam* loaded = this->Slot();
    ASSERT_NE(nullptr, loaded);

    const std::string valid3 = Files::ValidFile(3);
    const std::string truncated = valid3.substr(0, valid3.rfind('\n', valid3.size() - 2) + 1);
    const std::string zeroCount = this->dir.Write("zero.txt", Files::zeroCountFile);
    const std::string shortFile = this->dir.Write("short.txt", truncated);
    const struct {
        std::string file;
        std::string message;
    } cases[] = {
        {zeroCount, Files::zeroCountMessage},
        {shortFile, "Error reading file " + shortFile},
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.file);
        this->LoadExpectingMessage(failure.file, failure.message);
        EXPECT_EQ(loaded, this->Slot());
    }
    this->LoadVanishing(this->dir.Write("vanishing.txt", Files::ValidFile(2)));
    EXPECT_EQ(loaded, this->Slot());
}

TYPED_TEST(MenuOfEveryKind, LoadsUpTo300ElementsAndRejects301)
{
    using Files = typename TestFixture::Files;
    this->Load(this->dir.Write("small.txt", Files::ValidFile(2)));
    TypeParam* small = this->Slot();

    this->LoadExpectingMessage(this->dir.Write("301.txt", Files::ValidFile(301)), sizeMessage);
    EXPECT_EQ(small, this->Slot());

    this->Load(this->dir.Write("300.txt", Files::ValidFile(300)));
    ASSERT_NE(nullptr, this->Slot());
    EXPECT_EQ(300u, Files::Elements(*this->Slot()));
}

// Saving writes the instance in the library's format; after a failed load it
// still writes the instance that stayed loaded.
TYPED_TEST(MenuOfEveryKind, SavesTheCurrentInstance)
{
    using Files = typename TestFixture::Files;
    const std::string content = Files::ValidFile(3);
    this->Load(this->dir.Write("instance.txt", content));
    this->LoadExpectingMessage(this->dir.Write("zero.txt", Files::zeroCountFile),
                               Files::zeroCountMessage);

    const std::string saved = this->dir.File("saved.txt");
    wxTEST_DIALOG(Click(this->Button("Save Data")),
                  ExpectFileDialog(saved).Checking("Save As", wildcard,
                                                   wxFD_SAVE | wxFD_OVERWRITE_PROMPT));
    EXPECT_EQ(content, ReadFile(saved));
}

} // namespace
