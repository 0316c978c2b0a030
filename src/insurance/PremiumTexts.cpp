/*
 * Builds the Korean wording of the premium window from the insurance kind. The caption and the
 * question both reuse the title, so the three name the insurance alike, and the notice is put
 * together from texts the kinds share and texts of their own. Nothing is stored between calls.
 */
#include "insurance/PremiumTexts.h"

#include "data/DisplayFormat.h"

QString insuTitle(InsuKind kind)
{
    switch (kind) {
    case InsuKind::Kuk: return QStringLiteral("국민연금 보험료");
    case InsuKind::Go: return QStringLiteral("고용보험 보험료");
    case InsuKind::Gun: return QStringLiteral("건강보험 보험료");
    }
    return {};
}

QString insuCaption(InsuKind kind)
{
    return insuTitle(kind) + QStringLiteral(" 재갱신");
}

QString premiumQuestion(InsuKind kind, Money premium)
{
    return insuTitle(kind) + QStringLiteral(": ") + formatMoney(premium, QStringLiteral("#,###"))
           + QStringLiteral("\r이 금액을 사용하시겠습니까?");
}

QStringList noticeLines(InsuKind kind)
{
    // Each item is one or two panel lines.
    QList<QStringList> items = {
        {QStringLiteral("  1. 계산하기 전에 먼저 수당설정이 되어 있어야 합니다.")},
        {QStringLiteral("  2. 계산할려는 사원의 수당설정이 선택되어 있어야 합니다.")},
        {QStringLiteral("  3. 급여지급이 없었던 경우는 수당별 평균금액을 입력해 주세요.")},
        {QStringLiteral("  4. 근무일수가 20일 이하인 달은 포함하지 않습니다.")},
    };
    const QStringList regular = {QStringLiteral("정기등급결정 대상자의 경우는 기간을 전년도 1월부터"),
                                 QStringLiteral("     전년도 12월까지로 설정해 주세요.")};
    const QStringList others = {QStringLiteral("대상자가 아닐경우에는 입사한 월로부터 현재월까지로"),
                                QStringLiteral("     기간을 설정해 주세요.")};
    // Numbers an item on its own copy of the lines, so the shared texts stay unnumbered. Only the
    // first line takes the number: the same advice is item 6 for Kuk and Gun but item 5 for Go.
    const auto numbered = [](int n, QStringList lines) {
        lines[0] = QStringLiteral("  %1. ").arg(n) + lines[0];
        return lines;
    };
    switch (kind) {
    case InsuKind::Kuk:
        items << QStringList{QStringLiteral("  5. 전년도 10월 1일 이전에 입사한 사람만이 올해 정기등급결정"),
                             QStringLiteral("     대상자가 됩니다.")}
              << numbered(6, regular)
              << QStringList{QStringLiteral("  7. 전년도 10월 1일 이후 입사자는 입사한 월로부터 현재월까지로"),
                             QStringLiteral("     기간을 설정해 주세요.")};
        break;
    case InsuKind::Go:
        items << numbered(5, regular) << numbered(6, others);
        break;
    case InsuKind::Gun:
        items << QStringList{QStringLiteral("  5. 건강보험료를 계산하기전에 고용보험료가 먼저 계산되어 있어야 합니다.")}
              << numbered(6, regular) << numbered(7, others);
        break;
    }
    // Flattens the items into panel lines, with a line of one space between neighbours. For Go,
    // six items of eight lines gain five separators, 13 lines in all.
    QStringList lines;
    for (int i = 0; i < items.size(); ++i) {
        if (i > 0)
            lines << QStringLiteral(" ");
        lines << items.at(i);
    }
    return lines;
}
