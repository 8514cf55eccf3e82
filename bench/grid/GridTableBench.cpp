// Costs of the dialogs' grids at their largest size: three grids of 300 x 300
// reals with 17 digits after the point, as the quadratic assignment dialogs
// hold them, in a shown dialog. Each step is timed over the framework's string
// table (the grids as they were) and over the dialogs' own NumberTable, with
// the same grid helpers: the helpers take their direct paths only for a
// NumberTable. Built, not run by CI; run it under Xvfb, with the number of
// runs (default 5) as its argument:
//   GSETTINGS_BACKEND=memory xvfb-run -a -s "-screen 0 1280x1024x24" ./build/grid_table_bench 5

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "GridSupport.h"
#include "GuiProgram.h"

namespace {

constexpr int kSize = 300;
using Matrix = std::vector<std::vector<double>>;
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

double Time(const std::function<void()>& work)
{
    const Clock::time_point start = Clock::now();
    work();
    return Milliseconds(Clock::now() - start);
}

// The grid set-up of NewGrid, over the framework's string table.
wxGrid* StringTableGrid(wxWindow* parent)
{
    wxGrid* grid = new wxGrid(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
    grid->CreateGrid(0, 0, wxGrid::wxGridSelectCells);
    SetUpGrid(grid);
    return grid;
}

Matrix RandomMatrix(std::mt19937_64& random)
{
    std::uniform_real_distribution<double> value(0, 1000);
    Matrix matrix(kSize, std::vector<double>(kSize));
    for (auto& row : matrix)
        for (double& cell : row)
            cell = value(random);
    return matrix;
}

// Counts the paints of the grids' cell windows.
struct PaintWatch {
    explicit PaintWatch(const std::vector<wxGrid*>& grids)
    {
        for (wxGrid* grid : grids)
            grid->GetGridWindow()->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
                ++paints;
                event.Skip();
            });
    }

    // Lets the event loop run until `count` more paints happened.
    bool WaitFor(int count)
    {
        const int target = paints + count;
        const Clock::time_point start = Clock::now();
        while (paints < target) {
            wxTheApp->Yield(true);
            if (Clock::now() - start > std::chrono::seconds(10))
                return false;
        }
        return true;
    }

    int paints = 0;
};

using Times = std::map<std::string, double>;

const char* const steps[] = {"create and shape", "fill", "fit columns", "first paint",
                             "open (sum)", "read back", "empty-cell test",
                             "edit a cell and fit its column", "repaint",
                             "scroll to the last cell"};

Times OneRun(bool numberTable, const std::vector<Matrix>& values)
{
    Times times;
    wxDialog* dialog = nullptr;
    std::vector<wxGrid*> grids;
    times["create and shape"] = Time([&] {
        dialog = new wxDialog(nullptr, wxID_ANY, "Grid bench", wxDefaultPosition, wxSize(800, 500),
                              wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
        wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
        for (const char* label : {"Flows:", "Distances:", "Costs of assignment:"}) {
            sizer->Add(new wxStaticText(dialog, wxID_ANY, label), 0, wxALL, 5);
            wxGrid* grid = numberTable ? NewGrid(dialog, 0, 0) : StringTableGrid(dialog);
            sizer->Add(grid, 1, wxEXPAND | wxALL | wxFIXED_MINSIZE, 5);
            grids.push_back(grid);
        }
        dialog->SetSizer(sizer);
        dialog->Layout();
        for (wxGrid* grid : grids) {
            grid->AppendRows(kSize);
            grid->AppendCols(kSize);
            NumberColumns(grid);
            SetAllColumnsReal(grid);
        }
    });
    times["fill"] = Time([&] {
        for (size_t i = 0; i < grids.size(); ++i)
            FillMatrix(grids[i], values[i]);
    });
    times["fit columns"] = Time([&] {
        for (wxGrid* grid : grids)
            FitColumns(grid);
    });
    PaintWatch watch(grids);
    times["first paint"] = Time([&] {
        dialog->Show();
        if (!watch.WaitFor(grids.size()))
            std::fprintf(stderr, "the grids were not painted\n");
    });
    times["open (sum)"] = times["create and shape"] + times["fill"] + times["fit columns"]
                          + times["first paint"];
    times["read back"] = Time([&] {
        for (wxGrid* grid : grids)
            if (ReadMatrix(grid, kSize, kSize).size() != kSize)
                std::abort();
    });
    // What "Done" or "Create" asks at every idle update.
    constexpr int updates = 20;
    bool filled = true;
    times["empty-cell test"] = Time([&] {
                                   for (int update = 0; update < updates; ++update)
                                       for (wxGrid* grid : grids)
                                           filled = AllCellsFilled(grid) && filled;
                               })
                               / updates;
    if (!filled)
        std::abort();
    times["edit a cell and fit its column"] = Time([&] {
        grids[1]->SetCellValue(150, 150, "123456.5");
        FitColumn(grids[1], 150);
    });
    // Painting what shows of the three grids, without waiting for the
    // display's next frame.
    times["repaint"] = Time([&] {
        for (wxGrid* grid : grids) {
            grid->GetGridWindow()->Refresh();
            grid->GetGridWindow()->Update();
        }
    });
    times["scroll to the last cell"] = Time([&] {
        grids[2]->MakeCellVisible(kSize - 1, kSize - 1);
        watch.WaitFor(1);
    });
    dialog->Destroy();
    for (int i = 0; i < 5; ++i)
        wxTheApp->Yield(true);
    return times;
}

double Median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    const GuiProgram program(argv[0]);
    if (!program.Started())
        return 1;

    std::mt19937_64 random(300);
    const std::vector<Matrix> values = {RandomMatrix(random), RandomMatrix(random),
                                        RandomMatrix(random)};

    // Alternating, after one run of each to warm up fonts and caches.
    std::map<std::string, std::vector<double>> samples[2];
    for (int run = -1; run < runs; ++run) {
        for (bool numberTable : {false, true}) {
            const Times times = OneRun(numberTable, values);
            if (run >= 0)
                for (const auto& [step, ms] : times)
                    samples[numberTable][step].push_back(ms);
        }
    }

    std::printf("Three %d x %d grids of reals in a shown dialog, median of %d runs (ms)\n", kSize,
                kSize, runs);
    std::printf("%-34s %14s %14s\n", "step", "string table", "NumberTable");
    for (const char* step : steps)
        std::printf("%-34s %14.3f %14.3f\n", step, Median(samples[0][step]),
                    Median(samples[1][step]));

    return 0;
}
