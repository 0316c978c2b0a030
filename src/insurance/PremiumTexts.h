#pragma once

#include "insurance/PremiumCalculator.h"

#include <QString>
#include <QStringList>

// "국민연금 보험료", "고용보험 보험료" or "건강보험 보험료": the confirmation's title.
QString insuTitle(InsuKind kind);
// The premium window's caption: "국민연금 보험료 재갱신" and so on.
QString insuCaption(InsuKind kind);
// The confirmation: the premium "#,###" and the question whether to use it.
QString premiumQuestion(InsuKind kind, Money premium);
// The notice panel's lines: four common items, then those of the kind, a blank line between
// items.
QStringList noticeLines(InsuKind kind);
