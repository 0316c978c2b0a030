#pragma once

#include "personnel/forms/SaInfoFields.h"

#include <array>

class CurrencyEdit;
class DateEdit;
class MaskedEdit;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

// The controls of the first tab, personal particulars.
struct PersonalPage {
    QLineEdit *edHeight, *edWeight, *edBlood, *edEyeL, *edEyeR;
    QCheckBox *cbNonColor;
    QLineEdit *edIll, *edHabbit, *edGood;
    QComboBox *cbArmy, *cbCom;
    QLineEdit *edStrong, *edWeak, *edBigo;
    QComboBox *cbPlace;
};

// The controls of the guarantee tab: part 0 the institution, parts 1 and 2 the guarantors.
// The institution has no relation, resident number, post code, address or telephone.
struct GuaranteePage {
    QComboBox *cbBoGubn;
    CurrencyEdit *cedBoKeum;
    struct Part {
        QLineEdit *edName = nullptr;
        QComboBox *cbReal = nullptr;
        MaskedEdit *medJumin = nullptr;
        MaskedEdit *medPost = nullptr;
        QLineEdit *edAddr = nullptr;
        QLineEdit *edTel = nullptr;
        DateEdit *dedStr = nullptr;
        DateEdit *dedEnd = nullptr;
        QLineEdit *edBigo = nullptr;
    };
    std::array<Part, 3> parts;
};

// Each builder lays its controls out on page, names them and returns them.
PersonalPage buildPersonalPage(QWidget *page);
GuaranteePage buildGuaranteePage(QWidget *page);
// The grid tabs: licences, family, schooling, previous work, appointments, rewards.
SaInfoGridTab buildLicensePage(QWidget *page);
SaInfoGridTab buildFamilyPage(QWidget *page);
SaInfoGridTab buildSchoolPage(QWidget *page);
SaInfoGridTab buildPreWorkPage(QWidget *page);
SaInfoGridTab buildBalPage(QWidget *page);
SaInfoGridTab buildSangPage(QWidget *page);

// The housing types of the first tab and the graduation kinds of the schooling tab.
QStringList housingTypes();
QStringList graduationKinds();
