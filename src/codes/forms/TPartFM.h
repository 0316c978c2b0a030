/*
 * Specialises the shared code window for departments and forwards PartCode_EditExit to
 * codeEditExit.
 */
#pragma once

#include "codes/forms/CodeListWindow.h"

// "부서등록": the departments.
class TPartFM : public CodeListWindow {
    Q_OBJECT
public:
    explicit TPartFM(WindowContext &ctx, QWidget *parent = nullptr);

    void PartCode_EditExit() { codeEditExit(); }
};
