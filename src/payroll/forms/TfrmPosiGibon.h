#pragma once

#include "payroll/forms/TfrmHobong.h"

// "직급 설정": the positions with their base pay and bonus, held and written like the pay steps.
// Enter outside the grid moves on to the next control.
class TfrmPosiGibon : public TfrmHobong {
    Q_OBJECT
public:
    explicit TfrmPosiGibon(WindowContext &ctx, QWidget *parent = nullptr);
};
