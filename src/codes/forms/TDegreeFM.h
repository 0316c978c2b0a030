#pragma once

#include "codes/forms/CodeListWindow.h"

// "직급등록": the positions' codes and names (their amounts are kept with the job types).
class TDegreeFM : public CodeListWindow {
    Q_OBJECT
public:
    explicit TDegreeFM(WindowContext &ctx, QWidget *parent = nullptr);

    void DegreeCode_EditExit() { codeEditExit(); }
};
