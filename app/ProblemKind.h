#ifndef VELMORA_GUI_PROBLEMKIND_H
#define VELMORA_GUI_PROBLEMKIND_H

// The problem whose menu is open. The main window's problem buttons set it;
// the menu dispatches on it to pick the dialog, the file constructor and the
// instance slot.
enum class ProblemKind : int {
    KP = 0,
    BPP = 1,
    LAP = 2,
    QAP = 3,
    FSSP = 4,
    TSP = 5,
    CVRP = 6
};

#endif
